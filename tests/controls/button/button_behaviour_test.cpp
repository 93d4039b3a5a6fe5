// What the custom button does: setters, kinds, grouping, clicks, focus and hot tracking.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "controls/button/kind_bitmaps.h"
#include "controls/button/wk_btn.h"

namespace vetrana {
namespace {

TEST(ButtonSetters, RefuseWhatTheyMust) {
    TwkBtn button;
    EXPECT_EQ(button.Margin(), -1);
    button.SetMargin(-5);
    EXPECT_EQ(button.Margin(), -1);
    button.SetMargin(3);
    EXPECT_EQ(button.Margin(), 3);
    button.SetNumGlyphs(7);
    EXPECT_EQ(button.NumGlyphs(), 4);
    button.SetNumGlyphs(0);
    EXPECT_EQ(button.NumGlyphs(), 4);
    EXPECT_EQ(button.Spacing(), 4);
    EXPECT_EQ(button.HotTrackStyle(), tsConvex);
    EXPECT_EQ(button.Style(), bsNormal);
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
}

TEST(ButtonKinds, APresetHoldsUntilSomethingDiverges) {
    TwkBtn button;
    button.SetKind(bkOK);
    EXPECT_EQ(button.Kind(), bkOK);
    EXPECT_TRUE(button.isDefault());
    EXPECT_EQ(button.ModalResult(), 1);
    EXPECT_EQ(button.NumGlyphs(), 2);
    EXPECT_EQ(button.Glyph(), KindBitmap(bkOK).convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(button.Glyph().size(), QSize(36, 18));

    button.SetModalResult(3);
    EXPECT_EQ(button.Kind(), bkCustom);
    button.SetModalResult(1);
    EXPECT_EQ(button.Kind(), bkCustom);  // for good

    button.SetKind(bkOK);
    EXPECT_EQ(button.Kind(), bkOK);
    button.SetGlyph(QImage(16, 16, QImage::Format_ARGB32));
    EXPECT_EQ(button.Kind(), bkCustom);
    button.SetKind(bkOK);
    EXPECT_EQ(button.Kind(), bkOK);

    button.SetKind(bkCancel);
    EXPECT_FALSE(button.isDefault());
    EXPECT_TRUE(button.Cancel());
    EXPECT_EQ(button.ModalResult(), 2);
}

TEST(ButtonKinds, EveryKindHasItsGlyphResource) {
    for (int k = bkOK; k <= bkAll; ++k) {
        const QImage& image = KindBitmap(static_cast<TwkBtnKind>(k));
        EXPECT_EQ(image.size(), QSize(36, k == bkAll ? 19 : 18))
            << KindResourceName(static_cast<TwkBtnKind>(k));
        EXPECT_EQ(image.pixelColor(0, image.height() - 1), QColor(128, 128, 0));
    }
    for (const char* name : {"SpBtUp", "SpBtDn"}) {
        const QImage image = LoadBitmapResource(name);
        EXPECT_EQ(image.size(), QSize(9, 6)) << name;
        EXPECT_EQ(image.pixelColor(0, 5), QColor(128, 128, 0));
    }
    const QImage up = LoadBitmapResource("SpBtUp");
    const int widths[] = {1, 3, 5, 7};
    for (int row = 1; row <= 4; ++row) {
        int black = 0;
        for (int x = 0; x < 9; ++x) black += up.pixelColor(x, row) == QColor(Qt::black);
        EXPECT_EQ(black, widths[row - 1]) << "row " << row;
    }
}

class GroupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            buttons[i] = new TwkBtn(&parent);
            buttons[i]->setGeometry(i * 40, 0, 38, 20);
            buttons[i]->SetGroupIndex(1);
        }
        parent.show();
    }
    void Click(int i) { QTest::mouseClick(buttons[i], Qt::LeftButton); }
    int DownCount() const {
        int n = 0;
        for (TwkBtn* b : buttons) n += b->Down();
        return n;
    }
    QWidget parent;
    TwkBtn* buttons[3] = {};
};

TEST_F(GroupTest, OneButtonOfAGroupIsDown) {
    Click(0);
    EXPECT_TRUE(buttons[0]->Down());
    Click(1);
    EXPECT_FALSE(buttons[0]->Down());
    EXPECT_TRUE(buttons[1]->Down());
    Click(1);  // a latched button stays down
    EXPECT_TRUE(buttons[1]->Down());
    EXPECT_EQ(DownCount(), 1);
}

TEST_F(GroupTest, AllowAllUpIsSharedAndLetsTheLastOneGo) {
    Click(1);
    buttons[0]->SetAllowAllUp(true);
    EXPECT_TRUE(buttons[1]->AllowAllUp());
    EXPECT_TRUE(buttons[2]->AllowAllUp());
    Click(1);
    EXPECT_EQ(DownCount(), 0);
}

TEST_F(GroupTest, AnUngroupedButtonNeverLatches) {
    buttons[2]->SetGroupIndex(0);
    buttons[2]->SetDown(true);
    EXPECT_FALSE(buttons[2]->Down());
    Click(2);
    EXPECT_FALSE(buttons[2]->Down());
}

TEST_F(GroupTest, AGroupedButtonLooksUpWhileHeldUntilItIsDown) {
    buttons[0]->SetStyle(bs2D);
    buttons[0]->SetColor(clWhite);
    const QImage up = buttons[0]->grab().toImage();
    buttons[0]->setDown(true);  // the mouse held on it
    EXPECT_EQ(buttons[0]->grab().toImage(), up);
}

TEST(ButtonClick, DropDownMenuOpensUnderTheBottomLeftCorner) {
    QWidget form;
    auto* button = new TwkBtn(&form);
    button->setGeometry(10, 10, 60, 24);
    QMenu menu;
    menu.addAction("One");
    button->SetDropdownMenu(&menu);
    form.show();
    QSignalSpy clicks(button, &TwkBtn::OnClick);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.pos(), button->mapToGlobal(QPoint(0, 24)));
    EXPECT_EQ(clicks.count(), 0);
    menu.hide();
}

TEST(ButtonClick, HelpKindAsksForTheNearestHelpContext) {
    int shown = 0;
    TwkBtn::SetHelpHandler([&](int context) { shown = context; });
    QWidget form;
    auto* panel = new QWidget(&form);
    auto* button = new TwkBtn(panel);
    button->SetKind(bkHelp);
    form.show();
    QSignalSpy clicks(button, &TwkBtn::OnClick);

    QTest::mouseClick(button, Qt::LeftButton);  // no context anywhere: a plain button
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(clicks.count(), 1);

    form.setProperty("HelpContext", 5);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(clicks.count(), 1);
    TwkBtn::SetHelpHandler({});
}

TEST(ButtonClick, CloseKindClosesItsForm) {
    QWidget form;
    auto* button = new TwkBtn(&form);
    button->SetKind(bkClose);
    form.show();
    QSignalSpy clicks(button, &TwkBtn::OnClick);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(clicks.count(), 0);
}

TEST(ButtonClick, ADoubleClickPressesTwice) {
    QWidget form;
    auto* button = new TwkBtn(&form);
    button->setGeometry(10, 10, 60, 24);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QSignalSpy clicks(button, &TwkBtn::OnClick);
    QSignalSpy presses(button, &TwkBtn::OnMouseDown);
    // Through the window system, as a user's double click arrives.
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(40, 20));
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(presses.count(), 2);
}

TEST(ButtonFocus, ColoursFollowFocusAndEnabling) {
    QWidget form;
    auto* other = new TwkBtn(&form);
    auto* button = new TwkBtn(&form);
    button->SetColorFocus(clAqua);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    button->SetColor(clRed);  // a run-time colour lasts until the focus leaves
    button->setFocus();
    EXPECT_EQ(button->Color(), clAqua);
    other->setFocus();
    EXPECT_EQ(button->Color(), button->BaseColor());
}

TEST(ButtonHot, OnlyFlatButtonsTrackTheMouse) {
    for (TButtonStyle style : {bsNormal, bsLow, bs2D, bs2DRound, bsFlat}) {
        TwkBtn button;
        button.resize(40, 20);
        button.SetStyle(style);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&button, &enter);
        EXPECT_EQ(button.Hot(), style == bsFlat) << style;
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&button, &leave);
        EXPECT_FALSE(button.Hot());
    }
}

TEST(ButtonAction, AnEmptyCaptionSurvivesTheAction) {
    QAction action("Calculate");
    TwkBtn bare;
    bare.SetAction(&action);
    EXPECT_EQ(bare.text(), "");
    TwkBtn labelled;
    labelled.setText("x");
    labelled.SetAction(&action);
    EXPECT_EQ(labelled.text(), "Calculate");
    action.setEnabled(false);
    EXPECT_FALSE(bare.isEnabled());
}

TEST(ButtonAction, AClickTriggersTheActionWhenNothingListensToOnClick) {
    QWidget form;
    QAction action("Go");
    auto* button = new TwkBtn(&form);
    button->SetAction(&action);
    form.show();
    QSignalSpy triggered(&action, &QAction::triggered);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(triggered.count(), 1);
}

}  // namespace
}  // namespace vetrana
