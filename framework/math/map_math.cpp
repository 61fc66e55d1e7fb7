/*
 * Treats the way between two places as a right triangle with a north and an east leg, each scaled
 * by the ellipsoid's curvature at their mean latitude.
 */
#include "framework/math/map_math.h"

namespace Fwk::MapMath {

double CalculateDistanceHubeny(Vector2d location0, Vector2d location1) {
    constexpr double ECCENTRICITY_SQUARED = 0.00669437999019758;
    constexpr double EQUATORIAL_RADIUS = 6378137.0;
    constexpr double MERIDIAN_RADIUS_AT_EQUATOR = 6335439.32729246;

    const double latitude = (location0.x + location1.x) * 0.5 * Mathd::Deg2Rad;
    const double sine = Mathd::Sin(latitude);
    const double w = Mathd::Sqrt(1.0 - ECCENTRICITY_SQUARED * sine * sine);
    // At the equator w is 1, so one degree of latitude gives about 110574 metres.
    const double north = (location0.x - location1.x) * Mathd::Deg2Rad * MERIDIAN_RADIUS_AT_EQUATOR / (w * w * w);
    const double east = (location0.y - location1.y) * Mathd::Deg2Rad * EQUATORIAL_RADIUS / w * Mathd::Cos(latitude);
    return std::hypot(north, east);
}

}  // namespace Fwk::MapMath
