// The thrower's effects, the predicted line and the steering guide, the sight, and the HUD parts of an attempt.

#include "app/data/alias/se_alias.h"
#include "app/data/character_constants.h"
#include "app/sports/athjan/athjan_debug_menu.h"
#include "app/sports/athjan/athjan_math.h"
#include "app/sports/athjan/athjan_message.h"
#include "app/sports/athjan/athjan_player.h"
#include "app/sports/athjan/athjan_stage_object.h"
#include "app/sports/athjan/athjan_work.h"
#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/effect/effect_parameter.h"
#include "app/sports/common/sports_information.h"
#include "debug/kit/primitive_render_organizer.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/layer.h"
#include "framework/core/time_manager.h"
#include "framework/core/utilities.h"
#include "framework/effect/effect_component.h"
#include "framework/effect/trail.h"
#include "framework/ui_system/ui_organizer.h"

namespace App::Sports::Athjan {
namespace {

using ID = EffectTable::ID;
using Level = Fwk::GameObjectOrganizer::MANAGED_LEVEL;
using AthjanMath::ToMeter;
using InputBit = AthjanInputStatus::Bit;

constexpr const char* TRAIL_PATH = "Prefabs/Effects/Trails";
constexpr RecordTypeAlias::Id DISTANCE_FORMAT = RecordTypeAlias::Id::DistanceType_XX_XX_XXX;

}  // namespace

Task AthjanPlayer::EffectInitialize() {
    // The sweat is not parented to this node; UpdateEffectParameter copies its position while the
    // effect plays.
    m_SweatRoot = Fwk::TransformExtensions::FindRecursively(
        transform(), CharacterConstants::GetCharacterNodeName(CharacterConstants::NodeType::Spine));
    const Ref<GameObject> self = gameObject();
    const AthjanParameter::Effect& look = m_Parameter->effect;
    // Requests a looping effect and keeps its handle for the wait at the end. The component
    // reaches `target` when the creation callback runs, so until then the member is unset and
    // PlayEffect does nothing with it.
    const auto loop = [this](ID id, Ref<GameObject> parent, Ref<Fwk::EffectComponent>* target, float scale) {
        m_EffectHandles.push_back(AppEffectOrganizer::CreateEffectLoop(
            id, parent, Unowned([target, scale](Fwk::GameObjectHandlePtr handle) {
                *target = handle->gameObject()->GetComponent<Fwk::EffectComponent>();
                // A loop is created here long before it is wanted, so it is stopped at once and
                // waits for PlayEffect.
                if (*target) (*target)->StopImmediate();
                handle->gameObject()->transform()->SetLocalPosition(Vec3(0));
                handle->gameObject()->transform()->SetLocalScale(Vec3(scale));
            })));
    };
    loop(Effect::EffectParameter::GetAuraEffectId(characterId()), self, &m_EffectAura, look.AuraScaleBase);
    loop(ID::CHARGE_LOOP, self, &m_EffectCharge, look.ChargeScaleBase);
    loop(ID::ATHJAN_START_DASH, self, &m_EffectDash, look.StartDashScaleBase);
    loop(ID::SWEAT_LOOP, self, &m_EffectSweat, look.SweatScaleBase);
    loop(ID::FOCUSING_LINE, self, &m_EffectFocusingLine, look.FocusingLineScaleBase);

    // The guides and the trail hang from the javelin, and from the thrower when there is none.
    const Ref<GameObject> holder = m_Javelin ? m_Javelin->gameObject() : self;
    m_SimulationLineHandle = Fwk::GameObjectOrganizer::CreateGameObject(
        EffectTable::GetFilePath(ID::ATHJAN_ARROW_LANE), holder,
        Bind(this,
             [this](Fwk::GameObjectHandlePtr handle) {
                 // The search includes inactive children, as the line may sit on one that is
                 // switched off.
                 m_SimulationLine = handle->gameObject()->GetComponentInChildren<LineRenderer>(Inactive::Include);
                 if (m_SimulationLine) {
                     m_SimulationLine->SetPositionCount(SimulationFrameCount);
                     // Kept because UpdateSimulationTrail overwrites the gradient on a predicted
                     // hit and needs this one to change back.
                     m_SimulationDefaultGradient = m_SimulationLine->colorGradient();
                 }
                 // Hidden until PlaySimulationTrail. The active flag also tells
                 // UpdateSimulationTrail whether there is anything to work out.
                 handle->gameObject()->SetActive(false);
             }),
        Level::SEQUENCE);
    m_DirectionLineHandle = Fwk::GameObjectOrganizer::CreateGameObject(
        EffectTable::GetFilePath(ID::ATHJAN_DIRECTION), holder,
        Bind(this,
             [this](Fwk::GameObjectHandlePtr handle) {
                 m_DirectionLine = handle->gameObject()->GetComponentInChildren<LineRenderer>(Inactive::Include);
                 if (m_DirectionLine) m_DirectionLine->SetPositionCount(DirectionVertexCount);
                 handle->gameObject()->SetActive(false);
             }),
        Level::SEQUENCE);
    m_JavelinTrailHandle = Fwk::GameObjectOrganizer::CreateGameObject(
        TRAIL_PATH, holder,
        Bind(this,
             [this](Fwk::GameObjectHandlePtr handle) {
                 const Ref<Fwk::TrailComponent> trail = handle->gameObject()->GetComponent<Fwk::TrailComponent>();
                 handle->gameObject()->SetActive(false);
                 if (m_Javelin) m_Javelin->SetTrail(trail);
             }),
        Level::SEQUENCE);
    const Ref<GameObject> root = SportsInformation::sportsWorldRoot();
    // The explosion and the shines hang from the world root, not from the thrower, because they
    // play where an object was hit.
    m_EffectHandles.push_back(AppEffectOrganizer::CreateEffectOneShotFollow(
        ID::SHOTRN_CLAY_HIT_NG, root, false, Bind(this, [this, look](Fwk::GameObjectHandlePtr handle) {
            m_EffectExplosion = handle->gameObject()->GetComponent<Fwk::EffectComponent>();
            if (m_EffectExplosion) m_EffectExplosion->StopImmediate();
            handle->gameObject()->transform()->SetLocalScale(Vec3(look.ExplosionScaleBase));
        })));
    // Several copies of the shine, so that rings taken in quick succession can glow at the same
    // time. PlayShineEffect goes round them.
    for (int index = 0; index < ShineEffectMax; ++index) {
        m_EffectHandles.push_back(AppEffectOrganizer::CreateEffectOneShotFollow(
            ID::SHINE, root, false, Bind(this, [this, index](Fwk::GameObjectHandlePtr handle) {
                m_EffectShines.at(index) = handle->gameObject()->GetComponent<Fwk::EffectComponent>();
                if (m_EffectShines.at(index)) m_EffectShines.at(index)->StopImmediate();
            })));
    }
    // The waits start after all the creations have been requested, so that these can overlap
    // instead of queueing one behind the other.
    for (const Fwk::GameObjectHandlePtr& handle : m_EffectHandles) co_await handle->CreateWait();
    for (const Fwk::GameObjectHandlePtr* handle :
         {&m_SimulationLineHandle, &m_DirectionLineHandle, &m_JavelinTrailHandle})
        co_await (*handle)->CreateWait();
}

// Effects -----------------------------------------------------------------------------------------------------------

void AthjanPlayer::PlayEffect(const Ref<Fwk::EffectComponent>& effect, float scale) {
    // An effect whose object carries no such component leaves an empty reference, and playing it
    // is simply skipped.
    if (!effect) return;
    effect->gameObject()->SetActive(true);
    effect->SetScale(Vec3(scale));
    effect->Play();
}

void AthjanPlayer::StopEffect(const Ref<Fwk::EffectComponent>& effect, bool immediate) {
    if (!effect) return;
    if (immediate) {
        effect->StopImmediate();
    } else {
        effect->Stop();
    }
}

void AthjanPlayer::PlaySweatEffect() {
    PlayEffect(m_EffectSweat, m_Parameter->effect.SweatScaleBase);
    // UpdateEffectParameter stops the sweat when this time is up. Playing it again while it runs
    // starts the time afresh.
    m_SweatTimer.SetStartTime(m_Parameter->effect.SweatTime);
}

void AthjanPlayer::StopSweatEffect() {
    StopEffect(m_EffectSweat);
    m_SweatTimer.Reset();
}

void AthjanPlayer::PlayShineEffect(Vec3 position, float scale) {
    const Ref<Fwk::EffectComponent>& shine = m_EffectShines.at(m_EffectShineNextIndex);
    // The index moves on before the null check, so an empty slot costs one shine and does not
    // block the next. With four slots it runs 0, 1, 2, 3, 0, and a fifth shine takes over the
    // oldest.
    m_EffectShineNextIndex = (m_EffectShineNextIndex + 1) % ShineEffectMax;
    if (!shine) return;
    shine->transform()->SetPosition(position);
    PlayEffect(shine, scale);
}

void AthjanPlayer::PlayExplosionEffect(Vec3 position, float scale) {
    if (!m_EffectExplosion) return;
    m_EffectExplosion->transform()->SetPosition(position);
    PlayEffect(m_EffectExplosion, scale);
}

void AthjanPlayer::StopAllEffects() {
    for (const Ref<Fwk::EffectComponent>& effect :
         {m_EffectExplosion, m_EffectAura, m_EffectCharge, m_EffectFocusingLine, m_EffectDash, m_EffectSweat})
        StopEffect(effect, true);
    // The sweat has been stopped above, so its timer must not run out later and stop a new one
    // early.
    m_SweatTimer.Reset();
}

void AthjanPlayer::UpdateEffectParameter() {
    if (m_EffectSweat && m_SweatRoot && m_EffectSweat->isPlaying())
        m_EffectSweat->transform()->SetPosition(m_SweatRoot->position());
    if (m_SweatTimer.IsTimeOutMoment()) StopSweatEffect();
    m_SweatTimer.Update();
}

// Hits and counters -------------------------------------------------------------------------------------------------

void AthjanPlayer::AddCount(ObjectType type) {
    switch (type) {
        case ObjectType::Ring: ++m_GotRingCount; break;
        case ObjectType::MiniAirDashRing: ++m_GotMiniAirDashRingCount; break;
        case ObjectType::AirDashRing: ++m_GotAirDashRingCount; break;
        case ObjectType::RedRing: ++m_GotRedRingCount; break;
        case ObjectType::Enemy: break;
    }
}

void AthjanPlayer::OnHitObject(const AthjanHit& hit) {
    if (!hit.who) return;
    const ObjectType type = hit.who->objectType();
    // Counted before the broadcasts below, so that the figures sent already include this hit.
    AddCount(type);
    const AthjanParameter::Effect& look = m_Parameter->effect;
    const Vec3 at = hit.who->transform()->position();
    // The x scale stands for the whole size, which supposes objects scaled evenly. An object of
    // scale 2 with a base of 0.5 gives an effect of scale 1.
    const float size = hit.who->transform()->localScale().x;
    // The HUD shows plain and red rings as one figure: 3 plain and 2 red are sent as 5.
    const auto rings = [this] {
        MessageSender::Broadcast(AthjanCount(AthjanMessageId::UpdateRingCountUI, m_GotRingCount + m_GotRedRingCount));
    };
    const auto dashes = [this] {
        MessageSender::Broadcast(
            AthjanCount(AthjanMessageId::UpdateAirDashCountUI, m_GotMiniAirDashRingCount + m_GotAirDashRingCount));
    };
    // There is no default case, so a new object type needs its own case both here and in AddCount,
    // or hitting it has no effect in either.
    switch (type) {
        case ObjectType::Ring:
            rings();
            PlayShineEffect(at, size * look.ShineScaleBase);
            PlaySE(SeAlias::Id::SE_ATHJAN_RING);
            return;
        case ObjectType::MiniAirDashRing:
            dashes();
            PlayShineEffect(at, size * look.MiniAirDashShineScaleBase);
            PlaySE(SeAlias::Id::SE_ATHJAN_AIR_DASH_RING_S);
            return;
        case ObjectType::AirDashRing:
            dashes();
            PlayShineEffect(at, size * look.AirDashShineScaleBase);
            PlaySE(SeAlias::Id::SE_ATHJAN_AIR_DASH_RING_M);
            return;
        case ObjectType::Enemy:
            PlayExplosionEffect(at, size * look.ExplosionScaleBase);
            PlaySE(SeAlias::Id::SE_ATHJAN_ENEMY);
            return;
        case ObjectType::RedRing:
            rings();
            PlayShineEffect(at, size * look.RedShineScaleBase);
            PlaySE(SeAlias::Id::SE_ATHJAN_RING);
            return;
    }
}

// The guides --------------------------------------------------------------------------------------------------------

void AthjanPlayer::PlaySimulationTrail() {
    // The handle alone is not enough: its object may not be there yet while the creation is still
    // going on.
    if (m_SimulationLineHandle && m_SimulationLineHandle->gameObject())
        m_SimulationLineHandle->gameObject()->SetActive(true);
}

void AthjanPlayer::StopSimulationTrail() {
    if (m_SimulationLineHandle && m_SimulationLineHandle->gameObject())
        m_SimulationLineHandle->gameObject()->SetActive(false);
}

void AthjanPlayer::PlayDirectionTrail() {
    if (m_DirectionLineHandle && m_DirectionLineHandle->gameObject())
        m_DirectionLineHandle->gameObject()->SetActive(true);
}

void AthjanPlayer::StopDirectionTrail() {
    if (m_DirectionLineHandle && m_DirectionLineHandle->gameObject())
        m_DirectionLineHandle->gameObject()->SetActive(false);
}

// Draws the flight that a throw at this moment would give, and changes the line's colour when a
// course object stands in the way. It builds on the same settings as ReleaseJavelin, so a change
// to GetDefaultThrowSettings shows in both.
void AthjanPlayer::UpdateSimulationTrail() {
    if (!m_Javelin || !m_SimulationLine || !m_SimulationLineHandle->gameObject() ||
        !m_SimulationLineHandle->gameObject()->activeSelf())
        return;
    SimulateParameter record = GetDefaultThrowSettings(runUpEvaluation);
    const ThrowStrokeSpec spec = GetThrowStrokeSpec(m_BaseDashSpeed);
    float scale = 1;
    // The result is ignored here; the call is made for `scale`, which shortens the stroke when the
    // line is near.
    CheckThrowStrokeResult(spec.strokeDistance, spec.endStrokeDistance, scale);
    // The javelin leaves the hand after the stroke has carried the thrower forward, so the
    // predicted start is moved ahead by that much. A stroke of 3 with 1.5 of room gets a scale of
    // 0.5 and moves the start by 1.5.
    record.firstPoint += transform()->forward() * spec.strokeDistance * scale;
    const float landing = AthjanJavelin::SimulateLandingTime(record);
    bool hit = false;
    // Only the course's objects colour the line: the ground and the stadium never do.
    const Physics::Filter filter(LayerMask::Of({"Object"}));
    for (int r = 0; r < SimulationFrameCount; ++r) {
        // Dividing by the count and not by the count less one leaves the last point just short of
        // the landing. With 50 points it lies at 49/50 of the flight time.
        record.time = landing * float(r) / float(SimulationFrameCount);
        m_SimulationPoints.at(r) = m_Javelin->Simulate(record, false);
        // The first point has no segment behind it. After a hit the rays stop, but the loop goes
        // on because the remaining points of the line still have to be filled.
        if (r == 0 || hit) continue;
        const Vec3 from = m_SimulationPoints.at(r - 1), way = m_SimulationPoints.at(r) - from;
        // The ray covers the whole segment from the previous point, so that an object lying
        // between two points is found too.
        if (Physics::Raycast({from, way}, Length(way), filter)) hit = true;
    }
    m_SimulationLine->SetPositions(m_SimulationPoints);
    m_SimulationLine->SetColorGradient(hit ? m_Parameter->effect.SimulationLineColorOnHit
                                           : m_SimulationDefaultGradient);
}

// Bends the guide at the javelin's head towards the steering. The bend grows with the square of
// the way along it, so the guide leaves the head straight and curves more towards its tip.
void AthjanPlayer::ApplyDirectionTrail(float x, float y) {
    if (!m_Javelin || !m_DirectionLine || !m_DirectionLineHandle->gameObject() ||
        !m_DirectionLineHandle->gameObject()->activeSelf())
        return;
    const AthjanParameter::Effect& look = m_Parameter->effect;
    const float k = look.DirectionGuideDirectionScale, c = look.DirectionGuideCurveVariable;
    const float length = ToMeter(look.DirectionGuideLength);
    const Vec3 forward = m_Javelin->HeadForward();
    // Built from the heading and the world's up, so a javelin spinning about its own axis does not
    // turn the guide with it.
    const Quat facing = LookRotation(forward, VEC3_UP);
    const Vec3 origin = m_Javelin->HeadPoint() + forward * ToMeter(look.DirectionGuideForwardOffset);
    for (int i = 0; i < DirectionVertexCount; ++i) {
        // Divided by the count less one, so that the last vertex lies exactly at the full length.
        // Five vertices give 0, 0.25, 0.5, 0.75 and 1.
        const float f = float(i) / float(DirectionVertexCount - 1);
        // When x * k * c is 2, the vertex at f = 0.5 is 0.5 to the side and the one at f = 1 is 2
        // to the side.
        const Vec3 local(x * k * f * f * c, y * k * f * f * c, f * length);
        m_DirectionPoints.at(i) = facing * local + origin;
    }
    m_DirectionLine->SetPositions(m_DirectionPoints);
}

// The HUD -----------------------------------------------------------------------------------------------------------

void AthjanPlayer::UpdateUI() {
    // The HUD belongs to the user; a computer's thrower would otherwise write over the same parts.
    if (!IsUser()) return;
    ApplyAimSwitch();
    ApplySight();
    ApplyRecord();
    ApplyEndLineDistance();
}

void AthjanPlayer::ApplyAimSwitch() {
    const auto& button = m_Work->uiOrganizer.longTouchInput;
    if (!button) return;
    const bool show = m_StatusBit.Test(Status::ShowAimSwitch);
    // The wanted state is compared with the button's own, so opening and stopping happen once per
    // change and not on each update.
    if (!show && button->isActive()) {
        button->Stop();
        button->SetActive(false);
        button->ResetFlag();
    } else if (show && !button->isActive()) {
        button->SetActive(true);
        button->Open();
    }
}

// Puts the sight on the screen at the highest point of the predicted flight, and sizes it by how
// far that point is from the camera.
void AthjanPlayer::ApplySight() {
    const auto& aim = m_Work->uiOrganizer.aim;
    if (!aim) return;
    if (!m_Javelin || !m_StatusBit.Test(Status::ShowOrbit)) {
        if (aim->isActive()) aim->SetActive(false);
        return;
    }
    // The sway pauses in the tick in which the throw is given, so the sight does not drift on from
    // where the user let go. The same offset goes into the throw's settings.
    if (!m_Control->inputStatusBit().Test(InputBit::Throw)) m_Sway.UpdateBlur(Fwk::TimeManager::delta());
    const SimulateParameter record = GetDefaultThrowSettings(runUpEvaluation);
    // Simulate gives the position at the record's own time, so a copy is set to the moment of the
    // highest point and `record` stays as it was.
    const Vec3 top = m_Javelin->Simulate(
        [&] {
            SimulateParameter at = record;
            at.time = AthjanJavelin::SimulateHighestArriveTime(record);
            return at;
        }(),
        false);
    const AthjanParameter::UI& ui = m_Parameter->ui;
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    // Without a camera the distance counts as 0, which gives the near scale.
    const float d2 = camera ? LengthSquared(camera->transform()->position() - top) : 0.0f;
    const float n = ToMeter(ui.SightNearDistance), f = ToMeter(ui.SightFarDistance);
    // Squared distances are compared, so the scale does not change evenly with distance. With near
    // 10 and far 50, a point 30 away gives (900 - 100) / (2500 - 100), about 0.33 and not 0.5. The
    // two limits have to differ, as their squares' difference is the divisor.
    const float rate = std::clamp((d2 - n * n) / (f * f - n * n), 0.0f, 1.0f);
    const float scale = glm::mix(ui.SightNearScale, ui.SightFarScale, rate);
    if (!aim->isActive()) aim->SetActive(true);
    const Vec2 at = Fwk::UIOrganizer::instance().GetWorldToScreenSpaceCameraPos(0, top);
    aim->transform()->SetLocalPosition({at, 0});
    aim->transform()->SetLocalScale({scale, scale, 0});
    if (AthjanDebugMenu::switches().debugDraw && Fwk::PrimitiveRenderOrganizer::isExistInstance())
        Fwk::PrimitiveRenderOrganizer::instance().Box(top, Vec3(0.1f));
}

void AthjanPlayer::EndLineDistanceStart() {
    if (const auto& layout = m_Work->uiOrganizer.layout) layout->endLineDistance()->Open();
    // The bit is set even without a layout, since EndLineDistanceEnd and ApplyEndLineDistance go
    // by the bit and check the layout for themselves.
    m_StatusBit.Set(Status::ShowEndLineDistance);
}

/// Closes the room to the line once; closing it again would play its fade from full and flash the last figure.
void AthjanPlayer::EndLineDistanceEnd() {
    if (!m_StatusBit.Test(Status::ShowEndLineDistance)) return;
    m_StatusBit.Reset(Status::ShowEndLineDistance);
    if (const auto& layout = m_Work->uiOrganizer.layout) layout->endLineDistance()->Close();
}

void AthjanPlayer::ApplyEndLineDistance() {
    // StateFunbariEnter starts this timer. The close is tested before the figure is written, so
    // nothing more is written to a display that has just been closed.
    if (m_StatusBit.Test(Status::ShowEndLineDistance) && m_LineEndCloseTimer.IsTimeOutMoment()) EndLineDistanceEnd();
    if (!m_StatusBit.Test(Status::ShowEndLineDistance)) return;
    const auto& layout = m_Work->uiOrganizer.layout;
    if (!layout) return;
    const float room = IsOverRun() ? 0.0f : DistanceToLine();
    const AthjanParameter::UI& ui = m_Parameter->ui;
    const auto counter = layout->endLineDistance();
    // The display takes a whole number, and the cast cuts off the rest without rounding: with a
    // factor of 1000, 12.3456 becomes 12345.
    counter->SetRecord(DISTANCE_FORMAT, int(room * float(RecordEncodeValue)));
    // The nearest level is tested first, so the Lv3 distance has to be the smaller one, or Lv2
    // would not show. With limits of 5 and 15, a room of 4 gets Lv3, 12 gets Lv2 and 20 gets Lv1.
    counter->SetTextColor(room <= ToMeter(ui.LineEndDistanceLv3)   ? ui.LineEndColorLv3
                          : room <= ToMeter(ui.LineEndDistanceLv2) ? ui.LineEndColorLv2
                                                                   : ui.LineEndColorLv1);
}

void AthjanPlayer::RecordCountStart() {
    // This just arms the counter; ApplyRecord opens it when the javelin has come far enough.
    m_StatusBit.Set(Status::CheckRecord);
}

void AthjanPlayer::RecordCountEnd() {
    // Both bits go, because a javelin that lands early may still have CheckRecord set, and the
    // counter would then open after the end.
    m_StatusBit.Reset(Status::CheckRecord);
    m_StatusBit.Reset(Status::ShowRecord);
    if (const auto& layout = m_Work->uiOrganizer.layout) layout->recordCount()->Close();
}

void AthjanPlayer::ApplyRecord() {
    const auto& layout = m_Work->uiOrganizer.layout;
    if (!layout || !m_Javelin) return;
    // The throw runs towards smaller x, so the counter opens once the measuring point is level
    // with the measure root or beyond it. Swapping the two bits makes this happen once per throw.
    if (m_StatusBit.Test(Status::CheckRecord) && m_Javelin->CalculateMeasurePoint().x <= m_MeasureRoot->position().x) {
        m_StatusBit.Set(Status::ShowRecord);
        m_StatusBit.Reset(Status::CheckRecord);
        layout->recordCount()->Open();
    }
    // Not an else branch: the tick that opens the counter also writes its first figure, so it does
    // not show an old one.
    if (m_StatusBit.Test(Status::ShowRecord))
        layout->recordCount()->SetRecord(DISTANCE_FORMAT, int(CalculateDistance() * float(RecordEncodeValue)));
}

void AthjanPlayer::DecideRecordStart() {
    const auto& layout = m_Work->uiOrganizer.layout;
    if (!layout) return;
    // Written before the display opens, so that the last attempt's record is not seen. It is cut
    // to a whole number as in EncodeDistance, so both give the same figure.
    layout->recordDecided()->SetRecord(DISTANCE_FORMAT, int(CalculateDistance() * float(RecordEncodeValue)));
    layout->recordDecided()->Open();
}

void AthjanPlayer::DecideRecordEnd() {
    if (const auto& layout = m_Work->uiOrganizer.layout) layout->recordDecided()->Close();
}

void AthjanPlayer::SetRingCount(int count) {
    const auto& layout = m_Work->uiOrganizer.layout;
    if (!layout) return;
    // A count of 0 hides the counter without playing anything, which serves to clear it.
    if (count < 1) return layout->ringCount()->SetActive(false);
    layout->ringCount()->Play(count);
}

void AthjanPlayer::SetAirDashCount(int count) {
    const auto& layout = m_Work->uiOrganizer.layout;
    if (!layout) return;
    if (count < 1) return layout->airDashCount()->SetActive(false);
    layout->airDashCount()->Play(count);
}

}  // namespace App::Sports::Athjan
