/*
 * Keeps a sector of the ground plane as a centre direction and two limits turned from it, and
 * tells where a direction lies against them. Initialize must come first: until then the centre and
 * both limits are +z and the sector has no width. The side tests use the sign of 2D cross
 * products, so vector lengths do not matter.
 */
#include "app/sports/athdin/athdin_calculation.h"

namespace App::Sports::Athdin {
namespace {

Vec2 Flat(Vec3 v) {
    return {v.x, v.z};
}

float UnsignedAngle(Vec2 a, Vec2 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths <= 0) return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN; the
    // clamp prevents that.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

}  // namespace

void AthdinCalculation::Initialize(Vec3 center, Vec3 /*limitL*/, Vec3 /*limitR*/) {
    m_Center = center;
    // With a centre of +z the limits lie at -17.46 and +17.46 degrees, the left one towards -x.
    m_LimitL = RotateVector(center, -OfficialLimitDegree / 2);
    m_LimitR = RotateVector(center, OfficialLimitDegree / 2);
}

Vec3 AthdinCalculation::RotateVector(Vec3 v, float rot) {
    const float c = std::cos(glm::radians(rot)), s = std::sin(glm::radians(rot));
    return {v.x * c + v.z * s, v.y, v.z * c - v.x * s};
}

Vec2 AthdinCalculation::RotateVector(Vec2 v, float rot) {
    return Flat(RotateVector(Vec3(v.x, 0, v.y), rot));
}

bool AthdinCalculation::IsLeftFromCenter(Vec2 v) const {
    const Vec2 c = Flat(m_Center);
    return v.y * c.x - v.x * c.y > 0;
}

float AthdinCalculation::AngleFromCenter(Vec2 v) const {
    return UnsignedAngle(Flat(m_Center), v);
}

Vec2 AthdinCalculation::GetLimitEulerAngleFromCenter() const {
    return {UnsignedAngle(Flat(m_Center), Flat(m_LimitL)), UnsignedAngle(Flat(m_Center), Flat(m_LimitR))};
}

bool AthdinCalculation::IsSuccess(Vec3 v, bool isThrowPlay, float throwPlayDegree) const {
    const Vec2 p = Flat(v);
    Vec2 left = Flat(m_LimitL), right = Flat(m_LimitR);
    if (isThrowPlay) {
        left = RotateVector(left, -throwPlayDegree);
        right = RotateVector(right, throwPlayDegree);
    }
    // The strict comparisons keep the edges inside; a zero vector gives 0 in both tests and
    // passes.
    if (left.x * p.y - left.y * p.x > 0) return false;
    if (p.y * right.x - p.x * right.y < 0) return false;
    return true;
}

}  // namespace App::Sports::Athdin
