// The models, each named with its source:
// - Nagaoka's coefficient from the complete elliptic integrals (exact for a current sheet).
// - Rosa's round-wire corrections (Rosa 1907; Grover, "Inductance Calculations", 1946),
//   L = Ls − μ0·(D/2)·N·(ks + km), ks = 5/4 − ln(2p/d), km by Grover's series in N,
//   as collected by D. W. Knight, "Solenoid inductance calculation" (g3ynh.info).
// - The skin effect of an isolated round wire: the exact Bessel (Kelvin) function solution.
// - Proximity: Dowell's one-layer factor (Proc. IEE 113(8), 1966) for the equivalent
//   square conductor (side √π·d/2) with porosity d/p, divided by the isolated layer's
//   factor, so that it counts only what the neighbouring turns add to the skin effect.
// - Self-capacitance: Medhurst's relation (Wireless Engineer 24, 1947) as fitted by
//   Knight, C = D_cm·(0.1126·l/D + 0.08 + 0.27/√(l/D)) pF; the self-resonance as a
//   lumped estimate with the described L.
#include "calc/details/coil_details.h"

#include <cmath>

#include "calc/details/special_functions.h"
#include "calc/wire_kinds.h"

namespace vetrana::details {

namespace {

using ld = long double;
constexpr ld kPi = 3.141592653589793238462643383279502884L;
constexpr ld kMu0 = 4e-7L * kPi;           // H/m
constexpr ld kCopperResistivity = 0.0175;  // ohm·mm²/m, the program's copper

// Rosa's mutual-inductance correction, Grover's series in the number of turns.
ld RosaKm(ld n) {
    if (n < 1) n = 1;
    return std::log(2.0L * kPi) - 1.5L - std::log(n) / (6.0L * n) - 0.33084236L / n -
           1.0L / (120.0L * n * n * n) + 1.0L / (504.0L * std::pow(n, 5.0L));
}

ld SkinDepth(ld resistivityOhmMm2PerM, ld hertz) {
    const ld rho = resistivityOhmMm2PerM * 1e-6L;  // ohm·m
    return std::sqrt(rho / (kPi * hertz * kMu0));
}

bool SkinInRange(ld hertz) {
    return hertz >= range::kSkinMinHz && hertz <= range::kSkinMaxHz;
}

void FillSingle(const TCalcState& s, const CoilResults& r, ld f, ld L, SingleLayerDetails& d) {
    const ld D = ld(s.DL) / 1000.0L;  // m
    const ld l = ld(s.LE) / 1000.0L;
    const ld w = ld(s.DW) / 1000.0L;
    const ld n = r.turns1;
    const ld pitch = n > 0 ? l / n : 0;

    const ld kN = NagaokaCoefficient(D / l);
    d.kNagaoka = {double(kN), true};
    const ld sheet = kMu0 * kPi * (D / 2) * (D / 2) * n * n / l * kN;
    d.lSheet = {double(sheet), true};
    const ld ks = 1.25L - std::log(2.0L * pitch / w);
    const ld round = sheet - kMu0 * (D / 2) * n * (ks + RosaKm(n));
    // The corrections need turns that do not overlap.
    d.lRound = {double(round), pitch >= w * (1 - 1e-9L) && n >= 1};
    d.lSheetDiff = double((sheet - L) / L * 100);
    d.lRoundDiff = double((round - L) / L * 100);

    const ld depth = SkinDepth(s.RhoOne, f);
    const bool skinOk = SkinInRange(f);
    d.skinDepth = {double(depth), skinOk};
    const ld skin = SkinEffectRatio(w / 2 / depth);
    d.skinFactor = {double(skin), skinOk};
    const ld porosity = pitch > 0 ? w / pitch : 1;
    const ld delta = std::sqrt(kPi) / 2 * (w / depth) * std::sqrt(porosity);
    const ld proximity = DowellOneLayer(delta) / IsolatedLayer(delta);
    const bool dowellOk =
        skinOk && l / D >= range::kDowellMinLD && pitch <= range::kDowellMaxPitch * w;
    d.proximityFactor = {double(proximity), dowellOk};
    const ld rAc = ld(r.r1) * skin * proximity;
    const ld q = 2 * kPi * f * L / rAc;
    d.rAc = {double(rAc), dowellOk};
    d.qAc = {double(q), dowellOk};
    d.bandAc = {double(f / (2 * q)), dowellOk};

    const ld ratio = l / D;
    const ld cSelf = (D * 100) * (0.1126L * ratio + 0.08L + 0.27L / std::sqrt(ratio)) * 1e-12L;
    const bool medhurstOk = ratio >= range::kMedhurstMinLD && ratio <= range::kMedhurstMaxLD;
    d.cSelf = {double(cSelf), medhurstOk};
    const ld srf = 1 / (2 * kPi * std::sqrt(L * cSelf));
    d.srf = {double(srf), medhurstOk && f <= range::kLumpedMaxFraction * srf};
    const ld cTune = ld(s.CC) * 1e-12L - cSelf;
    d.cTune = {double(cTune), medhurstOk && cTune > 0};
}

void FillMulti(const TCalcState& s, const CoilResults& r, ld f, ld L, MultiLayerDetails& d) {
    const MultiLayerWire& wire = WireKindOf(s.WireTypeMulti);
    const ld copper = ld(s.DWM) - wire.delta;  // mm under the insulation
    d.wireLenGeom = double(ld(r.turnsMulti) * kPi * (ld(s.DM) + r.thickness) / 1000.0L);
    d.rGeom = double(wire.k * ld(d.wireLenGeom) / (copper * copper));
    d.qGeom = double(2 * kPi * f * L / d.rGeom);
    d.bandGeom = double(f / (2 * d.qGeom));
    d.stranded = s.WireTypeMulti == 3 || s.WireTypeMulti == 4;
    const ld skin =
        d.stranded ? 1.0L : SkinEffectRatio(copper / 2000.0L / SkinDepth(kCopperResistivity, f));
    const bool ok = !d.stranded && SkinInRange(f);
    const ld rAc = d.rGeom * skin;
    const ld q = 2 * kPi * f * L / rAc;
    d.skinFactor = {double(skin), ok};
    d.rAc = {double(rAc), ok};
    d.qAc = {double(q), ok};
    d.bandAc = {double(f / (2 * q)), ok};
}

}  // namespace

CoilDetails ComputeDetails(const TCalcState& s, const CoilResults& r) {
    CoilDetails d;
    const ld f = ld(s.Fr) * s.FrScale * 1e6L;  // Hz
    const ld L = ld(s.LC) * 1e-6L;             // H
    d.frequency = double(f);
    d.inductance = double(L);
    FillSingle(s, r, f, L, d.single);
    FillMulti(s, r, f, L, d.multi);
    return d;
}

}  // namespace vetrana::details
