// A panel framed by an outer and an inner bevel, each raised, lowered or
// absent, one pixel wide: the outer one at the edge, the inner one inside it.
#pragma once

#include <QFrame>

namespace vetrana {

enum class Bevel { None, Raised, Lowered };

class BevelPanel : public QFrame {
    Q_OBJECT

  public:
    BevelPanel(Bevel outer, Bevel inner, QWidget* parent = nullptr);

    Bevel Outer() const { return outer_; }
    Bevel Inner() const { return inner_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Bevel outer_;
    Bevel inner_;
};

}  // namespace vetrana
