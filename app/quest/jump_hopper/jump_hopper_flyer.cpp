/*
 * Turns a touch into sideways steering and forces into a speed. SlideGesture2 projects the finger
 * onto the stage plane, SteerTowards turns the gap to that point's x into one step's displacement,
 * and FlyerVelocity integrates each slot separately before TotalVelocity sums them.
 */
#include "app/quest/jump_hopper/jump_hopper_flyer.h"

#include "framework/camera/main_camera.h"
#include "framework/camera/world_root.h"
#include "framework/input/input_organizer.h"

namespace App::Sequence::QuestJumpHopper {

REGISTER(VerticalScrollingPlayerData);

void VerticalScrollingPlayerData::Validate() {
    const auto floor = [](float& value) { value = std::max(0.0f, value); };
    floor(m_ViewSetting.m_TrailTime);
    floor(m_MovementSetting.m_HorizontalSpeed);
    floor(m_MovementSetting.m_HorizontalResistance);
    // Each bound is floored alone, so the minimum may still exceed the maximum; BaseSpeedLimitter
    // allows for that.
    floor(m_MovementSetting.m_BaseSpeedMax);
    floor(m_MovementSetting.m_BaseSpeedMin);
    floor(m_InputSetting.m_DeadZone);
    floor(m_InputSetting.m_BreakZone);
}

void FlyerVelocity::Add(const FlyerAcc& acc, float dt) {
    for (size_t slot = 0; slot < m_Velocities.size(); ++slot) {
        // With dt 0.02, a force of 5 adds 5 to an impulse slot but 0.1 to the other.
        m_Velocities[slot] += FlyerAcc::IS_IMPULSE.at(slot) ? acc.m_Forces[slot] : acc.m_Forces[slot] * dt;
        if (m_Limitters[slot]) m_Limitters[slot](m_Velocities[slot]);
    }
}

Vec2 FlyerVelocity::TotalVelocity() const {
    Vec2 total{0, 0};
    for (const Vec2& velocity : m_Velocities) total += velocity;
    return total;
}

FlyerVelocity::Limitter BaseSpeedLimitter(const VerticalScrollingPlayerData::MovementSetting& setting) {
    // The bounds are copied, so later tuning changes need a new limiter. Since std::clamp requires
    // ordered bounds, a minimum of 3 with a maximum of 2 holds y at 2.
    return [min = setting.m_BaseSpeedMin, max = setting.m_BaseSpeedMax](Vec2& velocity) {
        velocity.y = std::clamp(velocity.y, std::min(min, max), max);
    };
}

float SteerTowards(float fingerX, float characterX, float dt, const VerticalScrollingPlayerData& data) {
    const auto& input = data.inputSetting();
    float dx = fingerX - characterX;
    const float distance = std::abs(dx);
    if (dx == 0 || distance < input.m_DeadZone) return 0;
    const float most = data.movementSetting().m_HorizontalSpeed * dt;
    if (distance > most) dx = (dx > 0 ? 1.0f : -1.0f) * most;
    // Easing scales the already capped step. With the default tuning and dt 0.02, a finger 1.5
    // away is capped to 0.9, then halved to 0.45. A zero break zone never reaches the division.
    if (distance - input.m_DeadZone < input.m_BreakZone) dx *= (distance - input.m_DeadZone) / input.m_BreakZone;
    return dx;
}

Vec3 SlideGesture2::OnStagePlane(const Ray& ray) {
    const Vec3 forward{0, 0, 1};
    const float along = glm::dot(ray.direction, forward);
    if (std::abs(along) < 1e-6f) return ray.origin;
    return ray.origin + ray.direction * (-glm::dot(ray.origin, forward) / along);
}

void SlideGesture2::Update() {
    const Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    m_IsTouching = input.Is(Fwk::InputOrganizer::Type::Touch, 0);
    // On these early returns the last touch point is kept, so it is current only after a full
    // update.
    if (!m_IsTouching || !Fwk::WorldRoot::isExistInstance()) return;
    const Ref<Fwk::MainCamera> main = Fwk::WorldRoot::instance().mainCamera();
    if (!main || !main->camera()) return;
    m_TouchWorldPosition = OnStagePlane(main->camera()->ScreenPointToRay(input.GetTouchPosition(0)));
}

}  // namespace App::Sequence::QuestJumpHopper
