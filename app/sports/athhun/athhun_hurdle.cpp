/*
 * Runs one hurdle or spring through a race, from its placing to its reset at the finish. A touch
 * by the right runner plays the clip, turns the collider off and sends that runner a message. A
 * plain hurdle also starts a timer, and the update slides it along while the timer runs. The
 * Finish message brings back the collider, the drawing and the starting position.
 */
#include "app/sports/athhun/athhun_hurdle.h"

#include "app/sports/athhun/athhun_message.h"
#include "app/sports/common/track/track_lanes.h"
#include "app/sports/common/track/track_player.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "framework/core/time_manager.h"

namespace App::Sports::Athhun {
namespace {

constexpr float CRUSH_TARGET_DISTANCE = 0.1f;

}  // namespace

REGISTER(AthhunHurdle);

const char* AthhunHurdle::GetHurdleResource(HurdleType type) {
    switch (type) {
        case HurdleType::H050: return "Prefabs/Objects/o_athhun_hurdle050a";
        case HurdleType::H150: return "Prefabs/Objects/o_athhun_hurdle150a";
        case HurdleType::H180: return "Prefabs/Objects/o_athhun_hurdle180a";
        case HurdleType::H200: return "Prefabs/Objects/o_athhun_hurdle200a";
        case HurdleType::SPRING: return "Prefabs/Objects/o_athhun_spring";
        case HurdleType::SPRING2: return "Prefabs/Objects/o_athhun_spring2";
        // H100 has no case of its own and ends here, as would a value outside the enum.
        default: return "Prefabs/Objects/o_athhun_hurdle100a";
    }
}

void AthhunHurdle::OnCreate() {
    m_Animation = GetComponent<ClipPlayer>();
    m_Collider = GetComponent<Collider>();
    m_Renderers = GetComponentsInChildren<Renderer>();
    MessageSender::AddBroadCastList(gameObject());
}

void AthhunHurdle::SetIndex(int playerIndex, int orderIndex) {
    m_PlayerIndex = playerIndex;
    m_OrderIndex = orderIndex;
}

void AthhunHurdle::ReflectParameter(const AthhunHurdleParameter::HurdleObject& course, const TrackLanes& lanes) {
    const AthhunHurdleParameter::HurdleTransform& place = course.GetHurdleTransform(m_PlayerIndex, m_OrderIndex);
    m_HurdleInfo = course.Info.at(m_OrderIndex);
    gameObject()->SetName(fmt::format("Hurdle{}_{:02}", m_PlayerIndex, m_OrderIndex));
    transform()->SetEulerAngles({place.rx, place.ry, 0});
    // The angles are set before this because right() follows them, so the shift runs along the
    // turned hurdle's own side axis. An Adjust of 5 moves it 0.5 units. The result is kept as the
    // place to return to at the finish.
    m_DefaultPosition =
        Vec3(place.x, 0, place.z) + transform()->right() * course.GetAdjust(m_PlayerIndex, m_OrderIndex);
    transform()->SetPosition(m_DefaultPosition);
    m_CrushTargetPosition = lanes.GetPathDataParam(m_PlayerIndex, place.pathTime, CRUSH_TARGET_DISTANCE).Position;
}

void AthhunHurdle::OnTriggerEnter(Ref<Collider> other) {
    // The collider is turned off at the first accepted touch, so this test also drops repeated
    // contacts until the finish. A null tuning ends here too, before the code below reads it.
    if (!m_Parameter || !m_Collider->enabled() || !m_IsRender) return;
    // The runner is looked for on the direct parent of the touching collider only; a collider
    // attached at another depth is ignored.
    const Ref<Transform> owner = other->transform()->parent();
    const Ref<TrackPlayer> runner = owner ? owner->GetComponent<TrackPlayer>() : nullptr;
    if (!runner || runner->playerIndex() != m_PlayerIndex || runner->IsGhost()) return;

    m_Animation->Play();
    m_Collider->SetEnabled(false);
    if (m_HurdleInfo.Type == HurdleType::SPRING) {
        MessageSender::Send(runner->gameObject(), AthhunMessageId::SpringJump);
    } else if (m_HurdleInfo.Type == HurdleType::SPRING2) {
        MessageSender::Send(runner->gameObject(), AthhunMessageId::SpringJump2);
    } else {
        m_CrushTimer.SetStartTime(m_Parameter->hurdleObject.CrushTimer);
        m_CrushVelocity = GetCrushVelocity(runner->currentVelocity());
        MessageSender::Send(runner->gameObject(), HurdleHitData(m_OrderIndex));
    }
}

// Relates the runner's speed range to the slide's range. Equal slide limits switch the slide off,
// whatever value they share: the hurdle stays put while its timer runs.
float AthhunHurdle::GetCrushVelocity(float playerVelocity) const {
    const AthhunParameter::HurdleObject& crush = m_Parameter->hurdleObject;
    if (crush.Crush_VelocityMin == crush.Crush_VelocityMax) return 0;
    return BySpeed(playerVelocity, crush.Crush_PlayerVelocityMin, crush.Crush_PlayerVelocityMax,
                   crush.Crush_VelocityMin, crush.Crush_VelocityMax);
}

void AthhunHurdle::OnUpdate() {
    if (m_CrushTimer.IsTimeOut()) return;
    // The offset to the target is not normalized, so it sets both direction and scale. With a
    // target 0.1 units away, a velocity of 7 moves the hurdle 0.7 units a second, or about 0.35
    // during a timer of 0.5 seconds. The target is therefore no end point, and the slide can pass
    // it.
    const Vec3 slide = (m_CrushTargetPosition - m_DefaultPosition) * m_CrushVelocity * Fwk::TimeManager::delta();
    transform()->SetPosition(transform()->position() + slide);
    m_CrushTimer.Update();
}

// Undoes both a touch and Hide. Sample comes after Stop so that the pose it takes is that of the
// stopped clip.
void AthhunHurdle::RecieveMessage(MessageData& data) {
    if (data.id != MessageId::Finish) return;
    m_Animation->Stop();
    m_Animation->Sample();
    m_Collider->SetEnabled(true);
    SetRender(true);
    transform()->SetPosition(m_DefaultPosition);
}

void AthhunHurdle::SetRender(bool isRender) {
    // Stores the new state and compares the old one, so the renderers are visited only on a
    // change. The collider is left alone; OnTriggerEnter reads the flag instead.
    if (std::exchange(m_IsRender, isRender) == isRender) return;
    for (const Ref<Renderer>& renderer : m_Renderers) renderer->SetEnabled(isRender);
}

}  // namespace App::Sports::Athhun
