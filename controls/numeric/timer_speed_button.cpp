#include "controls/numeric/timer_speed_button.h"

#include <QGuiApplication>

namespace vetrana {

TTimerSpeedButton::TTimerSpeedButton(QWidget* parent) : TwkBtn(parent) {}

void TTimerSpeedButton::MouseDown(Qt::MouseButton button, Qt::MouseButtons held,
                                  Qt::KeyboardModifiers modifiers, QPoint pos) {
    TwkBtn::MouseDown(button, held, modifiers, pos);  // OnMouseDown settles factor and focus first
    if (!repeatAllowed_) return;
    pressedButton_ = button;
    if (!stepTimer_) {
        stepTimer_ = std::make_unique<QTimer>();
        // A coarse timer may fire up to 5 % early: the first repetition would come before 400 ms.
        stepTimer_->setTimerType(Qt::PreciseTimer);
        connect(stepTimer_.get(), &QTimer::timeout, this, &TTimerSpeedButton::RepeatTick);
    }
    stepTimer_->setInterval(400);
    stepTimer_->start();
    Click();
}

void TTimerSpeedButton::changeEvent(QEvent* event) {
    TwkBtn::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled() && stepTimer_) stepTimer_->stop();
}

void TTimerSpeedButton::hideEvent(QHideEvent* event) {
    TwkBtn::hideEvent(event);
    if (stepTimer_) stepTimer_->stop();
}

void TTimerSpeedButton::MouseUp(Qt::MouseButton button, Qt::MouseButtons held,
                                Qt::KeyboardModifiers modifiers, QPoint pos) {
    TwkBtn::MouseUp(button, held, modifiers, pos);
    if (stepTimer_) stepTimer_->stop();
}

void TTimerSpeedButton::ReleaseClick() {
    // The press has stepped already; the release adds no step.
    if (!repeatAllowed_) TwkBtn::ReleaseClick();
}

void TTimerSpeedButton::RepeatTick() {
    if (!stepTimer_) return;
    // A release that never reached the button (a window that opened meanwhile
    // took it) must not leave it stepping.
    if (!(QGuiApplication::mouseButtons() & pressedButton_)) {
        stepTimer_->stop();
        return;
    }
    stepTimer_->setInterval(100);
    try {
        Click();
    } catch (...) {
        stepTimer_->stop();  // a failing step ends the repetition
        throw;
    }
}

}  // namespace vetrana
