/*
 * Evaluates the cubic curves that effects travel along, and lets a curve be edited point by point,
 * reporting each edit to a callback.
 */
#include "app/sports/common/action_data/action_data.h"

namespace App::ActionData {

REGISTER(DataModel);
REGISTER(PointSetter);

Vec3 Curve::Hermite(Vec3 p0, Vec3 t0, Vec3 p1, Vec3 t1, float t) {
    return (((p0 - p1) * 2.0f + t0 + t1) * t + (p1 - p0) * 3.0f - t0 * 2.0f - t1) * t * t + t0 * t + p0;
}

Vec3 Curve::CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return Hermite(p1, (p2 - p0) / 2.0f, p2, (p3 - p1) / 2.0f, t);
}

void EffectParameter::GetPositionAndRotation(Vec3& position, Quat& rotation, float ratio) const {
    constexpr float STEP = 1.0f / 60;
    const auto at = [this](float t) { return Curve::Hermite(position0, tangent0, position1, tangent1, t); };
    position = at(ratio);
    // The direction comes from a point a sixtieth further on. Past 59/60 that would overshoot the
    // end, so the step is taken backwards.
    rotation = LookRotation(ratio <= 1 - STEP ? at(ratio + STEP) - position : position - at(ratio - STEP));
}

void PointSetter::SetHermiteCurve(Vec3 p0, Vec3 t0, Vec3 p1, Vec3 t1) {
    m_Position0 = p0;
    m_Tangent0 = t0;
    m_Position1 = p1;
    m_Tangent1 = t1;
}

void PointSetter::Save(Vec3& point, Vec3 value) {
    // `point` is one of the four members, so the callback already receives the new value.
    point = value;
    m_Callback(m_Position0, m_Tangent0, m_Position1, m_Tangent1);
}

}  // namespace App::ActionData
