// TCoilDetails: the modeless Coil details window. Both coils side by side, the
// program's figure beside the physical estimate and its model, and the
// circuit's resonance curve with the program's Q and with the AC losses.
#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "calc/calc_state.h"
#include "calc/details/coil_details.h"
#include "calc/results.h"
#include "ui/texts/details_texts.h"

class QGridLayout;
class QGroupBox;
class QLabel;

namespace vetrana {

// The relative response of the circuit against frequency around f, in dB.
class ResonanceCurve : public QWidget {
    Q_OBJECT

  public:
    explicit ResonanceCurve(QWidget* parent = nullptr);

    // f in the shown unit ("MHz" or "kHz"), the two Q-factors, the language of the labels.
    void SetCircuit(double frequency, const QString& unit, double describedQ, double acQ,
                    int language);
    // The response in dB of a circuit of quality q at frequency x around f0.
    static double ResponseDb(double x, double f0, double q);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double f0_ = 1;
    QString unit_;
    double describedQ_ = 1;
    double acQ_ = 1;
    int language_ = 0;
};

class TCoilDetails : public QWidget {
    Q_OBJECT

  public:
    explicit TCoilDetails(QWidget* owner);

    // Everything again for this state and these results: texts, figures, curve.
    void Refresh(const TCalcState& state, const CoilResults& results);
    const details::CoilDetails& Details() const { return details_; }
    // The estimate column's label of a row, for the tests.
    QLabel* EstimateLabel(bool multiLayer, int row) const;

  private:
    struct Table {
        QGroupBox* box = nullptr;
        QGridLayout* grid = nullptr;
        std::array<QLabel*, 3> headings{};
        std::vector<std::array<QLabel*, 4>> rows;
    };
    void FillTable(Table& table, const std::vector<DetailRow>& rows, int language);

    Table single_;
    Table multi_;
    ResonanceCurve* curve_ = nullptr;
    details::CoilDetails details_;
};

}  // namespace vetrana
