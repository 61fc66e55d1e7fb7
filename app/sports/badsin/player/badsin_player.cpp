/*
 * Runs one badminton player as a state machine driven by messages. Messages set status bits, store
 * the input and change states; each update then runs the control, the current state, the charge
 * and dash steps, and last the animation speed and the watched facts. The states share the status
 * bits, `m_MoveForce` and the hash of the last animation played, whose end moves many of them on.
 * Nothing is updated or received before OnInitialize has finished.
 */
#include "app/sports/badsin/player/badsin_player.h"

#include "app/sports/badsin/badsin_parameter.h"
#include "app/sports/badsin/object/badsin_signs.h"
#include "app/sports/common/character/character_spring_bone_controller.h"
#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/effect/effect_parameter.h"
#include "app/sports/common/sports_information.h"
#include "engine/animation/animator.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"

namespace App::Sports::Badsin {

REGISTER(BadsinPlayer);

using Status = BadsinPlayerStatus;
using Voice = VoiceAlias::Id;
using Se = SeAlias::Id;
using namespace AnimationStateName;

Task BadsinPlayer::OnInitialize() {
    co_await PlayerBase::OnInitialize();
    m_LeftHandItem = GetNodeObject(NodeType::LeftHandItem);
    m_Head = GetNodeObject(NodeType::Head);
    m_Hips = GetNodeObject(NodeType::Hips);
    m_Work = BadsinWork::instance();
    // A negative index becomes a huge unsigned number and fails this test too, so the player is
    // then not entered in the list.
    if (size_t(playerIndex()) < m_Work->player.size()) m_Work->player[size_t(playerIndex())] = this;
    m_Control = std::make_unique<BadsinPlayerControl>(*this);
    m_Animator = {GetComponent<Animator>(), true};
    // Has to be set before EffectInitialize, which reads offsets and scales from it.
    m_Parameter = m_Work->parameter;
    if (neckController()) neckController()->SetEnable(true);
    m_StatusBit.Clear();
    co_await EffectInitialize();
    ActiveItem();
    ADD_STATES(m_State, (Enter, Enter, Exit), (Wait, Enter, Update, Exit), (Move, Enter, Update, Exit),
               (TakeShuttle, Enter), (Serve, Enter, Update), (Receive, Enter, Update, Exit), (Swing, Enter, Update),
               (Jump, Enter, Update, Exit), (SkippedJump, Enter, Update, Exit), (PreSmash, Enter, Update, Exit),
               (Smash, Update), (PostSmash, Update, Exit), (GotPoint, Enter, Update, Exit),
               (StolePoint, Enter, Update, Exit), (Win, Enter, Update, Exit), (Lose, Enter, Update, Exit),
               (Finish, Enter));
    // Updates and messages are ignored until this point, so they never meet missing effects or an
    // empty state table.
    m_IsReady = true;
    m_State.ChangeState(State::Enter);
}

Task BadsinPlayer::EffectInitialize() {
    const CharacterAlias::Id who = characterId();
    const float promptScale =
        m_Parameter->GetPromptEffectScale(who) * (IsUser() ? 1.0f : m_Parameter->player.PromptEffectNpcScale);
    // Without a hips node the smash and charge effects hang on the player object itself.
    const Ref<GameObject> hips = m_Hips ? m_Hips : gameObject();
    // `into` refers to a member of the player rather than a local, so the callback can still fill
    // it after `make` has returned.
    const auto make = [this](EffectTable::ID id, Ref<GameObject> parent, Vec3 position, float scale,
                             Ref<Fwk::EffectComponent>& into) {
        AppEffectOrganizer::CreateEffectLoop(id, parent,
                                             Bind(this, [&into, position, scale](Fwk::GameObjectHandlePtr handle) {
                                                 const Ref<GameObject> object = handle->gameObject();
                                                 into = object ? object->GetComponent<Fwk::EffectComponent>() : nullptr;
                                                 if (!into) return;
                                                 // The loops are created up front and stopped at
                                                 // once, ready to be started when they are needed.
                                                 into->StopImmediate();
                                                 object->transform()->SetLocalPosition(position);
                                                 into->SetScale(Vec3(scale));
                                             }));
    };
    make(EffectTable::ID::TABSIN_SURPRISE, gameObject(), m_Parameter->GetPromptEffectOffset(who), promptScale,
         m_EffectPrompt);
    make(EffectTable::ID::CHARGE_SP_LOOP, hips, Vec3(0), m_Parameter->GetSmashEffectScale(who), m_EffectSmash);
    make(EffectTable::ID::SPMAX, hips, Vec3(0), m_Parameter->GetChargedSpEffectScale(who), m_EffectChargedSp);
    make(Effect::EffectParameter::GetAuraEffectId(who), gameObject(), Vec3(0),
         m_Parameter->GetBoostDashAuraEffectScale(who), m_EffectAura);
    // Initialization goes on only when all four callbacks have delivered their component.
    co_await Until([this] { return m_EffectPrompt && m_EffectSmash && m_EffectChargedSp && m_EffectAura; });
}

float BadsinPlayer::GetFinalDeltaTime() const {
    if (SportsInformation::hitStop()) return 0;
    // During a boost dash the player moves by real time, so slowed game time does not slow the
    // player. A hit stop overrides this and freezes the player.
    return m_StatusBit.Test(Status::BoostDash) ? Fwk::TimeManager::unscaledDelta() : Fwk::TimeManager::delta();
}

float BadsinPlayer::GetFinalAnimationSpeedScale() const {
    if (SportsInformation::hitStop()) return 0;
    if (!m_StatusBit.Test(Status::BoostDash)) return 1;
    const float scale = Fwk::TimeManager::scale();
    // The inverse cancels the time scale: at a scale of 0.25 the animation runs 4 times as fast
    // and so appears at normal speed. Near zero the division would blow up, so 0 is returned
    // instead.
    return scale < 0.0001f ? 0.0f : 1.0f / scale;
}

void BadsinPlayer::OnPlayerUpdate() {
    if (!m_IsReady) return;
    m_Control->Update();
    m_State.Update();
    ChargeUpdate();
    DashUpdate();
    if (neckController() && m_Work->shuttle)
        neckController()->SetTargetPosition(m_Work->shuttle->transform()->position(), m_Parameter->player.NeckSpeed);
    if (m_Work->gameStatus().receiver().get() == this) MightEffectEnvironment();
    // Applied on every update, because a hit stop, a boost dash or a new time scale can begin in
    // the middle of an animation.
    if (m_Animator.animator()) m_Animator.ChangeSpeed(m_BaseAnimationSpeed * GetFinalAnimationSpeedScale());
    // Comes last, so that the facts describe the state after this update's changes.
    UpdateWatchedFacts();
}

void BadsinPlayer::UpdateWatchedFacts() {
    const BadsinGameStatus& status = m_Work->gameStatus();
    m_CurrentState = ToInt(state());
    m_IsReceiver = status.receiver().get() == this;
    m_CanServe = status.servePlayerIndex() == playerIndex() && !status.isServed() && state() == State::TakeShuttle &&
                 m_StatusBit.Test(Status::EnableControl);
    // Includes the null test of the shuttle, which the calls to shuttle() below depend on.
    const bool flying = m_Work->shuttle && !shuttle().isLanded() && m_IsReceiver;
    // -1 means that no flight is on its way to this player.
    m_ReceiveZone = flying ? ToInt(CheckReceiveRange()) : -1;
    m_SmashChance = false;
    // A smash chance needs all of these: a flight of type Miss, a position from which a smash can
    // be met, enough time to get there, and a shuttle that is in the smash zone now.
    if (flying && shuttle().orbitType() == BadsinOrbitType::Miss) {
        BadsinReceiveSimulateResult smash;
        m_SmashChance = FindReceivablePosition(smash, true, false) && CanSmashOnTime(smash.meetingTimeFromImpact) &&
                        CheckReceiveRange(false) == BadsinReceiveRange::Smash;
    }
    m_Prompted = m_EffectPrompt && m_EffectPrompt->isPlaying();
    m_SpReady = isSpGaugeMax();
}

void BadsinPlayer::OnRecieveMessage(MessageData& data) {
    if (!m_IsReady) return;
    m_Control->RecieveMessage(data);
    switch (data.id) {
        case MessageId::HitStop:
            if (m_EffectPrompt) m_EffectPrompt->StopImmediate();
            m_StatusBit.Set(Status::HitStopping);
            m_StatusBit.Set(Status::HideBoostGauge);
            break;
        case BadsinMessageId::Shot:
        case BadsinMessageId::ShotAbsoluteCoord:
            if (const auto* receive = data.As<BadsinReceiveData>()) OnReceiveRequest(*receive);
            break;
        case BadsinMessageId::Swing: OnSwingRequest(); break;
        case BadsinMessageId::Move:
            if (isCooldown() || !m_StatusBit.Test(Status::EnableControl)) break;
            if (const auto* pad = data.As<PadData>()) {
                // StateMoveUpdate clears this bit after each step, so movement lasts only as long
                // as these messages keep coming.
                m_StatusBit.Set(Status::Move);
                m_MoveForce = {pad->x, pad->y};
                // In other states the direction is only stored, where a swing request can pick it
                // up.
                if (state() == State::Wait || state() == State::TakeShuttle) m_State.ChangeState(State::Move);
            }
            break;
        case BadsinMessageId::Impact:
            if (const auto* shot = data.As<BadsinShotData>()) {
                m_LandingPoint = shot->result.landingPosition;
                SwitchPromptEffect(shot->who);
            }
            break;
        case BadsinMessageId::Serve:
            if (const auto* pad = data.As<BadsinPadData>()) OnServeRequest(*pad);
            break;
        case BadsinMessageId::NextGame:
            if (const auto* next = data.As<BadsinNextGameData>()) {
                // The reset runs before the state change, so the new state begins from the serve
                // position with its cooldown cleared.
                ReadyToNextGame(*next);
                m_State.ChangeState(next->server.get() == this ? State::TakeShuttle : State::Wait);
            }
            break;
        case BadsinMessageId::HitStopEnd:
            m_StatusBit.Reset(Status::HideBoostGauge);
            m_StatusBit.Reset(Status::HitStopping);
            break;
        case BadsinMessageId::PlayEnd:
            ChangeAnimation(WAIT_LOOP_CENTER);
            m_StatusBit.Set(Status::HideBoostGauge);
            court().ApplyServePosition(*transform(), false, IsMirror());
            if (neckController()) neckController()->SetEnable(false);
            if (m_EffectChargedSp) m_EffectChargedSp->StopImmediate();
            break;
        case BadsinMessageId::RallyStart: m_StatusBit.Set(Status::EnableControl); break;
        case BadsinMessageId::RallyEnd:
            m_StatusBit.Reset(Status::EnableControl);
            m_StatusBit.Set(Status::Discharge);
            break;
        case BadsinMessageId::OnPoint:
            StopPromptEffect();
            m_StatusBit.Reset(Status::EnableControl);
            m_StatusBit.Set(Status::Discharge);
            // When isGame() holds, no point reaction is entered; the appeal messages below bring
            // on the Win and Lose states.
            if (const auto* point = data.As<BadsinPointData>(); point && !m_Work->gameStatus().isGame())
                m_State.ChangeState(point->gotPlayer.get() == this ? State::GotPoint : State::StolePoint);
            break;
        case BadsinMessageId::StartWinAppeal: m_State.ChangeState(State::Win); break;
        case BadsinMessageId::StartLoseAppeal: m_State.ChangeState(State::Lose); break;
        default: break;
    }
}

BadsinCourt& BadsinPlayer::court() const {
    return m_Work->court();
}

// Dereferences without a test, so callers must know that the work object holds a shuttle.
BadsinShuttle& BadsinPlayer::shuttle() const {
    return *m_Work->shuttle;
}

bool BadsinPlayer::RivalIsMirror() const {
    const Ref<BadsinPlayer> rival = m_Work->GetRival(playerIndex());
    // Without a rival, the side opposite to this player's own is assumed.
    return rival ? !rival->isPositiveOnCourt() : !IsMirror();
}

Vec3 BadsinPlayer::ToShuttle() const {
    return shuttle().transform()->position() - transform()->position();
}

Vec3 BadsinPlayer::GetDirection() const {
    const Vec3 pad{m_MoveForce.x, 0, m_MoveForce.y};
    // The pad's axes are reversed for the user's player: (0, 1) becomes (0, 0, -1), while for
    // other players it stays (0, 0, 1).
    return IsUser() ? -pad : pad;
}

Vec3 BadsinPlayer::CalculateMoveVelocity(Vec2 inputDirection) const {
    const Vec3 velocity = m_Parameter->CalculateMoveVelocity(characterId(), inputDirection);
    return isPositiveOnCourt() ? -velocity : velocity;
}

float BadsinPlayer::CalculateMoveTimeRequired(Vec3 from, Vec3 to) const {
    Vec3 d = BadsinMath::ToXZ(to - from, 0);
    // The parameters expect input as seen by the player, so the world direction is flipped on the
    // positive side, the reverse of what CalculateMoveVelocity does to its result.
    if (isPositiveOnCourt()) d = -d;
    const float length = Length(d);
    if (length <= 0) return 0;
    const Vec3 velocity = m_Parameter->CalculateMoveVelocity(characterId(), Vec2(d.x, d.z) / length);
    const float speed = Length(velocity);
    // Speed depends on direction, hence the lookup with a unit vector. A distance of 3 at speed 2
    // takes 1.5. A speed near zero also gives 0, so 0 does not prove that the player has arrived.
    return speed < BadsinMath::Epsilon ? 0 : length / speed;
}

void BadsinPlayer::ChangeAnimation(int hash, float playRate, float startTime) {
    m_BaseAnimationSpeed = playRate;
    // Without an animator the hash is not recorded, and HasJustFinishedLastPlayAnimation reports
    // true, so states that wait for an animation still move on.
    if (!m_Animator.animator()) return;
    m_Animator.ChangeSpeed(playRate * GetFinalAnimationSpeedScale());
    m_Animator.ChangeState(hash, startTime);
    m_LastPlayAnimatorStateHash = hash;
}

void BadsinPlayer::LinkAnimation(int hash, float playRate) {
    // The speed is only stored here; OnPlayerUpdate passes it to the animator.
    m_BaseAnimationSpeed = playRate;
    if (!m_Animator.animator()) return;
    m_Animator.LinkState(hash, 0.25f);
    m_LastPlayAnimatorStateHash = hash;
}

bool BadsinPlayer::HasJustFinishedLastPlayAnimation() const {
    if (!m_Animator.animator()) return true;
    const int hash = m_LastPlayAnimatorStateHash;
    if (m_Animator.IsCurrentState(hash)) return m_Animator.GetCurrentNormalizedTime() >= 1;
    // While blending, the wanted state may still be the next one, so its own time is read. If it
    // is neither current nor next, the animation does not count as finished.
    return m_Animator.IsCurrentStateOrNextState(hash) && m_Animator.GetNextNormalizedTime() >= 1;
}

void BadsinPlayer::PlayShotVoice() {
    constexpr std::array<Voice, 3> voices{Voice::ACTION01, Voice::ACTION02, Voice::ACTION03};
    // Relies on the upper bound being exclusive, since the array has three entries.
    PlayVoiceAll(voices[size_t(Random::Range(0, 3))]);
}

void BadsinPlayer::PlaySmashVoice() {
    PlayVoiceAll(Random::Range(0, 2) == 0 ? Voice::SUCCESS02 : Voice::SUCCESS03);
}

void BadsinPlayer::SetFacial(CharacterFacialController::FacialType type) {
    if (facialController()) facialController()->ChangeFacial(type);
}

void BadsinPlayer::TakeLeftHand(Ref<GameObject> object) {
    if (!object || !m_LeftHandItem) return;
    object->transform()->SetParent(m_LeftHandItem->transform(), Keep::WorldPose);
    // Reparenting keeps the world pose, so the object's rotation stays as it was and only its
    // position snaps to the hand.
    object->transform()->SetLocalPosition(Vec3(0));
}

void BadsinPlayer::ReleaseLeftHand() {
    if (!m_LeftHandItem || !m_Work->shuttle) return;
    const Ref<Transform> held = m_Work->shuttle->transform();
    // Detaches the shuttle only if it still hangs on this hand, so a shuttle that has another
    // parent is left alone.
    if (held->parent().get() == m_LeftHandItem->transform().get())
        held->SetParent(SportsInformation::sportsWorldRoot()->transform(), Keep::WorldPose);
}

void BadsinPlayer::StateEnterEnter() {
    SetFacial(CharacterFacialController::FacialType::Fight);
    court().ApplyServePosition(*transform(), false, IsMirror());
    if (neckController()) neckController()->SetEnable(false);
    ChangeAnimation(WAIT_LOOP_CENTER);
    if (springBoneController()) springBoneController()->CalmDown();
    m_StatusBit.Set(Status::HideBoostGauge);
    SetSpGaugeAmount(0);
}

void BadsinPlayer::StateEnterExit() {
    if (neckController()) neckController()->SetEnable(true);
}

void BadsinPlayer::StateWaitEnter() {
    // After a serve or swing the bit is set, and StateWaitUpdate starts the loop once the last
    // animation has finished.
    if (!m_StatusBit.Test(Status::PlayWaitAnimationDelay)) ChangeAnimation(WAIT_LOOP_CENTER);
}

void BadsinPlayer::StateWaitUpdate() {
    if (!m_StatusBit.Test(Status::PlayWaitAnimationDelay) || !HasJustFinishedLastPlayAnimation()) return;
    ChangeAnimation(WAIT_LOOP_CENTER);
    m_StatusBit.Reset(Status::PlayWaitAnimationDelay);
}

void BadsinPlayer::StateWaitExit() {
    // Leaving early must clear the bit, or the next Wait would skip its loop on entering.
    m_StatusBit.Reset(Status::PlayWaitAnimationDelay);
}

void BadsinPlayer::StateMoveEnter() {
    PlaySE(ToInt(Se::SE_BADSIN_FOOT_STEP));
}

void BadsinPlayer::StateMoveUpdate() {
    if (!m_StatusBit.Test(Status::Move)) {
        m_State.ChangeState(m_Work->gameStatus().isServed() ? State::Wait : State::TakeShuttle);
        return;
    }
    const Vec3 velocity = CalculateMoveVelocity(m_MoveForce);
    MightSwitchMoveAnimation(velocity);
    const Vec3 next = transform()->position() + velocity * GetFinalDeltaTime();
    // The step is clamped to this player's side of the court after it is computed, so fast
    // movement cannot carry the player out of the area.
    transform()->SetPosition(court().ClampPositionByMovableArea(next, IsMirror()));
    m_StatusBit.Reset(Status::Move);
}

void BadsinPlayer::StateMoveExit() {
    m_MoveForce = Vec2(0);
    m_LastMoveDirection = BadsinMoveDirection::Max;
}

void BadsinPlayer::MightSwitchMoveAnimation(Vec3 velocity) {
    // The velocity was computed from the input before this, so normalizing here affects the choice
    // of animation and not the current step.
    if (Length(m_MoveForce) > 0) m_MoveForce = Normalized(m_MoveForce);
    const float x = m_MoveForce.x, y = m_MoveForce.y;
    // Near a diagonal the two axes would swap places from frame to frame, so the running animation
    // is kept. With a threshold of 0.1, (0.72, 0.69) changes nothing.
    if (m_LastMoveDirection != BadsinMoveDirection::Max &&
        std::abs(std::abs(x) - std::abs(y)) < m_Parameter->player.MoveAnimationChatteringThreshold)
        return;
    int hash = 0;
    BadsinMoveDirection direction = BadsinMoveDirection::Max;
    if (std::abs(x) <= std::abs(y)) {
        if (y > 0) hash = RUN_LOOP, direction = BadsinMoveDirection::Forward;
        if (y < 0) hash = STEP_LOOP_BACK, direction = BadsinMoveDirection::Back;
    } else {
        hash = x > 0 ? STEP_LOOP_RIGHT : STEP_LOOP_LEFT;
        direction = BadsinMoveDirection::Side;
    }
    if (hash == 0) return;
    const float rate = m_Parameter->CalculateMoveAnimationRate(characterId(), direction, Length(velocity));
    // Starting the same state again would restart it, so only its rate is updated.
    if (m_Animator.animator() && m_Animator.IsCurrentStateOrNextState(hash)) {
        m_BaseAnimationSpeed = rate;
        return;
    }
    ChangeAnimation(hash, rate);
    m_LastMoveDirection = direction;
}

void BadsinPlayer::StateTakeShuttleEnter() {
    if (!m_Work->shuttle) return;
    shuttle().TakeUp();
    shuttle().SetVisible(true);
    TakeLeftHand(shuttle().gameObject());
    LinkAnimation(SERVE_LOOP);
}

void BadsinPlayer::OnServeRequest(const BadsinPadData& data) {
    if (state() != State::TakeShuttle || !m_StatusBit.Test(Status::EnableControl)) return;
    const Ref<BadsinPlayer> rival = m_Work->GetRival(playerIndex());
    if (!rival) return;
    m_StatusBit.SetFlag(Status::FlickShot, data.isFlick);
    // Stays Center if the lookup sets no direction.
    BadsinShotDirection direction = BadsinShotDirection::Center;
    m_Parameter->TryGetShotDirection(direction, {data.x, data.y});
    const BadsinShotDistance distance = GetShotDistance({data.x, data.y}, data.flickLevel);
    const BadsinCourt::Area area =
        m_Work->gameStatus().isServeFromLeft() ? BadsinCourt::Area::LeftService : BadsinCourt::Area::RightService;
    // Stored before the state change, because StateServeEnter reads it as the target of the shot.
    m_RequestShuttleDestination =
        court().CalculateServePoint(area, !rival->isPositiveOnCourt(), characterId(), transform()->position(),
                                    {data.x, data.y}, direction, distance, IsUser());
    m_NextReceiveType = BadsinOrbitType::Serve;
    m_State.ChangeState(State::Serve);
}

void BadsinPlayer::StateServeEnter() {
    // The shuttle has to leave the hand before the impact, or it would stay attached to the
    // player's arm. The world pose is kept, so the start point read below is where the hand held
    // it.
    ReleaseLeftHand();
    ChangeAnimation(SERVE_SHOT);
    const Vec3 from = shuttle().transform()->position();
    const bool best = m_ReceivedRange == BadsinReceiveRange::Best;
    // A serve that the net would stop is served again over it rather than left in the air.
    if (!Impact(BadsinOrbitType::Serve, best, from, m_RequestShuttleDestination))
        Impact(BadsinOrbitType::Serve, best, from, m_RequestShuttleDestination, true, true);
    AddSpGauge(BadsinOrbitType::Serve);
    PlayShotVoice();
    // From here on a player who stops moving returns to Wait instead of TakeShuttle.
    m_Work->gameStatus().SetIsServed(true);
}

void BadsinPlayer::StateServeUpdate() {
    if (!HasJustFinishedLastPlayAnimation()) return;
    m_StatusBit.Set(Status::PlayWaitAnimationDelay);
    m_State.ChangeState(State::Wait);
}

void BadsinPlayer::ReadyToNextGame(const BadsinNextGameData& data) {
    m_StatusBit.Reset(Status::HideBoostGauge);
    m_LastShotAnimatorStateHash = -1;
    m_ReceivedRange = BadsinReceiveRange::Outside;
    m_LeftShootCooldownTime = 0;
    court().ApplyServePosition(*transform(), data.isServeFromLeft, IsMirror());
    if (effectCharge) effectCharge->StopImmediate();
    // The player has just been moved to the serve position, a jump that would otherwise set the
    // spring bones swinging.
    if (springBoneController()) springBoneController()->CalmDown();
}

void BadsinPlayer::OnSwingRequest() {
    if (state() == State::Swing || !m_Work->shuttle || !m_StatusBit.Test(Status::EnableControl) || isCooldown() ||
        m_StatusBit.Test(Status::Smash))
        return;
    // A shuttle whose flight time is over can no longer be swung at.
    if (shuttle().elapsedTimeFromImpact() >= shuttle().calculateResult().landingTime) return;
    // Copied first, because leaving the Move state clears `m_MoveForce`.
    m_SwingDirection = m_MoveForce;
    m_State.ChangeState(State::Swing);
}

void BadsinPlayer::StateSwingEnter() {
    const float x = m_SwingDirection.x, y = m_SwingDirection.y;
    // The centre stroke is the default, and it remains for no input, for straight forward and for
    // purely sideways input such as (1, 0).
    int hash = SHOT_MID_CENTER;
    if (x < 0 && y > 0) hash = SHOT_MID_LEFT;
    if (x < 0 && y < 0) hash = SHOT_BACK_MID_LEFT;
    if (x > 0 && y > 0) hash = SHOT_MID_RIGHT;
    if (x > 0 && y < 0) hash = SHOT_BACK_MID_RIGHT;
    if (x == 0 && y < 0) hash = SHOT_BACK_MID_CENTER;
    LinkAnimation(hash);
    PlayShotVoice();
}

void BadsinPlayer::StateSwingUpdate() {
    if (!HasJustFinishedLastPlayAnimation()) return;
    m_StatusBit.Set(Status::PlayWaitAnimationDelay);
    m_State.ChangeState(State::Wait);
}

void BadsinPlayer::PointReactionUpdate(int loopHash) {
    // The bit makes the loop and the broadcast happen once per reaction; the Exit handlers of both
    // point states clear it for the next point.
    if (m_StatusBit.Test(Status::WaitSequence) || !HasJustFinishedLastPlayAnimation()) return;
    ChangeAnimation(loopHash);
    MessageSender::Broadcast(BadsinMessageId::OnPointEnd);
    m_StatusBit.Set(Status::WaitSequence);
}

void BadsinPlayer::StateGotPointEnter() {
    ChangeAnimation(WIN);
    PlayVoice(Voice::SUCCESS01);
}

void BadsinPlayer::StateGotPointUpdate() {
    PointReactionUpdate(WIN_LOOP);
}

void BadsinPlayer::StateGotPointExit() {
    m_StatusBit.Reset(Status::WaitSequence);
}

void BadsinPlayer::StateStolePointEnter() {
    ChangeAnimation(LOSE);
    PlayVoice(Voice::MISS03);
}

void BadsinPlayer::StateStolePointUpdate() {
    PointReactionUpdate(LOSE_LOOP);
}

void BadsinPlayer::StateStolePointExit() {
    m_StatusBit.Reset(Status::WaitSequence);
}

void BadsinPlayer::StateWinEnter() {
    SetFacial(CharacterFacialController::FacialType::Laugh);
    ChangeAnimation(WIN);
    PlayVoiceAll(Voice::RESULT01);
}

void BadsinPlayer::StateWinUpdate() {
    if (HasJustFinishedLastPlayAnimation()) m_State.ChangeState(State::Finish);
}

void BadsinPlayer::StateWinExit() {
    // The loop starts on leaving the state, so it is already playing in Finish, which starts no
    // animation itself.
    ChangeAnimation(WIN_LOOP);
}

void BadsinPlayer::StateLoseEnter() {
    SetFacial(CharacterFacialController::FacialType::Sad);
    ChangeAnimation(LOSE);
    PlayVoiceAll(Voice::RESULT03);
}

void BadsinPlayer::StateLoseUpdate() {
    if (HasJustFinishedLastPlayAnimation()) m_State.ChangeState(State::Finish);
}

void BadsinPlayer::StateLoseExit() {
    ChangeAnimation(LOSE_LOOP);
}

void BadsinPlayer::StateFinishEnter() {
    // Sent once by each player that reaches this state, whether it came from Win or Lose.
    MessageSender::Broadcast(BadsinMessageId::EndOfCharacterAct);
}

}  // namespace App::Sports::Badsin
