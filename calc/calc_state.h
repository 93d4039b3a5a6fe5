// Every number of the calculator, in one record owned by the main window.
#pragma once

#include <cstdint>

namespace vetrana {

struct TCalcState {
    // Circuit. Fr is in the unit shown: MHz while FrScale is 1, kHz while it is 0.001.
    double Fr = 100;
    double FrScale = 1.0;
    double WL = 0;   // m
    double P = 0;    // microseconds
    double CC = 20;  // pF
    double LC = 0;   // microhenry, derived from Fr and CC at start-up
    // Single-layer coil, mm.
    double LE = 0;
    double LEMin = 0;
    double LEMax = 0;
    double DL = 5;
    double DW = 0.5;
    // Multi-layer coil, mm.
    double DM = 10;
    double LM = 10;
    double DWM = 0.1;
    // Selections.
    std::int32_t WireType1 = 2;      // 1 copper, 2 silver
    std::int32_t WireTypeMulti = 1;  // 1 to 4
    double RhoOne = 0.016;           // ohm·mm²/m
    std::int32_t Language = 0;       // 0 English, 1 Deutsch, 2 Russian
    // Results.
    double WireLen1 = 0;      // cm
    double WireLenMulti = 0;  // m
    double Q1 = 0;
    double QMulti = 0;
    double Band1 = 0;      // kHz
    double BandMulti = 0;  // kHz
    // Offsets of the Help and About windows from the main window, pixels.
    std::int32_t HelpX = 0;
    std::int32_t HelpY = 0;
    std::int32_t AboutX = 0;
    std::int32_t AboutY = 0;
};

}  // namespace vetrana
