/*
 * Shakes its transform sideways along a sine of time, optionally scaled by a random whole number
 * each frame, and recentres it when disabled.
 */
#include "app/sports/common/shuttle/badsin_trail_shaker.h"

#include "app/sports/common/shuttle/badsin_math.h"
#include "framework/core/time_manager.h"

namespace App::Sports {

REGISTER(BadsinTrailShaker);

bool BadsinTrailShaker::IsRandom() const {
    return RandomRangeRadius >= 1 && !BadsinMath::IsZero(RandomNumberScale);
}

float BadsinTrailShaker::Amplitude(float t, int k) const {
    const float wave = std::sin(AngularSpeed * t) * Width;
    return IsRandom() ? wave * RandomNumberScale * float(k) : wave;
}

void BadsinTrailShaker::OnUpdate() {
    if (Fwk::TimeManager::isExistInstance() && Fwk::TimeManager::instance().IsPause()) return;
    // Taken from `looks()`, so the shake uses up no draws of the logic source.
    const int k = IsRandom() ? Random::looks().Range(-RandomRangeRadius, RandomRangeRadius) : 0;
    const Ref<Transform> self = transform();
    // Set from the centre, so offsets do not add up over frames.
    self->SetLocalPosition(self->right() * Amplitude(Time::time(), k));
}

void BadsinTrailShaker::OnDisable() {
    transform()->SetLocalPosition(Vec3(0));
}

}  // namespace App::Sports
