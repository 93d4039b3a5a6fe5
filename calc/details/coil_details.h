// Engineering details beside the described figures: how far the described
// inductance relation is from a current sheet and from a round-wire winding,
// skin and proximity effect in the wire, the coil's own capacitance and
// self-resonance, and the multi-layer wire as it is actually wound. SI units
// throughout; computed only when shown or asked for.
#pragma once

#include "calc/calc_state.h"
#include "calc/results.h"

namespace vetrana::details {

// A figure and whether its model holds for this coil; a figure outside its
// model's range is shown flagged, never as if it were sound.
struct Figure {
    double value = 0;
    bool inRange = true;
};

struct SingleLayerDetails {
    Figure kNagaoka;         // Nagaoka's coefficient for D/l
    Figure lSheet;           // current-sheet inductance of the designed winding, H
    Figure lRound;           // with Rosa's round-wire corrections, H
    double lSheetDiff = 0;   // (lSheet − L) / L, percent
    double lRoundDiff = 0;   // (lRound − L) / L, percent
    Figure skinDepth;        // m
    Figure skinFactor;       // AC/DC resistance of the isolated wire
    Figure proximityFactor;  // Dowell's one-layer factor over the isolated layer's
    Figure rAc;              // ohm
    Figure qAc;
    Figure bandAc;  // half bandwidth, Hz
    Figure cSelf;   // Medhurst's self-capacitance as fitted by Knight, F
    Figure srf;     // self-resonant frequency, lumped estimate, Hz
    Figure cTune;   // the external capacitor that tunes to f with cSelf counted, F
};

struct MultiLayerDetails {
    double wireLenGeom = 0;  // N·π·(D + t), m
    double rGeom = 0;        // ohm, direct current
    double qGeom = 0;
    double bandGeom = 0;    // Hz
    bool stranded = false;  // the strand count is unknown: no skin figure
    Figure skinFactor;      // single-strand kinds only
    Figure rAc;
    Figure qAc;
    Figure bandAc;
};

struct CoilDetails {
    double frequency = 0;   // Hz
    double inductance = 0;  // the described L, H
    SingleLayerDetails single;
    MultiLayerDetails multi;
};

CoilDetails ComputeDetails(const TCalcState& state, const CoilResults& results);

// Where each model is taken to hold (outside, its figure is flagged).
namespace range {
inline constexpr double kSkinMinHz = 1;       // the Kelvin-function solution, checked
inline constexpr double kSkinMaxHz = 1e9;     // from 1 Hz to 1 GHz
inline constexpr double kDowellMinLD = 1;     // a long winding: the field along the axis
inline constexpr double kDowellMaxPitch = 2;  // turns no more than 2 wire diameters apart
inline constexpr double kMedhurstMinLD = 1;   // Medhurst's table, 1947: l/D from 1 to 5
inline constexpr double kMedhurstMaxLD = 5;
inline constexpr double kLumpedMaxFraction = 0.5;  // f well below the self-resonance
}  // namespace range

}  // namespace vetrana::details
