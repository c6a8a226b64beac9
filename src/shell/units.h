#pragma once
// The few constants every calculation shares, defined once.

#include <numbers>

namespace shell
{

inline constexpr double kMmPerInch = 25.4;
inline constexpr double kPi = std::numbers::pi;
inline constexpr double kDegreesPerRadian = 180.0 / kPi;
// Gravity, for weights from masses (m/s^2).
inline constexpr double kStandardGravity = 9.80665;

} // namespace shell
