// The single-layer solenoid: L = 0.01·D·N² / (ℓ/D + 0.44), D and ℓ in cm, L in microhenry.
#include <cmath>

#include "calc/calculator.h"
#include "calc/constants.h"
#include "calc/quadratic.h"

namespace vetrana {

using constants::kPi;
using ld = long double;

void Calculator::CalcOneLayer() {
    TCalcState& s = state_;
    if (s.DL == 0) s.DL = constants::kZeroGuard;

    // Close-wound coil, pitch 1.1·d: a·N² + b·N + c = 0.
    double a = static_cast<double>(ld(s.DL / 10.0L) * (s.DL / 10.0L) * 0.01L);
    double b = static_cast<double>(-1.1L * s.LC * (s.DW / 10.0L));
    double c = static_cast<double>(-0.44L * s.LC * (s.DL / 10.0L));
    const double n0 = PositiveRoot(a, b, c);

    // The winding can be no shorter than one wire diameter per turn and no longer than four times
    // that.
    s.LEMin = static_cast<double>(ld(s.DW) * n0);
    s.LEMax = static_cast<double>(4.0L * s.DW * n0);
    fields_.SetMinVal(Field::LE, s.LEMin);
    fields_.SetMaxVal(Field::LE, s.LEMax);
    fields_.FixVar(Field::LE);

    // Spacing factor; the two branches deliberately do not meet at x = 3.
    const double x = static_cast<double>(s.LE / (ld(n0) * s.DW));
    const double k = x <= 3 ? static_cast<double>((ld(x) - 1) * 2.4L)
                            : static_cast<double>((ld(x) - 1) * 1.1L + 2.7L);

    // Turns for the chosen length, with the spacing term 0.001·k·D·N taken off L.
    a = static_cast<double>((s.DL / 10.0L * 0.01L) / (ld(s.LE) / s.DL + 0.44L));
    b = static_cast<double>(-ld(k) * s.DL / 10.0L * 0.001L);
    c = -s.LC;
    const double n = PositiveRoot(a, b, c);

    // The helix: N turns of circumference π·D over the winding length, in cm.
    const ld axial = s.LE / 10.0L;
    const ld around = kPi * n * s.DL / 10.0L;
    s.WireLen1 = static_cast<double>(std::sqrt(axial * axial + around * around));

    results_.turns1 = n;
    results_.pitch1 = static_cast<double>(ld(s.LE) / n);
    results_.wireLen1 = s.WireLen1;
}

}  // namespace vetrana
