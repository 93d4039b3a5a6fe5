#include "calc/wire_kinds.h"

namespace vetrana {

const SingleLayerMetal& MetalOf(int wireType1) {
    static const SingleLayerMetal copper{0.0175};
    static const SingleLayerMetal silver{0.016};
    return wireType1 == 2 ? silver : copper;
}

const MultiLayerWire& WireKindOf(int wireTypeMulti) {
    static const MultiLayerWire kinds[4] = {
        {0.0246, 0.0158, 0.02},
        {0.025, 0.075, 0.2},
        {0.04, 0.125, 0.2},
        {0.042, 0.18, 0.2},
    };
    return kinds[kWireKinds.Holds(wireTypeMulti) ? wireTypeMulti - kWireKinds.first : 0];
}

}  // namespace vetrana
