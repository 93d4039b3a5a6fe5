// Writes button_gallery.png (and a three-times enlargement) into the working
// folder: every face style in every state, with and without glyph and caption,
// for looking at the painting as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <utility>

#include "controls/button/kind_bitmaps.h"
#include "controls/button/qt_colour.h"
#include "controls/button/wk_btn.h"

namespace vetrana {
namespace {

enum class Look { Up, Pressed, Hot, Focused, Disabled };

QImage Cell(TButtonStyle style, Look look, int content, QWidget& form) {
    auto* button = new TwkBtn(&form);
    button->setGeometry(0, 0, 84, 26);
    button->SetStyle(style);
    button->SetColorFocus(clAqua);
    button->SetColorBorder(Rgb(96, 96, 96));
    if (content != 1) button->SetKind(bkOK);
    if (content != 2) button->setText("Caption");
    button->show();
    switch (look) {
        case Look::Up:
            break;
        case Look::Pressed:
            button->setDown(true);
            break;
        case Look::Hot: {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(button, &enter);
            break;
        }
        case Look::Focused:
            button->setFocus();
            break;
        case Look::Disabled:
            button->setEnabled(false);
            break;
    }
    const QImage image = button->grab().toImage();
    delete button;
    return image;
}

int DistinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

TEST(ButtonGallery, WritesEveryStyleInEveryState) {
    QWidget form;
    form.resize(200, 100);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const int cellW = 92, cellH = 32, columns = 5;
    const TButtonStyle styles[] = {bsNormal, bsLow, bsFlat, bs2D, bs2DRound};
    QImage sheet(cellW * columns + 8, cellH * 15 + 8, QImage::Format_RGB32);
    sheet.fill(QColor(212, 208, 200));
    {
        QPainter painter(&sheet);
        int row = 0;
        for (TButtonStyle style : styles)
            for (int content = 0; content < 3; ++content, ++row)
                for (int col = 0; col < columns; ++col) {
                    const QImage cell = Cell(style, static_cast<Look>(col), content, form);
                    EXPECT_GE(DistinctColours(cell), 3)
                        << "style " << style << " look " << col << " content " << content;
                    painter.drawImage(4 + col * cellW, 4 + row * cellH, cell);
                }
    }
    // The default style's face: the face colour inside a light top-left and a dark
    // bottom-right edge (the other way round when pressed).
    for (Look look : {Look::Up, Look::Pressed, Look::Hot, Look::Focused}) {
        const QImage cell = Cell(bsNormal, look, 1, form);
        const int mid = cell.height() / 2;
        int left = cell.pixelColor(0, mid).lightness();
        int right = cell.pixelColor(cell.width() - 1, mid).lightness();
        if (look == Look::Pressed) std::swap(left, right);
        EXPECT_EQ(cell.pixelColor(6, mid), ToQColor(clBtnFace)) << static_cast<int>(look);
        EXPECT_GT(left, 200) << static_cast<int>(look);
        EXPECT_LT(right, 160) << static_cast<int>(look);
    }
    const QString dir = QDir::currentPath();
    ASSERT_TRUE(sheet.save(dir + "/button_gallery.png"));
    ASSERT_TRUE(sheet.scaled(sheet.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                    .save(dir + "/button_gallery_x3.png"));
}

}  // namespace
}  // namespace vetrana
