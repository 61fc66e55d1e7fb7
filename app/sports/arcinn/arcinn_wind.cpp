/*
 * Draws the wind of an end and passes it on to the trees and windsocks, and keeps the push for
 * others to read. `Initialize` must come before `CreateWindSetting`, which reads the parameter,
 * and `CreateWindsock` too if the socks are to show that wind.
 */
#include "app/sports/arcinn/arcinn_wind.h"

#include "app/sports/arcinn/arcinn_target.h"
#include "app/sports/arcinn/arcinn_work.h"
#include "engine/render/mesh_renderer.h"

namespace App::Sports::Arcinn {

namespace {

// One ninth, so that the top speed of 9 gives the trees a power of 1.
constexpr float WOOD_PER_SPEED = 0.11111111f;

}  // namespace

// Angles turn from +z towards +x: index 0 is 180 degrees and gives (0, 0, -1), index 6 is 90
// degrees and gives (1, 0, 0).
Vec3 ArcinnWind::DirectionOf(int index) {
    const float angle = glm::radians(DIRECTION_ANGLES.at(static_cast<size_t>(std::clamp(index, 0, 7))));
    return Normalized(Vec3(std::sin(angle), 0, std::cos(angle)));
}

void ArcinnWind::Initialize() {
    ArcinnWork& work = ArcinnWork::instance();
    m_Parameter = work.parameter;
    if (const auto layout = work.uiOrganizer().layout; layout && layout->windInfo()) {
        layout->windInfo()->SetSpeed(0);
        layout->windInfo()->SetDirection(0);
    }
}

Task ArcinnWind::CreateWindsock() {
    const std::vector<Ref<GameObject>>& anchors = StadiumRootArcinn::instance().windsock();
    // With fewer anchors than socks, the remaining slots stay null and are skipped later.
    for (size_t index = 0; index < m_WindsockHandle.size() && index < anchors.size(); ++index) {
        m_WindsockHandle[index] = Fwk::GameObjectOrganizer::CreateGameObject(
            WindsockResourceAddress, anchors[index], Bind(this, [this, index](Fwk::GameObjectHandlePtr handle) {
                handle->gameObject()->SetName(fmt::format("Windsock{}", index));
                m_WindsockScript[index] = handle->gameObject()->GetComponent<ArcinnWindsock>();
            }));
        co_await m_WindsockHandle[index]->CreateWait();
    }
}

void ArcinnWind::CreateWindSetting(int min, int max, int direction) {
    // Wind outside 0 to 9 has no effect or sway to show; the stage's check keeps it in, and so does this.
    min = std::clamp(min, 0, ArcinnStageParameter::WIND_SPEED_MAX);
    // Held at `min` or more, so a reversed range such as 5 to 3 becomes 5 to 5.
    max = std::clamp(max, min, ArcinnStageParameter::WIND_SPEED_MAX);
    // Direction and speed are both drawn even when a fixed value replaces them, so a call takes
    // two draws whatever its arguments.
    const int drawn = Random::Range(0, 8);
    m_Direction = direction >= 0 ? std::min(direction, ArcinnStageParameter::WIND_DIRECTION_MAX) : drawn;
    const int speed = Random::Range(min, max + 1);
    m_Speed = min == max ? min : speed;
    ApplyWoodProperty(static_cast<float>(m_Speed) * WOOD_PER_SPEED);
    m_Angle = DIRECTION_ANGLES.at(static_cast<size_t>(m_Direction));
    const Vec3 unit = DirectionOf(m_Direction);
    float power = m_Parameter->commonSetting.WindSpeed * static_cast<float>(m_Speed);
    m_DirectionPowerDisableRate = unit * power;
    // Indices 0 and 4 blow along the z axis, as head or tail wind. The power without the rate is
    // stored just before, so the factor reaches the arrow's value alone.
    if (m_Direction == 0 || m_Direction == 4) power *= m_Parameter->commonSetting.WindSpeedRate;
    m_DirectionPower = unit * power;
    for (const Ref<ArcinnWindsock>& sock : m_WindsockScript) {
        if (sock) sock->SetParam(m_Angle, m_Speed);
    }
}

void ArcinnWind::ApplyWoodProperty(float windPower) {
    if (!StadiumRootArcinn::isExistInstance()) return;
    if (const Ref<MeshRenderer> trees = StadiumRootArcinn::instance().woodRenderer())
        trees->overrides().SetFloat("_WavePower", windPower);
}

void ArcinnWind::Release() {
    for (Fwk::GameObjectHandlePtr& handle : m_WindsockHandle) {
        // The handle is emptied as it is passed on, so a second `Release` finds nothing to remove.
        if (handle) Fwk::GameObjectOrganizer::RemoveGameObject(std::exchange(handle, nullptr));
    }
    m_WindsockScript = {};
}

}  // namespace App::Sports::Arcinn
