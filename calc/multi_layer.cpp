// The multi-layer coil: L = 0.08·D²·N² / (3·D + 9·l + 10·T), lengths in cm,
// with the winding thickness modelled as T = 1.69·d²·N / l.
#include <cmath>

#include "calc/calculator.h"
#include "calc/constants.h"
#include "calc/quadratic.h"

namespace vetrana {

using constants::kPi;
using ld = long double;

void Calculator::CalcMultiLayer() {
    TCalcState& s = state_;
    if (s.LM == 0) s.LM = constants::kZeroGuard;

    const double a = static_cast<double>(ld(s.DM / 10.0L) * (s.DM / 10.0L) * 0.08L);
    const double b =
        static_cast<double>(ld(s.DWM / 10.0L) * (s.DWM / 10.0L) * -16.9L * s.LC / (s.LM / 10.0L));
    const double c = static_cast<double>(-(3.0L * s.DM / 10.0L + 9.0L * s.LM / 10.0L) * s.LC);
    const double n = PositiveRoot(a, b, c);

    // The thickness shown uses 1.3 where the L relation uses 1.69; at least one wire thick.
    double t =
        static_cast<double>(ld(s.DWM / 10.0L) * (s.DWM / 10.0L) * 13.0L * n / (s.LM / 10.0L));
    if (t < s.DWM) t = s.DWM;

    // Per turn: the mean circumference and 2.14 times the winding length, in mm.
    const ld around = kPi * (ld(s.DM) + t);
    const ld along = 2.14L * s.LM;
    s.WireLenMulti = static_cast<double>(std::sqrt(around * around + along * along) * n / 1000.0L);

    results_.turnsMulti = n;
    results_.thickness = t;
    results_.wireLenMulti = s.WireLenMulti;
}

}  // namespace vetrana
