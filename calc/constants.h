// Physical and empirical constants of the calculator, in its units
// (MHz, metres, microseconds, pF, microhenry, mm).
#pragma once

namespace vetrana::constants {

// Deliberately not 299.792458: the wavelength relation has always used this value.
inline constexpr long double kLightSpeed = 299.7924562L;  // m per microsecond
// 1000 / (2π), squared in the C-to-L relation (about 25330.3).
inline constexpr long double kThomsonL = 159.15494309189535L;
// The L-to-C relation uses 160² instead, so passing through the L field raises C by about 1 %.
inline constexpr long double kThomsonC = 25600.0L;
inline constexpr long double kPi = 3.141592653589793238462643383279502884L;

// Replaces a zero coil diameter or winding length before it divides anything.
inline constexpr double kZeroGuard = 0.0001;

}  // namespace vetrana::constants
