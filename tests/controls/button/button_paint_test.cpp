// The custom button painted offscreen, read pixel by pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <vector>

#include "controls/button/qt_colour.h"
#include "controls/button/wk_btn.h"

namespace vetrana {
namespace {

QImage Render(TwkBtn& button) {
    return button.grab().toImage();
}

int Grey(const QImage& image, int x, int y) {
    return image.pixelColor(x, y).red();
}

QRect BoundingBoxOf(const QImage& image, const QColor& colour) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) box |= QRect(x, y, 1, 1);
    return box;
}

TEST(ButtonPaint, ConvexAndConcaveGradientsOfA2DButton) {
    TwkBtn button;
    button.resize(40, 12);
    button.SetStyle(bs2D);
    button.SetColor(clWhite);
    const QImage up = Render(button);
    EXPECT_EQ(Grey(up, 20, 0), 0);  // the outline in ColorBorder
    const int convex[] = {252, 250, 247, 245, 242, 240, 237, 235, 232, 229};
    for (int y = 1; y <= 10; ++y) EXPECT_EQ(Grey(up, 20, y), convex[y - 1]) << "row " << y;
    EXPECT_EQ(Grey(up, 1, 5), 255);  // columns 0, 1, W−2, W−1 keep the plain face
    EXPECT_EQ(Grey(up, 38, 5), 255);
    EXPECT_EQ(button.LastPaintBandCount(), 10);

    button.setDown(true);
    const QImage down = Render(button);
    const int concave[] = {212, 213, 215, 216, 217, 219, 220, 221, 223};
    for (int y = 2; y <= 10; ++y) EXPECT_EQ(Grey(down, 20, y), concave[y - 2]) << "row " << y;
    EXPECT_EQ(Grey(down, 20, 0), 0);
    EXPECT_NE(Grey(down, 0, 0), 0);  // a rounded outline leaves the corner
    EXPECT_EQ(button.LastPaintBandCount(), 9);
}

TEST(ButtonPaint, BandCountsOfLowButtons) {
    const struct {
        int height;
        bool pressed;
        int bands;
        std::vector<int> rows;
    } cases[] = {
        {2, false, 0, {}}, {3, false, 1, {1}}, {3, true, 0, {}},
        {4, true, 1, {2}}, {2, true, 0, {}},
    };
    for (const auto& c : cases) {
        TwkBtn button;
        button.resize(30, c.height);
        button.SetStyle(bs2D);
        button.SetColor(clWhite);
        button.setDown(c.pressed);
        const QImage image = Render(button);
        EXPECT_EQ(button.LastPaintBandCount(), c.bands) << c.height << " " << c.pressed;
        for (int row : c.rows) EXPECT_LT(Grey(image, 15, row), 255) << "band row " << row;
    }
}

TEST(ButtonPaint, NoFaceNeedsMoreThanHeightMinusTwoBands) {
    for (TButtonStyle style : {bsNormal, bsLow, bsFlat, bs2D, bs2DRound})
        for (bool pressed : {false, true}) {
            TwkBtn button;
            button.resize(50, 23);
            button.SetStyle(style);
            button.setDown(pressed);
            Render(button);
            EXPECT_LE(button.LastPaintBandCount(), 21) << style << " " << pressed;
        }
}

TEST(ButtonPaint, HotFlatFaceIsLightened) {
    TwkBtn button;
    button.resize(40, 20);
    button.SetStyle(bsFlat);
    button.SetHotTrackStyle(ts2DRound);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&button, &enter);
    ASSERT_TRUE(button.Hot());
    const QImage hot = Render(button);
    EXPECT_EQ(hot.pixelColor(20, 10), QColor(239, 239, 239));  // face of RGB 192 lightened by 75 %
    EXPECT_EQ(hot.pixelColor(20, 0), QColor(0, 0, 0));         // outline in ColorBorder
    // A pressed flat button shows no hot face.
    button.setDown(true);
    EXPECT_NE(Render(button).pixelColor(20, 10), QColor(239, 239, 239));
}

TEST(ButtonPaint, TheHotConvexFaceFallsWithTheButtonsOwnGradient) {
    // The hot convex face is the rounded convex face of the button's own
    // ConvexGrad; the 1 it is called with is not a gradient.
    auto face = [](TButtonStyle style, int grad, bool hot) {
        TwkBtn button;
        button.resize(40, 12);
        button.SetStyle(style);
        button.SetColor(clWhite);
        button.SetHotTrackStyle(tsConvex);
        button.SetConvexGrad(grad);
        if (hot) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(&button, &enter);
        }
        return Render(button);
    };
    const QImage hot = face(bsFlat, 3, true);
    const QImage round = face(bs2DRound, 3, false);
    for (int y = 1; y <= 10; ++y) EXPECT_EQ(Grey(hot, 20, y), Grey(round, 20, y)) << y;
    EXPECT_NE(Grey(hot, 20, 10), Grey(face(bsFlat, 1, true), 20, 10));
}

TEST(ButtonPaint, PressedGlyphAndCaptionMoveOnePixelRightAndDown) {
    TwkBtn button;
    button.resize(80, 24);
    button.SetStyle(bsFlat);
    QImage glyph(8, 8, QImage::Format_ARGB32);
    glyph.fill(Qt::red);
    glyph.setPixelColor(0, 7, ToQColor(clOlive));
    button.SetGlyph(glyph);
    button.setText("W");
    button.SetFontColor(clBlue);
    const QImage up = Render(button);
    button.setDown(true);
    const QImage down = Render(button);
    const QRect glyphUp = BoundingBoxOf(up, Qt::red);
    const QRect textUp = BoundingBoxOf(up, Qt::blue);
    ASSERT_FALSE(glyphUp.isEmpty());
    ASSERT_FALSE(textUp.isEmpty());
    EXPECT_EQ(BoundingBoxOf(down, Qt::red), glyphUp.translated(1, 1));
    EXPECT_EQ(BoundingBoxOf(down, Qt::blue), textUp.translated(1, 1));
}

TEST(ButtonPaint, CaptionShadowLiesAtItsOffset) {
    TwkBtn button;
    button.resize(80, 24);
    button.SetStyle(bsFlat);
    button.setText("I");
    button.SetFontColor(clBlue);
    button.SetTxt_ShadColor(clRed);
    button.SetTxt_ShadX(2);
    const QImage image = Render(button);
    const QRect text = BoundingBoxOf(image, Qt::blue);
    const QRect shadow = BoundingBoxOf(image, Qt::red);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(shadow.topRight(), text.topRight() + QPoint(2, 0));
    EXPECT_EQ(shadow.bottom(), text.bottom());
}

TEST(ButtonPaint, FocusRectangleOnlyWithTabStop) {
    QWidget form;
    auto* edit = new QLineEdit(&form);
    auto* button = new TwkBtn(&form);
    button->setGeometry(0, 30, 60, 24);
    button->SetStyle(bsFlat);
    button->SetColor(clWhite);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    button->SetColorFocus(clWhite);
    button->SetColor(clWhite);
    const QImage focused = Render(*button);
    EXPECT_EQ(focused.pixelColor(2, 2),
              QColor(0, 0, 0));  // the inverted dot of the focus rectangle
    EXPECT_EQ(focused.pixelColor(3, 2), QColor(255, 255, 255));

    // A default button shows the focus look while a field has the focus, but
    // without TabStop (as the spin buttons) no rectangle is drawn.
    button->SetBaseColor(clWhite);
    button->setDefault(true);
    edit->setFocus();
    EXPECT_EQ(Render(*button).pixelColor(2, 2), QColor(0, 0, 0));
    button->setFocusPolicy(Qt::NoFocus);
    const QImage plain = Render(*button);
    for (int x = 2; x < 58; ++x) EXPECT_EQ(plain.pixelColor(x, 2), QColor(255, 255, 255)) << x;
}

TEST(ButtonPaint, DisabledButtonUsesItsDisabledColours) {
    TwkBtn button;
    button.resize(60, 24);
    button.SetStyle(bsFlat);
    button.SetColorDisable(clAqua);
    button.setText("I");
    button.setEnabled(false);
    EXPECT_EQ(button.Color(), clAqua);
    const QImage image = Render(button);
    EXPECT_EQ(image.pixelColor(30, 3), ToQColor(clAqua));
    const QRect light = BoundingBoxOf(image, ToQColor(clBtnHighlight));
    const QRect shadow = BoundingBoxOf(image, ToQColor(clBtnShadow));
    ASSERT_FALSE(shadow.isEmpty());
    EXPECT_EQ(light.bottomRight(), shadow.bottomRight() + QPoint(1, 1));
    button.setEnabled(true);
    EXPECT_EQ(button.Color(), button.BaseColor());
}

TEST(ButtonPaint, GlyphImagesArePreparedOncePerState) {
    TwkBtn button;
    button.resize(60, 24);
    button.SetKind(bkOK);
    Render(button);
    const int prepared = button.GlyphPainter().PreparedCount();
    for (int i = 0; i < 5; ++i) Render(button);
    button.setDown(true);
    Render(button);  // a two-image glyph draws its normal image when pressed
    EXPECT_EQ(button.GlyphPainter().PreparedCount(), prepared);
    button.setEnabled(false);
    Render(button);
    Render(button);
    EXPECT_EQ(button.GlyphPainter().PreparedCount(), prepared + 1);
}

}  // namespace
}  // namespace vetrana
