/*
 * Flies, steers and lands the javelin. Initialize builds an inactive handle object and the
 * effects; Throw hangs the javelin under the handle, and from then on the handle carries position
 * and heading. ManualUpdate moves it tick by tick along the difference of two points on the arc,
 * so steering, dashes and bounces shift the path without a jump, and calls Land once the tip is
 * underground. Hits arrive as messages and restart the arc through Reflect. Take puts the javelin
 * back in the hand for the next throw.
 */
#include "app/sports/athjan/athjan_javelin.h"

#include "app/data/alias/se_alias.h"
#include "app/sports/athjan/athjan_debug_menu.h"
#include "app/sports/athjan/athjan_math.h"
#include "app/sports/athjan/athjan_message.h"
#include "app/sports/athjan/athjan_player.h"
#include "app/sports/athjan/athjan_stage_object.h"
#include "app/sports/athjan/athjan_work.h"
#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_utility.h"
#include "debug/kit/primitive_render_organizer.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "framework/core/time_manager.h"
#include "framework/core/utilities.h"
#include "framework/effect/effect_component.h"
#include "framework/effect/trail.h"

namespace App::Sports::Athjan {
namespace {

using ID = EffectTable::ID;
using Bit = AthjanPlayerStatus::Bit;
using AthjanMath::ToMeter;

constexpr const char* TRAIL_ENTRY = "ITEMWHITE";
constexpr float TRAIL_WIDTH = 0.1f;

Vec3 Flat(Vec3 v) {
    return Normalized(Vec3(v.x, 0, v.z));
}

}  // namespace

REGISTER(AthjanJavelin);

// Finishes only when the effects and the handle object exist. Throw uses the handle unchecked, so
// it must not run before this has completed.
Task AthjanJavelin::Initialize() {
    m_Head = Fwk::TransformExtensions::FindRecursively(transform(), "head");
    m_Tail = Fwk::TransformExtensions::FindRecursively(transform(), "tail");
    m_Anime = GetComponentInChildren<ClipPlayer>(Inactive::Include);
    m_HandleHandle = Fwk::GameObjectOrganizer::CreateGameObject("", SportsInformation::sportsWorldRoot(),
                                                                Bind(this,
                                                                     [this](Fwk::GameObjectHandlePtr handle) {
                                                                         m_InternalHandle = handle->gameObject();
                                                                         m_InternalHandle->SetName("Javelin_Handle");
                                                                         m_InternalHandle->SetActive(false);
                                                                     }),
                                                                Fwk::GameObjectOrganizer::MANAGED_LEVEL::SEQUENCE);

    const AthjanParameter::Effect& look = AthjanWork::current()->parameter()->effect;
    const Ref<GameObject> head = m_Head ? m_Head->gameObject() : gameObject();
    const Ref<GameObject> tail = m_Tail ? m_Tail->gameObject() : gameObject();
    // One effect to make. The effect pointer names the member that the creation callback fills in,
    // so the javelin must still exist when the callback runs.
    struct Made {
        ID id;
        Ref<GameObject> parent;
        Ref<Fwk::EffectComponent>* effect;
        Vec3 euler;
        float scale;
    };
    const std::array made{
        Made{ID::ATHJAN_FLIGHT_RIGHT_L, tail, &m_EffectAppendTailHigh, {0, 90, 0}, look.JavelinTailHighScaleBase},
        Made{ID::ATHJAN_FLIGHT_RIGHT_M, tail, &m_EffectAppendTailMiddle, {0, 90, 0}, look.JavelinTailMiddleScaleBase},
        Made{ID::ATHJAN_FLIGHT_WIND_L, head, &m_EffectWindHigh, {0, -90, 0}, look.JavelinWindHighScaleBase},
        Made{ID::ATHJAN_FLIGHT_WIND_M, head, &m_EffectWindMiddle, {0, -90, 0}, look.JavelinWindMiddleScaleBase},
        Made{ID::ATHJAN_AIRDASHRING_GET, head, &m_EffectDash, {0, -90, 0}, look.JavelinDashScaleBase},
        Made{ID::ATHJAN_GRASS,
             SportsInformation::effectCacheRoot(),
             &m_EffectStick,
             {0, 0, 0},
             look.JavelinStickScaleBase},
    };
    for (const Made& entry : made) {
        // The grass effect hangs under the shared effect root, not on the javelin, since Land
        // leaves it at the point of impact. Its own rotation is kept.
        const bool keepRotation = entry.id == ID::ATHJAN_GRASS;
        m_EffectHandles.push_back(AppEffectOrganizer::CreateEffectLoop(
            entry.id, entry.parent, Unowned([entry, keepRotation](Fwk::GameObjectHandlePtr handle) {
                const Ref<GameObject> object = handle->gameObject();
                *entry.effect = object->GetComponent<Fwk::EffectComponent>();
                if (*entry.effect) (*entry.effect)->StopImmediate();
                object->transform()->SetLocalPosition(Vec3(0));
                if (!keepRotation) object->transform()->SetLocalEulerAngles(entry.euler);
                object->transform()->SetLocalScale(Vec3(entry.scale));
            })));
    }
    for (const Fwk::GameObjectHandlePtr& handle : m_EffectHandles) co_await handle->CreateWait();
    co_await Until([this] { return bool(m_InternalHandle); });
}

// The flight sound could otherwise outlast a javelin destroyed in the air.
void AthjanJavelin::OnDestroy() {
    PlayerBase::StopSE(m_FlySeHandle);
}

// A null trail is allowed: PlayTrail then starts neither the streak nor the tail and wind effects.
void AthjanJavelin::SetTrail(Ref<Fwk::TrailComponent> trail) {
    m_Trail = std::move(trail);
    if (!m_Trail) return;
    const Ref<Transform> parent = m_Tail ? m_Tail : transform();
    m_Trail->transform()->SetParent(parent, Keep::LocalPose);
    m_Trail->transform()->SetLocalPosition(Vec3(0));
    m_Trail->transform()->SetLocalRotation(QUAT_IDENTITY);
}

void AthjanJavelin::Take(Ref<Transform> hand) {
    PlayerBase::StopSE(m_FlySeHandle);
    m_FlySeHandle.reset();
    StopTrail();
    StopEffect(m_EffectDash, true);
    StopEffect(m_EffectStick, true);
    IsThrow = IsLanded = false;
    // Comes before the handle is switched off: since Throw the javelin is the handle's child and
    // would go inactive with it.
    if (hand) transform()->SetParent(hand, Keep::LocalPose);
    transform()->SetLocalPosition(Vec3(0));
    transform()->SetLocalRotation(QUAT_IDENTITY);
    if (m_InternalHandle) m_InternalHandle->SetActive(false);
    if (m_Anime) {
        m_Anime->SetTime(0);
        m_Anime->Sample();
        m_Anime->Stop();
    }
}

// Starts the flight from a release record. The record's sway goes into Angle and m_XZForward here,
// and Blur is then zeroed, so MoveUpdate does not count it twice: an angle of 35 with a blur.x of
// 2 flies at 37.
void AthjanJavelin::Throw(Ref<AthjanPlayer> owner, const SimulateParameter& record) {
    m_Owner = std::move(owner);
    m_InputVelocity = Vec2(0);
    m_LastGravityForce = Vec3(0);
    ElapsedTime = 0;
    Speed = record.speed;
    AddSpeed = SubSpeed = AddGravity = 0;
    Angle = record.angle + record.blur.x;
    FirstPoint = record.firstPoint;
    Blur = Vec3(0);
    IsThrow = true;
    RingCount = 0;
    m_InternalHandle->SetActive(true);
    transform()->SetParent(m_InternalHandle->transform(), Keep::WorldPose);
    m_InternalHandle->transform()->SetPosition(FirstPoint);
    m_XZForward = AngleAxis(record.blur.y, VEC3_UP) * Flat(record.forward);
    // A positive pitch tips the nose down, hence -Angle. A heading along -x gives atan2(-1, 0), a
    // yaw of -90 degrees, the same as the course's 270.
    m_InternalHandle->transform()->SetRotation(Euler(-Angle, std::atan2(m_XZForward.x, m_XZForward.z) * 57.29578f, 0));
    transform()->SetLocalPosition(Vec3(0));
    // The shaft lies along the model's x axis; this turn lays it along the handle's forward.
    transform()->SetLocalEulerAngles({0, -90, 0});
    if (!m_FlySeHandle && m_Owner) m_FlySeHandle = m_Owner->PlaySE(SeAlias::Id::SE_ATHJAN_FLY);
    PlayTrail(Speed);
}

// Moves first and advances the clock afterwards. In the first tick ElapsedTime is 0 and nothing
// moves; the second covers the arc from 0 to the first tick's time. Reflect relies on this:
// setting ElapsedTime to 0 skips one move, after which m_LastElapsedTime is 0 again.
void AthjanJavelin::ManualUpdate(AthjanPlayerControl& control) {
    if (!IsThrow || IsLanded || !m_Owner) return;
    const float dt = Fwk::TimeManager::delta();
    if (ElapsedTime > 0) MoveUpdate(control, dt);
    const Transform& handle = *m_InternalHandle->transform();
    // Landing is judged at a point CaveInLength behind the head, so a javelin coming straight down
    // sinks that far before it counts as landed.
    const Vec3 tip = HeadPoint() - handle.forward() * ToMeter(m_Owner->tuning().player.CaveInLength);
    if (tip.y < 0) Land();
    if (IsLanded) return;
    m_LastElapsedTime = ElapsedTime;
    ElapsedTime += dt;
    auto& status = m_Owner->playerStatusBit();
    const AthjanParameter::Player& player = m_Owner->tuning().player;
    // Once the throw passes the trigger distance the bit stays set, and gravity grows with each
    // tick's time: an added rate of 2 gives 1 more after half a second.
    if (!status.Test(Bit::AddGravity) && m_Owner->CalculateDistance() > ToMeter(player.AddGravityTriggerDistance))
        status.Set(Bit::AddGravity);
    if (status.Test(Bit::AddGravity)) AddGravity += dt * ToMeter(player.AddGravity);
    if (m_TailEffectTimer.IsTimeOutMoment()) {
        StopEffect(m_EffectAppendTailHigh, false);
        StopEffect(m_EffectAppendTailMiddle, false);
        m_TailEffectTimer.Reset();
    }
    m_TailEffectTimer.Update();
}

// With levels on, the level comes from the length of the whole swipe, so a strong sideways swipe
// also raises the step of a slight vertical one.
float AthjanJavelin::SwipeInput(float input) const {
    const AthjanParameter::Player& player = m_Owner->tuning().player;
    if (!player.EnableSwipeLevel) return input;
    return AthjanFlight::GetSwipeScale(input, Length(m_InputVelocity), player);
}

void AthjanJavelin::MoveUpdate(AthjanPlayerControl& control, float seconds) {
    const AthjanParameter::Player& player = m_Owner->tuning().player;
    m_InputVelocity = control.javelinVelocity() * m_Owner->unique().JavelinControlForceScale;
    SimulateParameter arc;
    arc.gravity = player.Gravity + AddGravity;
    arc.speed = std::max(ToMeter(player.MinJavelinSpeed), Speed + AddSpeed - SubSpeed);
    arc.angle = Angle;
    arc.forward = {0, 0, 1};
    arc.blur = Blur;
    arc.time = ElapsedTime;
    const Vec3 now = CalculateVelocity(arc);
    // Both ends use this tick's speed and gravity; a change of either since the last tick
    // therefore bends the path but cannot make it jump.
    arc.time = m_LastElapsedTime;
    const Vec3 d = now - CalculateVelocity(arc);

    const float increase = player.VerticalForce * seconds * SwipeInput(m_InputVelocity.y);
    m_LastGravityForce.y = AthjanFlight::AccumulateVertical(m_LastGravityForce.y, increase, seconds, player);
    const float rise = AthjanFlight::TiltedRise(d, m_LastGravityForce.y);
    const float yaw = player.HorizontalForce * seconds * SwipeInput(m_InputVelocity.x);
    Transform& handle = *m_InternalHandle->transform();
    const Vec3 heading = AngleAxis(yaw, VEC3_UP) * Flat(handle.forward());
    Vec3 step = heading * d.z;
    step.y = rise;
    // After a bounce the javelin may point back along the course, and the limit would turn it
    // round again.
    if (!m_Owner->playerStatusBit().Test(Bit::DisableAngleLimit)) {
        step = AthjanFlight::ClampYaw(step, player.JavelinHolizontalAngleLimit);
        if (AthjanDebugMenu::switches().debugDraw && Fwk::PrimitiveRenderOrganizer::isExistInstance()) {
            for (const float limit : {-player.JavelinHolizontalAngleLimit, player.JavelinHolizontalAngleLimit})
                Fwk::PrimitiveRenderOrganizer::instance().Line(
                    handle.position(), handle.position() + AngleAxis(270 + limit, VEC3_UP) * VEC3_FORWARD * ToMeter(1));
        }
    }
    // A tick in which no time passed has no way to look along: the javelin keeps its pose.
    if (Length(step) > AthjanMath::Epsilon * AthjanMath::Epsilon) handle.SetRotation(LookRotation(step, VEC3_UP));
    // Wind comes after the rotation is set, so it carries the javelin along without turning its
    // nose.
    step += AthjanWork::current()->GetWindVelocity() * seconds;
    handle.SetPosition(handle.position() + step);
    const Vec2 steer = control.javelinVelocity();
    m_Owner->ApplyDirectionTrail(steer.x, -steer.y);
}

void AthjanJavelin::Land() {
    Transform& handle = *m_InternalHandle->transform();
    const float cave = ToMeter(m_Owner->tuning().player.CaveInLength);
    const Vec3 head = HeadPoint();
    const Vec3 tail = m_Tail ? m_Tail->position() : handle.position();
    const Vec3 tip = head - handle.forward() * cave;
    const Vec3 shaft = head - tail;
    // Where the shaft crosses height 0. With the tail at 2 and the head at -1, the fraction is 2 /
    // 3 and 2 - 3 * 2 / 3 = 0. A level shaft has no such crossing, so the point at height 0 under
    // or over the tip serves.
    const Vec3 ground =
        std::abs(shaft.y) > AthjanMath::Epsilon ? tail + shaft * (tail.y / std::abs(shaft.y)) : Vec3(tip.x, 0, tip.z);
    // Draws the javelin back along its heading by what it overshot in this tick, leaving
    // CaveInLength of it buried.
    handle.SetPosition(handle.position() - handle.forward() * Length(tip - ground));
    if (m_EffectStick) {
        m_EffectStick->transform()->SetPosition(ground);
        m_EffectStick->Play();
    }
    if (m_Anime) m_Anime->Play();
    IsLanded = true;
    m_Owner->PlaySE(SeAlias::Id::SE_ATHJAN_DROPDOWN_OK);
    PlayerBase::StopSE(m_FlySeHandle);
    m_FlySeHandle.reset();
    StopTrail();
    StopEffect(m_EffectDash, false);
    SportsUtility::SendTutorialEvent(AthjanConstants::TutorialLanded);
}

void AthjanJavelin::OnReceiveMessage(MessageData& message) {
    if (message.id != AthjanMessageId::HitObject) return;
    OnHitObject(static_cast<const AthjanHit&>(message));
}

void AthjanJavelin::OnHitObject(const AthjanHit& hit) {
    if (!IsThrow || IsLanded || !hit.who || !m_Owner) return;
    const AthjanParameter::Player& player = m_Owner->tuning().player;
    const Ref<Transform> ring = hit.who->transform();
    switch (hit.who->objectType()) {
        // Without a ring transform OnDash keeps the present heading; the two air dash rings pass
        // theirs and turn the javelin their way.
        case ObjectType::Ring: return OnDash(ToMeter(player.RingDashVelocity), nullptr);
        case ObjectType::MiniAirDashRing: return OnDash(ToMeter(player.MiniAirDashVelocity), ring);
        case ObjectType::AirDashRing: return OnDash(ToMeter(player.AirDashVelocity), ring);
        case ObjectType::Enemy: return Bounce(hit);
        case ObjectType::RedRing: return OnDash(ToMeter(player.RedRingDashVelocity), nullptr);
    }
}

// The gain adds up over a throw: two gains of 5 on a release speed of 20 make 30. Even with the
// heading kept, Reflect restarts the arc, so the time gravity has worked begins again from 0.
void AthjanJavelin::OnDash(float addSpeed, Ref<Transform> ring) {
    AddSpeed += addSpeed;
    Reflect(ring ? ring->rotation() : m_InternalHandle->transform()->rotation());
    PlayEffect(m_EffectDash, m_Owner->tuning().effect.JavelinDashScaleBase);
}

// Mirrors the flight off an enemy; with DisableReflect set, later hits change nothing.
void AthjanJavelin::Bounce(const AthjanHit& hit) {
    auto& status = m_Owner->playerStatusBit();
    if (status.Test(Bit::DisableReflect) || !hit.hit) return;
    const Transform& handle = *m_InternalHandle->transform();
    const Vec3 centre = hit.hit->bounds().center;
    const Vec3 closest = hit.hit->ClosestPoint(handle.position());
    const Vec3 way = centre - closest;
    // The ray starts 1000 units from the centre and runs through the closest point towards it, so
    // it meets the surface from outside and yields its normal.
    const Ray ray{centre - Normalized(way) * 1000.0f, way};
    const auto found = hit.hit->Raycast(ray, 1000);
    // Leaves before any state changes, so a miss keeps speed, heading and bits as they were.
    if (!found) return;
    SubSpeed += m_Owner->tuning().player.FlitvaneSubVelocity * 0.1f;
    status.Set(Bit::DisableAngleLimit);
    const Vec3 forward = handle.forward();
    // Turns round the part along the normal: (0.6, -0.8, 0) against (0, 1, 0) has a dot product of
    // -0.8 and becomes (0.6, 0.8, 0).
    const Vec3 reflected = forward - 2 * glm::dot(forward, found->normal) * found->normal;
    Reflect(LookRotation(reflected, VEC3_UP));
    StopEffect(m_EffectWindHigh, false);
    StopEffect(m_EffectWindMiddle, false);
    StopEffect(m_EffectDash, false);
    status.Set(Bit::DisableReflect);
    if (AthjanDebugMenu::switches().debugDraw && Fwk::PrimitiveRenderOrganizer::isExistInstance()) {
        const float time = AthjanDebugMenu::switches().debugShowTime;
        Fwk::PrimitiveRenderOrganizer& draw = Fwk::PrimitiveRenderOrganizer::instance();
        draw.Line(ray.origin, found->point, time);
        draw.Sphere(found->point, Vec3(ToMeter(0.3f)), time);
        draw.Line(found->point, found->point + found->normal * ToMeter(3), time);
        draw.Sphere(found->point + reflected * ToMeter(3), Vec3(ToMeter(0.1f)), time);
        draw.Line(found->point, found->point + reflected * ToMeter(3), time);
    }
}

// Restarts the arc at the present place with a new orientation. Turning the handle swings the head
// away, so the handle is shifted by the difference and the head stays put. Speed gains and losses
// are kept; gathered steering is not.
void AthjanJavelin::Reflect(Quat orientation) {
    Transform& handle = *m_InternalHandle->transform();
    const Vec3 head = HeadPoint();
    handle.SetRotation(orientation);
    handle.SetPosition(handle.position() + head - HeadPoint());
    m_InputVelocity = Vec2(0);
    m_LastGravityForce = Vec3(0);
    ElapsedTime = 0;
    Angle = -handle.eulerAngles().x;
    FirstPoint = handle.position();
}

Vec3 AthjanJavelin::Simulate(const SimulateParameter& record, bool includeWind) const {
    return AthjanFlight::Simulate(record, includeWind ? AthjanWork::current()->GetWindVelocity() : Vec3(0));
}

Vec3 AthjanJavelin::SimulateHighestPoint(const SimulateParameter& record, bool includeWind) const {
    return AthjanFlight::SimulateHighestPoint(record, includeWind ? AthjanWork::current()->GetWindVelocity() : Vec3(0));
}

// The head pulled back by the sunken length along the model's own axis, so it needs no handle.
Vec3 AthjanJavelin::CalculateMeasurePoint() const {
    const float cave = m_Owner ? ToMeter(m_Owner->tuning().player.CaveInLength) : 0.0f;
    const Vec3 right = m_Head ? m_Head->right() : transform()->right();
    return HeadPoint() - right * cave;
}

Vec3 AthjanJavelin::HeadPoint() const {
    return m_Head ? m_Head->position() : Vec3(0);
}

Vec3 AthjanJavelin::HeadForward() const {
    return m_InternalHandle ? m_InternalHandle->transform()->forward() : Vec3(-1, 0, 0);
}

void AthjanJavelin::PlayEffect(const Ref<Fwk::EffectComponent>& effect, float scale) {
    if (!effect) return;
    effect->gameObject()->SetActive(true);
    effect->SetScale(Vec3(scale));
    effect->Play();
}

void AthjanJavelin::StopEffect(const Ref<Fwk::EffectComponent>& effect, bool immediate) {
    if (!effect) return;
    if (immediate) {
        effect->StopImmediate();
    } else {
        effect->Stop();
    }
}

void AthjanJavelin::PlayTrail(float speed) {
    if (!m_Trail || !m_Owner) return;
    const AthjanParameter::Effect& look = m_Owner->tuning().effect;
    m_Trail->gameObject()->SetActive(true);
    m_Trail->Play(TRAIL_ENTRY, look.JavelinTrailTime);
    m_Trail->SetMinVertexDistance(0.01f);
    // The shared streak is cut for a runner, its two lines a body's width apart; behind a shaft seen from just behind
    // they run close beside it, a tenth as far apart, and read as one trail.
    m_Trail->SetWidthScale(TRAIL_WIDTH);
    // The tier is picked once, from the release speed; later dashes do not change it. The high
    // threshold is tested first, so it has to be the larger.
    if (speed >= look.JavelinTailHighThresholdSpeed) {
        PlayEffect(m_EffectAppendTailHigh, look.JavelinTailHighScaleBase);
        PlayEffect(m_EffectWindHigh, look.JavelinWindHighScaleBase);
    } else if (speed >= look.JavelinTailMiddleThresholdSpeed) {
        PlayEffect(m_EffectAppendTailMiddle, look.JavelinTailMiddleScaleBase);
        PlayEffect(m_EffectWindMiddle, look.JavelinWindMiddleScaleBase);
    }
    m_TailEffectTimer.SetStartTime(look.JavelinTailEffectTime);
}

void AthjanJavelin::StopTrail() {
    // Stopped before the trail is checked, so they end even when no trail was set.
    for (const Ref<Fwk::EffectComponent>& effect :
         {m_EffectAppendTailHigh, m_EffectAppendTailMiddle, m_EffectWindHigh, m_EffectWindMiddle})
        StopEffect(effect, true);
    if (!m_Trail) return;
    m_Trail->StopImmediate();
    m_Trail->gameObject()->SetActive(false);
}

// Carries edited tuning over to effects that are playing. Idle ones are skipped.
void AthjanJavelin::DebugUpdateEffectParameter() {
    if (!m_Owner) return;
    const AthjanParameter::Effect& look = m_Owner->tuning().effect;
    const std::array<std::pair<Ref<Fwk::EffectComponent>, float>, 6> effects{{
        {m_EffectAppendTailHigh, look.JavelinTailHighScaleBase},
        {m_EffectAppendTailMiddle, look.JavelinTailMiddleScaleBase},
        {m_EffectWindHigh, look.JavelinWindHighScaleBase},
        {m_EffectWindMiddle, look.JavelinWindMiddleScaleBase},
        {m_EffectDash, look.JavelinDashScaleBase},
        {m_EffectStick, look.JavelinStickScaleBase},
    }};
    for (const auto& [effect, scale] : effects)
        if (effect && effect->isPlaying()) effect->SetScale(Vec3(scale));
    if (!m_Trail) return;
    m_Trail->SetTime(look.JavelinTrailTime);
    m_Trail->SetMinVertexDistance(0.01f);
}

}  // namespace App::Sports::Athjan
