/*
 * Provides an integer pair with value arithmetic, equality and a text form, and a hash that lets
 * it key unordered containers.
 */
#pragma once

#include "framework/prelude.h"

namespace Fwk {

/// A position on a grid.
struct Point {
    int x = 0;
    int y = 0;

    // Only declared here, as the type is still incomplete; the definition follows the struct.
    static const Point Zero;
    static Point zero() { return {}; }

    bool operator==(const Point&) const = default;
    Point operator+() const { return *this; }
    Point operator-() const { return {-x, -y}; }
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(int factor) const { return {x * factor, y * factor}; }
    friend Point operator*(int factor, Point point) { return point * factor; }
    /// Truncates toward zero; a divisor of 0 gives the origin.
    Point operator/(int divisor) const { return divisor == 0 ? Point{} : Point{x / divisor, y / divisor}; }

    std::string ToString() const { return fmt::format("({},{})", x, y); }
};

inline const Point Point::Zero{};

}  // namespace Fwk

template <>
struct std::hash<Fwk::Point> {
    // Mirrored points such as (2,3) and (3,2) both hash to 1, and equality then tells them apart.
    size_t operator()(Fwk::Point point) const { return static_cast<size_t>(point.x ^ point.y); }
};
