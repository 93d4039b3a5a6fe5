// The figures of one recalculation, as numbers: what the result labels show,
// and what the JSON report, the tests and every export read back.
#pragma once

namespace vetrana {

struct CoilResults {
    // Single-layer coil.
    double turns1 = 0;    // turns N, unrounded
    double pitch1 = 0;    // mm
    double wireLen1 = 0;  // cm
    double r1 = 0;        // wire resistance, ohm
    double q1 = 0;
    double band1 = 0;  // half bandwidth, kHz
    // Multi-layer coil.
    double turnsMulti = 0;    // unrounded
    double thickness = 0;     // winding thickness, mm
    double wireLenMulti = 0;  // m
    double rMulti = 0;        // ohm
    double qMulti = 0;
    double bandMulti = 0;  // kHz
};

}  // namespace vetrana
