/*
 * Shows touch feedback from small pools of effects made once and used in turn. `Setup` waits for
 * the resource system, creates the effects stopped, and only then sets `m_IsReady`. From there
 * `OnUpdate` reads the input in each frame, replays a sparkle on release, starts a streak on a
 * flick and moves the running streaks. Nothing is created while playing, so a quick series of
 * touches takes over the oldest effect.
 */
#include "app/sports/global/touch_effect_organizer.h"

#include "app/sports/common/effect/app_effect_organizer.h"
#include "engine/render/camera.h"
#include "framework/core/utilities.h"
#include "framework/effect/effect_component.h"
#include "framework/input/input_organizer.h"
#include "framework/resource/resource_loader.h"

namespace App {
namespace {

/// Makes a stopped effect under `owner`, on its layer.
Task CreateEffect(EffectTable::ID id, Ref<GameObject> owner, Ref<Fwk::EffectComponent>* slot) {
    const Fwk::GameObjectHandlePtr handle = AppEffectOrganizer::CreateEffectOneShot(
        id, VEC3_ZERO, QUAT_IDENTITY, false, {}, {}, Fwk::GameObjectOrganizer::MANAGED_LEVEL::GLOBAL);
    // The game object is fetched only after the handle has finished creating it.
    co_await handle->CreateWait();
    const Ref<GameObject> effect = handle->gameObject();
    effect->transform()->SetParent(owner->transform());
    // The children take the owner's layer too, so a camera that draws by layer treats the whole
    // effect alike.
    Fwk::Core::Utilities::SetLayerAll(effect->transform(), owner->layer());
    *slot = effect->GetComponent<Fwk::EffectComponent>();
    (*slot)->StopImmediate();
}

void Replay(Fwk::EffectComponent& effect, Vec3 position) {
    // Stopping first lets an effect that is still playing start afresh, and moving it before
    // `Play` keeps the new run from beginning at the old place.
    effect.StopImmediate();
    effect.transform()->SetPosition(position);
    effect.Play();
}

}  // namespace

REGISTER(TouchEffectOrganizer);

void TouchEffectOrganizer::OnCreateSingleton() {
    m_Camera = GetComponent<Camera>();
}

Task TouchEffectOrganizer::Setup() {
    // The existence tests come before the use of `instance()`, because this object may start
    // before those singletons do.
    co_await Until([] {
        return Fwk::ResourceLoader::isExistInstance() && Fwk::ResourceLoader::instance().isInitializedAddressable() &&
               Fwk::GameObjectOrganizer::isExistInstance();
    });
    for (auto& effect : m_TouchEffect) co_await CreateEffect(EffectTable::ID::TOUCH_EFFECT, gameObject(), &effect);
    for (Streak& streak : m_FlickEffect)
        co_await CreateEffect(EffectTable::ID::TOUCH_FLICK, gameObject(), &streak.effect);
    // Set last, because `OnUpdate` uses the effects in all slots without testing them for null.
    m_IsReady = true;
}

void TouchEffectOrganizer::OnUpdate() {
    if (!m_IsReady || !m_IsEnable) return;
    const Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    const bool isReleased = input.Is(Fwk::InputOrganizer::Type::TouchUp);
    // In the frame of the release the position comes from the touch-up event, which also serves as
    // the end of a flick.
    const Vec2 pointer = isReleased ? input.GetTouchUpPosition() : input.GetTouchPosition();
    if (isReleased) {
        Replay(*m_TouchEffect[m_CurrentTouchEffectIndex], ToWorld(pointer));
        // The index wraps, 0, 1, 2, 3 and back to 0, so the fifth release reuses the first sparkle
        // even if it is still showing.
        m_CurrentTouchEffectIndex = (m_CurrentTouchEffectIndex + 1) % m_TouchEffectMax;
    }
    if (input.IsFlickEnable() && input.IsFlick()) PlayStreak(ToWorld(input.GetFlickStartPosition()), ToWorld(pointer));
    std::ranges::for_each(m_FlickEffect, MoveStreak);
}

Vec3 TouchEffectOrganizer::ToWorld(Vec2 screenPosition) const {
    // The product sets z to zero, which puts the effects on the world plane z = 0 whatever depth
    // the camera returns.
    return m_Camera->ScreenToWorldPoint(Vec3(screenPosition, 0)) * Vec3(1, 1, 0);
}

void TouchEffectOrganizer::PlayStreak(Vec3 from, Vec3 release) {
    Streak& streak = m_FlickEffect[m_CurrentFlickEffectIndex];
    m_CurrentFlickEffectIndex = (m_CurrentFlickEffectIndex + 1) % m_FlickEffectMax;
    // The streak has a fixed length and is centred on the release point; the flick gives only its
    // direction. From (0, 0) to a release at (3, 0), half is (1, 0), and the streak runs from (2,
    // 0) to (4, 0).
    const Vec3 half = Normalized(release - from) * (m_FlickEffectLength / 2);
    streak.start = release - half;
    streak.end = release + half;
    Replay(*streak.effect, streak.start);
    streak.timer.SetStartTime(m_FlickEffectTimerMax);
    // Real time is used so that streaks still move while the game's time scale is zero.
    streak.timer.SetUnscaledDeltaTime(true);
}

void TouchEffectOrganizer::MoveStreak(Streak& streak) {
    if (streak.timer.IsTimeOutByStarted()) {
        streak.effect->StopImmediate();
        // Stopping the timer makes the streak idle, so neither branch acts on it until
        // `PlayStreak` starts it again.
        streak.timer.Stop();
    } else if (streak.timer.isStart()) {
        streak.effect->transform()->SetPosition(Lerp(streak.start, streak.end, streak.timer.GetAddTimeRate()));
        streak.timer.Update();
    }
}

}  // namespace App
