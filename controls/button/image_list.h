// A list of images of one size, the source of a button's glyph by index.
#pragma once

#include <QImage>
#include <vector>

namespace vetrana {

struct TImageList {
    int width = 16;
    int height = 16;
    std::vector<QImage> images;

    int Count() const { return static_cast<int>(images.size()); }
};

}  // namespace vetrana
