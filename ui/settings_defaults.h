// What start-up loads when there is no settings file.
#pragma once

#include "calc_state.h"

namespace vetrana {

struct WindowPosition {
    int x = 1;
    int y = 1;
};

// The defaults of every stored key, as a start without a settings file applies
// them: the window at 1, 1, English, 100 MHz, C = 10 pF, 0.125 mm multi-layer wire…
WindowPosition ApplySettingsDefaults(TCalcState& state);

}  // namespace vetrana
