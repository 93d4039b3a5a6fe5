#include "calc/details/special_functions.h"

#include <cmath>
#include <complex>

namespace vetrana::details {

namespace {

using ld = long double;
using cld = std::complex<long double>;
constexpr ld kPi = 3.141592653589793238462643383279502884L;

// J0(z) and J1(z) by their power series; exact to long double precision for |z| <= 20.
void BesselSeries(cld z, cld& j0, cld& j1) {
    const cld q = -(z * z) / 4.0L;  // ratio of successive terms without the factorials
    cld t0 = 1.0L;
    cld t1 = z / 2.0L;
    j0 = t0;
    j1 = t1;
    for (int m = 1; m < 200; ++m) {
        t0 *= q / (ld(m) * m);
        t1 *= q / (ld(m) * (m + 1));
        j0 += t0;
        j1 += t1;
        if (std::abs(t0) < 1e-22L * std::abs(j0) && std::abs(t1) < 1e-22L * std::abs(j1)) break;
    }
}

// The sum of Hankel's asymptotic series P(ν, z) = Σ i^k a_k(ν) / z^k of H(1)_ν,
// stopped where its terms stop falling.
cld HankelSum(int nu, cld z) {
    const ld mu = 4.0L * nu * nu;
    cld term = 1.0L;
    cld sum = term;
    const cld i(0.0L, 1.0L);
    ld last = 1.0L;
    for (int k = 1; k < 60; ++k) {
        term *= i * (mu - ld(2 * k - 1) * (2 * k - 1)) / (ld(k) * 8.0L * z);
        const ld size = std::abs(term);
        if (size > last) break;
        sum += term;
        last = size;
        if (size < 1e-22L) break;
    }
    return sum;
}

}  // namespace

EllipticIntegrals CompleteElliptic(long double k) {
    ld a = 1.0L;
    ld b = std::sqrt((1.0L - k) * (1.0L + k));
    ld power = 0.5L;
    ld sum = power * k * k;  // Σ 2^(n-1) c_n², c_0 = k
    for (int n = 0; n < 40; ++n) {
        const ld c = (a - b) / 2.0L;
        const ld mean = (a + b) / 2.0L;
        b = std::sqrt(a * b);
        a = mean;
        power *= 2.0L;
        sum += power * c * c;
        if (std::fabs(c) < 1e-20L) break;
    }
    const ld K = kPi / (2.0L * a);
    return {K, K * (1.0L - sum)};
}

long double NagaokaCoefficient(long double x) {
    if (!(x > 0)) return 1.0L;  // an infinitely long sheet
    const ld k = x / std::sqrt(1.0L + x * x);
    const ld kc = 1.0L / std::sqrt(1.0L + x * x);  // the complementary modulus
    const EllipticIntegrals e = CompleteElliptic(k);
    return 4.0L / (3.0L * kPi * kc) * ((kc * kc) / (k * k) * (e.K - e.E) + e.E - k);
}

long double SkinEffectRatio(long double q) {
    if (!(q > 0)) return 1.0L;
    const cld z = cld(q, -q);  // k·r with k = (1 − j)/δ
    cld ratio;                 // J0(z) / J1(z)
    if (std::abs(z) <= 20.0L) {
        cld j0, j1;
        BesselSeries(z, j0, j1);
        ratio = j0 / j1;
    } else {
        // In the lower half-plane J_ν ≈ H(1)_ν / 2, and H(1)_0 / H(1)_1 = i P(0, z) / P(1, z);
        // the neglected part is smaller by e^(−2√2 q).
        ratio = cld(0.0L, 1.0L) * HankelSum(0, z) / HankelSum(1, z);
    }
    return (z / 2.0L * ratio).real();
}

long double DowellOneLayer(long double d) {
    if (d < 1e-4L) return 1.0L;
    if (d > 20.0L) return d;  // sinh and cosh dominate: the limit
    return d * (std::sinh(2 * d) + std::sin(2 * d)) / (std::cosh(2 * d) - std::cos(2 * d));
}

long double IsolatedLayer(long double d) {
    if (d < 1e-4L) return 1.0L;
    if (d > 40.0L) return d / 2.0L;
    return d / 2.0L * (std::sinh(d) + std::sin(d)) / (std::cosh(d) - std::cos(d));
}

}  // namespace vetrana::details
