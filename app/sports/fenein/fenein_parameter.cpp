/*
 * Requests the fencing tuning asset, then checks and completes the record once its values are in.
 * OnCheck guards the numbers that later code divides by, naming a replacement for each, and then
 * has every animation record turn its flat fields into two maps keyed by state hash.
 * FeneinEaseCurve is separate from that path: it supplies the default curve of several fields.
 */
#include "app/sports/fenein/fenein_parameter.h"

#include "app/sports/fenein/player/fenein_animation_state_name.h"
#include "engine/core/asset_requests.h"
#include "framework/resource/parameter_check.h"

namespace App::Sports::Fenein {

REGISTER(FeneinParameter);

namespace {

/// Checked while the sport is still closed to play, too.
const bool REQUESTED = AssetRequests::Declare([] {
    // The constant matters for its initializer, which runs Declare during static initialization.
    // The path is the class's own PATH, so the two cannot drift apart.
    return std::vector<AssetRequest>{AssetRequest::Tuning(std::string(FeneinParameter::PATH), "FeneinParameter")};
});

// The comparison is strict because equal distances give a span of zero. With both at 0.2 the check
// fails and 0.3 is offered instead; the defaults 0.2 and 0.6 pass with a span of 0.4.
void CheckPlayCamera(Fwk::ParameterCheck& check, std::string_view field,
                     FeneinParameter::FeneinCameraPlayParameter& camera) {
    // The camera backs off between the two by how far the fencers stand apart, dividing by the span.
    check.That(fmt::format("{}.maxBetweenDistance", field), camera.maxBetweenDistance,
               camera.maxBetweenDistance > camera.minBetweenDistance,
               fmt::format("must be above minBetweenDistance ({})", camera.minBetweenDistance),
               camera.minBetweenDistance + 0.1f);
}

}  // namespace

Curve FeneinEaseCurve() {
    Curve curve;
    // Each key opens with its time and value: 0 at 0, 1 at about 0.36 and still 1 at 1. The zero
    // slopes after the second key keep the last stretch flat.
    curve.keys = {{0, 0, 2, 2, 0.3f, 0.3f}, {0.36116293f, 1, 0, 0, 0.3f, 0.3f}, {1, 1, 0, 0, 0.3f, 0.3f}};
    return curve;
}

// The maps hold copies, so a field changed later does not show in them until this runs again. A
// new clip needs a row here as well as its two fields.
void FeneinParameter::FeneinAnimationParameter::CreateDictionary() {
    using namespace Player::AnimationStateName;
    const std::pair<int, std::pair<float, float>> table[] = {
        {READY_LOOP, {readyLoopAnimationSpeed, readyLoopCrossFadeDuration}},
        {READY_SET, {readySetAnimationSpeed, readySetCrossFadeDuration}},
        {WAIT_LOOP, {waitLoopAnimationSpeed, waitLoopCrossFadeDuration}},
        {FORWARD_LOOP, {forwardLoopAnimationSpeed, forwardLoopCrossFadeDuration}},
        {BACK_LOOP, {backLoopAnimationSpeed, backLoopCrossFadeDuration}},
        {FORWARD_STEP, {forwardStepAnimationSpeed, forwardStepCrossFadeDuration}},
        {BACK_STEP, {backStepAnimationSpeed, backStepCrossFadeDuration}},
        {ATTACK_HIGH, {attackHighAnimationSpeed, attackHighCrossFadeDuration}},
        {ATTACK_LOW, {attackLowAnimationSpeed, attackLowCrossFadeDuration}},
        {ATTACK_JUMP, {attackJumpAnimationSpeed, attackJumpCrossFadeDuration}},
        {CHARGE, {chargeAnimationSpeed, chargeCrossFadeDuration}},
        {CHARGE_LOOP, {chargeLoopAnimationSpeed, chargeLoopCrossFadeDuration}},
        {PRAD, {pradAnimationSpeed, pradCrossFadeDuration}},
        {REPOST, {repostAnimationSpeed, repostCrossFadeDuration}},
        {GUARD, {guardAnimationSpeed, guardCrossFadeDuration}},
        {BALANCE_BREAK, {balanceBreakAnimationSpeed, balanceBreakCrossFadeDuration}},
        {CLASH, {clashAnimationSpeed, clashCrossFadeDuration}},
        {DOWN, {downAnimationSpeed, downCrossFadeDuration}},
        {DOWN_LOOP, {downLoopAnimationSpeed, downLoopCrossFadeDuration}},
        {HAPPY, {happyAnimationSpeed, happyCrossFadeDuration}},
        {HAPPY_LOOP, {happyLoopAnimationSpeed, happyLoopCrossFadeDuration}},
        {SAD, {sadAnimationSpeed, sadCrossFadeDuration}},
        {SAD_LOOP, {sadLoopAnimationSpeed, sadLoopCrossFadeDuration}},
        {DAMAGE_HIGH, {damageHighAnimationSpeed, damageHighCrossFadeDuration}},
        {FAILED_GUARD, {failedGuardAnimationSpeed, failedGuardCrossFadeDuration}},
    };
    // Assigning through the index overwrites an earlier entry, so a second run refreshes the maps
    // instead of keeping old values.
    for (const auto& [hash, values] : table) {
        animationSpeedDictionary[hash] = values.first;
        crossFadeDurationDictionary[hash] = values.second;
    }
}

void FeneinParameter::OnCheck(Fwk::ParameterCheck& check) {
    for (size_t index = 0; index < characterAIParameterArray.size(); ++index) {
        // The computer's costs are divided by its rate.
        FeneinCharacterAIParameter& ai = characterAIParameterArray[index];
        // The index goes into the field name so that a message points at one record. Zero fails
        // too, and 100 percent is the replacement.
        check.Above(fmt::format("characterAIParameterArray[{}].decrementATBRateMin", index), ai.decrementATBRateMin, 0,
                    100);
        check.Above(fmt::format("characterAIParameterArray[{}].decrementATBRateMax", index), ai.decrementATBRateMax, 0,
                    100);
    }
    CheckPlayCamera(check, "cameraPlayNearParameter", cameraPlayNearParameter);
    CheckPlayCamera(check, "cameraPlayFarParameter", cameraPlayFarParameter);
    // The maps are not among the reflected fields, so loading leaves them empty and they have to
    // be built here.
    for (FeneinAnimationParameter& animation : animationParameterArray) animation.CreateDictionary();
}

}  // namespace App::Sports::Fenein
