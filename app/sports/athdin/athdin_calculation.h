#pragma once

#include "framework/prelude.h"

namespace App::Sports::Athdin {

/// The landing sector, on the ground plane: a 2D direction is the (x, z) of a 3D one. A turn by a positive angle takes
/// +z towards +x.
class AthdinCalculation {
public:
    /// The sector's full opening, in degrees.
    static constexpr float OfficialLimitDegree = 34.92f;

    /// The limits come from the centre and the opening; the two limit directions are kept for the throws' aim.
    void Initialize(Vec3 center, Vec3 limitL, Vec3 limitR);

    static Vec3 RotateVector(Vec3 v, float rot);
    static Vec2 RotateVector(Vec2 v, float rot);
    static float Vector2Cross(Vec2 lhs, Vec2 rhs) { return lhs.x * rhs.y - lhs.y * rhs.x; }
    bool IsLeftFromCenter(Vec2 v) const;
    float AngleFromCenter(Vec2 v) const;
    /// The angles from the centre to the left and the right limit.
    Vec2 GetLimitEulerAngleFromCenter() const;
    static Quat GetExCenterRotation() { return QUAT_IDENTITY; }
    /// Whether the horizontal part of `v` lies inside the sector, its edges included; `isThrowPlay` widens each edge
    /// by `throwPlayDegree`.
    bool IsSuccess(Vec3 v, bool isThrowPlay, float throwPlayDegree = 0) const;

    Vec3 center() const { return m_Center; }
    Vec3 limitL() const { return m_LimitL; }
    Vec3 limitR() const { return m_LimitR; }

private:
    Vec3 m_Center{0, 0, 1};
    Vec3 m_LimitR{0, 0, 1};
    Vec3 m_LimitL{0, 0, 1};
};

}  // namespace App::Sports::Athdin
