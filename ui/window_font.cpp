#include "window_font.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>

namespace vetrana {

QFont WindowFont() {
    // Nimbus Sans Narrow (Debian's fonts-urw-base35) fits every caption of the
    // three languages in its place; the others are the nearest narrow faces.
    static const QStringList preferred = {"Nimbus Sans Narrow", "Liberation Sans Narrow",
                                          "Arial Narrow", "DejaVu Sans Condensed"};
    const QStringList available = QFontDatabase::families();
    QFont font;
    for (const QString& family : preferred) {
        // Families come with their foundry when two provide them: "Nimbus Sans Narrow [urw]".
        const bool present = std::any_of(available.begin(), available.end(), [&](const QString& a) {
            return a == family || a.startsWith(family + QStringLiteral(" ["));
        });
        if (present) {
            font.setFamily(family);
            break;
        }
    }
    font.setPixelSize(11);
    return font;
}

}  // namespace vetrana
