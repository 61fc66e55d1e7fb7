/*
 * Flies the thrown hammer with its own simple physics, lands it, and reports the result of the
 * throw. SetForward launches it, and OnUpdate then drives it from Fly through Touchdown to Landing
 * and back to None, when it lies still. Touchdown measures the distance, tests the sector, checks
 * the Extra panels and broadcasts a landing or a foul. Position and heading belong to this object,
 * while the pitch and the tumble are shown on its first child, m_HammerOrigin. AthdinWork supplies
 * the tuning, the UI and the place where results are stored.
 */
#include "app/sports/athdin/athdin_hammer.h"

#include "app/data/alias/se_alias.h"
#include "app/data/sports/sports_record.h"
#include "app/sports/athdin/athdin_message.h"
#include "app/sports/athdin/athdin_player.h"
#include "app/sports/athdin/athdin_work.h"
#include "app/sports/common/player/player_base.h"
#include "app/sports/common/sports_information.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/scene/layer.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"
#include "framework/effect/trail.h"

namespace App::Sports::Athdin {
namespace {

using Se = SeAlias::Id;
using Bit = AthdinPlayerStatus::Bit;
/// World units to the records of distance.
constexpr float RECORD_PER_UNIT = 1'000'000;
// Shares of the bounce kept sideways and upwards.
constexpr float BOUNCE_SIDE = 0.1f, BOUNCE_UP = 0.3f;

void Show(const Ref<Fwk::EffectComponent>& effect) {
    if (!effect) return;
    // Activated before Play, because Hide leaves the object inactive.
    effect->gameObject()->SetActive(true);
    effect->Play();
}

void Hide(const Ref<Fwk::EffectComponent>& effect) {
    if (!effect) return;
    effect->StopImmediate();
    effect->gameObject()->SetActive(false);
}

}  // namespace

REGISTER(AthdinHammer);
REGISTER(AthdinHammerCollision);
REGISTER(AthdinHammerMaterial);

// Latches on the first contact with the default layer; nothing in this method clears it again.
void AthdinHammerCollision::OnTriggerEnter(Ref<Collider> other) {
    if (!m_IsHit && other && other->gameObject()->layer() == Layers::DEFAULT) m_IsHit = true;
}

void AthdinHammerMaterial::OnCreate() {
    if (!m_SkinnedMeshRenderer) m_SkinnedMeshRenderer = GetComponent<Renderer>();
    if (m_SkinnedMeshRenderer) m_DefaultMaterial = m_SkinnedMeshRenderer->sharedMaterial();
}

void AthdinHammerMaterial::SetMaterial(std::shared_ptr<Material> material) {
    // A null material restores the one found at creation.
    if (m_SkinnedMeshRenderer) m_SkinnedMeshRenderer->SetSharedMaterial(material ? material : m_DefaultMaterial);
}

void AthdinHammer::OnCreate() {
    m_Work = AthdinWork::instance();
    m_Parameter = m_Work->parameter.get();
    if (!m_Work->player.empty()) m_Player = m_Work->player.front();
    if (transform()->childCount() > 0) m_HammerOrigin = transform()->GetChild(0)->gameObject();
    m_Rigidbody = GetComponent<Rigidbody>();
    // FakePhysics moves the hammer by hand, so the engine's gravity must not pull on it as well.
    if (m_Rigidbody) m_Rigidbody->SetUseGravity(false);
    MessageSender::AddBroadCastList(gameObject());
    m_State = State::None;
}

// Without a player the throw counts as unsuccessful, and the flight then runs without a record
// count or a result message.
bool AthdinHammer::IsThrowSuccess() const {
    return m_Player && m_Player->StatusBit().Test(Bit::ThrowSuccess);
}

void AthdinHammer::OnUpdate() {
    if (m_State == State::Fly)
        UpdateHammer();
    else if (m_State == State::Landing)
        UpdateLanding();
}

void AthdinHammer::SetTransform(const Transform& source) {
    transform()->SetPosition(source.position());
    transform()->SetRotation(source.rotation());
    if (m_HammerOrigin) m_HammerOrigin->transform()->SetRotation(source.rotation());
}

// Returning to None stops OnUpdate from moving the hammer. The flight sound is stopped here too,
// since a reset in mid-flight never reaches Touchdown.
void AthdinHammer::ResetTransform() {
    m_IsRising = false;
    transform()->SetPosition(Vec3(0));
    transform()->SetRotation(QUAT_IDENTITY);
    if (m_HammerOrigin) {
        m_HammerOrigin->transform()->SetPosition(Vec3(0));
        m_HammerOrigin->transform()->SetRotation(QUAT_IDENTITY);
    }
    m_State = State::None;
    PlayerBase::StopSE(m_SEHandleFly);
    m_SEHandleFly = nullptr;
}

// `power` alone sets the speed, since the direction is normalised. The ThrowSuccess bit must be
// set before this call, because the tap guide and the record counter are opened here according to
// it.
float AthdinHammer::SetForward(Vec3 forward, float power, Vec3 add, bool isBestSpin, bool isBestTrow) {
    m_AddInterpolate = add;
    m_Forward = forward;
    const Vec3 velocity = Normalized(forward) * power;
    m_LocalGravity = Vec3(0);
    m_Velocity = m_Accelerration = velocity;
    m_State = State::Fly;
    m_IsRising = velocity.y > 0;
    AthdinUIOrganizer& ui = m_Work->uiOrganizer;
    if (IsThrowSuccess()) {
        if (m_Player->IsUnlockSpAction(SportsAlias::Id::Athdin))
            ui.PlayGuideInFlight(UI::Sports::Parts::InputNaviType::RepeatedTap, true);
        RecordCountStart();
    }
    PlayEffectAddImpact();
    if (Trail && m_HammerOrigin) {
        Trail->transform()->SetParent(m_HammerOrigin->transform(), Keep::LocalPose);
        Trail->gameObject()->SetActive(true);
        Trail->Play(isBestSpin && isBestTrow ? TrailName[1] : TrailName[0], 0.5f);
        Trail->SetWidthScale(TrailWidthScale);
    }
    if (isBestTrow) {
        Show(EffectBestThrow);
        Show(EffectAddBestTrail);
    }
    m_SEHandleFly = PlayerBase::PlaySEAll(Se::SE_ATHDIN_HAMMER_FLY);
    // An estimate of the flight time from launch back to launch height, leaving out the slow
    // rates, the added drift and later pushes. A rise of 10 against a gravity of -5 gives 4;
    // LocalGravity.y must be below zero.
    return velocity.y / -m_Parameter->hammer.LocalGravity.y * 2;
}

// Replaces the horizontal part of the heading and keeps its old y and the current speed. As the
// sum is normalised afterwards, the length of the new horizontal part against that y also decides
// the steepness.
void AthdinHammer::UpdateForward(Vec3 forward) {
    m_Forward.x = forward.x;
    m_Forward.z = forward.z;
    m_Velocity = m_Accelerration = Normalized(m_Forward) * Length(m_Velocity);
}

// Pushes along the way the child points, which FakePhysics keeps on the path of flight. Just
// m_Velocity grows; m_Accelerration keeps its value.
void AthdinHammer::AddForce(float power) {
    const Vec3 forward = m_HammerOrigin ? m_HammerOrigin->transform()->forward() : transform()->forward();
    m_Velocity += Normalized(forward) * power;
    if (power > 0) PlayEffectAddForce();
}

void AthdinHammer::RecordCountStart() {
    const auto counter = m_Work->uiOrganizer.layout->recordCount();
    counter->Open();
    counter->SetRecord(m_Work->recordType, 0);
}

void AthdinHammer::RecordCountUpdate() {
    m_Work->uiOrganizer.layout->recordCount()->SetRecord(m_Work->recordType, UpdateDistance());
}

void AthdinHammer::RecordCountEnd() {
    m_Work->uiOrganizer.layout->recordCount()->Close();
}

void AthdinHammer::PlayEffectAddImpact() {
    Show(EffectImpact.at(0));
}

void AthdinHammer::PlayEffectAddForce() {
    Show(EffectShine);
}

void AthdinHammer::EffectOff() {
    Hide(EffectShine);
    for (const Ref<Fwk::EffectComponent>& impact : EffectImpact) Hide(impact);
    EffectTrailOff();
    StopEffectLanding();
}

// Stops the trails but leaves their objects active, unlike Hide.
void AthdinHammer::EffectTrailOff() {
    if (Trail) Trail->StopImmediate();
    if (EffectBestThrow) EffectBestThrow->Stop();
    if (EffectAddBestTrail) EffectAddBestTrail->Stop();
}

void AthdinHammer::StopEffectLanding() {
    Hide(EffectLanding);
    Hide(EffectGrass);
}

// Moves the hammer by one tick. m_Velocity is not reduced here; the fall comes from
// m_LocalGravity, which grows tick by tick until it outweighs the rise. With k = 0.02 and a
// gravity of -5, each tick adds -0.1, so a rise of 10 is used up after about 100 ticks.
void AthdinHammer::FakePhysics(bool turn) {
    const AthdinParameter::Hammer& tuning = m_Parameter->hammer;
    const bool wasRising = m_IsRising;
    const float k = (wasRising ? tuning.RisingSlowRate : tuning.FallSlowRate) * Fwk::TimeManager::delta();
    m_LocalGravity += tuning.LocalGravity * k;
    const Vec3 velocity = m_Velocity + m_Accelerration * k + m_LocalGravity + m_AddInterpolate * k;
    transform()->SetPosition(transform()->position() + velocity * k);
    // Landing passes false and leaves here, so m_IsRising keeps the value that the flight gave it.
    if (!turn || Length(velocity) <= 0) return;
    transform()->SetRotation(LookRotation(Normalized(velocity)));
    const Vec3 angles = transform()->localEulerAngles();
    // Drops the pitch from this object. The child is turned afterwards, as turning its parent
    // would move it too, and it carries the full direction.
    transform()->SetLocalEulerAngles({0, angles.y, angles.z});
    if (m_HammerOrigin) m_HammerOrigin->transform()->SetRotation(LookRotation(Normalized(velocity)));
    m_IsRising = velocity.y > 0;
    // True for one tick, at the top of the flight, where the tap guide is taken away.
    if (wasRising && !m_IsRising) m_Work->uiOrganizer.inputNavi->SetActive(false);
}

// Measures over the ground from the mark and takes off the circle's radius: 52 units with a radius
// of 2 give 50'000'000. Inside the circle the result is negative.
int AthdinHammer::UpdateDistance() const {
    Vec3 from = m_Work->startPositionObj->transform()->position(), to = transform()->position();
    from.y = to.y = 0;
    return static_cast<int>((Length(to - from) - m_Parameter->player.CircleRadius) * RECORD_PER_UNIT);
}

void AthdinHammer::UpdateHammer() {
    FakePhysics(true);
    if (IsThrowSuccess()) RecordCountUpdate();
    if (transform()->position().y > 0) return;
    Touchdown();
}

void AthdinHammer::Touchdown() {
    Vec3 position = transform()->position();
    // Set on the ground before anything else, because the distance, the sector test, the panel
    // check and the landing effect all read this position.
    position.y = 0;
    transform()->SetPosition(position);
    m_State = State::Landing;
    PlayerBase::PlaySEAll(Se::SE_ATHDIN_HAMMER_DROPDOWN);
    StartLanding();
    const int distance = UpdateDistance();
    if (IsThrowSuccess()) {
        AthdinUIOrganizer& ui = m_Work->uiOrganizer;
        RecordCountEnd();
        if (IsSuccessLanding()) {
            // The landing position, panel hits and distance are stored before the message goes
            // out, so that its receivers can read them.
            m_Work->hammerLandingPos = position;
            if (m_Work->isExStage) HitCheckPanels();
            if (!ui.layout->distance().empty())
                ui.layout->distance().front()->SetDistance(m_Work->recordType, distance);
            m_Work->SetThrowDistance(distance);
            MessageSender::Broadcast(AthdinMessageId::HammerLanding);
        } else {
            m_Work->SetThrowDistance(SportsRecord::RecordFoul);
            MessageSender::Broadcast(AthdinMessageId::HammerLandingFoul);
        }
    }
    EffectTrailOff();
    PlayEffectLanding();
    PlayerBase::StopSE(m_SEHandleFly);
    m_SEHandleFly = nullptr;
}

void AthdinHammer::PlayEffectLanding() {
    if (EffectLanding) EffectLanding->transform()->SetPosition(transform()->position());
    Show(EffectLanding);
    Show(EffectGrass);
}

bool AthdinHammer::IsSuccessLanding() const {
    // Measured from the root of the lines, not from the mark that the distance uses, and without
    // widening the sector.
    return m_Work->calculation.IsSuccess(transform()->position() - m_Work->lineRootObj->transform()->position(), false);
}

// m_Velocity still holds the launch's upward part, so a hammer thrown upwards bounces up. A
// direction of (0, 0.6, 0.8) with a reflect power of 10 leaves (0, 1.8, 0.8).
void AthdinHammer::StartLanding() {
    m_LandRot = m_LandRotStart;
    m_LandRotVec = m_HammerOrigin ? m_HammerOrigin->transform()->eulerAngles() : Vec3(0);
    m_LocalGravity = Vec3(0);
    const Vec3 bounce = Normalized(m_Velocity) * HammerReflectPower;
    m_Velocity = m_Accelerration = {BOUNCE_SIDE * bounce.x, BOUNCE_UP * bounce.y, BOUNCE_SIDE * bounce.z};
    m_AddInterpolate *= 0.1f;
}

// Runs the bounce and the tumble side by side. The hammer comes to rest at HammerRadius above the
// ground, while the child's pitch turns faster and faster, up to m_LandRotMax, until it reaches
// HammerRotate.
void AthdinHammer::UpdateLanding() {
    FakePhysics(false);
    const float dt = Fwk::TimeManager::delta();
    bool grounded = false;
    Vec3 position = transform()->position();
    if (!m_IsRising && position.y <= HammerRadius) {
        position.y = HammerRadius;
        transform()->SetPosition(position);
        grounded = true;
    }
    m_LandRot = std::min(m_LandRot + m_LandRotAdd * dt, m_LandRotMax);
    m_LandRotVec.x += m_LandRot * dt;
    bool tumbled = false;
    if (m_LandRotVec.x >= HammerRotate) {
        m_LandRotVec.x = HammerRotate;
        tumbled = true;
    }
    if (m_HammerOrigin) m_HammerOrigin->transform()->SetEulerAngles(m_LandRotVec);
    // Both must hold in the same tick: a hammer that is down but still tipping over, or the
    // reverse, goes on updating.
    if (!grounded || !tumbled) return;
    PlayerBase::PlaySEAll(Se::SE_ATHDIN_HAMMER_DROPDOWN);
    m_State = State::None;
}

// Sweeps a sphere down from the landing point and records the panels it meets. It must run after
// Touchdown has set the position and while throwCount still names this throw.
void AthdinHammer::HitCheckPanels() {
    const Ref<SphereCollider> sphere = m_Collision ? m_Collision->GetComponent<SphereCollider>() : nullptr;
    const float radius = sphere ? sphere->radius() : HammerRadius;
    const std::vector<RaycastHit> hits = Physics::CastAll(Physics::Probe::Sphere(transform()->position(), radius),
                                                          {0, -1, 0}, radius, LayerMask::Of({"Object"}));
    const int throwCount = m_Work->throwCount;
    for (const RaycastHit& hit : hits) {
        std::string digits;
        for (const char c : hit.collider->gameObject()->name()) {
            // Gathers all digits of the name into one number, so "panel_07" gives 7; a name
            // without digits is no panel and is skipped.
            if (c >= '0' && c <= '9') digits += c;
        }
        if (digits.empty()) continue;
        m_Work->exManager.SetHitPanelList(throwCount, std::stoi(digits));
    }
    // Called even without a hit, so that the bonus of the previous throw goes back to 0.
    m_Work->exManager.CalcBonusPoint(throwCount);
}

}  // namespace App::Sports::Athdin
