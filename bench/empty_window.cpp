// The toolkit's floor for the start-up benchmark: an empty window of the same
// size, started the same way, quitting once it has been painted.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace {

class QuitAfterFirstPaint : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(491, 421);
    // With an argument the window shows one line of text: the floor of any
    // window that draws text, which needs the font system started.
    if (argc > 1) (new QLabel(QString::fromLocal8Bit(argv[1]), &window))->move(10, 10);
    QuitAfterFirstPaint quitter;
    window.installEventFilter(&quitter);
    window.show();
    return app.exec();
}
