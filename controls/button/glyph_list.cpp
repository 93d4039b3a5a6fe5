#include "controls/button/glyph_list.h"

#include <QPainter>
#include <algorithm>

#include "controls/button/qt_colour.h"

namespace vetrana {

TGlyphList::TGlyphList(int width, int height) : width_(width), height_(height) {}

int TGlyphList::TakeSlot() {
    const auto free = std::find(slotUsed_.begin(), slotUsed_.end(), false);
    const auto slot = static_cast<std::size_t>(free - slotUsed_.begin());
    if (slot >= slotUsed_.size()) {
        images_.emplace_back();
        slotUsed_.resize(images_.size(), false);
    }
    slotUsed_[slot] = true;
    return static_cast<int>(slot);
}

int TGlyphList::AddImage(const QImage& image, Colour maskColour) {
    const int slot = TakeSlot();
    QImage masked = image.convertToFormat(QImage::Format_ARGB32);
    if (!masked.isNull()) {
        const QRgb key = maskColour == kDefaultColourMarker
                             ? (masked.pixel(0, masked.height() - 1) | 0xFF000000u)
                             : ToQColor(maskColour).rgb();
        for (int y = 0; y < masked.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
            for (int x = 0; x < masked.width(); ++x)
                if ((line[x] | 0xFF000000u) == key) line[x] = 0;
        }
    }
    images_[static_cast<std::size_t>(slot)] = std::move(masked);
    ++liveCount_;
    return slot;
}

void TGlyphList::ReleaseSlot(int slot) {
    if (slot < 0 || slot >= static_cast<int>(slotUsed_.size())) return;
    if (slotUsed_[static_cast<std::size_t>(slot)]) {
        slotUsed_[static_cast<std::size_t>(slot)] = false;
        --liveCount_;
    }
}

void TGlyphList::Draw(QPainter& painter, int slot, const QPoint& at, bool masked,
                      const QColor& background) const {
    const QImage& image = Image(slot);
    if (image.isNull()) return;
    if (!masked) painter.fillRect(QRect(at, image.size()), background);
    painter.drawImage(at, image);
}

TGlyphList* TGlyphCache::ListFor(int width, int height) {
    for (auto it = lists_.rbegin(); it != lists_.rend(); ++it)
        if ((*it)->width() == width && (*it)->height() == height) return it->get();
    lists_.push_back(std::make_unique<TGlyphList>(width, height));
    return lists_.back().get();
}

void TGlyphCache::GiveBack(TGlyphList* list) {
    const auto it = std::find_if(lists_.begin(), lists_.end(),
                                 [list](const auto& owned) { return owned.get() == list; });
    if (it != lists_.end() && (*it)->LiveCount() == 0) lists_.erase(it);
}

namespace {
std::unique_ptr<TGlyphCache>& SharedCacheSlot() {
    static std::unique_ptr<TGlyphCache> cache;
    return cache;
}
}  // namespace

TGlyphCache* SharedGlyphCache() {
    return SharedCacheSlot().get();
}

TGlyphCache& EnsureSharedGlyphCache() {
    auto& cache = SharedCacheSlot();
    if (!cache) cache = std::make_unique<TGlyphCache>();
    return *cache;
}

void FreeSharedGlyphCacheIfEmpty() {
    auto& cache = SharedCacheSlot();
    if (cache && cache->IsEmpty()) cache.reset();
}

}  // namespace vetrana
