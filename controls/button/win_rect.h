// A rectangle as the painting rules count it: (left, top, right, bottom) covers
// columns left..right−1 and rows top..bottom−1.
#pragma once

#include <QPoint>
#include <QRect>

namespace vetrana {

struct WinRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    WinRect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    WinRect Inflated(int d) const { return {left - d, top - d, right + d, bottom + d}; }
    QRect ToQRect() const { return QRect(left, top, width(), height()); }
    bool operator==(const WinRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

}  // namespace vetrana
