// TAboutBox: the modal About window, centred on the screen, recording where it
// was left as the Help window does.
#pragma once

#include <QDialog>

#include "calc/calc_state.h"

class QLabel;

namespace vetrana {

class TAboutBox : public QDialog {
    Q_OBJECT

  public:
    TAboutBox(TCalcState& state, QWidget* owner);

    void reject() override { accept(); }

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // Centres the outer window on the screen for the frame size known now.
    void Centre();

    TCalcState& state_;
    bool centred_ = false;
    QPoint placedAt_;      // where the last centring put the client area
    QMargins placedWith_;  // the frame margins it counted with
};

}  // namespace vetrana
