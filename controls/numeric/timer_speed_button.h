// A custom button that steps at once when pressed, again after 400 ms and then
// every 100 ms until the mouse button is released.
#pragma once

#include <QTimer>
#include <memory>

#include "controls/button/wk_btn.h"

namespace vetrana {

class TTimerSpeedButton : public TwkBtn {
    Q_OBJECT

  public:
    explicit TTimerSpeedButton(QWidget* parent = nullptr);

    bool RepeatAllowed() const { return repeatAllowed_; }
    void SetRepeatAllowed(bool allowed) { repeatAllowed_ = allowed; }
    // The repeat timer; none before the first press.
    const QTimer* StepTimer() const { return stepTimer_.get(); }
    // One expiry of the timer: from now on every 100 ms, and a step.
    void RepeatTick();

  protected:
    void MouseDown(Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers,
                   QPoint pos) override;
    void MouseUp(Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers,
                 QPoint pos) override;
    void ReleaseClick() override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    std::unique_ptr<QTimer> stepTimer_;
    bool repeatAllowed_ = false;
    Qt::MouseButton pressedButton_ = Qt::LeftButton;
};

}  // namespace vetrana
