#include "ui/widget_text.h"

#include <QPalette>
#include <QWidget>

#include "controls/button/qt_colour.h"

namespace vetrana {

void SetTextColour(QWidget* widget, Colour colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::ButtonText, ToQColor(colour));
    p.setColor(QPalette::WindowText, ToQColor(colour));
    widget->setPalette(p);
}

}  // namespace vetrana
