// Vetrana: the coil designer's window.
#include <QTimer>

#include "field_platform.h"
#include "main_window.h"
#include "qt_colour.h"

namespace {

// For the start-up benchmark: quits as soon as the window has been painted once.
class QuitAfterFirstPaint : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char** argv) {
    vetrana::TApplication app(argc, argv);
    QApplication::setApplicationName("vetrana");
    QApplication::setApplicationDisplayName("Vetrana");
    QApplication::setDesktopFileName("vetrana");
    vetrana::UsePaletteForSystemColours();

    vetrana::TForm1 form;
    QuitAfterFirstPaint quitter;
    if (qEnvironmentVariableIsSet("VETRANA_QUIT_AFTER_FIRST_PAINT"))
        form.installEventFilter(&quitter);
    form.show();
    return app.exec();
}
