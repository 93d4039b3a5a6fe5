// The coil relations solve a·x² + b·x + c = 0 for the number of turns.
#pragma once

#include <cmath>

namespace vetrana {

// The larger root of a·x² + b·x + c = 0, a > 0. Each step is worked in long
// double and rounded to double as the relations have always been evaluated,
// so the turn counts agree to the last digit.
inline double PositiveRoot(double a, double b, double c) {
    using ld = long double;
    const double root = static_cast<double>(std::sqrt(ld(b) * b - 4.0L * a * c));
    return static_cast<double>((-ld(b) + root) / (2.0L * a));
}

}  // namespace vetrana
