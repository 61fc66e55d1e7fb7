/*
 * Runs the table tennis ball through three states chosen by match messages: held still, flown
 * along a computed orbit, or handed to rigid body physics. A shot message picks the orbit formula,
 * starts the effects and trail, and enters the flight state, whose update moves the transform and
 * plays table landings. Late update derives the travel direction from the change in position and
 * switches to physics once a flying ball is at or below height zero. The toss and smash prompts
 * share one timing ring. Initialize must come before any shot, since orbit parameters are read
 * through the work object it stores.
 */
#include "app/sports/tabsin/tabsin_ball.h"

#include "app/data/alias/se_alias.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/common/shuttle/badsin_receive_sign.h"
#include "app/sports/common/shuttle/badsin_trail_shaker.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/tabsin/player/tabsin_player.h"
#include "app/sports/tabsin/tabsin_debug_menu.h"
#include "app/sports/tabsin/tabsin_work.h"
#include "engine/core/asset_requests.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"
#include "framework/effect/trail.h"
#include "framework/resource/resource_organizer.h"

namespace App::Sports::Tabsin {

REGISTER(TabsinBall);

namespace {

const AssetAddress BALL_MATERIAL = AssetAddress::Of<PhysicsMaterial>("Parameter/Tabsin/PhysicMaterial/Ball");

void Stop(const Ref<Fwk::EffectComponent>& effect) {
    if (effect) effect->Stop();
}

// Restarts the effect even if it is still running from an earlier hit, because the immediate stop
// comes before Play.
void PlayAt(const Ref<Fwk::EffectComponent>& effect, Vec3 position) {
    if (!effect) return;
    effect->transform()->SetPosition(position);
    effect->StopImmediate();
    effect->Play();
}

}  // namespace

TabsinBall::TabsinBall() = default;
TabsinBall::~TabsinBall() = default;

void TabsinBall::OnCreate() {
    m_CurrentOrbit = {};
    // Freeze has no Update handler, so nothing in this state machine moves the ball while it is
    // held.
    ADD_STATES(m_State, (Freeze, Enter), (Simulate, Enter, Update), (Physics, Enter, Update));
}

void TabsinBall::OnDestroy() {
    if (m_ReceiveSign) m_ReceiveSign->Release();
    m_Physics.Restore();
}

const TabsinOrbitParameter& TabsinBall::orbitParameter() const {
    return m_Work->parameter->orbitParameter;
}

// Falls back to 0.007 until Initialize has supplied the parameters. The physics collider has its
// own fixed radius, set in Initialize, and does not follow this value.
float TabsinBall::radius() const {
    return m_Work && m_Work->parameter ? m_Work->parameter->stageParameter.ballColliderRadius : 0.007f;
}

void TabsinBall::Initialize(TabsinWork& work) {
    m_Work = &work;
    const TabsinStageParameter& stage = work.parameter->stageParameter;
    transform()->SetLocalScale(Vec3(1) * stage.ballScale);
    TabsinEffectOrganizer& effects = *work.effectOrganizer;
    // The ring object exists only when its effect is found, which is why the other methods test
    // m_ReceiveSign before using it.
    if (const Ref<Fwk::EffectComponent> timing = effects.GetEffect(EffectTable::ID::TIMING_SHOT_LOOP)) {
        m_ReceiveSign = std::make_shared<BadsinReceiveSign>();
        m_ReceiveSign->Initialize(timing);
        timing->transform()->SetParent(transform(), Keep::LocalPose);
        timing->transform()->SetLocalPosition(Vec3(0));
    }
    using ID = EffectTable::ID;
    powerEffect = effects.GetEffect(ID::TABSIN_POWER_SHOT);
    spinEffect = effects.GetEffect(ID::TABSIN_SPIN_SHOT);
    cutEffect = effects.GetEffect(ID::TABSIN_CUT_SHOT);
    smashEffect = effects.GetEffect(ID::TABSIN_SMASH);
    spSpinEffect = effects.GetEffect(ID::TABSIN_SP_SPIN_SHOT);
    spCutEffect = effects.GetEffect(ID::TABSIN_SP_CUT_SHOT);
    spSmashEffect = effects.GetEffect(ID::TABSIN_SP_SMASH_SHOT);
    tableHitEffect = effects.GetEffect(ID::TABSIN_BALL_TABLE_HIT);
    hitEffect = effects.GetEffect(ID::TABSIN_HIT);
    bestHitEffect = effects.GetEffect(ID::TABSIN_BEST_HIT);
    // Orbit effects ride on the ball as children, so flight moves them without further code; only
    // their rotation is updated later, in TurnOrbitEffect. The hit and table effects are left out
    // because PlayAt places them at a point.
    for (const auto& effect :
         {powerEffect, spinEffect, cutEffect, smashEffect, spSpinEffect, spCutEffect, spSmashEffect}) {
        if (!effect) continue;
        effect->transform()->SetParent(transform(), Keep::LocalPose);
        effect->transform()->SetLocalPosition(Vec3(0));
        effect->transform()->SetRotation(Quat(1, 0, 0, 0));
    }
    rigidBody = gameObject()->GetOrAddComponent<Rigidbody>();
    sphereCollider = gameObject()->GetOrAddComponent<SphereCollider>();
    sphereCollider->SetRadius(0.004f);
    gameObject()->SetLayer(Layers::Index("Default"));
    if (Assets::Exists(BALL_MATERIAL.str()))
        sphereCollider->SetMaterial(Assets::Load<PhysicsMaterial>(BALL_MATERIAL.str()));
    // Entered after the rigid body is fetched, because StateFreezeEnter makes the body kinematic
    // and skips that step when there is none.
    m_State.ChangeState(MoveMode::Freeze);
    m_Physics.SetGravity(Vec3(0, 1, 0) * stage.sceneGravity);
    m_Physics.SetBounceThreshold(stage.sceneBounceThreshold);
}

void TabsinBall::OnRelease() {
    m_Physics.Restore();
}

// Detaches the ball from a hand before placing it at the world origin. The last shot message and
// formula stay referenced; it is the orbit type None that marks them as out of play for
// StateSimulateUpdate and for the shooter index.
void TabsinBall::Reset() {
    m_HitPlayer = false;
    m_ViewReceiveSign = false;
    transform()->SetParent(SportsInformation::sportsWorldRoot()->transform(), Keep::WorldPose);
    transform()->SetPosition(Vec3(0));
    transform()->SetRotation(Quat(1, 0, 0, 0));
    if (m_ReceiveSign) m_ReceiveSign->Stop();
    currentOrbitType = TabsinOrbitType::None;
    m_CurrentOrbit = {};
    Stop(m_CurrentOrbitEffect);
    if (trail) trail->StopImmediate();
    m_State.ChangeState(MoveMode::Freeze);
}

void TabsinBall::RecieveMessage(MessageData& data) {
    switch (data.id) {
        case TabsinMessageId::FreezeStart: m_State.ChangeState(MoveMode::Freeze); break;
        case TabsinMessageId::StartServe:
            if (const auto* serve = data.As<ServeMessage>(); serve && m_Work) {
                // The cast turns a negative index into a huge one, so this single bound check
                // rejects -1 as well as indexes past the end. With no server found, the ball keeps
                // its present parent.
                const Ref<TabsinPlayer> server = size_t(serve->playerIndex) < m_Work->player.size()
                                                     ? m_Work->player[size_t(serve->playerIndex)]
                                                     : nullptr;
                if (server && server->leftHandItemTransform()) {
                    transform()->SetParent(server->leftHandItemTransform(), Keep::LocalPose);
                    transform()->SetLocalPosition(Vec3(0));
                    transform()->SetLocalRotation(Quat(1, 0, 0, 0));
                }
            }
            break;
        case TabsinMessageId::ServeReleaseBall:
            // Keeping the world pose lets the ball leave the hand from exactly where it was held,
            // with no jump.
            transform()->SetParent(SportsInformation::sportsWorldRoot()->transform(), Keep::WorldPose);
            break;
        case TabsinMessageId::Shot:
            if (const auto* shot = data.As<ShotMessage>()) Impact(*shot);
            break;
        case TabsinMessageId::Reset: Reset(); break;
        case TabsinMessageId::HitBallToPlayer:
            // Set before the state change because StatePhysicsEnter reads it to skip the run-on
            // kick. Reset clears it.
            m_HitPlayer = true;
            m_State.ChangeState(MoveMode::Physics);
            break;
        default: break;
    }
}

void TabsinBall::Impact(const ShotMessage& shot) {
    if (m_ReceiveSign) m_ReceiveSign->Stop();
    currentShotMessage = &shot;
    m_ViewReceiveSign = false;
    currentOrbitType = shot.orbitType;
    // If the old orbit has already advanced this frame, that step is undone, so the new orbit
    // starts from where the ball was before it: a step of 0.016 is followed by one of -0.016. The
    // time rate must match the one in StateSimulateUpdate for the two to cancel. This has to
    // happen before the next assignment replaces the old formula.
    if (m_Updated && m_CurrentOrbitFomula) {
        m_CurrentOrbitFomula->Update(m_CurrentOrbit, -Fwk::TimeManager::delta() * TabsinDebugMenu::FlightTimeRate());
        transform()->SetPosition(m_CurrentOrbit.position);
    }
    m_CurrentOrbitFomula = &m_OrbitFomulaBundle.Prepare(shot, orbitParameter());
    if (shot.orbitType == TabsinOrbitType::Recieve) FireOrbitEffect(shot.shotType, shot.isSp);
    if (shot.orbitType != TabsinOrbitType::Toss) {
        PlayAt(shot.evaluationType == EvaluationType::Perfect ? bestHitEffect : hitEffect, transform()->position());
        StartTrail(shot);
    }
    // Landing times belong to one orbit. Clearing them first leaves the list empty for a formula
    // that has no table landings, so the flight update then plays none.
    m_LandingTimesOnTable.clear();
    m_LandingTimeIndex = 0;
    if (ITabsinLandingOnTable* landing = m_OrbitFomulaBundle.LandingOf(*m_CurrentOrbitFomula))
        m_LandingTimesOnTable = landing->GetLandingTimesOnTable();
    m_State.ChangeState(MoveMode::Simulate);
}

void TabsinBall::StartTrail(const ShotMessage& shot) {
    if (!trail) return;
    // A serve keeps the shot type None and wears the cut's trail.
    const TabsinShotType type = shot.orbitType == TabsinOrbitType::Serve ? TabsinShotType::Cut : shot.shotType;
    const TabsinRecieveOrbitParameter& receive = orbitParameter().GetReceiveParameter(type);
    // Special shots take their trail look from a separate parameter set of the same shot type.
    const TabsinTrailParameter& look = shot.isSp ? receive.trailParameterOnSP : receive.trailParameter;
    trail->StopImmediate();
    trail->Play(TabsinOrbitParameter::GetTrailName(type), look.fadeOutDuration);
    trail->SetMinVertexDistance(look.vertexDistance);
    trail->SetWidthCurve(look.widthCurve);
    if (!trailShaker) return;
    trailShaker->Width = look.shakeWidth;
    trailShaker->AngularSpeed = look.shakeAngularSpeed;
    trailShaker->RandomRangeRadius = look.shakeRandomRadius;
    trailShaker->RandomNumberScale = look.shakeRandomNumberScale;
    // With no width, no random scale and a radius below 1, the shake counts as still and the
    // shaker is switched off even when enableShake is set. For example, 0, 0 and 0.5 disable it,
    // while 0, 0 and 1 do not.
    const bool still = look.shakeWidth == 0 && look.shakeRandomNumberScale == 0 && look.shakeRandomRadius < 1;
    trailShaker->SetEnabled(look.enableShake && !still);
}

// Stops the previous effect before choosing the next, so two orbit effects do not start on top of
// each other. Power uses the same effect with or without isSp, and types not listed leave no
// current effect.
void TabsinBall::FireOrbitEffect(TabsinShotType shotType, bool isSp) {
    Stop(m_CurrentOrbitEffect);
    m_CurrentOrbitEffect = nullptr;
    switch (shotType) {
        case TabsinShotType::Power: m_CurrentOrbitEffect = powerEffect; break;
        case TabsinShotType::Spin: m_CurrentOrbitEffect = isSp ? spSpinEffect : spinEffect; break;
        case TabsinShotType::Cut: m_CurrentOrbitEffect = isSp ? spCutEffect : cutEffect; break;
        case TabsinShotType::Smash: m_CurrentOrbitEffect = isSp ? spSmashEffect : smashEffect; break;
        default: break;
    }
    if (m_CurrentOrbitEffect) m_CurrentOrbitEffect->Play();
}

void TabsinBall::OnUpdate() {
    m_State.Update();
    UpdateSmashSign();
}

void TabsinBall::OnLateUpdate() {
    // Ends the window in which Impact may undo this frame's flight step.
    m_Updated = false;
    const Vec3 position = transform()->position();
    // Movement of 0.00001 or less counts as standing still, which avoids normalizing a vector of
    // almost no length. TurnOrbitEffect then keeps the last rotation.
    direction = Length(position - prevPos) <= 0.00001f ? Vec3(0) : Normalized(position - prevPos);
    prevPos = position;
    if (m_State.currentState() == MoveMode::Simulate && position.y <= 0) m_State.ChangeState(MoveMode::Physics);
    TurnOrbitEffect();
    m_ModeNumber = ToInt(m_State.currentState());
    // The message pointer outlives a Reset, so the orbit type is tested too; after a Reset the
    // index reads -1.
    m_ShooterIndex =
        currentShotMessage && currentOrbitType != TabsinOrbitType::None ? currentShotMessage->playerIndex : -1;
    m_OrbitNumber = ToInt(currentOrbitType);
    m_ShotNumber = currentShotMessage ? ToInt(currentShotMessage->shotType) : 0;
    m_LandingRatio = m_CurrentOrbitFomula ? m_CurrentOrbitFomula->GetLandingRatio() : 0.0f;
}

// Points the effect back along the path. Special shots follow the full direction, including climb
// and fall, while others turn only about the vertical: a direction of (0, -0.6, 0.8) makes an
// ordinary effect look along (0, 0, -1).
void TabsinBall::TurnOrbitEffect() {
    if (m_State.currentState() != MoveMode::Simulate || !currentShotMessage || !m_CurrentOrbitEffect) return;
    if (currentShotMessage->isSp) {
        if (direction != Vec3(0)) m_CurrentOrbitEffect->transform()->SetRotation(LookRotation(-direction));
    } else if (direction.x != 0 || direction.z != 0) {
        m_CurrentOrbitEffect->transform()->SetRotation(LookRotation(Normalized(Vec3(-direction.x, 0, -direction.z))));
    }
}

void TabsinBall::StateFreezeEnter() {
    if (m_ReceiveSign) m_ReceiveSign->Stop();
    if (rigidBody) {
        rigidBody->SetIsKinematic(true);
        rigidBody->SetUseGravity(true);
    }
}

void TabsinBall::StateSimulateEnter() {
    if (rigidBody) {
        // A kinematic body is not moved by forces or gravity, so the orbit formula alone sets the
        // position during flight.
        rigidBody->SetIsKinematic(true);
        rigidBody->SetUseGravity(true);
    }
}

void TabsinBall::StateSimulateUpdate() {
    if (currentOrbitType == TabsinOrbitType::None || !m_CurrentOrbitFomula) return;
    m_CurrentOrbitFomula->Update(m_CurrentOrbit, Fwk::TimeManager::delta() * TabsinDebugMenu::FlightTimeRate());
    transform()->SetPosition(m_CurrentOrbit.position);
    // Tells an Impact arriving later in the same frame that there is a step to take back.
    m_Updated = true;
    // Handles at most one landing per update and relies on the times being in ascending order.
    // With times 0.2 and 0.6, an elapsed time of 0.21 plays the first and moves the index to 1,
    // and the second then waits for 0.6.
    if (m_LandingTimeIndex < m_LandingTimesOnTable.size() &&
        m_LandingTimesOnTable[m_LandingTimeIndex] <= m_CurrentOrbitFomula->GetElapsedTime()) {
        if (ITabsinLandingOnTable* landing = m_OrbitFomulaBundle.LandingOf(*m_CurrentOrbitFomula))
            PlayAt(tableHitEffect, landing->GetLandingPosOnTable(m_LandingTimesOnTable[m_LandingTimeIndex]));
        Sound::CRISoundManager::instance().Play(ToInt(SeAlias::Id::SE_TABSIN_BALL_HIT), true);
        ++m_LandingTimeIndex;
    }
    if (currentOrbitType == TabsinOrbitType::Toss) UpdateTossSign();
}

void TabsinBall::UpdateTossSign() {
    if (!m_ReceiveSign || !currentShotMessage || currentShotMessage->playerIndex != 0) return;
    // Starts the ring once per toss; Impact and Reset clear the flag. Scale and colour below are
    // refreshed on every call.
    if (!m_ViewReceiveSign) {
        m_ViewReceiveSign = true;
        m_ReceiveSign->Play();
    }
    const float ratio = m_CurrentOrbitFomula->GetLandingRatio();
    const TabsinOrbitParameterBase& toss = orbitParameter().GetBaseParameter(TabsinShotType::Toss);
    const TabsinStageParameter& stage = m_Work->parameter->stageParameter;
    const EvaluationType evaluation = toss.GetReceiveSignEvaluation(ratio);
    m_ReceiveSign->SetScale(Vec3(1) * stage.CalcReceiveSignScale(toss.CalcRecieveSignRatio(ratio)));
    m_ReceiveSign->OverrideColor(stage.GetColor(evaluation));
    // The serve is taught with the ring in sight, as it first closes on the tossed ball and while all of its
    // shrinking to gold is still to come: the match waits with the ball in the air.
    if (evaluation != EvaluationType::Miss && m_ReceiveSign->effect()) {
        LessonSubjects subjects = m_Work->pad();
        subjects.push_back(m_ReceiveSign->effect()->transform());
        m_Work->OpenTutorial(1170, std::move(subjects));
    }
}

void TabsinBall::UpdateSmashSign() {
    if (!m_ReceiveSign || !currentShotMessage || !m_Work) return;
    // The toss ring is driven by UpdateTossSign. Without this return, the Stop at the end would
    // put it out in the same frame.
    if (currentShotMessage->shotType == TabsinShotType::Toss) return;
    if (currentShotMessage->playerIndex != 0 && currentShotMessage->shotType == TabsinShotType::Miss &&
        m_State.currentState() == MoveMode::Simulate) {
        const Ref<TabsinPlayer> user = m_Work->user();
        if (user && user->ContainsBallInSmashArea()) {
            const TabsinStageParameter& stage = m_Work->parameter->stageParameter;
            m_ReceiveSign->SetScale(Vec3(1) * stage.receiveSignScaleOnSmash);
            m_ReceiveSign->OverrideColor(stage.receiveSignSmashColor);
            m_ReceiveSign->Play();
            // The smash is taught the first time its red ring shows, once it is drawn, with the floating ball held
            // where it is.
            if (m_ReceiveSign->effect() && ++m_SmashSignFrames > SMASH_LESSON_FRAMES) {
                LessonSubjects subjects = m_Work->pad();
                subjects.push_back(m_ReceiveSign->effect()->transform());
                m_Work->OpenTutorial(1173, std::move(subjects));
            }
            // Leaves before the Stop below, which ends the ring as soon as the smash conditions no
            // longer hold.
            return;
        }
    }
    if (m_ReceiveSign->isPlaying()) m_ReceiveSign->Stop();
}

void TabsinBall::StatePhysicsEnter() {
    if (m_ReceiveSign) m_ReceiveSign->Stop();
    if (rigidBody) {
        rigidBody->SetIsKinematic(false);
        rigidBody->SetUseGravity(true);
    }
    // A ball that hit a player gets no kick and just falls from where it is.
    if (m_HitPlayer || !currentShotMessage || !rigidBody) return;
    const Vec3 position = transform()->position();
    // Lifts the ball just above height zero, since the flight state hands over only once it has
    // reached or passed that height.
    transform()->SetPosition({position.x, 0.01f, position.z});
    const ShotMessage& shot = *currentShotMessage;
    if (shot.shotType == TabsinShotType::Toss) {
        rigidBody->AddForce({0, 1, 0}, ForceMode::VelocityChange);
        return;
    }
    // A serve is known by its orbit: its dead ball runs on from its third arc.
    const bool serve = shot.orbitType == TabsinOrbitType::Serve;
    if (!serve && (shot.shotType == TabsinShotType::None || int(shot.shotType) > int(TabsinShotType::Miss))) return;
    const size_t arc = serve ? 2 : 1;
    // Continues along the arc's horizontal run with an added upward part. For an arc along +x and
    // a speed of 8, u is (1, 0.8, 0) and w is 2, giving a velocity change of (2, 1.6, 0) and an
    // added spin of (0, 0, 2). The upward part drops out of the cross product, so it does not
    // affect the spin.
    const Vec3 u = Normalized(shot.tos[arc] - shot.froms[arc]) + Vec3(0, 0.8f, 0);
    const float w = shot.speed * 0.25f;
    rigidBody->AddForce(u * w, ForceMode::VelocityChange);
    rigidBody->SetAngularVelocity(rigidBody->angularVelocity() + Cross(u, Vec3(0, 1, 0)) * w);
    // Lets the trail and orbit effect run on for half a second of the dead ball before
    // StatePhysicsUpdate stops them.
    m_EffectStopTimer.SetStartTime(0.5f);
}

void TabsinBall::StatePhysicsUpdate() {
    m_EffectStopTimer.Update();
    if (!m_EffectStopTimer.IsTimeOutMoment()) return;
    if (trail) trail->StopImmediate();
    if (trailShaker) trailShaker->SetEnabled(false);
    Stop(m_CurrentOrbitEffect);
}

float TabsinBall::CalcPos2Time(Vec3 pos) {
    return m_CurrentOrbitFomula ? m_CurrentOrbitFomula->CalcTimeFromPos(pos) : 0.0f;
}

// Returns the given position unchanged when no orbit has been prepared yet.
Vec3 TabsinBall::GetNearestPosByY(Vec3 pos) {
    return m_CurrentOrbitFomula ? m_CurrentOrbitFomula->GetNearestPosOnProjection(pos) : pos;
}

float TabsinBall::elapsedTimeFromImpact() {
    return m_CurrentOrbitFomula ? m_CurrentOrbitFomula->GetElapsedTime() : 0.0f;
}

// Grades the ball at this moment of its flight. Power is the sign ratio as a whole percentage, cut
// off rather than rounded, so 0.756 gives 75. Before any shot, the ratio is 0 and the shot type
// None.
void TabsinBall::CalcEvaluationByCurrent(int& power, EvaluationType& evaluationType) {
    const float ratio = m_CurrentOrbitFomula ? m_CurrentOrbitFomula->GetLandingRatio() : 0.0f;
    const TabsinShotType type = currentShotMessage ? currentShotMessage->shotType : TabsinShotType::None;
    const TabsinOrbitParameterBase& base = orbitParameter().GetBaseParameter(type);
    evaluationType = base.GetReceiveSignEvaluation(ratio);
    power = int(base.CalcRecieveSignRatio(ratio) * 100);
}

// True only during a toss. It grades the same landing ratio with the same toss parameters as
// UpdateTossSign, so the answer agrees with the colour of the ring.
bool TabsinBall::IsEvaluationTiming(EvaluationType evaluationType) {
    if (!m_CurrentOrbitFomula || !currentShotMessage || currentShotMessage->shotType != TabsinShotType::Toss)
        return false;
    const TabsinOrbitParameterBase& toss = orbitParameter().GetBaseParameter(TabsinShotType::Toss);
    return toss.GetReceiveSignEvaluation(m_CurrentOrbitFomula->GetLandingRatio()) == evaluationType;
}

}  // namespace App::Sports::Tabsin
