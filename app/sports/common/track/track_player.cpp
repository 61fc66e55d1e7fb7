/*
 * Drives one runner from the marks to its stop behind the finish, and reports its progress to the
 * race, the HUD and the crowd. Messages from the phase set status bits or change the state; the
 * states and the control decide on a target speed, and UpdateMove brings the runner towards it
 * along its lane. The checks for the last spurt, the scenery and the goal then work on the new
 * place. Progress is kept twice, as path time and as distance run. A ghost skips all of this and
 * is placed from its recording.
 */
#include "app/sports/common/track/track_player.h"

#include "app/general/camera/post_effect.h"
#include "app/sports/common/character_row.h"
#include "app/sports/common/ghost/ghost_view_controller.h"
#include "app/sports/common/object/athcmn_shadow_controller.h"
#include "app/sports/common/object/sports_object.h"
#include "app/sports/common/object/start_block.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_utility.h"
#include "app/sports/common/track/track_debug_menu.h"
#include "app/sports/common/track/track_lanes.h"
#include "app/sports/common/track/track_motion.h"
#include "app/sports/common/track/track_ui_organizer.h"
#include "framework/core/time_manager.h"

namespace App::Sports {
namespace {

// Tints the smoke while the runner is in the shade; the next one does the same for a ghost's
// sprite.
const Color m_PerticleStartColor{0.5f, 0.5f, 0.5f, 1};
const Color m_GhostSpriteColor{0.6f, 0.6f, 0.6f, 1};

/// The tuning's acceleration is for a sixtieth of a second.
constexpr float ACCELERATION_SCALE = 60;
/// The race ranks the lowest value first.
constexpr float RANK_VALUE_SCALE = -100000;
/// The path time from which the start is out of sight.
constexpr float OBJECT_CHANGE_TRACK_TIME = 0.5f;
// Ranks count from 0, so this takes in second and third place.
constexpr int LAST_PLACED_RANK = 2;

}  // namespace

REGISTER(TrackPlayer);

// The runner enters itself in the work first, in the slot that the phase has made ready. The
// ghost's view has to be set up before the shade, which hangs on the ghost's icon. A ghost gets
// its states added too but enters none, as its update doesn't run them.
Task TrackPlayer::OnInitialize() {
    co_await PlayerBase::OnInitialize();
    m_Work = SportsInformation::work<TrackWork>();
    m_Work->player.at(playerIndex()) = this;
    m_Character = &CharacterRow(tuning().player.character, characterId());
    m_Animator = {GetComponent<Animator>(), true};
    SetUpEvent();
    co_await m_Effects.EffectInitialize();

    if (IsGhost()) SetUpGhost();
    SetUpShade();
    AddStates();
    if (!IsGhost()) m_State.ChangeState(State::Warmup);
}

void TrackPlayer::OnRelease() {
    StopSE(m_ChargeSeHandle);
}

void TrackPlayer::SetUpGhost() {
    using ViewType = GhostViewController::ViewType;
    const TrackParameter::Player& player = tuning().player;
    m_GhostViewController = GetComponent<GhostViewController>();
    m_GhostViewController->ChangeCharacterSpriteColor(COLOR_WHITE);
    const auto show = [this](ViewType view, float scale, Vec3 position) {
        m_GhostViewController->SetVisible(view, true);
        m_GhostViewController->SetScale(view, scale);
        m_GhostViewController->SetLocalPosition(view, position);
    };
    show(ViewType::CenterIcon, player.GhostIconScale, player.GhostIconPosition);
    show(ViewType::Bar, player.GhostBarScale, player.GhostBarPosition);
    // A ghost does not push off, so the block in its lane is taken away.
    m_Work->startBlockComponent.at(playerIndex())->SetActive(false);
    PlaceOnLane(0, GetStartTrackTime(0));
}

void TrackPlayer::SetUpShade() {
    // What senses the shade differs: a ghost has the capsule of its icon, any other runner its own
    // child of that name.
    const Ref<GameObject> capsule =
        IsGhost() ? m_GhostViewController->CenterIconCapsule() : transform()->Find("Capsule")->gameObject();
    const Ref<AthcmnShadowController> shade = capsule->GetOrAddComponent<AthcmnShadowController>();
    shade->onEnter = Bind(this, &TrackPlayer::InShadowEnter);
    shade->onExit = Bind(this, &TrackPlayer::InShadowExit);
}

void TrackPlayer::InShadowEnter() {
    m_Effects.SetSmokeColor(m_PerticleStartColor);
    // Only a ghost has a view controller; for the others it stays null.
    if (m_GhostViewController) m_GhostViewController->ChangeCharacterSpriteColor(m_GhostSpriteColor);
}

void TrackPlayer::InShadowExit() {
    m_Effects.SetSmokeColor(COLOR_WHITE);
    if (m_GhostViewController) m_GhostViewController->ChangeCharacterSpriteColor(COLOR_WHITE);
}

void TrackPlayer::OnRecieveMessage(MessageData& data) {
    const TrackEvent::Messages& messages = m_Work->event().messages;
    // The control sees each message before the runner acts on it.
    m_Control->RecieveMessage(data);
    if (data.id == MessageId::PreStart) {
        m_StatusBit.Set(Status::ReadyRequest);
    } else if (data.id == MessageId::Start) {
        // "Let go!" only to a finger that holds the start: a runner who waits with none keeps the hold guide, and asks
        // for the let-go guide once the finger goes down. The runner's start hides either as it leaves the blocks, and
        // a false start has hidden the hold guide already.
        if (m_StatusBit.Test(Status::StartCharge)) TellPhase(messages.playReleaseNavi);
        // Playback and recording both begin at the signal, which keeps the ghost's run in step
        // with the race clock.
        GhostPlayAndRecordStart();
        m_StatusBit.Set(Status::RaceStart);
    } else if (data.id == MessageId::Finish && m_Work->debugMenu().forceRaceLoop()) {
        ResetRace();
    } else if (data.id == messages.startInputStart && !IsGhost()) {
        // Ghosts are left out, since their start is part of the recording.
        TellPhase(IsUnlockStartSpAction() ? messages.playLongTouchSpecialNavi : messages.playLongTouchNavi);
        m_State.ChangeState(State::StartInput);
    }
}

// Steps that happen once in a race, such as the goal, the change of scenery and the tutorial's
// last spurt, are each held back by a bit once done. Clearing the bits arms them all again.
void TrackPlayer::ResetRace() {
    m_Effects.StopAll();
    m_StatusBit.Clear();
    if (!IsGhost()) m_State.ChangeState(State::Warmup);
}

void TrackPlayer::OnPlayerUpdate() {
    // Has to be taken before the move, because CheckGoal tests the way from here to the new place
    // against the goal line.
    m_PositionOld = transform()->position();
    IsGhost() ? UpdateGhost() : UpdateNormal();
    UpdateRaceCrowd();
}

// The order counts: the control and the states choose the target speed, the move uses it, and the
// checks after it see this tick's place. The timers run last, so everything above reads them as
// the previous tick left them.
void TrackPlayer::UpdateNormal() {
    m_Control->Update();
    m_State.Update();
    UpdateMove();
    CheckChangeLastSpurt();
    CheckChangeTutorialLastSpurt();
    UpdateRankValue();
    CheckObject();
    CheckGoal();
    UpdateMoveAnimation();
    m_Neck.UpdateNeckControl();
    UpdateSuperStartDash();
    UpdateSpeedMeterSeControl();
    UpdateEvent();
    for (Timer* timer : {&m_CheckTimer, &m_StartChargeTimer, &m_SuperStartDashTimer}) timer->Update();
    // The path time comes first because UpdateGhost reads element 0 as such. The height is stored
    // beside it.
    if (IsUser()) SetGhostInputData({m_CurrentTrackTime, transform()->position().y});
}

void TrackPlayer::UpdateGhost() {
    // Until its recording plays it waits at the start.
    PlaceOnLane(0, std::max(GetGhostOutputData()[0], GetStartTrackTime(0)));
    UpdateRankValue();
    // Before the signal a ghost only waits at the start, so there is no finish to look for.
    if (m_StatusBit.Test(Status::RaceStart)) CheckGoal();
}

void TrackPlayer::PlaceOnLane(int slot, float trackTime) {
    m_CurrentTrackTime = trackTime;
    // The lane wants a time within one lap, so 1.25 is looked up as 0.25, while the runner keeps
    // the full value for its rank and its checks.
    const PathDataParam place = m_Work->trackLaneController().GetParamFast(slot, Repeat(trackTime, 1));
    const Vec3 angles = ToEuler(place.Rotate);
    transform()->SetPosition(place.Position);
    // The roll is dropped, which keeps the figure upright where the path banks.
    transform()->SetEulerAngles({angles.x, angles.y, 0});
}

// Below the target speed the runner gains by its acceleration, above it it loses by the
// resistance. The resulting distance is walked along the lane, and the place reached there becomes
// the new one.
void TrackPlayer::UpdateMove() {
    if (m_StatusBit.Test(Status::GoalStop)) return;
    const float rate = m_TargetVelocity > m_CurrentVelocity ? GetAcceleration() : m_Resistance;
    const float distance = ApproachVelocity(m_CurrentVelocity, m_TargetVelocity, rate, Fwk::TimeManager::delta());
    // Once past the stop the runner changes to its waiting motion, and the bit ends all later
    // calls at the top, so this happens once.
    if (m_CurrentTrackTime >= GetStopTrackTime()) {
        m_Effects.StopAll();
        m_Animator.LinkState(AnimationStateName::WAIT_LOOP, FADE);
        m_StatusBit.Set(Status::GoalStop);
        return;
    }

    const PathDataParam step =
        m_Work->trackLaneController().GetPathDataParam(playerIndex(), m_CurrentTrackTime, distance);
    // Called while the position, the distance and the path time still hold the old place, so it
    // can compare the two.
    OnStep(step);
    // The lane gives only x and z; the height stays as it is, so a runner that is off the ground
    // is not pulled down to the path.
    transform()->SetPosition({step.Position.x, transform()->position().y, step.Position.z});
    transform()->SetRotation(step.Rotate);
    // Adds the distance that the walk reports, which need not equal the one asked for.
    m_RunDistance += step.Distance;
    m_CurrentTrackTime = step.NormalizedTime;
}

// With a base of 1, an offset of 1 and an ability of 50, it gains 1.5 in a sixtieth of a second,
// which is 90 a second. During a super start a rate of 150 percent makes that 135.
float TrackPlayer::GetAcceleration() const {
    const TrackParameter::Player& player = tuning().player;
    const float boost =
        m_StatusBit.Test(Status::SuperStartDashSuccess) ? FromPercent(player.TargetVelocity_SuperStartDashRate) : 1;
    return ByAbility(player.AccelerationBase, player.AccelerationOffset, character().AbilityJump) * ACCELERATION_SCALE *
           boost;
}

float TrackPlayer::GetDefaultVelocityBase(int ability) const {
    return ByAbility(tuning().player.TargetVelocity_DefaultBase, tuning().player.TargetVelocity_DefaultOffset, ability);
}

void TrackPlayer::CheckChangeLastSpurt() {
    // The state itself serves as the mark that the spurt has begun, so the guide for the taps is
    // not sent again in each tick.
    if (state() == State::LastSpurt || !CanBeginLastSpurt() || !HasReached(tuning().sequence.LastSpurtDistance)) return;
    m_State.ChangeState(State::LastSpurt);
    TellPhase(m_Work->event().messages.playRepeatedTapNavi);
}

void TrackPlayer::CheckChangeTutorialLastSpurt() {
    if (m_StatusBit.Test(Status::TutorialLastSpurt) || !HasReached(tuning().sequence.TutorialLastSpurtDistance)) return;
    m_StatusBit.Set(Status::TutorialLastSpurt);
    SendTutorialEvent(GetLastSpurtTutorialId());
}

// Path time 0.5 becomes -50000 and 0.6 becomes -60000, so whoever is further along has the lower
// value and the better rank.
void TrackPlayer::UpdateRankValue() {
    m_Work->raceOrganizer().SetRankValue(playerIndex(), static_cast<int>(m_CurrentTrackTime * RANK_VALUE_SCALE));
}

void TrackPlayer::CheckObject() {
    if (!IsCheckGoalObject() || m_StatusBit.Test(Status::ObjectChangeCheck)) return;
    if (m_CurrentTrackTime <= OBJECT_CHANGE_TRACK_TIME) return;
    // Set for every runner, so that the check is over for it, but only the user's runner goes on
    // to change the scenery. It then clears the start blocks of all lanes.
    m_StatusBit.Set(Status::ObjectChangeCheck);
    if (!IsUser()) return;
    SportsObjectOrganizer::SetActiveAll(SportsObjectType::Play);
    for (const Ref<StartBlock>& block : m_Work->startBlockComponent) block->SetActive(false);
}

void TrackPlayer::CheckGoal() {
    SportsRaceOrganizer& race = m_Work->raceOrganizer();
    if (m_StatusBit.Test(Status::Goal) || !race.CheckGoal(playerIndex(), m_PositionOld, transform()->position()))
        return;
    // Set before OnGoal, and not cleared until the race is reset, so each runner finishes once.
    m_StatusBit.Set(Status::Goal);
    m_Neck.OnGoal();
    OnGoal();

    // Only a leader's finish sets off the final cheer, whose two steps queue up behind the top
    // level of the race.
    if (IsLeading()) {
        const TrackParameter::Crowd& crowd = tuning().crowd;
        m_Work->crowd->ChangeValue(crowd.TargetRaceMax);
        m_Work->crowd->AddChangeValueQueue(crowd.TargetGoal0, crowd.TimerGoal0);
        m_Work->crowd->AddChangeValueQueue(crowd.TargetGoal1, crowd.TimerGoal1);
    }
    // The ghost's finish counts with its recorded time and not with the tick in which its figure
    // crosses the line.
    if (IsGhost()) race.SetGhostGoalScore(playerIndex(), GetGhostRecordScore());
    if (!IsUser()) return;
    if (m_StatusBit.Test(Status::LastSpurtBlur)) PostEffectOrganizer::instance().StopBlur();
    // The user's time becomes the score of the recording made in this race.
    SetGhostRecordScore(race.GetEncodeTimer(playerIndex()));
    TellPhase(MessageId::Goal);
}

// Goes by the rank of slot 0: 0 is a win, 1 and 2 are placed, and anything below is a loss.
TrackPlayer::Outcome TrackPlayer::GetOutcome() const {
    const int rank = m_Work->raceOrganizer().GetRank(0);
    if (rank == 0) return Outcome::Win;
    return rank <= LAST_PLACED_RANK ? Outcome::Placed : Outcome::Loss;
}

void TrackPlayer::UpdateMoveAnimation() {
    const auto pace = [this](float velocityMin, float velocityMax, float speedMin, float speedMax) {
        m_Animator.ChangeSpeed(
            velocityMin == velocityMax ? 1 : BySpeed(m_CurrentVelocity, velocityMin, velocityMax, speedMin, speedMax));
    };
    const TrackParameter::Character& own = character();
    if (m_Animator.IsCurrentStateOrNextState(AnimationStateName::RUN_NORMAL_LOOP)) {
        pace(own.MoveAnimation_VelocityMin, own.MoveAnimation_VelocityMax, own.MoveAnimation_SpeedMin,
             own.MoveAnimation_SpeedMax);
    } else if (m_Animator.IsCurrentStateOrNextState(AnimationStateName::RUN_FAST_LOOP)) {
        pace(own.DashAnimation_VelocityMin, own.DashAnimation_VelocityMax, own.DashAnimation_SpeedMin,
             own.DashAnimation_SpeedMax);
    }
}

// Ends the boost in GetAcceleration in the tick in which the timer runs out.
void TrackPlayer::UpdateSuperStartDash() {
    if (m_SuperStartDashTimer.IsTimeOutMoment()) m_StatusBit.Reset(Status::SuperStartDashSuccess);
}

float TrackPlayer::GetSpeedRate() const {
    const TrackParameter::Player& player = tuning().player;
    return GetSpeedMeterRate(
        m_CurrentVelocity,
        {player.SpeedMeter0_CurrentVeclocity, player.SpeedMeter1_CurrentVeclocity, player.SpeedMeter2_CurrentVeclocity,
         player.SpeedMeter3_CurrentVeclocity, player.SpeedMeterMax_CurrentVeclocity});
}

void TrackPlayer::UpdateSpeedMeterSeControl() {
    if (!IsUser() || !IsRacing()) return;
    constexpr int LEVELS = TrackEvent::SPEED_METER_LEVELS;
    // Follows the needle as the dial shows it, so that sound and picture agree.
    const float rate = m_Work->uiOrganizer().speedMeter()->GetSpeedRateView();
    // A rate of 0.5 lies in level 2; a full dial would give 5 and is held at 4, the last sound in
    // the array.
    const int level = Clamp(static_cast<int>(rate * LEVELS), 0, LEVELS - 1);
    // The sound is started only when the level changes; in between, just its pitch is adjusted.
    if (std::exchange(m_SpeedMeterRankOld, level) != level) PlaySpeedMeterSe(level);
    if (const AudioHandlePtr& sound = m_SpeedMeterSeHandle[level])
        sound->SetAisacControl("Pitch", GetSpeedMeterPitch(rate));
}

float TrackPlayer::GetSpeedMeterPitch(float rate) const {
    // Rises from 0 towards 1 within each segment and starts over in the next: a rate of 0.3 is 1.5
    // segments and gives 0.5.
    return Repeat(rate * TrackEvent::SPEED_METER_LEVELS, 1);
}

void TrackPlayer::UpdateRaceCrowd() {
    // Only the leader sets the crowd, as the runners would otherwise overwrite each other's level
    // in every tick.
    if (!IsRacing() || !IsLeading()) return;
    const TrackParameter::Crowd& crowd = tuning().crowd;
    // From 0.4 to 0.8, the crowd stands at 0.6 half way. If the maximum is below the minimum, the
    // span is 0 and the level stays at the minimum.
    m_Work->crowd->ChangeValue(crowd.TargetRaceMin + Clamp01(m_RunDistance / GetRaceDistance()) *
                                                         Clamp01(crowd.TargetRaceMax - crowd.TargetRaceMin));
}

float TrackPlayer::GetNoGoalTimer() const {
    // With 12 units to go and a rate of 0.5, the runner is given 6 more seconds.
    return m_StatusBit.Test(Status::Goal) ? 0 : (GetRaceDistance() - m_RunDistance) * tuning().player.NoGoalTimerRate;
}

bool TrackPlayer::IsUnlockStartSpAction() const {
    return IsUnlockSpAction(m_Work->event().spActionSport, m_Work->event().isStartSpActionSub);
}

void TrackPlayer::StopNavi() {
    TellPhase(m_Work->event().messages.stopNavi);
}

// All runners go through the same code, so without this check a rival's last spurt or finish would
// change the user's guides.
void TrackPlayer::TellPhase(MessageData&& data) const {
    if (IsUser()) MessageSender::Broadcast(data);
}

void TrackPlayer::SendTutorialEvent(int eventId) const {
    if (IsUser()) SportsUtility::SendTutorialEvent(eventId);
}

}  // namespace App::Sports
