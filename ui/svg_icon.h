// A window icon drawn from one of the program's SVG pictures.
#pragma once

#include <QIcon>
#include <QString>

namespace vetrana {

// Rendered here at the sizes window managers ask for, so that no icon-engine
// plugin has to be loaded at start-up.
QIcon SvgIcon(const QString& resource);

}  // namespace vetrana
