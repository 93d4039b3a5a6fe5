// A label or picture that reports clicks and double clicks, as the window's
// images and the "Cu" label do. A double click is a click, then a double click.
#pragma once

#include <QLabel>
#include <QString>

namespace vetrana {

class ClickLabel : public QLabel {
    Q_OBJECT

  public:
    explicit ClickLabel(QWidget* parent = nullptr);

    // Shows an SVG picture from the resources, drawn crisp at the widget's size.
    void SetPicture(const QString& resource);

  signals:
    void clicked();
    void doubleClicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void RenderPicture();

    QString picture_;
    bool pressed_ = false;
    bool rendered_ = false;
};

}  // namespace vetrana
