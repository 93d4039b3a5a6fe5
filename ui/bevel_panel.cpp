#include "ui/bevel_panel.h"

#include <QPainter>

#include "controls/button/qt_colour.h"

namespace vetrana {

namespace {

// One ring: top and left in the first colour, bottom and right in the second.
// Returns the rectangle inside it.
QRect DrawRing(QPainter& painter, QRect r, Bevel bevel) {
    if (bevel == Bevel::None) return r;
    const QColor light = ToQColor(clBtnHighlight);
    const QColor shadow = ToQColor(clBtnShadow);
    const QColor topLeft = bevel == Bevel::Raised ? light : shadow;
    const QColor bottomRight = bevel == Bevel::Raised ? shadow : light;
    painter.setPen(topLeft);
    painter.drawLine(r.left(), r.bottom(), r.left(), r.top());
    painter.drawLine(r.left(), r.top(), r.right(), r.top());
    painter.setPen(bottomRight);
    painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
    painter.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
    return r.adjusted(1, 1, -1, -1);
}

}  // namespace

BevelPanel::BevelPanel(Bevel outer, Bevel inner, QWidget* parent)
    : QFrame(parent), outer_(outer), inner_(inner) {
    const int width = (outer != Bevel::None) + (inner != Bevel::None);
    setContentsMargins(width, width, width, width);
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawRing(painter, DrawRing(painter, rect(), outer_), inner_);
}

}  // namespace vetrana
