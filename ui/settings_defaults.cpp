#include "settings_defaults.h"

namespace vetrana {

namespace {

// C and the lengths are stored in thousandths (pF·1000, micrometres).
double Unscale(long double stored) {
    return static_cast<double>(stored / 1000.0L);
}

}  // namespace

WindowPosition ApplySettingsDefaults(TCalcState& s) {
    s.HelpX = 30;
    s.HelpY = 30;
    s.AboutX = 30;
    s.AboutY = 30;
    s.Language = 0;
    s.Fr = 100;
    s.CC = Unscale(10000);
    s.DL = Unscale(5000);
    s.DW = Unscale(500);
    s.DM = Unscale(10000);
    s.LM = Unscale(10000);
    s.DWM = Unscale(125);
    s.WireType1 = 2;
    s.WireTypeMulti = 1;
    return WindowPosition{1, 1};
}

}  // namespace vetrana
