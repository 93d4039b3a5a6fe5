// Vetrana: the coil designer's window.

#include "controls/button/qt_colour.h"
#include "controls/numeric/field_platform.h"
#include "ui/main_window.h"
#include "ui/quit_after_first_paint.h"
#include "ui/window_font.h"

int main(int argc, char** argv) {
    vetrana::TApplication app(argc, argv);
    QApplication::setApplicationName("vetrana");
    // No display name: Qt would append " — Vetrana" to every window title, and
    // the titles are exactly the language table's captions.
    QApplication::setDesktopFileName("vetrana");
    vetrana::UsePaletteForSystemColours();
    // The window's font for everything, so no other face is started for
    // widgets that take the application's font before the window's.
    QApplication::setFont(vetrana::WindowFont());

    vetrana::TForm1 form;
    vetrana::QuitAfterFirstPaint quitter;
    if (qEnvironmentVariableIsSet("VETRANA_QUIT_AFTER_FIRST_PAINT"))
        form.installEventFilter(&quitter);
    form.show();
    return app.exec();
}
