// Direct-current resistance of each coil's wire, the circuit's Q-factor and half bandwidth.
#include <cmath>

#include "calc/calculator.h"
#include "calc/constants.h"
#include "controls/numeric/text/text_number.h"
#include "calc/wire_kinds.h"

namespace vetrana {

using constants::kPi;
using ld = long double;

namespace {

std::string QAndBandText(double q, double band) {
    return FormatFixed(q, 6, 0) + "; " + "< ±" + FormatFixed(band, 6, 1) + " KHz>";
}

}  // namespace

void Calculator::CalcWireQ() {
    TCalcState& s = state_;
    const ld f = ld(s.Fr) * s.FrScale;  // MHz

    const SingleLayerMetal& metal = MetalOf(s.WireType1);
    view_.SetWireButton(metal.caption, metal.fontColour);
    s.RhoOne = metal.resistivity;
    view_.SetPictureVisible(Picture::Image5, metal.picture == Picture::Image5);
    view_.SetPictureVisible(Picture::Image6, metal.picture == Picture::Image6);

    // ρ·l/A with A = π·d²/4 in mm² and the wire length from cm to m.
    const double r1 =
        static_cast<double>(4.0L / (kPi * s.DW * s.DW) * (ld(s.RhoOne) * s.WireLen1 / 100.0L));
    results_.r1 = r1;
    view_.AppendToLabel(ResultLabel::Label14, FormatFixed(r1, 8, 3) + " [Om]");
    s.Q1 = static_cast<double>(2.0L * kPi * f * s.LC / r1);
    s.Band1 = static_cast<double>(f * 1000.0L / (2.0L * s.Q1));
    view_.AppendToLabel(ResultLabel::Label11, QAndBandText(s.Q1, s.Band1));

    for (Picture p : {Picture::Image7, Picture::Image8, Picture::Image9, Picture::Image10})
        view_.SetPictureVisible(p, false);
    const MultiLayerWire& wire = WireKindOf(s.WireTypeMulti);
    view_.SetPictureVisible(wire.picture, true);
    const ld copper = ld(s.DWM) - wire.delta;  // diameter under the insulation
    const double rMulti = static_cast<double>(wire.k * ld(s.WireLenMulti) / (copper * copper));
    results_.rMulti = rMulti;
    view_.AppendToLabel(ResultLabel::Label15, FormatFixed(rMulti, 6, 1) + " [Om]");
    s.QMulti = static_cast<double>(2.0L * kPi * f * s.LC / rMulti);
    s.BandMulti = static_cast<double>(f * 1000.0L / (2.0L * s.QMulti));
    view_.AppendToLabel(ResultLabel::Label12, QAndBandText(s.QMulti, s.BandMulti));
}

}  // namespace vetrana
