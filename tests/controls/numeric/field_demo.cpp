// A small window with a few numeric fields and their spin pairs, for looking
// at them on a real display (xvfb-run and a screenshot).
#include <QLabel>
#include <QTimer>

#include "controls/numeric/field_platform.h"
#include "controls/numeric/in_var.h"

int main(int argc, char** argv) {
    vetrana::TApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Numeric fields");
    window.resize(260, 150);
    static double values[] = {3.65, 100, 0.25, 10};
    const char* names[] = {"Frequency", "C =", "Wire d =", "Disabled"};
    const char* masks[] = {"0.0000", "0.000", "0.00", "0.0"};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(names[i], &window);
        label->setGeometry(10, 14 + i * 32, 80, 17);
        auto* field = new vetrana::TInVar(&window);
        field->setGeometry(100, 12 + i * 32, 97, 21);
        field->SetFormMask(masks[i]);
        field->BindVar(values[i], 0.01, 1e6);
        field->SetColor(vetrana::clWindow);
        if (i == 3) field->setEnabled(false);
        if (i == 1) QTimer::singleShot(0, field, [field] { field->setFocus(); });
    }
    window.show();
    window.activateWindow();
    if (argc > 1) QTimer::singleShot(std::atoi(argv[1]), &app, &QApplication::quit);
    return app.exec();
}
