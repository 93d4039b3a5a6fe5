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

void ResonanceCurve::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    const QFontMetrics fm = fontMetrics();
    // Above the plot: the axis title and the legend, two lines; below: the frequency axis.
    const QRect plot = rect().adjusted(fm.horizontalAdvance("-30 dB") + 12, 2 * fm.height() + 10,
                                       -16, -(2 * fm.height() + 12));
    if (!(f0_ > 0) || plot.width() < 10 || plot.height() < 10) return;

    // Four of the wider curve's half bandwidths either side of f.
    const double lowerQ = std::max(1.0, std::min(describedQ_, acQ_));
    const double span = 4.0 * f0_ / (2.0 * lowerQ);
    const double x0 = std::max(f0_ - span, f0_ * 1e-3);
    const double x1 = f0_ + span;
    const double minDb = -30;
    const auto px = [&](double x) { return plot.left() + (x - x0) / (x1 - x0) * plot.width(); };
    const auto py = [&](double db) { return plot.top() + db / minDb * plot.height(); };

    // Grid and axes with their labels in the shown unit.
    p.setPen(QPen(QColor(225, 225, 225), 1));
    for (double db = 0; db >= minDb; db -= 10) {
        p.drawLine(QPointF(plot.left(), py(db)), QPointF(plot.right(), py(db)));
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRectF(0, py(db) - fm.height() / 2.0, plot.left() - 6, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(db) + " dB");
        p.setPen(QPen(QColor(225, 225, 225), 1));
    }
    for (int i = 0; i <= 4; ++i) {
        const double x = x0 + (x1 - x0) * i / 4;
        p.drawLine(QPointF(px(x), plot.top()), QPointF(px(x), plot.bottom()));
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRectF(px(x) - 50, plot.bottom() + 4, 100, fm.height()), Qt::AlignHCenter,
                   AxisNumber(x));
        p.setPen(QPen(QColor(225, 225, 225), 1));
    }
    p.setPen(palette().color(QPalette::Text));
    p.drawRect(plot);
    p.drawText(QRectF(plot.left(), plot.bottom() + fm.height() + 6, plot.width(), fm.height()),
               Qt::AlignHCenter, "f, " + unit_);
    p.drawText(QRectF(plot.left(), 2, plot.width(), fm.height()), Qt::AlignLeft,
               Text(DetailText::CurveAxis, language_));

    // The −3 dB line.
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    p.drawLine(QPointF(plot.left(), py(-3)), QPointF(plot.right(), py(-3)));

    const struct {
        double q;
        QColor colour;
        DetailText name;
    } curves[] = {{describedQ_, QColor(0, 90, 200), DetailText::CurveDescribedQ},
                  {acQ_, QColor(200, 40, 40), DetailText::CurveAcQ}};
    p.setClipRect(plot);
    for (const auto& c : curves) {
        // Every second pixel column is fine enough for a smooth curve at half the cost.
        QPolygonF line;
        line.reserve(plot.width() / 2 + 2);
        for (int i = 0; i <= plot.width(); i += 2) {
            const double x = x0 + (x1 - x0) * i / plot.width();
            line << QPointF(px(x), py(std::max(minDb - 5, ResponseDb(x, f0_, c.q))));
        }
        // Only the curves are smoothed: the grid and the texts stay on whole pixels.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(c.colour, 2));
        p.drawPolyline(line);
        p.setRenderHint(QPainter::Antialiasing, false);
        // The −3 dB band: f ± f/(2Q), marked on the line.
        const double half = f0_ / (2.0 * c.q);
        p.setPen(QPen(c.colour, 1, Qt::DashLine));
        for (double edge : {f0_ - half, f0_ + half})
            p.drawLine(QPointF(px(edge), py(-3) - 8), QPointF(px(edge), py(-3) + 8));
        p.fillRect(QRectF(px(f0_ - half), py(-3) - 2, px(f0_ + half) - px(f0_ - half), 4),
                   QColor(c.colour.red(), c.colour.green(), c.colour.blue(), 90));
    }
    p.setClipping(false);

    // The legend, right-aligned above the plot, clear of the curves.
    int y = 2;
    for (const auto& c : curves) {
        const QString text = Text(c.name, language_) + ": Q = " + AxisNumber(c.q) + ", " +
                             Text(DetailText::CurveBand, language_) + " = " +
                             AxisNumber(f0_ / c.q) + " " + unit_;
        const int w = fm.horizontalAdvance(text);
        p.setPen(QPen(c.colour, 2));
        p.drawLine(plot.right() - w - 34, y + fm.height() / 2, plot.right() - w - 14,
                   y + fm.height() / 2);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QPoint(plot.right() - w - 8, y + fm.ascent()), text);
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
