// Hands one of the program's own addresses to the desktop (browser or mail program).
#pragma once

#include "ui/texts/links.h"

namespace vetrana {

// Reports nothing: whatever the desktop shows when it cannot open the address
// is all the user sees.
void OpenLink(Link link);

}  // namespace vetrana
