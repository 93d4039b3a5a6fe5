#include "ui/click_label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace vetrana {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void ClickLabel::SetPicture(const QString& resource) {
    picture_ = resource;
    rendered_ = false;
    update();
}

void ClickLabel::paintEvent(QPaintEvent* event) {
    // Drawn when first needed: a hidden wire picture costs nothing at start-up.
    if (!rendered_) RenderPicture();
    QLabel::paintEvent(event);
}

void ClickLabel::RenderPicture() {
    if (picture_.isEmpty() || width() <= 0 || height() <= 0) return;
    rendered_ = true;
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap(size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(picture_);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size())));
    painter.end();
    setPixmap(pixmap);
}

void ClickLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    rendered_ = false;
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // The release that ends a double click is not a click of its own (and the
    // base class would turn this event into a press).
    pressed_ = false;
    event->accept();
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}

}  // namespace vetrana
