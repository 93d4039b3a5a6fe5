#include "ui/details_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QVBoxLayout>
#include <cmath>

#include "ui/texts/details_texts.h"
#include "ui/texts/language_texts.h"
#include "ui/widget_text.h"
#include "ui/window_font.h"

namespace vetrana {

namespace {

QString Text(DetailText text, int language) {
    return FromUtf8(DetailTextOf(text, language));
}

// A figure for an axis, with up to four significant digits.
QString AxisNumber(double v) {
    return QString::number(v, 'g', 4);
}

}  // namespace

// --- the resonance curve -----------------------------------------------------------------

ResonanceCurve::ResonanceCurve(QWidget* parent) : QWidget(parent) {
    setObjectName("ResonanceCurve");
    setMinimumSize(560, 240);
}

void ResonanceCurve::SetCircuit(double frequency, const QString& unit, double describedQ,
                                double acQ, int language) {
    f0_ = frequency;
    unit_ = unit;
    describedQ_ = describedQ;
    acQ_ = acQ;
    language_ = language;
    update();
}

double ResonanceCurve::ResponseDb(double x, double f0, double q) {
    const double detuning = x / f0 - f0 / x;
    return -10.0 * std::log10(1.0 + q * q * detuning * detuning);
}

namespace {

// Where the plot lies and how frequency and level map onto it.
struct CurveFrame {
    QRect plot;
    double x0, x1;
    double minDb = -30;
    double X(double f) const { return plot.left() + (f - x0) / (x1 - x0) * plot.width(); }
    double Y(double db) const { return plot.top() + db / minDb * plot.height(); }
};

struct CurveStyle {
    double q;
    QColor colour;
    DetailText name;
};

// Grid and axes with their labels, the frequency in the shown unit.
void PaintAxes(QPainter& p, const CurveFrame& f, const QPalette& palette, const QString& unit,
               int language) {
    const QFontMetrics fm = p.fontMetrics();
    const QPen grid(QColor(225, 225, 225), 1);
    const QPen text(palette.color(QPalette::Text));
    for (double db = 0; db >= f.minDb; db -= 10) {
        p.setPen(grid);
        p.drawLine(QPointF(f.plot.left(), f.Y(db)), QPointF(f.plot.right(), f.Y(db)));
        p.setPen(text);
        p.drawText(QRectF(0, f.Y(db) - fm.height() / 2.0, f.plot.left() - 6, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(db) + " dB");
    }
    for (int i = 0; i <= 4; ++i) {
        const double x = f.x0 + (f.x1 - f.x0) * i / 4;
        p.setPen(grid);
        p.drawLine(QPointF(f.X(x), f.plot.top()), QPointF(f.X(x), f.plot.bottom()));
        p.setPen(text);
        p.drawText(QRectF(f.X(x) - 50, f.plot.bottom() + 4, 100, fm.height()), Qt::AlignHCenter,
                   AxisNumber(x));
    }
    p.drawRect(f.plot);
    p.drawText(
        QRectF(f.plot.left(), f.plot.bottom() + fm.height() + 6, f.plot.width(), fm.height()),
        Qt::AlignHCenter, "f, " + unit);
    p.drawText(QRectF(f.plot.left(), 2, f.plot.width(), fm.height()), Qt::AlignLeft,
               Text(DetailText::CurveAxis, language));
    // The −3 dB line.
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    p.drawLine(QPointF(f.plot.left(), f.Y(-3)), QPointF(f.plot.right(), f.Y(-3)));
}

// One response curve and its −3 dB band, f0 ± f0/(2Q), marked on the −3 dB line.
void PaintCurve(QPainter& p, const CurveFrame& f, double f0, const CurveStyle& c) {
    // Every second pixel column is fine enough for a smooth curve at half the cost.
    QPolygonF line;
    line.reserve(f.plot.width() / 2 + 2);
    for (int i = 0; i <= f.plot.width(); i += 2) {
        const double x = f.x0 + (f.x1 - f.x0) * i / f.plot.width();
        line << QPointF(f.X(x), f.Y(std::max(f.minDb - 5, ResonanceCurve::ResponseDb(x, f0, c.q))));
    }
    // Only the curves are smoothed: the grid and the texts stay on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(c.colour, 2));
    p.drawPolyline(line);
    p.setRenderHint(QPainter::Antialiasing, false);
    const double half = f0 / (2.0 * c.q);
    p.setPen(QPen(c.colour, 1, Qt::DashLine));
    for (double edge : {f0 - half, f0 + half})
        p.drawLine(QPointF(f.X(edge), f.Y(-3) - 8), QPointF(f.X(edge), f.Y(-3) + 8));
    p.fillRect(QRectF(f.X(f0 - half), f.Y(-3) - 2, f.X(f0 + half) - f.X(f0 - half), 4),
               QColor(c.colour.red(), c.colour.green(), c.colour.blue(), 90));
}

}  // namespace

void ResonanceCurve::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    const QFontMetrics fm = fontMetrics();
    // Above the plot: the axis title and the legend, two lines; below: the frequency axis.
    CurveFrame frame;
    frame.plot = rect().adjusted(fm.horizontalAdvance("-30 dB") + 12, 2 * fm.height() + 10, -16,
                                 -(2 * fm.height() + 12));
    if (!(f0_ > 0) || frame.plot.width() < 10 || frame.plot.height() < 10) return;
    // Four of the wider curve's half bandwidths either side of f.
    const double span = 4.0 * f0_ / (2.0 * std::max(1.0, std::min(describedQ_, acQ_)));
    frame.x0 = std::max(f0_ - span, f0_ * 1e-3);
    frame.x1 = f0_ + span;
    PaintAxes(p, frame, palette(), unit_, language_);

    const CurveStyle curves[] = {{describedQ_, QColor(0, 90, 200), DetailText::CurveDescribedQ},
                                 {acQ_, QColor(200, 40, 40), DetailText::CurveAcQ}};
    p.setClipRect(frame.plot);
    for (const CurveStyle& c : curves) PaintCurve(p, frame, f0_, c);
    p.setClipping(false);

    // The legend, right-aligned above the plot, clear of the curves.
    int y = 2;
    for (const CurveStyle& c : curves) {
        const QString text = Text(c.name, language_) + ": Q = " + AxisNumber(c.q) + ", " +
                             Text(DetailText::CurveBand, language_) + " = " +
                             AxisNumber(f0_ / c.q) + " " + unit_;
        const int w = fm.horizontalAdvance(text);
        const int right = frame.plot.right();
        p.setPen(QPen(c.colour, 2));
        p.drawLine(right - w - 34, y + fm.height() / 2, right - w - 14, y + fm.height() / 2);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QPoint(right - w - 8, y + fm.ascent()), text);
        y += fm.height() + 2;
    }
}

// --- the window ---------------------------------------------------------------------------

TCoilDetails::TCoilDetails(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName("CoilDetails");
    setFont(WindowFont());
    auto* layout = new QVBoxLayout(this);
    auto* tables = new QHBoxLayout;
    for (Table* table : {&single_, &multi_}) {
        table->box = new QGroupBox(this);
        table->grid = new QGridLayout(table->box);
        table->grid->setHorizontalSpacing(10);
        table->grid->setVerticalSpacing(2);
        for (int c = 0; c < 3; ++c) {
            table->headings[static_cast<std::size_t>(c)] = new QLabel(table->box);
            QFont bold = table->headings[static_cast<std::size_t>(c)]->font();
            bold.setBold(true);
            table->headings[static_cast<std::size_t>(c)]->setFont(bold);
            table->grid->addWidget(table->headings[static_cast<std::size_t>(c)], 0, c + 1);
        }
        tables->addWidget(table->box, 0, Qt::AlignTop);
    }
    single_.box->setObjectName("SingleLayerDetails");
    multi_.box->setObjectName("MultiLayerDetails");
    layout->addLayout(tables);
    curve_ = new ResonanceCurve(this);
    layout->addWidget(curve_, 1);
}

QLabel* TCoilDetails::EstimateLabel(bool multiLayer, int row) const {
    const Table& t = multiLayer ? multi_ : single_;
    return row < static_cast<int>(t.rows.size()) ? t.rows[static_cast<std::size_t>(row)][2]
                                                 : nullptr;
}

void TCoilDetails::FillTable(Table& table, const std::vector<DetailRow>& rows, int language) {
    table.headings[0]->setText(Text(DetailText::Described, language));
    table.headings[1]->setText(Text(DetailText::Estimate, language));
    table.headings[2]->setText(Text(DetailText::Model, language));
    while (table.rows.size() < rows.size()) {
        std::array<QLabel*, 4> labels{};
        const int r = static_cast<int>(table.rows.size()) + 1;
        for (int c = 0; c < 4; ++c) {
            labels[static_cast<std::size_t>(c)] = new QLabel(table.box);
            labels[static_cast<std::size_t>(c)]->setTextFormat(Qt::PlainText);
            table.grid->addWidget(labels[static_cast<std::size_t>(c)], r, c);
        }
        table.rows.push_back(labels);
    }
    const QString outside = Text(DetailText::OutOfRange, language);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DetailRow& row = rows[i];
        std::array<QLabel*, 4>& labels = table.rows[i];
        labels[0]->setText(FromUtf8(row.name));
        labels[1]->setText(FromUtf8(row.described));
        labels[2]->setText(FromUtf8(row.estimate) + (row.inRange ? "" : " (!)"));
        labels[3]->setText(FromUtf8(row.model) + (row.inRange ? "" : " — " + outside));
        // A figure outside its model's range is greyed, never shown as if it were sound.
        const QColor colour =
            row.inRange ? palette().color(QPalette::WindowText) : QColor(170, 60, 0);
        for (QLabel* l : {labels[2], labels[3]}) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, colour);
            l->setPalette(p);
            l->setToolTip(row.inRange ? QString() : outside);
        }
    }
}

void TCoilDetails::Refresh(const TCalcState& state, const CoilResults& results) {
    const int language = state.Language;
    details_ = details::ComputeDetails(state, results);
    setWindowTitle(Text(DetailText::WindowTitle, language));
    single_.box->setTitle(Text(DetailText::SingleLayer, language));
    multi_.box->setTitle(Text(DetailText::MultiLayer, language));
    FillTable(single_, SingleLayerRows(details_, state, results, language), language);
    FillTable(multi_, MultiLayerRows(details_, state, results, language), language);
    const bool kilohertz = state.FrScale != 1.0;
    curve_->SetCircuit(state.Fr, kilohertz ? "kHz" : "MHz", results.q1, details_.single.qAc.value,
                       language);
}

}  // namespace vetrana
