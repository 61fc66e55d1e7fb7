/*
 * Steps each bone's tip by verlet integration and turns the bone toward it. The manager derives a
 * trailing velocity from its own movement, then steps the bones in list order. Turning a parent
 * changes the world rotation its child starts from, which is why parents come first. RandomWind
 * sets springForce, which the next step adds to the other forces.
 */
#include "app/sports/common/character/character_spring_bone.h"

#include "framework/core/time_manager.h"

namespace App::Sports {
namespace {

constexpr float BLEND_IN_SECONDS = 2.0f;
constexpr float WIND_STRENGTH = 0.005f;

/// Gradient noise from 0 to 1 that changes over about one unit of `x`.
float PerlinNoise(float x) {
    // Seeding from the cell number gives a cell the same slope on every call, so neighbouring
    // cells agree at their shared edge and the curve has no jump there.
    const auto slope = [](int cell) { return RandomSource(uint64_t(cell)).Range(-1.0f, 1.0f); };
    const int cell = FloorToInt(x);
    const float t = x - float(cell);
    return 0.5f + SmoothStep(slope(cell) * t, slope(cell + 1) * (t - 1), t);
}

}  // namespace

REGISTER(CharacterSpringBone);
REGISTER(CharacterSpringBoneManager);
REGISTER(RandomWind);

void CharacterSpringBone::Setup(Ref<CharacterSpringBoneManager> springManagerRef) {
    localRotation = destinationRotation = transform()->localRotation();
    managerRef = springManagerRef;
}

void CharacterSpringBone::OnStart() {
    springLength = Distance(transform()->localPosition(), child->localPosition());
    Reset();
}

void CharacterSpringBone::Reset() {
    // Equal tips mean that the next step starts without speed.
    currTipPos = prevTipPos = child->localPosition();
    // The rotation is the world's, and the character may just have been turned round.
    lastRotation.reset();
    transform()->SetLocalRotation(localRotation);
}

void CharacterSpringBone::Freeze() {
    if (lastRotation) transform()->SetRotation(*lastRotation);
}

void CharacterSpringBone::UpdateSpring(bool enable) {
    const float delta = Fwk::TimeManager::delta();
    Transform& bone = *transform();
    // Back to rest first, so that `rest` holds only what the parent passes on; otherwise each step
    // would add its swing to the last one.
    bone.SetLocalRotation(localRotation);
    const Quat rest = bone.rotation();
    const Vec3 base = bone.localPosition(), axis = rest * boneAxis;

    const Vec3 force =
        axis * stiffnessForce + (prevTipPos - currTipPos) * dragForce + managerRef->velocity + springForce;
    // The last displacement stands in for the speed.
    const Vec3 tip = currTipPos + (currTipPos - prevTipPos) + force * delta;
    // The exchange hands the old tip to prevTipPos. The new one is pulled back to the bone's
    // length: with base 0 and length 2, a tip at (3, 0, 4) becomes (1.2, 0, 1.6).
    prevTipPos = std::exchange(currTipPos, Normalized(tip - base) * springLength + base);

    destinationRotation = Lerp(rest, FromToRotation(axis, currTipPos - base) * rest, managerRef->dynamicRatio());
    lastRotation = Lerp(rest, destinationRotation, delta * managerRef->rotSpeed);
    if (enable) bone.SetRotation(*lastRotation);
}

void CharacterSpringBoneManager::OnStart() {
    UpdateParameters();
    ResetSpringBones();
}

void CharacterSpringBoneManager::UpdateParameters() {
    for (const auto& bone : springBones) {
        if (bone->isUseEachBoneForceSettings) continue;
        bone->stiffnessForce = stiffnessForce;
        bone->dragForce = dragForce;
    }
}

void CharacterSpringBoneManager::ResetSpringBones() {
    m_InitialTimer.SetStartTime(BLEND_IN_SECONDS);
    for (const auto& bone : springBones) bone->Reset();
}

void CharacterSpringBoneManager::UpdateSpringBones(bool enable) {
    const Vec3 position = transform()->position();
    // Points against the movement: going from x 0 to x 2 at a rate of 0.01 gives -0.02.
    velocity = (std::exchange(prevPos, position) - position) * velocityAttenuationRate;
    // prevPos is already up to date here, so the first step after a ratio of 0 sees no sudden
    // jump.
    if (dynamicRatio() == 0.0f) return;
    const bool isPaused = Fwk::TimeManager::instance().IsPause();
    for (const auto& bone : springBones) isPaused ? bone->Freeze() : bone->UpdateSpring(enable);
}

void RandomWind::UpdateRandomWind() {
    const float strength = isWindActive ? PerlinNoise(Time::time()) * WIND_STRENGTH : 0.0f;
    for (const auto& bone : springBones) bone->springForce = {strength, 0, 0};
}

}  // namespace App::Sports
