// The spin pair: halves, step factor and auto-repeat, with real mouse events.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <memory>
#include <vector>

#include "controls/numeric/in_var.h"
#include "controls/numeric/spin_bt.h"

namespace vetrana {
namespace {

TEST(SpinPair, HalvesShareTheHeightWithoutOverlap) {
    TSpinBt pair;
    pair.show();
    pair.resize(20, 25);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(pair.UpHalf()->geometry(), QRect(0, 0, 20, 12));
    EXPECT_EQ(pair.DownHalf()->geometry(), QRect(0, 12, 20, 13));
    pair.resize(10, 25);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(pair.width(), 15);
    EXPECT_EQ(pair.UpHalf()->width(), 15);

    TInVar field;
    field.show();
    field.resize(81, 21);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(field.SpinPair()->height(), 20);
    EXPECT_EQ(field.SpinPair()->UpHalf()->height(), 10);
    EXPECT_EQ(field.SpinPair()->DownHalf()->height(), 10);
    EXPECT_EQ(field.SpinPair()->x(), 81 - 17 - 2);
}

TEST(SpinPair, AResizeFitsTheHalvesBeforeTheFirstShow) {
    TSpinBt pair;
    pair.resize(10, 25);
    EXPECT_EQ(pair.size(), QSize(15, 25));
    EXPECT_EQ(pair.UpHalf()->geometry(), QRect(0, 0, 15, 12));
    EXPECT_EQ(pair.DownHalf()->geometry(), QRect(0, 12, 15, 13));
    pair.setGeometry(3, 4, 20, 9);
    EXPECT_EQ(pair.UpHalf()->geometry(), QRect(0, 0, 20, 4));
    EXPECT_EQ(pair.DownHalf()->geometry(), QRect(0, 4, 20, 5));
}

TEST(SpinPair, DefaultGlyphsAndTheirRestoration) {
    TSpinBt pair;
    EXPECT_EQ(pair.UpGlyph().size(), QSize(9, 6));
    EXPECT_EQ(pair.UpNumGlyphs(), 1);
    QImage custom(18, 6, QImage::Format_ARGB32);
    custom.fill(Qt::red);
    pair.SetDownGlyph(custom);
    EXPECT_EQ(pair.DownNumGlyphs(), 3);
    pair.SetDownGlyph(QImage());
    EXPECT_EQ(pair.DownGlyph().size(), QSize(9, 6));
    EXPECT_EQ(pair.DownNumGlyphs(), 1);
    EXPECT_EQ(pair.UpGlyph().size(), QSize(9, 6));
}

class HeldSpinTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form = std::make_unique<QWidget>();
        form->resize(200, 100);
        pair = new TSpinBt(form.get());
        pair->setGeometry(50, 20, 20, 25);
        QObject::connect(pair, &TSpinBt::OnUpClick, [this](TSpinBt*) { ++ups; });
        QObject::connect(pair, &TSpinBt::OnDownClick, [this](TSpinBt*) { ++downs; });
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    QPoint UpCentre() const { return pair->mapTo(form.get(), pair->UpHalf()->geometry().center()); }
    // Through the window system, as a user's press arrives.
    void Press(Qt::KeyboardModifiers modifiers, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(form->windowHandle(), button, modifiers, UpCentre());
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(form->windowHandle(), button, {}, at);
    }

    std::unique_ptr<QWidget> form;
    TSpinBt* pair = nullptr;
    int ups = 0;
    int downs = 0;
};

TEST_F(HeldSpinTest, TheFactorFollowsTheModifiersOfTheLastLeftPress) {
    EXPECT_EQ(pair->StepFactor(), 0.0);
    const struct {
        Qt::KeyboardModifiers modifiers;
        double factor;
    } presses[] = {
        {Qt::NoModifier, 1.0},       {Qt::ShiftModifier, 0.1},
        {Qt::AltModifier, 0.1},                                                        // kept
        {Qt::ControlModifier, 10.0}, {Qt::ShiftModifier | Qt::ControlModifier, 10.0},  // kept
    };
    for (const auto& p : presses) {
        Press(p.modifiers);
        Release(UpCentre());
        EXPECT_EQ(pair->StepFactor(), p.factor) << p.modifiers;
    }
    // A right press steps too, with the factor of the last left press.
    const int before = ups;
    Press(Qt::NoModifier, Qt::RightButton);
    Release(UpCentre(), Qt::RightButton);
    EXPECT_EQ(ups, before + 1);
    EXPECT_EQ(pair->StepFactor(), 10.0);
}

TEST_F(HeldSpinTest, HoldingRepeatsAndTheReleaseStopsItAnywhere) {
    Press(Qt::NoModifier);
    EXPECT_EQ(ups, 1);  // at once
    TTimerSpeedButton* up = pair->UpHalf();
    ASSERT_NE(up->StepTimer(), nullptr);
    EXPECT_TRUE(up->StepTimer()->isActive());

    // Run the first second on the timer's own schedule.
    int elapsed = up->StepTimer()->interval();
    EXPECT_EQ(elapsed, 400);
    while (elapsed < 1000) {
        up->RepeatTick();
        elapsed += up->StepTimer()->interval();
    }
    EXPECT_EQ(up->StepTimer()->interval(), 100);
    EXPECT_EQ(ups, 7);  // at 0, 400, 500, 600, 700, 800 and 900 ms

    // Released far from the button: the release still reaches it.
    Release(QPoint(190, 90));
    EXPECT_FALSE(up->StepTimer()->isActive());
    EXPECT_EQ(ups, 7);  // the release adds no step
    EXPECT_EQ(downs, 0);
}

TEST_F(HeldSpinTest, ARepeatWithoutTheButtonHeldStops) {
    // The release goes to another widget (a window that opened meanwhile took
    // it) and never reaches the button: only the tick's own look at the mouse
    // can end the repetition.
    TTimerSpeedButton* up = pair->UpHalf();
    QTest::mousePress(up, Qt::LeftButton, {}, up->rect().center());
    ASSERT_EQ(ups, 1);
    QWidget other;
    QTest::mouseRelease(&other, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(up->StepTimer()->isActive());
    ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
    up->RepeatTick();
    EXPECT_FALSE(up->StepTimer()->isActive());
    EXPECT_EQ(ups, 1);  // the tick stopped instead of stepping
}

TEST_F(HeldSpinTest, RepetitionsNeverComeEarly) {
    QElapsedTimer clock;
    std::vector<qint64> steps;
    QObject::connect(pair, &TSpinBt::OnUpClick,
                     [&](TSpinBt*) { steps.push_back(clock.elapsed()); });
    clock.start();
    Press(Qt::NoModifier);
    QTest::qWait(750);
    Release(UpCentre());
    ASSERT_GE(steps.size(), 3u);
    EXPECT_GE(steps[1] - steps[0], 400);
    for (std::size_t i = 2; i < steps.size(); ++i) EXPECT_GE(steps[i] - steps[i - 1], 100) << i;
}

TEST_F(HeldSpinTest, ThePressGivesTheFocusToItsField) {
    auto* field = new TInVar(form.get());
    field->setGeometry(10, 60, 81, 21);
    field->show();
    pair->SetFocusControl(field);
    Press(Qt::NoModifier);
    Release(UpCentre());
    EXPECT_TRUE(field->hasFocus());
    delete field;
    EXPECT_EQ(pair->FocusControl(), nullptr);
}

TEST_F(HeldSpinTest, KeyboardClicksUseTheLastFactor) {
    pair->setFocusPolicy(Qt::StrongFocus);
    pair->setFocus();
    QTest::keyClick(pair, Qt::Key_Down);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(pair->CurrentHalf(), pair->DownHalf());
    QTest::keyClick(pair, Qt::Key_Space);
    EXPECT_EQ(downs, 2);
    QTest::keyClick(pair, Qt::Key_Up);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(pair->StepFactor(), 0.0);
}

}  // namespace
}  // namespace vetrana
