// The main window's components, each at its place in pixels.
#include <QAction>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <iterator>

#include "controls/numeric/in_var.h"
#include "ui/click_label.h"
#include "ui/main_window.h"
#include "ui/texts/result_presenter.h"
#include "ui/widget_text.h"
#include "ui/window_font.h"

namespace vetrana {

namespace {

QLabel* Text(QWidget* parent, const char* name, int x, int y, int w, int h,
             const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(x, y, w, h);
    label->setProperty("designWidth", w);
    return label;
}

QFrame* Panel(QWidget* parent, const char* name, int x, int y, int w, int h, bool lowered) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(x, y, w, h);
    panel->setFrameStyle(QFrame::Panel | (lowered ? QFrame::Sunken : QFrame::Raised));
    panel->setLineWidth(1);
    return panel;
}

QToolButton* SpeedButton(QWidget* parent, const char* name, int x, int y, int w, int h, bool flat) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setGeometry(x, y, w, h);
    button->setAutoRaise(flat);
    button->setFocusPolicy(Qt::NoFocus);  // the speed buttons never take the focus
    return button;
}

ClickLabel* Image(QWidget* parent, const char* name, int x, int y, int w, int h, const char* svg,
                  bool hand) {
    auto* image = new ClickLabel(parent);
    image->setObjectName(name);
    image->setGeometry(x, y, w, h);
    image->SetPicture(QStringLiteral(":/art/") + svg);
    if (hand) image->setCursor(Qt::PointingHandCursor);
    return image;
}

void SetPixelFont(QWidget* widget, int pixels) {
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

}  // namespace

void TForm1::BuildLayout() {
    setObjectName("Form1");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(491, 421);
    setFont(WindowFont());
    setWindowIcon(QIcon(QStringLiteral(":/art/vetrana.svg")));
    auto put = [this](Component c, QWidget* w) { components_[static_cast<std::size_t>(c)] = w; };
    put(Component::Form1, this);

    // Top strip.
    auto* header = new QFrame(this);
    header->setObjectName("HeaderControl1");
    header->setGeometry(0, 0, 491, 17);
    header->setFrameStyle(QFrame::Panel | QFrame::Raised);
    put(Component::StaticText1, Text(this, "StaticText1", 16, 4, 54, 17));
    speedButton3_ = SpeedButton(this, "SpeedButton3", 100, 24, 29, 22, false);
    speedButton3_->setText(FromUtf8(kDesignUnitCaption));
    speedButton3_->setCursor(Qt::PointingHandCursor);
    speedButton3_->setAccessibleName(tr("Frequency unit"));
    put(Component::StaticText3, Text(this, "StaticText3", 152, 4, 65, 17));
    Text(this, "StaticText4", 248, 28, 12, 17, "m");
    put(Component::StaticText13, Text(this, "StaticText13", 288, 4, 34, 17));
    Text(this, "StaticText14", 384, 28, 23, 17, "mks");
    speedButton6_ = SpeedButton(this, "SpeedButton6", 424, 22, 57, 25, true);
    speedButton6_->setText("Language");
    speedButton6_->setCursor(Qt::PointingHandCursor);
    speedButton6_->setAccessibleName(tr("Language"));
    SetTextColour(speedButton6_, clPurple);
    put(Component::SpeedButton6, speedButton6_);

    // Circuit panel.
    QFrame* panel3 = Panel(this, "Panel3", 0, 48, 489, 57, false);
    QLabel* label7 = Text(panel3, "Label7", 33, 4, 193, 13);
    label7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    put(Component::Label7, label7);
    Text(panel3, "StaticText21", 8, 32, 20, 17, "C =");
    Text(panel3, "StaticText22", 132, 32, 16, 17, "pF");
    Text(panel3, "StaticText23", 160, 32, 19, 17, "L =");
    put(Component::StaticText24, Text(panel3, "StaticText24", 304, 32, 30, 17));
    speedButton1_ = SpeedButton(panel3, "SpeedButton1", 384, 8, 41, 41, true);
    speedButton1_->setAccessibleName(tr("Help"));
    image3_ = Image(panel3, "Image3", 388, 12, 33, 33, "help.svg", true);
    image3_->setAccessibleName(tr("Help"));
    speedButton2_ = SpeedButton(panel3, "SpeedButton2", 432, 8, 41, 41, true);
    speedButton2_->setAccessibleName(tr("About"));
    image4_ = Image(panel3, "Image4", 436, 12, 33, 33, "about.svg", true);
    image4_->setAccessibleName(tr("About"));

    // Single-layer panel.
    QFrame* panel1 = Panel(this, "Panel1", 0, 112, 233, 249, false);
    QLabel* label3 = Text(panel1, "Label3", 48, 1, 141, 13);
    label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    put(Component::Label3, label3);
    Image(panel1, "Image2", 8, 8, 33, 33, "coil_single.svg", false)
        ->setAccessibleName(tr("Single-layer coil"));
    put(Component::StaticText9, Text(panel1, "StaticText9", 8, 44, 67, 17));
    Text(panel1, "StaticText10", 184, 44, 20, 17, "mm");
    put(Component::StaticText11, Text(panel1, "StaticText11", 8, 76, 66, 17));
    Text(panel1, "StaticText12", 184, 76, 20, 17, "mm");
    put(Component::Label1, Text(panel1, "Label1", 6, 110, 65, 13));
    Text(panel1, "StaticText5", 184, 108, 20, 17, "mm");
    put(Component::Label10, Text(panel1, "Label10", 16, 136, 77, 13));
    put(Component::Label8, Text(panel1, "Label8", 16, 152, 87, 13));
    put(Component::Label2, Text(panel1, "Label2", 16, 168, 85, 13));
    put(Component::Label14, Text(panel1, "Label14", 8, 192, 20, 13));
    put(Component::Label11, Text(panel1, "Label11", 8, 216, 42, 13));
    pictures_[static_cast<std::size_t>(Picture::Image6)] =
        Image(panel1, "Image6", 192, 142, 32, 32, "wire_copper.svg", true);
    pictures_[static_cast<std::size_t>(Picture::Image5)] =
        Image(panel1, "Image5", 192, 142, 32, 32, "wire_silver.svg", true);
    PictureWidget(Picture::Image6)->setAccessibleName(tr("Copper wire"));
    PictureWidget(Picture::Image5)->setAccessibleName(tr("Silver wire"));
    speedButton4_ = SpeedButton(panel1, "SpeedButton4", 190, 176, 36, 33, true);
    speedButton4_->setText(FromUtf8(kDesignMetalCaption));
    speedButton4_->setCursor(Qt::PointingHandCursor);
    speedButton4_->setAccessibleName(tr("Wire metal of the single-layer coil"));
    SetPixelFont(speedButton4_, 19);
    SetTextColour(speedButton4_, kDesignMetalColour);

    // Multi-layer panel.
    QFrame* panel2 = Panel(this, "Panel2", 240, 112, 249, 249, true);
    QLabel* label4 = Text(panel2, "Label4", 48, 2, 145, 13);
    label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    put(Component::Label4, label4);
    Image(panel2, "Image1", 8, 8, 33, 33, "coil_multi.svg", false)
        ->setAccessibleName(tr("Multi-layer coil"));
    put(Component::StaticText15, Text(panel2, "StaticText15", 16, 46, 73, 17));
    Text(panel2, "StaticText16", 208, 46, 20, 17, "mm");
    put(Component::StaticText19, Text(panel2, "StaticText19", 8, 78, 99, 17));
    Text(panel2, "StaticText18", 208, 78, 20, 17, "mm");
    put(Component::StaticText17, Text(panel2, "StaticText17", 8, 110, 98, 17));
    Text(panel2, "StaticText20", 208, 110, 20, 17, "mm");
    put(Component::Label5, Text(panel2, "Label5", 16, 136, 100, 13));
    put(Component::Label9, Text(panel2, "Label9", 16, 152, 90, 13));
    put(Component::Label6, Text(panel2, "Label6", 16, 168, 79, 13));
    put(Component::Label15, Text(panel2, "Label15", 8, 192, 20, 13));
    put(Component::Label12, Text(panel2, "Label12", 8, 216, 42, 13));
    speedButton5_ = SpeedButton(panel2, "SpeedButton5", 207, 150, 35, 35, true);
    speedButton5_->setAccessibleName(tr("Wire kind of the multi-layer coil"));
    const struct {
        Picture picture;
        const char* name;
        int size;
        const char* svg;
        const char* description;
    } kinds[] = {
        {Picture::Image10, "Image10", 33, "kind_stranded_double.svg",
         "Multiple-strand wire, double silk covering"},
        {Picture::Image9, "Image9", 32, "kind_stranded.svg", "Multiple-strand wire, silk covering"},
        {Picture::Image8, "Image8", 32, "kind_silk.svg", "Single-strand wire, silk covering"},
        {Picture::Image7, "Image7", 32, "kind_bare.svg", "Single-strand varnished wire"},
    };
    for (const auto& k : kinds) {
        ClickLabel* image = Image(panel2, k.name, 208, 152, k.size, k.size, k.svg, true);
        image->setAccessibleName(tr(k.description));
        pictures_[static_cast<std::size_t>(k.picture)] = image;
    }
    label13_ = new ClickLabel(panel2);
    label13_->setObjectName("Label13");
    label13_->setGeometry(208, 192, 24, 24);
    label13_->setText("Cu");
    label13_->setCursor(Qt::PointingHandCursor);
    label13_->setAccessibleName(tr("Next multi-layer wire kind"));
    SetPixelFont(label13_, 19);
    SetTextColour(label13_, clRed);

    // Link banners, each with its own hint.
    const struct {
        Component component;
        const char* name;
        int x;
        const char* svg;
        const char* accessibleName;
    } banners[] = {
        {Component::ImageSW, "ImageSW", 57, "banner_space_weather.svg", "Space weather"},
        {Component::ImageOrvik, "ImageOrvik", 196, "banner_maker.svg", "Vetrana developers"},
        {Component::ImageGl, "ImageGl", 343, "banner_glagolitic.svg", "The Glagolitic alphabet"},
    };
    for (const auto& b : banners) {
        ClickLabel* banner = Image(this, b.name, b.x, 368, 90, 45, b.svg, true);
        banner->setToolTip(FromUtf8(HintText(b.component, 0)));
        banner->setAccessibleName(tr(b.accessibleName));
        put(b.component, banner);
    }
    // The makers' name on their banner, in the window's font: drawing it from
    // the picture would start another font at start-up.
    auto* makers =
        new QLabel(QStringLiteral("Vetrana\ndevelopers"), ComponentWidget(Component::ImageOrvik));
    makers->setObjectName("ImageOrvikName");
    makers->setTextFormat(Qt::PlainText);
    makers->setAlignment(Qt::AlignCenter);
    makers->setGeometry(36, 6, 50, 33);
    makers->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetTextColour(makers, clWhite);

    actionHelp_ = new QAction(this);
    actionHelp_->setObjectName("ActionHelp");
    actionHelp_->setShortcut(QKeySequence(Qt::Key_F1));
    actionHelp_->setShortcutContext(Qt::WindowShortcut);
    addAction(actionHelp_);
}

void TForm1::BuildFields() {
    const struct {
        Field field;
        QWidget* parent;
        int x, y, w;
    } places[] = {
        {Field::Fr, this, 16, 24, 81},
        {Field::WL, this, 152, 24, 89},
        {Field::P, this, 288, 24, 89},
        {Field::CC, findChild<QFrame*>("Panel3"), 32, 28, 97},
        {Field::LC, findChild<QFrame*>("Panel3"), 184, 28, 113},
        {Field::DL, findChild<QFrame*>("Panel1"), 96, 40, 81},
        {Field::DW, findChild<QFrame*>("Panel1"), 96, 72, 81},
        {Field::LE, findChild<QFrame*>("Panel1"), 96, 104, 81},
        {Field::DM, findChild<QFrame*>("Panel2"), 128, 40, 73},
        {Field::DWM, findChild<QFrame*>("Panel2"), 128, 72, 73},
        {Field::LM, findChild<QFrame*>("Panel2"), 128, 104, 73},
    };
    for (const auto& place : places) {
        const FieldInfo& info = InfoOf(place.field);
        auto* field = new TInVar(place.parent);
        field->setObjectName(
            QString::fromLatin1(info.name.data(), static_cast<int>(info.name.size())));
        field->setGeometry(place.x, place.y, place.w, 21);
        field->SetInVarType(it_Real);
        field->SetFormMask(
            QString::fromLatin1(info.mask.data(), static_cast<int>(info.mask.size())));
        field->SpinInc = 1.0;
        field->SetCanDaD(true);
        field->SetColorFocus(clWindow);
        field->SetColorDisble(clBtnFace);
        for (std::string_view preset : info.presets)
            field->addItem(QString::fromLatin1(preset.data(), static_cast<int>(preset.size())));
        fields_[static_cast<std::size_t>(place.field)] = field;
    }
    // Tab order: the top strip, the circuit panel, the single-layer, the multi-layer panel.
    for (std::size_t i = 0; i + 1 < std::size(places); ++i)
        setTabOrder(FieldWidget(places[i].field), FieldWidget(places[i + 1].field));
    FieldWidget(Field::CC)->setAccessibleName("C =");
    FieldWidget(Field::LC)->setAccessibleName("L =");
}

}  // namespace vetrana
