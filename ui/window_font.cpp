#include "ui/window_font.h"

#include <QStringList>

namespace vetrana {

QFont WindowFont() {
    // Nimbus Sans Narrow (Debian's fonts-urw-base35) fits every caption of the
    // three languages in its place; the others are the nearest narrow faces.
    // A list of families lets the font matcher choose without enumerating every
    // installed font at start-up.
    QFont font;
    font.setFamilies(
        {"Nimbus Sans Narrow", "Liberation Sans Narrow", "Arial Narrow", "DejaVu Sans Condensed"});
    font.setPixelSize(11);
    return font;
}

}  // namespace vetrana
