// The glyphs of the preset button kinds, loaded from the program's resources on
// first use and shared by every button.
#pragma once

#include <QImage>

namespace vetrana {

enum TwkBtnKind {
    bkCustom,
    bkOK,
    bkCancel,
    bkHelp,
    bkYes,
    bkNo,
    bkClose,
    bkAbort,
    bkRetry,
    bkIgnore,
    bkAll
};
inline constexpr int kKindCount = 11;

// Normal and disabled glyph side by side on olive; never asked for bkCustom.
const QImage& KindBitmap(TwkBtnKind kind);
// The resource name of a kind's glyph ("BBOK" …), empty for bkCustom.
const char* KindResourceName(TwkBtnKind kind);
int KindModalResult(TwkBtnKind kind);
// A bitmap resource of the program by name ("BBOK", "SpBtUp", …).
QImage LoadBitmapResource(const char* name);
// Frees the shared kind glyphs (at shutdown).
void FreeKindBitmaps();

}  // namespace vetrana
