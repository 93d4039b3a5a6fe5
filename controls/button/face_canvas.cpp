#include "controls/button/face_canvas.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "controls/button/qt_colour.h"

namespace vetrana {

void FaceCanvas::SetPen(Colour colour, int width) {
    pen_ = ToQColor(colour);
    penWidth_ = std::max(1, width);
}

void FaceCanvas::SetBrush(Colour colour) {
    brush_ = ToQColor(colour);
}

void FaceCanvas::Pixel(int x, int y, const QColor& colour) {
    painter_.fillRect(QRect(x, y, penWidth_, penWidth_), colour);
}

void FaceCanvas::Span(int x0, int x1, int y, const QColor& colour) {
    if (x1 > x0) painter_.fillRect(QRect(x0, y, x1 - x0, 1), colour);
}

void FaceCanvas::Rectangle(const WinRect& r) {
    if (r.width() <= 0 || r.height() <= 0) return;
    if (r.width() > 2 && r.height() > 2)
        painter_.fillRect(QRect(r.left + 1, r.top + 1, r.width() - 2, r.height() - 2), brush_);
    Span(r.left, r.right, r.top, pen_);
    Span(r.left, r.right, r.bottom - 1, pen_);
    painter_.fillRect(QRect(r.left, r.top, 1, r.height()), pen_);
    painter_.fillRect(QRect(r.right - 1, r.top, 1, r.height()), pen_);
}

void FaceCanvas::RoundRect(const WinRect& r) {
    if (r.width() <= 0 || r.height() <= 0) return;
    // Inset of the outline in the rows nearest the top and bottom edges: the arcs
    // of a 6 by 6 ellipse.
    auto inset = [&](int y) {
        const int fromEdge = std::min(y - r.top, r.bottom - 1 - y);
        return fromEdge == 0 ? 2 : fromEdge == 1 ? 1 : 0;
    };
    for (int y = r.top; y < r.bottom; ++y) {
        const int in = inset(y);
        const int left = r.left + in;
        const int right = r.right - in;  // exclusive
        const bool edgeRow = y == r.top || y == r.bottom - 1;
        if (edgeRow) {
            Span(left, right, y, pen_);
            continue;
        }
        Span(left + 1, right - 1, y, brush_);
        Span(left, left + 1, y, pen_);
        Span(right - 1, right, y, pen_);
    }
}

void FaceCanvas::Polyline(std::initializer_list<QPoint> points) {
    if (points.size() < 2) return;
    const QPoint* p = points.begin();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Bresenham from p[i] to p[i+1], the end pixel left out.
        int x = p[i].x(), y = p[i].y();
        const int x1 = p[i + 1].x(), y1 = p[i + 1].y();
        const int dx = std::abs(x1 - x), dy = -std::abs(y1 - y);
        const int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
        int err = dx + dy;
        while (x != x1 || y != y1) {
            Pixel(x, y, pen_);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }
}

void FaceCanvas::Band(int y, int width) {
    ++bands_;
    Span(2, width - 2, y, brush_);
}

void FaceCanvas::FocusRect(const WinRect& r) {
    if (r.width() <= 0 || r.height() <= 0) return;
    const QPainter::CompositionMode mode = painter_.compositionMode();
    painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    auto dot = [&](int x, int y) {
        if ((x + y) % 2 == 0) painter_.fillRect(QRect(x, y, 1, 1), Qt::white);
    };
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        if (r.bottom - 1 != r.top) dot(x, r.bottom - 1);
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        if (r.right - 1 != r.left) dot(r.right - 1, y);
    }
    painter_.setCompositionMode(mode);
}

}  // namespace vetrana
