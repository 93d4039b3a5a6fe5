// The wires the calculator knows: their resistance figures and limits.
#pragma once

#include "calc/selections.h"

namespace vetrana {

struct SingleLayerMetal {
    double resistivity;  // ohm·mm²/m
};

// WireType1 (see kMetals); any other value is designed for as copper.
const SingleLayerMetal& MetalOf(int wireType1);

struct MultiLayerWire {
    double k;       // R = k × length / (DWM − delta)², R in ohm, length in m, DWM in mm
    double delta;   // insulation allowance, mm
    double minDwm;  // lowest insulated diameter the field accepts, mm
};

// WireTypeMulti (see kWireKinds); a value outside the range is designed for as the first kind.
const MultiLayerWire& WireKindOf(int wireTypeMulti);

// Lower limit of the insulated multi-layer wire for a wire kind.
inline double DwmLowerLimit(int wireTypeMulti) {
    return WireKindOf(wireTypeMulti).minDwm;
}

}  // namespace vetrana
