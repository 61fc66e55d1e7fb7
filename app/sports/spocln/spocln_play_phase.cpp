/*
 * Runs the play phase of the climbing race, from loading to the result. OnPhaseStart fills the
 * shared SpoclnWork, which the states, the rivals and the HUD then read, and OnPhaseUpdate drives
 * them in a fixed order. The states go from Warmup through PreStart to Race, which leads to Goal,
 * Retire or Foul; a foul returns to Race, the other two end in Finish. Messages from play either
 * change the HUD's guides, change the state or leave a request bit that Race reads.
 * SpoclnResultObject sets up the same position parameter for the result scene.
 */
#include "app/sports/spocln/spocln_play_phase.h"

#include "app/data/sports/challenge_letter_constants.h"
#include "app/data/sports/sports_record.h"
#include "app/data/sports_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/general/app_fade.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/common/ghost/ghost_view_controller.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/spocln/spocln_arrow.h"
#include "app/sports/spocln/spocln_camera.h"
#include "app/sports/spocln/spocln_debug_menu.h"
#include "app/sports/spocln/spocln_player.h"
#include "app/sports/spocln/spocln_position_parameter.h"
#include "app/sports/spocln/spocln_work.h"
#include "engine/scene/template.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Spocln {
namespace {

using Announce = UI::Sports::Layout::UILayoutSpoclnController::AnnounceType;
using ButtonType = UI::Sports::Layout::UILayoutSpoclnController::ButtonType;
using Se = SeAlias::Id;
using Type = SpoclnCameraType;

const AssetAddress CHARACTER_ICON_PATH = AssetAddress::Of<Template>("Prefabs/Objects/o_spocln_charactericon");
/// The computer climbers rise at this depth and across place, beside the wall.
constexpr float ICON_X = 4.51f;
constexpr float ICON_Z = 1.755f;
/// The badges' height, and so the least distance between two of them in their column.
constexpr float BADGE_GAP = 0.08f;
// Seconds from entering PreStart to the ready sound; PreStartTimer runs after it.
constexpr float PRE_START_WAIT = 1;
// Turns a height into an integer rank value: 2.5 units give -2500 and 3 units give -3000, so a
// higher climber has the lower value, and thousandths of a unit survive the cast.
constexpr float RANK_VALUE_SCALE = -1000;
constexpr int GHOST_NO_INTERPOLATE_VALUE = 3;

}  // namespace

REGISTER(SpoclnPlayPhase);
REGISTER(SpoclnResultObject);

// The order matters. The work and the parameters come first, because SetupRaceOrganizer and the
// rivals read them. The rivals come before InitializeRecord, which asks the ghost controller for
// its score. The states are added before the first ChangeState at the end.
Task SpoclnPlayPhase::OnPhaseStart() {
    SpoclnDebugMenu::AddDebugMenu();
    m_EffectCacheCreater.Load(SportsInformation::effectCacheRoot(), SpoclnEffectCache::Table());
    m_Work = SportsInformation::work<SpoclnWork>();
    m_Parameter = m_Work->parameter = SportsInformation::parameter<SpoclnParameter>();
    m_PositionParameter = m_Work->positionParameter =
        SportsInformation::sportsSequence()->GetComponent<SpoclnPositionParameter>();
    SetupRaceOrganizer();
    co_await m_Work->uiOrganizer().Create();
    co_await m_PositionParameter->InitializePlay();
    co_await m_EffectCacheCreater.IsLoadComplete();
    // The list gets its size before the creator runs; its entries can still be null, so later code
    // tests the first one before using it.
    m_Work->player.resize(static_cast<size_t>(SportsInformation::bootParameter().playableCount));
    co_await m_PlayerCreater.Initialize();
    co_await InitializeRivalPlayer();
    co_await WaitForTips();
    co_await m_Work->cameraOrganizer()->Initialize();

    SetupFlickParameter();
    // PreStart and Foul count their steps in m_Phase and rely on finding 0. Without this reset a
    // second foul would begin at step 3, where the first one ended, and skip both fades.
    m_State.SetEnterAction(Bind(this, [this] {
        m_Phase = 0;
        m_CurrentState = m_State.nextState();
    }));
    // Race alone has an Exit, to drop requests it did not use. Finish has no Update, since nothing
    // follows it in this phase.
    ADD_STATES(m_State, (Warmup, Enter, Update), (PreStart, Enter, Update), (Race, Enter, Update, Exit),
               (Goal, Enter, Update), (Foul, Enter, Update), (Retire, Enter, Update), (Finish, Enter));
    PrepareHud();
    m_Work->raceOrganizer().SetTimeScale(m_Parameter->sequence.TimeScale);
    m_Work->raceOrganizer().Reset();
    InitializeRecord();
    PlayBootBgm();
    m_Work->uiOrganizer().layout()->Open();
    if (!m_Work->player.empty() && m_Work->player.front()) SetNpcLookAt(m_Work->player.front()->gameObject());
    m_State.ChangeState(State::Warmup);
}

// The pull guide hidden here comes back with PlayStartTargetNavi.
void SpoclnPlayPhase::PrepareHud() {
    const auto layout = m_Work->uiOrganizer().layout();
    layout->SetCurrentButton(ButtonType::Left);
    layout->recordPointList()->SetActive(false);
    layout->SetActiveController(false);
    layout->timer()->SetTime(0, GetRecordFormat());
    layout->staminaGauge()->SetActive(false);
    layout->inputNaviTarget()->SetActive(false);
}

// The race organizer and the HUD's clock both take their format from here, so that the time shown
// and the time recorded agree, also in the Extra mode.
RecordTypeAlias::Id SpoclnPlayPhase::GetRecordFormat() {
    return Data::SportsDataUtility::GetSportsRecordType(SportsInformation::sportsId(),
                                                        SportsInformation::IsBootStatus(SportsBootStatus::Bit::Extra));
}

// The goal line lies level across the wall, from z 4 to z 2 at x 4.5. With the default
// GoalDistance of 50 tenths it is 5 units up. The wall spans y and z, hence the YZ plane. Needs
// m_Parameter to be set.
void SpoclnPlayPhase::SetupRaceOrganizer() {
    const float goal = Tenths(m_Parameter->player.GoalDistance);
    m_Work->raceOrganizer().Initialize({.entryCount = SportsInformation::bootParameter().entryCount,
                                        .timeScale = m_Parameter->sequence.TimeScale,
                                        .startTimer = 0,
                                        .recordFormat = GetRecordFormat(),
                                        .goalLinePosition0 = {4.5f, goal, 4},
                                        .goalLinePosition1 = {4.5f, goal, 2},
                                        .isPlaneYZ = true});
}

void SpoclnPlayPhase::SetupFlickParameter() const {
    Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    input.SetFlickDistance(m_Parameter->player.FlickDistance, 0);
    input.SetFlickTime(m_Parameter->player.FlickTime, 0);
}

void SpoclnPlayPhase::InitializeRecord() {
    const SportsBootParameter& boot = SportsInformation::bootParameter();
    // Entry 0 is the user, whose score stays 0 here. The count is held at 0 or more because a
    // negative one would turn into a huge size in the cast.
    m_Work->goalScore.assign(static_cast<size_t>(std::max(boot.entryCount, 0)), 0);
    // Rivals start at entry 1, while the time tables start at 0: entry 1 reads index 0, entry 3
    // reads index 2.
    for (int i = 1; i < boot.entryCount; ++i) {
        int score = 0;
        // The ghost stands for entry 1 alone; further entries of a challenge letter race would
        // take their time from the branches below.
        if (SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter) && i == 1) {
            score = m_Work->ghostController ? m_Work->ghostController->GetRecordScore() : 0;
        } else if (SportsInformation::IsBootStatus(SportsBootStatus::Bit::DebugTitleBoot)) {
            score = m_Parameter->GetDebugTitleComValue(boot.variationIndex, i - 1);
        } else {
            score = static_cast<int>(Data::StageAndQuestDataUtility::GetComValue(boot.stageId, i - 1, true));
        }
        m_Work->goalScore.at(static_cast<size_t>(i)) = score;
    }
}

// Branches on the same boot bit as UpdateRivalPlayer, so the update finds the objects that were
// made here. The two must stay in step.
Task SpoclnPlayPhase::InitializeRivalPlayer() {
    if (SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter)) {
        co_await InitializeGhostPlayer();
    } else {
        co_await InitializeComPlayer();
    }
}

// Makes a badge for the user's entry too, so that one index serves playerIcon, goalScore and the
// race organizer's entries alike.
Task SpoclnPlayPhase::InitializeComPlayer() {
    const SportsBootParameter& boot = SportsInformation::bootParameter();
    m_Work->playerIcon.assign(static_cast<size_t>(std::max(boot.entryCount, 0)), nullptr);
    for (int i = 0; i < boot.entryCount; ++i) {
        const Fwk::GameObjectHandlePtr handle =
            Fwk::GameObjectOrganizer::CreateGameObject(CHARACTER_ICON_PATH, SportsInformation::sportsWorldRoot());
        // The handle is in the list before the wait, so ReleaseComPlayer also reaches a badge
        // whose creation has not finished.
        m_Work->playerIcon.at(static_cast<size_t>(i)) = handle;
        co_await handle->CreateWait();
        const Ref<GameObject> icon = handle->gameObject();
        icon->transform()->SetPosition(Vec3(0));
        icon->transform()->SetRotation(Euler(0, -90, 0));
        // There may be fewer setups than entries; a badge without one is still made and still
        // climbs, but is given no character.
        if (static_cast<size_t>(i) < boot.playerSetupParameter.size()) {
            if (const auto sprite = icon->GetComponent<SpoclnCharacterIcon>()) {
                sprite->SetCharacterIcon(
                    boot.playerSetupParameter[static_cast<size_t>(i)].characterSetupParameter.characterId);
            }
        }
        // The user climbs in person, so badge 0 stays hidden.
        icon->SetActive(i != 0);
    }
}

Task SpoclnPlayPhase::InitializeGhostPlayer() {
    const SportsBootParameter& boot = SportsInformation::bootParameter();
    const Fwk::GameObjectHandlePtr handle = Fwk::GameObjectOrganizer::CreateGameObject(
        ChallengeLetterConstants::GetGhostModelResoureName(), SportsInformation::sportsWorldRoot());
    // The object is fetched from the handle after this wait, as its components are needed just
    // below.
    co_await handle->CreateWait();
    m_Work->ghost = handle->gameObject();
    using ViewType = GhostViewController::ViewType;
    m_Work->ghostViewController = m_Work->ghost->GetComponent<GhostViewController>();
    if (const auto view = m_Work->ghostViewController) {
        view->SetVisible(ViewType::CenterIcon, true);
        view->SetLocalPosition(ViewType::CenterIcon, m_Parameter->player.GhostIconPosition);
        view->SetScale(ViewType::CenterIcon, m_Parameter->player.GhostIconScale);
    }
    m_Work->ghostController = std::make_unique<GhostController>();
    m_Work->ghostController->SetNoInterpolateCheck(true, GHOST_NO_INTERPOLATE_VALUE);
    // Setup 0 is the user's, so the ghost's recording comes with setup 1.
    if (boot.playerSetupParameter.size() > 1) {
        m_Work->ghostController->Initialize(boot.playerSetupParameter[1].ghostSetupParameter);
    }
}

// The states go first, so a race that starts in this frame has its clock running before the
// organizer updates. The rivals then read the updated race time, and the HUD comes after them. The
// check timer moves last, so a state tests the time reached in the frame before.
void SpoclnPlayPhase::OnPhaseUpdate() {
    if (m_PositionParameter) SpoclnLayoutEditor::Update(*m_PositionParameter);
    m_State.Update();
    m_Work->raceOrganizer().Update();
    UpdateRivalPlayer();
    UpdateUI();
    m_CheckTimer.Update();
}

void SpoclnPlayPhase::UpdateUI() {
    const auto layout = m_Work->uiOrganizer().layout();
    const SportsRaceOrganizer& race = m_Work->raceOrganizer();
    layout->timer()->SetTime(race.GetEncodeTimer(0), GetRecordFormat());
    // Goal, Foul, Retire and Finish count as racing, so the place stays on show after the race
    // ends; before the start the rank is 0.
    const bool racing = state() != State::Warmup && state() != State::PreStart;
    layout->rank()->SetRank(racing ? race.GetRank(0) : 0);
}

void SpoclnPlayPhase::UpdateRivalPlayer() {
    if (SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter)) {
        UpdateGhostPlayer();
    } else {
        UpdateComPlayer();
    }
}

// Moves each visible badge up the wall by race time alone: its goal time and the scaled clock give
// a ratio, and the ratio gives a height between the start hold and the wall's top.
void SpoclnPlayPhase::UpdateComPlayer() {
    const int entries = SportsInformation::bootParameter().entryCount;
    if (m_Work->playerIcon.empty() || entries < 2) return;
    const Ref<SpoclnStadiumRoot> stadium = SpoclnStadiumRoot::Find();
    // Without a stadium or a start hold the climbers rise from height 0.
    const float startY = stadium && stadium->startHold() ? stadium->startHold()->transform()->position().y : 0.0f;
    const float goalY = m_Work->GetWallDistance();
    SportsRaceOrganizer& race = m_Work->raceOrganizer();
    const float seconds = race.GetScaleTimer();
    std::vector<Ref<GameObject>> badges;
    std::vector<float> heights;
    for (int i = 1; i < entries && static_cast<size_t>(i) < m_Work->playerIcon.size(); ++i) {
        const Fwk::GameObjectHandlePtr& handle = m_Work->playerIcon[static_cast<size_t>(i)];
        // A skipped entry gets neither rank value nor goal time here; OnSetupResult fills in its
        // time.
        if (!handle || !handle->gameObject() || !handle->gameObject()->activeSelf()) continue;
        const int goal = m_Work->goalScore.at(static_cast<size_t>(i));
        const float ratio = SpoclnRules::ComRiseRatio(seconds, goal);
        // The organizer is given the table's time, not the clock's, so the frame in which the top
        // is reached does not alter the record. A time of 0 goes in as 1.
        if (ratio >= 1) race.SetOverwriteGoalTimer(i, std::max(goal, 1));
        // With a start at 1, a top at 5 and a ratio of 0.5 the climber is at 3.
        const float y = startY + (goalY - startY) * ratio;
        // After the goal the time decides the place, so the height is no longer reported.
        if (!race.IsGoal(i)) race.SetRankValue(i, static_cast<int>(y * RANK_VALUE_SCALE));
        // Both lists grow together, because skipped entries make k differ from i. SpreadBadges
        // must return one height for each given, in the same order.
        badges.push_back(handle->gameObject());
        heights.push_back(y);
    }
    // The place goes by the true height; the badges are drawn apart where climbers rise side by side.
    const std::vector<float> drawn = SpoclnRules::SpreadBadges(heights, BADGE_GAP, goalY);
    for (size_t k = 0; k < badges.size(); ++k) badges[k]->transform()->SetPosition({ICON_X, drawn[k], ICON_Z});
}

void SpoclnPlayPhase::UpdateGhostPlayer() {
    GhostController* ghost = m_Work->ghostController.get();
    if (!ghost) return;
    // The first three outputs are the ghost's x, y and z; the second, its height, also gives the
    // rank value, on the same scale as the computer climbers.
    const GhostController::Values& values = ghost->GetOutputData();
    if (m_Work->ghost) m_Work->ghost->transform()->SetPosition({values[0], values[1], values[2]});
    ghost->UpdatePlay();
    SportsRaceOrganizer& race = m_Work->raceOrganizer();
    if (!race.IsGoal(1)) race.SetRankValue(1, static_cast<int>(ghost->GetOutputData()[1] * RANK_VALUE_SCALE));
}

void SpoclnPlayPhase::PlayGhostStart() {
    // There is a controller in challenge letter races alone, so in other races this does nothing.
    if (m_Work->ghostController) m_Work->ghostController->PlayStart();
}

void SpoclnPlayPhase::PlayGhostEnd() {
    if (m_Work->ghostController) m_Work->ghostController->PlayEnd();
}

// The null tests let the phase end before OnPhaseStart has found the work or the position
// parameter. The UI organizer is released after the cameras, rivals, players and effects.
void SpoclnPlayPhase::OnPhaseEnd() {
    if (m_Work) {
        if (m_Work->cameraOrganizer()) m_Work->cameraOrganizer()->Release();
        ReleaseRivalPlayer();
    }
    m_PlayerCreater.Release();
    if (m_PositionParameter) m_PositionParameter->ReleaseCommon();
    m_EffectCacheCreater.Release();
    if (m_Work) m_Work->uiOrganizer().Release();
    SpoclnDebugMenu::RemoveDebugMenu();
}

void SpoclnPlayPhase::ReleaseRivalPlayer() {
    // Both kinds are released whatever the race was; the kind that was not made has a null
    // controller or an empty list, so nothing happens for it.
    ReleaseGhostPlayer();
    ReleaseComPlayer();
}

void SpoclnPlayPhase::ReleaseGhostPlayer() {
    m_Work->ghostController.reset();
}

void SpoclnPlayPhase::ReleaseComPlayer() {
    for (const Fwk::GameObjectHandlePtr& handle : m_Work->playerIcon)
        Fwk::GameObjectOrganizer::RemoveGameObject(handle);
    m_Work->playerIcon.clear();
}

void SpoclnPlayPhase::OnRecieveMessage(MessageData& data) {
    const auto& sequence = m_Parameter->sequence;
    switch (data.id) {
        case MessageId::Start: PlayGhostStart(); break;
        // The three outcomes are noted here and acted on in StateRaceUpdate, so their order of
        // arrival within a frame does not matter, and one that comes outside the race is dropped
        // when the race is entered.
        case MessageId::Goal: m_StatusBit.Set(Status::GoalRequest); break;
        case MessageId::Foul: m_StatusBit.Set(Status::FoulRequest); break;
        case MessageId::Retire: m_StatusBit.Set(Status::RetireRequest); break;
        case SpoclnMessageId::StartJumpEnd: m_State.ChangeState(State::PreStart); break;
        case SpoclnMessageId::PlayTouchNaviRace0: PlayTouchNavi(sequence.TouchNaviRace0); break;
        case SpoclnMessageId::PlayTouchNaviRace1: PlayTouchNavi(sequence.TouchNaviRace1); break;
        case SpoclnMessageId::PlayTouchNaviRace2: PlayTouchNavi(sequence.TouchNaviRace2); break;
        case SpoclnMessageId::PlayTouchNaviSp: PlayTouchNavi(sequence.TouchNaviSp); break;
        case SpoclnMessageId::StopNavi: m_Work->uiOrganizer().inputNavi()->SetActive(false); break;
        case SpoclnMessageId::PlayStartTargetNavi: {
            const auto target = m_Work->uiOrganizer().layout()->inputNaviTarget();
            const Ref<SpoclnPlayer> user = m_Work->player.empty() ? Ref<SpoclnPlayer>() : m_Work->player.front();
            // With no climber, or no first pull to show, the guide is not moved and opens where it
            // stands.
            if (const auto guide = user ? user->FirstPullGuide() : std::nullopt) {
                target->StandOver(guide->hold, guide->foot);
            }
            target->SetActive(true);
            target->Open();
            break;
        }
        case SpoclnMessageId::StopStartTargetNavi:
            m_Work->uiOrganizer().layout()->inputNaviTarget()->SetActive(false);
            break;
        default: break;
    }
}

void SpoclnPlayPhase::PlayTouchNavi(Vec3 position) {
    const auto navi = m_Work->uiOrganizer().inputNavi();
    navi->SetActive(true);
    navi->Play(UI::Sports::Parts::InputNaviType::Touch);
    navi->SetPos(position);
}

// Gives every entry a time before SetResult is called. A user without the Goal status, whether
// retired or absent, is entered with RecordFoul.
void SpoclnPlayPhase::OnSetupResult() {
    SportsRaceOrganizer& race = m_Work->raceOrganizer();
    const Ref<SpoclnPlayer> user = m_Work->player.empty() ? Ref<SpoclnPlayer>() : m_Work->player.front();
    if (!user || !user->playerStatusBit().Test(SpoclnPlayer::Status::Goal)) {
        race.SetOverwriteGoalTimer(0, SportsRecord::RecordFoul);
    }
    const int entries = SportsInformation::bootParameter().entryCount;
    for (int i = 1; i < entries; ++i) {
        // The race can end while rivals still climb, so they are credited with the time they were
        // due to make: one set to 30000 gets 30000 although the user finished at 25 seconds.
        if (!race.IsGoal(i)) race.SetOverwriteGoalTimer(i, std::max(m_Work->goalScore.at(static_cast<size_t>(i)), 1));
    }
    race.SetResult();
}

bool SpoclnPlayPhase::CheckSkip() {
    if (!Fwk::InputOrganizer::instance().Is(Fwk::InputOrganizer::Type::TouchDown)) return false;
    m_Work->uiOrganizer().layout()->UIAnimationSkip();
    // StatePreStartEnter reads this flag, so it must be set before the state changes.
    m_IsWarmupSkip = true;
    MessageSender::Broadcast(SpoclnMessageId::WarmupSkip);
    return true;
}

void SpoclnPlayPhase::StateWarmupEnter() {
    m_Work->cameraOrganizer()->Change(Type::Warmup);
}

void SpoclnPlayPhase::StateWarmupUpdate() {
    // The warm-up ends here by a touch, or in OnRecieveMessage by StartJumpEnd when the opening
    // jump has run its course.
    if (CheckSkip()) m_State.ChangeState(State::PreStart);
}

void SpoclnPlayPhase::StatePreStartEnter() {
    SpoclnCameraOrganizer& cameras = *m_Work->cameraOrganizer();
    // After a skip the camera goes to the wall in no time, as there is no finished warm-up shot to
    // blend from.
    cameras.Change(Type::Race0, m_IsWarmupSkip ? 0.0f : m_Parameter->cameraAll.race0.InterpolateTime);
    // The climber takes the start hold now, whose lesson speaks of the clock and the hearts: the HUD's opening ends,
    // as a skipped warm-up ends it, so that they stand in place when it shows.
    m_Work->uiOrganizer().layout()->UIAnimationSkip();
    m_CheckTimer.SetStartTime(PRE_START_WAIT);
}

// One timer serves two waits: step 0 ends with the ready sound and sets the timer again, step 1
// starts the race. With the default PreStartTimer of 2 the race starts about three seconds after
// PreStart began.
void SpoclnPlayPhase::StatePreStartUpdate() {
    if (!m_CheckTimer.IsTimeOut()) return;
    if (m_Phase == 0) {
        m_CheckTimer.SetStartTime(m_Parameter->sequence.PreStartTimer);
        PlaySe(Se::SE_SPOCLN_READY);
        m_Phase = 1;
    } else {
        m_State.ChangeState(State::Race);
    }
}

void SpoclnPlayPhase::StateRaceEnter() {
    // Race is entered again after a foul. The status bit lets the clock start just once, so the
    // time lost to the foul stays on it; the start message, announcement and sound are repeated.
    if (!m_StatusBit.Test(Status::Race)) {
        m_Work->raceOrganizer().Start();
        m_StatusBit.Set(Status::Race);
    }
    MessageSender::Broadcast(MessageId::Start);
    m_Work->uiOrganizer().layout()->PlayAnnounce(Announce::Start);
    // Requests left from before this entry, such as a second foul message during the fade, would
    // otherwise end the new try in its first update.
    for (const Status request : {Status::GoalRequest, Status::FoulRequest, Status::RetireRequest}) {
        m_StatusBit.Reset(request);
    }
    PlaySe(Se::SE_SPOCLN_START);
}

// If several requests are set in one frame, the goal wins over retiring, and retiring over a foul.
void SpoclnPlayPhase::StateRaceUpdate() {
    if (m_StatusBit.Test(Status::GoalRequest)) {
        m_State.ChangeState(State::Goal);
    } else if (m_StatusBit.Test(Status::RetireRequest)) {
        m_State.ChangeState(State::Retire);
    } else if (m_StatusBit.Test(Status::FoulRequest)) {
        m_State.ChangeState(State::Foul);
    }
}

void SpoclnPlayPhase::StateRaceExit() {
    // Drops the requests that lost: with a goal and a foul in the same frame the foul ends here.
    for (const Status request : {Status::GoalRequest, Status::FoulRequest, Status::RetireRequest}) {
        m_StatusBit.Reset(request);
    }
}

void SpoclnPlayPhase::StateGoalEnter() {
    m_Work->cameraOrganizer()->Change(Type::Goal, m_Parameter->cameraAll.goal.InterpolateTime);
    m_Work->uiOrganizer().layout()->PlayAnnounce(Announce::Finish);
    m_CheckTimer.SetStartTime(m_Parameter->sequence.GoalTimer);
    PlaySe(Se::SE_SPOCLN_GOAL);
}

void SpoclnPlayPhase::StateGoalUpdate() {
    if (m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::Finish);
}

void SpoclnPlayPhase::StateFoulEnter() {
    m_Work->uiOrganizer().layout()->PlayAnnounce(Announce::Foul);
    PlaySe(Se::SE_SYSTEM_MISS);
    m_CheckTimer.SetStartTime(m_Parameter->sequence.FoulTimer);
}

// Plays the foul in four steps: the announcement's time, the fade to black, the fade back in, and
// a short pause before the race goes on. Steps 0 to 2 move on by m_Phase, the last by changing the
// state.
void SpoclnPlayPhase::StateFoulUpdate() {
    switch (m_Phase) {
        case 0:
            if (!m_CheckTimer.IsTimeOut()) return;
            // Both fades report through this flag, so it is cleared before each one starts; a
            // value left from an earlier fade would let the next step run too soon.
            m_IsFadeDone = false;
            AppFade::NoLoadingOut(AppFade::FadeType::Black, AppFade::DefaultFadeTime,
                                  Bind(this, [this] { m_IsFadeDone = true; }));
            m_Phase = 1;
            break;
        case 1:
            if (!m_IsFadeDone) return;
            // The message and the camera change come while the screen is black, so the move back
            // is not seen.
            MessageSender::Broadcast(SpoclnMessageId::FoulFadeOutEnd);
            m_Work->cameraOrganizer()->Change(Type::Race0);
            m_IsFadeDone = false;
            AppFade::In(AppFade::DefaultFadeTime, Bind(this, [this] { m_IsFadeDone = true; }));
            m_Phase = 2;
            break;
        case 2:
            if (!m_IsFadeDone) return;
            m_CheckTimer.SetStartTime(m_Parameter->sequence.FoulAfterTimer);
            m_Phase = 3;
            break;
        default:
            if (m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::Race);
            break;
    }
}

void SpoclnPlayPhase::StateRetireEnter() {
    m_Work->uiOrganizer().layout()->PlayAnnounce(Announce::Retire);
    PlaySe(Se::SE_SPOCLN_RETIRE);
    m_CheckTimer.SetStartTime(m_Parameter->sequence.RetireTimer);
}

// Retiring ends in Finish like a goal, but the missing Goal status makes OnSetupResult enter a
// foul.
void SpoclnPlayPhase::StateRetireUpdate() {
    if (m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::Finish);
}

void SpoclnPlayPhase::StateFinishEnter() {
    PlayPhaseFinish();
    // The sound manager may not exist, and is tested before instance() is used.
    if (CRISoundManager::isExistInstance()) CRISoundManager::instance().StopBGM(0);
}

Task SpoclnResultObject::Initialize() {
    positionParameter = SportsInformation::sportsSequence()->GetComponent<SpoclnPositionParameter>();
    if (!positionParameter) co_return;
    // Set before InitializeCommon, so that the setup already runs in result mode.
    positionParameter->SetIsResultMode(true);
    co_await positionParameter->InitializeCommon();
}

void SpoclnResultObject::Release() {
    // The pointer is null when Initialize found no component, and then nothing was set up to
    // release.
    if (positionParameter) positionParameter->ReleaseCommon();
}

}  // namespace App::Sports::Spocln
