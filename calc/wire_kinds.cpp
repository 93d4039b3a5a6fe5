#include "calc/wire_kinds.h"

namespace vetrana {

const SingleLayerMetal& MetalOf(int wireType1) {
    static const SingleLayerMetal copper{"Cu", colours::Red, Picture::Image6, 0.0175};
    static const SingleLayerMetal silver{"Ag", colours::White, Picture::Image5, 0.016};
    return wireType1 == 2 ? silver : copper;
}

const MultiLayerWire& WireKindOf(int wireTypeMulti) {
    static const MultiLayerWire kinds[4] = {
        {Picture::Image7, 0.0246, 0.0158, 0.02},
        {Picture::Image8, 0.025, 0.075, 0.2},
        {Picture::Image9, 0.04, 0.125, 0.2},
        {Picture::Image10, 0.042, 0.18, 0.2},
    };
    return kinds[IsKnownWireKind(wireTypeMulti) ? wireTypeMulti - 1 : 0];
}

}  // namespace vetrana
