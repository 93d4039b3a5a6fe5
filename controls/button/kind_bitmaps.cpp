#include "controls/button/kind_bitmaps.h"

#include <QImageReader>

#include <QString>
#include <array>
#include <optional>

namespace vetrana {

namespace {

constexpr const char* kResourceNames[kKindCount] = {
    "",        "BBOK",    "BBCANCEL", "BBHELP",   "BBYES", "BBNO",
    "BBCLOSE", "BBABORT", "BBRETRY",  "BBIGNORE", "BBALL",
};
constexpr int kModalResults[kKindCount] = {0, 1, 2, 0, 6, 7, 0, 3, 4, 5, 8};

std::array<std::optional<QImage>, kKindCount>& KindGlyphSlots() {
    static std::array<std::optional<QImage>, kKindCount> glyphs;
    return glyphs;
}

}  // namespace

QImage LoadBitmapResource(const char* name) {
    // Read as XPM only: a reader left to guess would load every image plugin
    // to ask it, a noticeable part of the window's start-up.
    QImageReader reader(QStringLiteral(":/bitmaps/") + QString::fromLatin1(name), "XPM");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

const char* KindResourceName(TwkBtnKind kind) {
    return kResourceNames[kind];
}

int KindModalResult(TwkBtnKind kind) {
    return kModalResults[kind];
}

const QImage& KindBitmap(TwkBtnKind kind) {
    std::optional<QImage>& slot = KindGlyphSlots()[kind];
    if (!slot) slot = LoadBitmapResource(kResourceNames[kind]);
    return *slot;
}

void FreeKindBitmaps() {
    for (auto& slot : KindGlyphSlots()) slot.reset();
}

}  // namespace vetrana
