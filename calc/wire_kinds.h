// The wires the calculator knows.
#pragma once

#include "calc/result_view.h"

namespace vetrana {

struct SingleLayerMetal {
    const char* caption;  // on the metal button
    Colour fontColour;
    Picture picture;
    double resistivity;  // ohm·mm²/m
};

// WireType1: 1 copper, 2 silver.
const SingleLayerMetal& MetalOf(int wireType1);

struct MultiLayerWire {
    Picture picture;
    double k;       // R = k × length / (DWM − delta)², R in ohm, length in m, DWM in mm
    double delta;   // insulation allowance, mm
    double minDwm;  // lowest insulated diameter the field accepts, mm
};

// WireTypeMulti: 1 single-strand varnished, 2 single-strand silk, 3 stranded single silk,
// 4 stranded double silk.
const MultiLayerWire& WireKindOf(int wireTypeMulti);

// A stored value outside the known range is designed for as the first kind.
inline bool IsKnownMetal(int wireType1) {
    return wireType1 == 1 || wireType1 == 2;
}
inline bool IsKnownWireKind(int wireTypeMulti) {
    return wireTypeMulti >= 1 && wireTypeMulti <= 4;
}

}  // namespace vetrana
