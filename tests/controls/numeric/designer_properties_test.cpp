// The properties a form designer sets reach the controls by name, and an
// unchanged value schedules no repaint.
#include <gtest/gtest.h>
#include <QApplication>
#include <QPaintEvent>
#include <QTest>

#include "controls/button/wk_btn.h"
#include "controls/numeric/in_var.h"
#include "controls/numeric/spin_bt.h"

namespace vetrana {
namespace {

TEST(DesignerProperties, EveryControlTakesItsPropertiesByName) {
    QWidget form;
    auto* button = new TwkBtn(&form);
    auto* field = new TInVar(&form);
    auto* pair = new TSpinBt(&form);
    const struct {
        QObject* control;
        const char* name;
        QVariant value;
    } cases[] = {
        {button, "ConvexGrad", 3},
        {button, "FontColor", quint32(clRed)},
        {button, "Txt_ShadX", 2},
        {button, "Spacing", 7},
        {field, "MinVal", -2.5},
        {field, "SpinInc", 0.5},
        {field, "ReadOnly", true},
        {field, "FormMask", QStringLiteral("0.00")},
        {field, "ColorFocus", quint32(clAqua)},
        {pair, "UpNumGlyphs", 2},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.control->setProperty(c.name, c.value)) << c.name;
        EXPECT_EQ(c.control->property(c.name), c.value) << c.name;
    }
    EXPECT_EQ(button->ConvexGrad(), 3);
    EXPECT_EQ(field->SpinInc, 0.5);
    EXPECT_EQ(pair->UpNumGlyphs(), 2);
}

class PaintCounter : public QObject {
  public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST(DesignerProperties, AnUnchangedValueDoesNotRepaint) {
    QWidget form;
    auto* button = new TwkBtn(&form);
    button->setGeometry(0, 0, 75, 25);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    PaintCounter counter;
    button->installEventFilter(&counter);
    QApplication::processEvents();
    counter.paints = 0;
    button->SetColor(button->Color());
    button->SetConvexGrad(button->ConvexGrad());
    button->SetFontColor(button->FontColor());
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    button->SetConvexGrad(button->ConvexGrad() + 1);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
}

}  // namespace
}  // namespace vetrana
