/*
 * Holds the jumper's input, effect timing and motion. SlideGesture turns a drag into a signed
 * slide, UpdateEffects drops status flags as their times run out, and JumperMotion integrates the
 * forces and impulses gathered since the previous step into a position kept inside the stage.
 */
#include "app/quest/jump_hopper/jump_hopper_jumper.h"

#include "framework/input/input_organizer.h"

namespace App::Sequence::QuestJumpHopper {

REGISTER(JumpHopperPlayerData);

void JumpHopperPlayerData::Validate() {
    const auto floor = [](float& value) { value = std::max(0.0f, value); };
    floor(m_ViewSetting.m_TrailTime);
    floor(m_MovementSetting.m_JumpPower);
    floor(m_MovementSetting.m_DownSpeed);
    floor(m_MovementSetting.m_HorizontalSpeed);
    floor(m_MovementSetting.m_UpResistance);
    floor(m_MovementSetting.m_HorizontalResistance);
    // The dead zone may still exceed the slide distance here; SlideGesture's constructor caps it.
    floor(m_InputSetting.m_DeadZone);
    floor(m_InputSetting.m_MaxSlideDistance);
}

SlideGesture::SlideGesture(float deadZone, float maxSlideDistance, ScreenToLocal screenToLocal)
    : m_DeadZone(std::min(deadZone, maxSlideDistance)),
      m_MaxSlideDistance(maxSlideDistance),
      m_ScreenToLocal(std::move(screenToLocal)) {}

void SlideGesture::Update() {
    using Type = Fwk::InputOrganizer::Type;
    const Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    const Vec2 screen = input.GetTouchPosition(0);
    // Conversion comes before tracking, so the dead zone and slide distance are in local units, or
    // in screen units when no converter is given.
    Track(input.Is(Type::TouchDown, 0), input.Is(Type::Touch, 0), m_ScreenToLocal ? m_ScreenToLocal(screen) : screen);
}

void SlideGesture::Track(bool touchDown, bool touchHeld, Vec2 localPosition) {
    if (touchDown) {
        m_Center = localPosition;
        m_CurrentTouchPosition = localPosition;
    } else if (touchHeld) {
        m_CurrentTouchPosition = localPosition;
    } else {
        m_CurrentTouchPosition.reset();
    }
    m_SlideDistance = m_NormalizedSlideDistance = 0;
    if (!m_CurrentTouchPosition) return;
    const float dx = m_CurrentTouchPosition->x - m_Center.x;
    const float sign = dx >= 0 ? 1.0f : -1.0f;
    float distance = std::abs(dx);
    if (distance > m_MaxSlideDistance) {
        // The centre trails a finger that goes too far, so turning back responds at once. With
        // dead zone 10 and maximum 50, a drag from 0 to 80 moves the centre to 30 and gives 1.0;
        // returning to 60 gives 20 / 40 = 0.5.
        m_Center.x = m_CurrentTouchPosition->x - sign * m_MaxSlideDistance;
        distance = m_MaxSlideDistance;
    } else if (distance <= m_DeadZone) {
        return;
    }
    // A range no wider than the dead zone cannot steer; it gives no steering rather than a division by zero.
    const float range = m_MaxSlideDistance - m_DeadZone;
    if (range <= 0) return;
    m_SlideDistance = sign * (distance - m_DeadZone);
    m_NormalizedSlideDistance = m_SlideDistance / range;
}

void EffectTimes::UpdateTimes(float delta) {
    for (float& time : m_Times) {
        if (time > 0) time -= delta;
    }
}

void UpdateEffects(EffectStatus& status, EffectTimes& times, float delta) {
    // Times run down before the check, so a flag can drop in the same call that ends its time.
    times.UpdateTimes(delta);
    for (const EffectStatus::Flag flag : EffectStatus::VALUES) {
        if (flag == EffectStatus::Flag::None) continue;
        if (status.Has(flag) && times.IsEnd(flag)) {
            status.Unset(flag);
            // The countdown can overshoot, as 0.01 less 0.02 leaves -0.01; this puts it back to
            // exactly 0.
            times.SetTime(flag, 0);
        }
    }
}

Vec2 JumperMotion::Step(Vec2 current, float dt, const JumpHopperPlayerData::MovementSetting& setting,
                        bool horizontalResistance, float goalHeight, float minStageWidth) {
    m_Acc += Gravity * setting.m_DownSpeed;
    // Drag acts on the way up only, in proportion to speed, so it does not slow a fall.
    if (m_Vel.y > 0) m_Acc.y += -setting.m_UpResistance * m_Vel.y;
    if (m_Vel.x != 0 && horizontalResistance) m_Acc.x += -setting.m_HorizontalResistance * m_Vel.x;
    m_Vel += m_Acc * dt;
    // Impulses skip dt and change the speed at once. They join before the fall limit and the move,
    // so a jump shows in this very step.
    m_Vel += m_Impulse;
    m_Vel.y = std::max(m_Vel.y, LIMIT_DOWN_SPEED);
    Vec2 position = current + m_Vel * dt;
    // The clamps here move only the position; m_Vel keeps its value at an edge.
    position.y = std::clamp(position.y, 0.0f, std::max(0.0f, goalHeight));
    // A width of 10 allows x from -5 to 5, and a negative width pins x to 0.
    const float half = std::max(0.0f, minStageWidth) * 0.5f;
    position.x = std::clamp(position.x, -half, half);
    m_Position = position;
    // Forces last one step, so a lasting push has to be added again before each call.
    m_Acc = m_Impulse = Vec2{0, 0};
    return m_Position;
}

}  // namespace App::Sequence::QuestJumpHopper
