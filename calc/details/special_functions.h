// The special functions behind the engineering details, in long double.
#pragma once

namespace vetrana::details {

// Complete elliptic integrals of the first and second kind, K(k) and E(k), of
// modulus k (0 <= k < 1), by the arithmetic-geometric mean.
struct EllipticIntegrals {
    long double K;
    long double E;
};
EllipticIntegrals CompleteElliptic(long double k);

// Nagaoka's coefficient of a current-sheet solenoid of diameter D and length l,
// from the elliptic integrals (exact for a current sheet): 0.6884 at D = l.
long double NagaokaCoefficient(long double diameterOverLength);

// The ratio of alternating- to direct-current resistance of an isolated,
// straight round wire of radius r at skin depth δ, from the exact Kelvin-function
// (Bessel J0/J1 of complex argument) solution: power series up to |kr| = 20,
// Hankel's asymptotic expansion beyond. 1.0205 at r/δ = 1, 50.2509 at r/δ = 100.
long double SkinEffectRatio(long double radiusOverSkinDepth);

// Dowell's one-layer resistance factor and that of an isolated layer, for a
// layer Δ skin depths thick (P. L. Dowell, Proc. IEE 113(8), 1966).
long double DowellOneLayer(long double delta);
long double IsolatedLayer(long double delta);

}  // namespace vetrana::details
