// The window's font: a narrow sans-serif at 11 pixels, standing in for the
// desktop's 8-point dialog font, narrow enough that every caption of the three
// languages fits its place.
#pragma once

#include <QFont>

namespace vetrana {

QFont WindowFont();

}  // namespace vetrana
