// The one way the controls' property setters work: store, then repaint, and
// nothing at all when the value is unchanged.
#pragma once

#include <QWidget>

namespace vetrana {

// True when the value changed (and a repaint is scheduled).
template <typename T>
bool RepaintOnChange(QWidget& widget, T& member, const T& value) {
    if (member == value) return false;
    member = value;
    widget.update();
    return true;
}

}  // namespace vetrana
