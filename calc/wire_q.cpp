// Direct-current resistance of each coil's wire, the circuit's Q-factor and half bandwidth.
#include <cmath>

#include "calc/calculator.h"
#include "calc/constants.h"
#include "calc/wire_kinds.h"

namespace vetrana {

using constants::kPi;
using ld = long double;

void Calculator::CalcWireQ() {
    TCalcState& s = state_;
    CoilResults& r = results_;
    const ld f = ld(s.Fr) * s.FrScale;  // MHz

    s.RhoOne = MetalOf(s.WireType1).resistivity;
    // ρ·l/A with A = π·d²/4 in mm² and the wire length from cm to m.
    r.r1 = static_cast<double>(4.0L / (kPi * s.DW * s.DW) * (ld(s.RhoOne) * s.WireLen1 / 100.0L));
    s.Q1 = static_cast<double>(2.0L * kPi * f * s.LC / r.r1);
    s.Band1 = static_cast<double>(f * 1000.0L / (2.0L * s.Q1));
    r.q1 = s.Q1;
    r.band1 = s.Band1;

    const MultiLayerWire& wire = WireKindOf(s.WireTypeMulti);
    const ld copper = ld(s.DWM) - wire.delta;  // diameter under the insulation
    r.rMulti = static_cast<double>(wire.k * ld(s.WireLenMulti) / (copper * copper));
    s.QMulti = static_cast<double>(2.0L * kPi * f * s.LC / r.rMulti);
    s.BandMulti = static_cast<double>(f * 1000.0L / (2.0L * s.QMulti));
    r.qMulti = s.QMulti;
    r.bandMulti = s.BandMulti;
}

}  // namespace vetrana
