// The toolkit's floor for the start-up benchmark: an empty window of the same
// size, started the same way, quitting once it has been painted.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "ui/quit_after_first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(491, 421);
    // With an argument the window shows one line of text: the floor of any
    // window that draws text, which needs the font system started.
    if (argc > 1) (new QLabel(QString::fromLocal8Bit(argv[1]), &window))->move(10, 10);
    vetrana::QuitAfterFirstPaint quitter;
    window.installEventFilter(&quitter);
    window.show();
    return app.exec();
}
