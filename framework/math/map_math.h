#pragma once

#include <cmath>
#include <limits>
#include <numbers>

namespace Fwk {

/// A place on the globe: x is the latitude and y the longitude, in degrees.
struct Vector2d {
    double x = 0.0;
    double y = 0.0;
};

namespace Mathd {

inline constexpr double PI = std::numbers::pi;
inline constexpr double Deg2Rad = 0.01745329251;
inline constexpr double Rad2Deg = 57.2957795131;
inline constexpr double Infinity = std::numeric_limits<double>::infinity();
inline constexpr double NegativeInfinity = -Infinity;
inline constexpr double Epsilon = 1.401298e-45;

inline double Sin(double radians) {
    return std::sin(radians);
}
inline double Cos(double radians) {
    return std::cos(radians);
}
inline double Sqrt(double value) {
    return std::sqrt(value);
}

}  // namespace Mathd

namespace MapMath {

/// Metres between two places, by Hubeny's formula on the WGS84 ellipsoid.
double CalculateDistanceHubeny(Vector2d location0, Vector2d location1);

}  // namespace MapMath
}  // namespace Fwk
