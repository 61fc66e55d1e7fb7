/*
 * Runs one play of the long jump as a state machine fed by broadcast messages. OnPhaseStart builds
 * the track, UI, players, cameras and timing organizers, then starts the states: Preparation,
 * WarmUp, WarmUp2RunUp, RunUp, NearJump, Jump, Landing, Replay, SetResult and Finish, with a run
 * past the board going through OverFoul straight to SetResult. Taps go out as messages, and their
 * grades come back through OnRecieveMessage to raise the run-up power and combo in the shared
 * JumpData, which the take-off, distance, replay and result then read. Timed scenes are coroutines
 * held in m_Production, one at a time, whose completion callbacks usually move the state on.
 */
#include "app/sports/athljn/athljn_play_phase.h"

#include "app/data/sports/challenge_letter_constants.h"
#include "app/data/sports/sports_record.h"
#include "app/sound/aisac_controller.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/athljn/athljn_camera.h"
#include "app/sports/athljn/athljn_debug_menu.h"
#include "app/sports/athljn/athljn_debug_view.h"
#include "app/sports/athljn/athljn_player.h"
#include "app/sports/athljn/athljn_referee.h"
#include "app/sports/athljn/athljn_run_up.h"
#include "app/sports/athljn/athljn_stage.h"
#include "app/sports/athljn/athljn_warm_up.h"
#include "app/sports/common/ghost/challenge_letter_data_organizer.h"
#include "app/sports/common/ghost/ghost_view_controller.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_utility.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/time_manager.h"
#include "framework/core/utilities.h"
#include "framework/effect/effect_component.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Athljn {
namespace {

using Camera = AthljnCameraType;
using Status = AthljnPlayPhase::Status;
using Announce = UI::Sports::Layout::UILayoutAthljnController::AnnounceType;
using ID = EffectTable::ID;
using Input = Fwk::InputOrganizer::Type;

// These names address controls and blocks inside the CRI sound data, so they must match that data
// letter for letter.
constexpr std::string_view CROWD_CONTROL = "crowd_x";
constexpr std::string_view VOLUME_CONTROL = "Volume";
constexpr std::string_view CROSSFADE_CONTROL = "Crossfade";
constexpr std::string_view CLAPPING_BLOCK = "BGM_ATHLJN_CLAPPING";
constexpr std::string_view MAIN_BLOCK = "ATHLJN_MAIN";
/// Seconds that the result holds its pose and its cheer.
constexpr float RESULT_SECONDS = 5;

Fwk::CRI::AudioHandlePtr PlaySe(SeAlias::Id id) {
    return CRISoundManager::instance().Play(id, true);
}

Fwk::CRI::AudioHandlePtr PlayBgm(Data::RowId id) {
    return CRISoundManager::instance().PlayBGM(id);
}

// Empties the handle as well as stopping it, so a second Stop on the same handle does nothing.
// Several paths rely on this: the crowd, for example, can be stopped on a foul and again when the
// replay begins.
void Stop(Fwk::CRI::AudioHandlePtr& handle) {
    if (handle) handle->Stop();
    handle.reset();
}

// A press that lands on a UI object does not count, so using a button does not also skip the
// preparation or the replay.
bool TouchDown() {
    return Fwk::InputOrganizer::instance().Is(Input::TouchDown) &&
           !Fwk::InputOrganizer::instance().IsPointerOverUIObject();
}

// A null root is reported like a missing node, so callers may pass one on unchecked and the result
// is never null. A stadium that lacks a needed node therefore fails while the phase starts, not in
// the middle of a jump.
Ref<Transform> FindNode(const Ref<Transform>& root, std::string_view name) {
    const Ref<Transform> node = root ? Fwk::TransformExtensions::FindRecursively(root, name) : nullptr;
    if (!node) throw DataError(fmt::format("the long jump's stadium root has no {}", name));
    return node;
}

}  // namespace

REGISTER(AthljnSequenceInitializer);
REGISTER(AthljnPlayPhase);

Task AthljnPlayPhase::OnPhaseStart() {
    ReleaseAtEnd(Bind(this, [] { AthljnDebugMenu::instance().RemoveDebugMenu(); }));
    AthljnDebugMenu::instance().AddDebugMenu();
    m_Work = &work();
    m_Work->Initialize();
    m_Parameter = SportsInformation::parameter<AthljnParameter>();
    if (!m_Parameter) throw DataError("the long jump has no AthljnParameter");
    m_Work->parameter = m_Parameter;
    MessageSender::AddBroadCastList(m_Work->gameObject());
    // The effects and the layout must both exist before AttachUI below, which ties an effect to
    // the transform of the timing gauge.
    co_await Create(m_Work->effectOrganizer);
    co_await CreateTrack();
    co_await Create(m_Work->uiOrganizer);
    // A clap's grade bursts on the gauge.
    for (const ID id : {ID::ATHLJN_TIMING_UI_GOOD, ID::ATHLJN_TIMING_UI_PERFECT}) {
        m_Work->effectOrganizer.AttachUI(id, m_Work->uiOrganizer.layout()->timingGauge()->transform());
    }
    // Hides the four rows first; ShowRecordRows later turns on as many as there are entries.
    for (int row = 0; row < 4; ++row) m_Work->uiOrganizer.layout()->recordPointList()->SetActiveRecord(row, false);
    m_Work->rankOrganizer.Initialize();
    m_Work->rankOrganizer.ReflectComScore();
    // Keeps at least one slot even when playableCount is zero or negative.
    m_Work->player.assign(std::max(SportsInformation::bootParameter().playableCount, 1), nullptr);
    co_await CreatePlayers();
    co_await Create(m_Work->cameraOrganizer);

    const int variation = SportsInformation::bootParameter().variationIndex;
    // The release is registered before the component is added, so the callback checks for null in
    // case the start ends between the two. The warm-up organizer below follows the same pattern.
    ReleaseAtEnd(Bind(this, [this] {
        if (m_Work->runUpTimingOrganizer) m_Work->runUpTimingOrganizer->Release();
    }));
    m_Work->runUpTimingOrganizer = m_Work->gameObject()->AddComponent<AthljnRunUpTimingOrganizer>();
    co_await m_Work->runUpTimingOrganizer->Initialize(variation, player());
    ReleaseAtEnd(Bind(this, [this] {
        if (m_Work->warmUpTimingOrganizer) m_Work->warmUpTimingOrganizer->Release();
    }));
    m_Work->warmUpTimingOrganizer = m_Work->gameObject()->AddComponent<AthljnWarmUpTimingOrganizer>();
    co_await m_Work->warmUpTimingOrganizer->Initialize(m_Work->uiOrganizer.layout()->timingGauge(), variation);
    // Both organizers must be initialized by now, since their counts come from the chosen
    // variation. The sum is the base for the combo ratio at take-off and for the share of Perfects
    // that brings in the full music during the run-up. With 8 claps and 5 marks it is 13.
    meta().maxTimingCount =
        m_Work->runUpTimingOrganizer->maxTimingNum() + m_Work->warmUpTimingOrganizer->maxTimingNum();
    m_Work->stageOrganizer = m_Work->gameObject()->AddComponent<AthljnStageOrganizer>();
    co_await m_Work->stageOrganizer->Initialize(variation);
    co_await AthljnReferee::Create(Bind(this, [this](Ref<AthljnReferee> referee) { meta().refereeGlimbo = referee; }));
    if (meta().refereeGlimbo) {
        co_await meta().refereeGlimbo->AttachItems();
        MessageSender::AddBroadCastList(meta().refereeGlimbo->gameObject());
    }
    if (SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter)) co_await CreateGhostMarkers();
    co_await WaitForTips();

    // The handle is kept because the controller below steers this sound through the whole play:
    // 0.2 now, 0.3 in the warm-up, up to 0.8 along the run-up and 0.8 at the landing.
    m_CrowdHandle = PlaySe(SeAlias::Id::SE_ATHLJN_CHEER);
    m_Work->crowdController = SportsInformation::sportsWorldRoot()->AddComponent<Sound::AisacController>();
    m_Work->crowdController->Setup(m_CrowdHandle, std::string(CROWD_CONTROL));
    m_Work->crowdController->ChangeValue(0.2f);
    m_Work->bgmController = SportsInformation::sportsWorldRoot()->AddComponent<Sound::AisacController>();
    // Otherwise the music starts with the warm-up, where it claps along.
    if (SportsInformation::bootParameter().isChangeBgm)
        m_BGMHandle = PlayBgm(SportsInformation::bootParameter().currentBgmId);
    // The measurer belongs to the stadium, which outlives the play.
    const Ref<Transform> measurer = FindNode(SportsInformation::stadiumRoot()->transform(), "o_allcmn_nibbit_b_athljn");
    // An earlier play in the same stadium may already have added the component, so it is reused
    // and initialized again instead of being added twice.
    meta().nibbit = measurer->gameObject()->GetOrAddComponent<AthljnMeasurer>();
    meta().nibbit->Initialize();
    ReleaseAtEnd(Bind(this, [this] {
        if (meta().nibbit) meta().nibbit->Initialize();
    }));
    // Each entry names the handlers that its state has. Jump and OverFoul have no Update: Jump
    // ends when the CharacterLanding message arrives, and OverFoul when its announcement calls
    // back.
    ADD_STATES(m_State, (Preparation, Enter, Update), (WarmUp, Enter, Update, Exit), (WarmUp2RunUp, Enter, Update),
               (RunUp, Enter, Update), (NearJump, Enter, Update, Exit), (Jump, Enter), (OverFoul, Enter),
               (Landing, Enter), (Replay, Enter, Update, Exit), (SetResult, Enter, Exit), (Finish, Enter));
    m_State.ChangeState(State::Preparation);
    m_Work->debugView->onDebugUpdateEvent += Bind(this, &AthljnPlayPhase::DebugUpdate);
    // The preparation scene waits for this flag, so the warm-up does not begin by itself before
    // the layout has opened.
    m_Work->uiOrganizer.layout()->Open(Bind(this, [this] { m_SequenceStatus.Set(Status::UILayoutOpend); }));
    ShowRecordRows();
    // The jump data is cleared first and the starting power written after it, since the clearing
    // would wipe the power. Reset repeats the same two steps in the same order.
    jump() = JumpData{};
    const AthljnCharacterParameter& row = player()->characterParameter();
    jump().runUpPower = AthljnDebugMenu::switches().runUpPowerMax ? row.maxRunUpPower : row.baseRunUpPower;
    SetNpcLookAt(player()->gameObject());
    // Set last, because OnPhaseUpdate and OnRecieveMessage do nothing until then. The awaits above
    // can span many frames in which the organizers and players are only partly built.
    m_IsStarted = true;
}

// Collects the stadium nodes that mark the course and builds the manager that the other methods
// ask for the runway. FindNode throws on the first node that is absent, so past this point the
// positions can be used without a check.
Task AthljnPlayPhase::CreateTrack() {
    const Ref<GameObject> stadium = SportsInformation::stadiumRoot();
    const Ref<Transform> root = stadium ? stadium->transform() : nullptr;
    const Ref<Transform> points = FindNode(root, "SetPoints");
    // Emptied first because the sand renderers below are appended; leftovers from an earlier start
    // would stay in the list.
    m_MetaData = {};
    m_MetaData.startPosNode = FindNode(points, "AthljnStart01");
    m_MetaData.crossingBoardStartPosNode = FindNode(points, "JumpStart01");
    m_MetaData.crossingBoardEndPosNode = FindNode(points, "JumpEnd01");
    m_MetaData.sandStartPosNode = FindNode(points, "SandStart01");
    m_MetaData.sandEndPosNode = FindNode(points, "SandEnd01");
    m_MetaData.setResultPosNode = FindNode(points, "SetResult01");
    const Ref<Transform> sand = FindNode(root, "t_qza_sand");
    for (const std::string_view name : {"t_athtjn_sand", "t_sand_01", "t_sand_02"}) {
        m_MetaData.sandMeshRenderers.push_back(FindNode(sand, name)->gameObject()->GetComponent<MeshRenderer>());
    }
    m_Work->metaDataManager = std::make_shared<AthljnMetaDataManager>(m_MetaData, m_Parameter->stageParameter);
    ReleaseAtEnd(Bind(this, [this] {
        // The stadium outlives the play: its sand is left smooth.
        if (m_Work->metaDataManager) m_Work->metaDataManager->ClearMark();
    }));
    m_Work->metaDataManager->ClearMark();
    co_return;
}

// Places two markers from a challenge letter, one at the take-off and one at the landing. The
// numbers are integers scaled the way CO_SetResultProduction writes them: the take-off x times
// 1000 and the distance times 1,000,000. A letter of {12345, 800000} gives 12.345 for CalcJumpPos
// and 0.8 for CalcLandingPos. Changing a scale here means changing it there too.
Task AthljnPlayPhase::CreateGhostMarkers() {
    const std::vector<int>& data = SportsInformation::challengeLetterDataOrganizer()->GetOutputData();
    // A letter too short to say where its jumper took off and landed shows no markers.
    if (data.size() < 2) co_return;
    const AthljnRunway runway = m_Work->metaDataManager->runway();
    const AthljnGhostParameter& look = m_Parameter->ghostParamter;
    for (int i = 0; i < 2; ++i) {
        const auto handle = Fwk::GameObjectOrganizer::CreateGameObject(
            std::string(ChallengeLetterConstants::GetGhostModelResoureName()), SportsInformation::sportsWorldRoot());
        co_await handle->CreateWait();
        const Ref<GameObject> marker = handle->gameObject();
        const Ref<GhostViewController> view = marker ? marker->GetComponent<GhostViewController>() : nullptr;
        // A marker that fails to load, or has no view, is skipped and its reference in m_Work is
        // not set. The replay and the result check those references for null before using them.
        if (!view) continue;
        using View = GhostViewController::ViewType;
        view->SetVisibleAll(false);
        // The take-off marker shows its icon alone for now; CO_ReplayProduction turns its bar on.
        // The landing marker gets its bar at once, below.
        view->SetVisible(View::CenterIcon, true);
        if (i == 0) {
            marker->transform()->SetPosition(runway.CalcJumpPos(float(data[0]) / 1000));
            view->SetLocalPosition(View::Bar, look.barLoaclPositionOnCrossingOver);
            view->SetLocalPosition(View::CenterIcon, look.iconLocalPositionOnCrossingOver);
            view->SetScale(View::Bar, look.barScaleOnCrossingOver);
            view->SetScale(View::CenterIcon, look.iconScaleOnCrossingOver);
            m_Work->crossingOverGhostViewController = marker;
        } else {
            view->SetVisible(View::Bar, true);
            marker->transform()->SetPosition(runway.CalcLandingPos(float(data[1]) / 1'000'000));
            view->SetLocalPosition(View::Bar, look.barLocalPositionOnLanding);
            view->SetLocalPosition(View::CenterIcon, look.iconLocalPositionOnLanding);
            view->SetScale(View::Bar, look.barScaleOnLanding);
            view->SetScale(View::CenterIcon, look.iconScaleOnLanding);
            m_Work->landingOverGhostViewController = marker;
        }
        // Multiplying from the left turns the marker a quarter circle about the world's vertical
        // axis, whatever rotation the model already has.
        marker->transform()->SetRotation(Quat(Vec3(0, glm::radians(-90.0f), 0)) * marker->transform()->rotation());
    }
}

// Fills the table in ranking order and leaves the best listed record in no1FlyDistance, which
// StateLandingEnter compares with the new jump to choose the crowd's reaction. The rank organizer
// must already hold the computer players' scores.
void AthljnPlayPhase::ShowRecordRows() {
    const auto& list = m_Work->uiOrganizer.layout()->recordPointList();
    const int entries = SportsInformation::bootParameter().entryCount;
    for (int index = 0; index < entries; ++index) {
        const auto entry = m_Work->rankOrganizer.GetSortedPlayerRankData(index);
        list->SetActiveRecord(index, true);
        list->SetPoint(index, AthljnWork::scoreFormat, entry.record);
        list->SetCharacter(index, int(SportsInformation::GetBootCharacterId(entry.playerIndex)));
        meta().no1FlyDistance = std::max(meta().no1FlyDistance, entry.record);
    }
}

void AthljnPlayPhase::OnPhaseUpdate() {
    if (!m_IsStarted) return;
    m_State.Update();
    // Read after the update, so the index reflects a state change made during this tick.
    m_StateIndex = ToInt(m_State.currentState());
}

// Entry point for the broadcast messages: grades for taps, the landing, the replayed take-off,
// claps and run-up marks. Payloads are cast before use, and one of another type is ignored.
void AthljnPlayPhase::OnRecieveMessage(MessageData& data) {
    if (!m_IsStarted) return;
    switch (data.id) {
        case AthljnMessageId::EvaluateRunUpTiming:
        case AthljnMessageId::EvaluateWarmUpTiming:
            if (auto* message = data.As<AthljnEvalTimingMessageData>()) OnEvaluate(*message);
            break;
        case AthljnMessageId::CharacterLanding:
            // The replay repeats the jump, so its landing sends the same message. Without this
            // check the play would go back to Landing, measure again and start another replay.
            if (m_State.currentState() != State::Replay) m_State.ChangeState(State::Landing);
            break;
        case AthljnMessageId::CharacterStepOnJumpPosOnReplay:
            m_SequenceStatus.Set(Status::CharacterStepOnJumpPosOnReplay);
            break;
        case AthljnMessageId::Clap:
            if (auto* clap = data.As<AthljnClapMessageData>()) {
                // The music follows the claps, from 0.1 with none to 1.0 at two short of the
                // maximum. With a maximum of 10, the 4th clap gives 4 / 8 = 0.5, so 0.5 * 0.9 +
                // 0.1 = 0.55. Claps beyond that point are clamped to 1.
                const float share = float(clap->clapCount) / float(clap->clapMaxCount - 2);
                // A maximum of 2 makes the division yield infinity or NaN, and std::clamp would
                // let a NaN through. The isfinite test turns both into full value.
                m_RequestWarmUpAisacValue = std::clamp(std::isfinite(share) ? share * 0.9f + 0.1f : 1.0f, 0.0f, 1.0f);
            }
            break;
        case AthljnMessageId::RunUpEnter:
            // At the second mark the crowd changes to the fast clap. The new sound goes into the
            // same handle, so StateJumpEnter or the foul stops whichever loop is running.
            if (auto* enter = data.As<AthljnRunUpEnterMessageData>(); enter && enter->enterCount == 2) {
                Stop(m_ClapLoopHandle);
                m_ClapLoopHandle = PlaySe(SeAlias::Id::SE_ATHLJN_CLAP_FAST);
            }
            break;
        default: break;
    }
}

void AthljnPlayPhase::OnSetupResult() {
    m_Work->rankOrganizer.SetResult();
}

void AthljnPlayPhase::DebugUpdate(std::string& text) const {
    const JumpData& data = jump();
    const AthljnCharacterParameter& row = player()->characterParameter();
    const float bonus = row.GetComboMulti(ComboRatio(meta().currentComboCount, meta().maxTimingCount));
    const Vec3 velocity = player()->velocity();
    text += fmt::format("camera {}\nrun-up power {:.2f}\nvelocity {:.3f} {:.3f}\nlast timing {:.2f}\n",
                        EnumName(m_Work->cameraOrganizer->GetCurrentCameraType()), data.runUpPower, velocity.x,
                        velocity.y, data.prevMulti);
    // The stored distance is in tens of metres, so 0.8 is printed as 8 m.
    text += fmt::format("combo bonus {:.3f}\ndistance {:.3f} m\n", bonus, data.distance * 10);
}

// Turns the distance into the integer used for records, rankings and letters, at 100,000 per
// metre: 0.8 is 8 m and becomes 800000. The product is taken in double so that float rounding does
// not disturb the last digits, and truncation never credits a jump with more than was flown.
int AthljnPlayPhase::DistanceRecord() const {
    return int(std::trunc(double(jump().distance) * 1'000'000));
}

// Stops the running scene before taking over the new one, so two scenes never drive the camera and
// the state together. A scene's onComplete may change the state, and the next Enter may come here
// while the old scene is still inside that call. Scenes whose callback changes the state therefore
// make it their last statement.
void AthljnPlayPhase::StartProduction(Task task) {
    m_Production.Stop();
    m_Production = StartTask(std::move(task));
}

void AthljnPlayPhase::StopProductions() {
    m_Production.Stop();
}

// An effect that the organizer does not have is skipped without an error.
void AthljnPlayPhase::PlayEffect(ID id, bool play) {
    const Ref<Fwk::EffectComponent> effect = m_Work->effectOrganizer.GetEffect(id);
    if (!effect) return;
    play ? effect->Play() : effect->Stop();
}

// Grades ------------------------------------------------------------------------------------------------------------

void AthljnPlayPhase::OnEvaluate(const AthljnEvalTimingMessageData& message) {
    // One path serves both halves of the play. The message id decides which counters, which
    // evaluation display and which effects are used.
    const bool runUp = message.id == AthljnMessageId::EvaluateRunUpTiming;
    const AthljnCharacterParameter& row = player()->characterParameter();
    const AthljnDebugSwitches& debug = AthljnDebugMenu::switches();
    // forceGreat replaces the grade alone and keeps the power that the message brought.
    // forcePerfect replaces both and wins when the two switches are on together.
    EvaluationType grade = debug.forceGreat ? EvaluationType::Great : message.timmingEvaluation;
    float power = message.evaluationPower;
    if (debug.forcePerfect) {
        grade = EvaluationType::Perfect;
        power = row.gradeMaxMulti;
    }
    const auto shown = m_Work->uiOrganizer.layout()->evaluation(runUp);
    shown->SetActive(true);
    shown->Play(grade);
    JumpData& data = jump();
    data.prevMulti = power;
    // The power stays between zero and the character's maximum. With a maximum of 10, a power of
    // 9.5 and a tap worth 1 give 10, not 10.5.
    data.runUpPower = std::clamp(data.runUpPower + power, 0.0f, row.maxRunUpPower);
    if (debug.runUpPowerMax) data.runUpPower = row.maxRunUpPower;
    // The run-up message alone carries mark data. If the cast fails the pointer is null, and the
    // tap counts as having no barrier.
    const auto* mark = runUp ? dynamic_cast<const AthljnRunUpEvalTimingMessageData*>(&message) : nullptr;
    const bool barrier = mark && mark->hasBarrier;
    switch (grade) {
        case EvaluationType::Perfect:
            // A Perfect is also counted as a greater, so the greater counts mean Great or better.
            // A Great raises that count but still ends the combo: Perfect, Great, Perfect leaves 2
            // Perfects, 3 greaters, a current combo of 1 and a longest combo of 1.
            ++meta().currentComboCount;
            ++(runUp ? data.perfectCountInRunUp : data.perfectCountInWarmUp);
            ++(runUp ? data.greaterCountInRunUp : data.greaterCountInWarmUp);
            if (barrier) MessageSender::Broadcast(AthljnMessageId::CharacterGetBarrier);
            m_Work->uiOrganizer.layout()->combo()->Play(meta().currentComboCount);
            break;
        case EvaluationType::Great:
            ++(runUp ? data.greaterCountInRunUp : data.greaterCountInWarmUp);
            if (barrier) MessageSender::Broadcast(AthljnMessageId::CharacterGetBarrier);
            BreakCombo();
            break;
        default: BreakCombo(); break;
    }
    // Must come after the counters are raised, because both effect methods choose their stage from
    // the new totals.
    runUp ? PlayRunUpEffects() : PlayWarmUpEffects(grade);
    data.maxComboCount = std::max(data.maxComboCount, meta().currentComboCount);
}

void AthljnPlayPhase::BreakCombo() {
    // The display is closed only if a combo was running; a miss with the count at zero has nothing
    // to close.
    if (meta().currentComboCount >= 1) m_Work->uiOrganizer.layout()->combo()->Close();
    meta().currentComboCount = 0;
}

// The trail grows with the number of marks graded Great or better: blue, then orange, then red,
// each putting out the one before.
void AthljnPlayPhase::PlayRunUpEffects() {
    const JumpData& data = jump();
    switch (data.greaterCountInRunUp) {
        case 1:
            PlayEffect(ID::ATHLJN_ACCEL_BLUE, true);
            player()->PlayVoice(VoiceAlias::Id::ACTION02);
            return;
        case 2:
            PlayEffect(ID::ATHLJN_ACCEL_ORANGE, true);
            PlayEffect(ID::ATHLJN_ACCEL_BLUE, false);
            player()->PlayVoice(VoiceAlias::Id::ACTION04);
            return;
        case 3:
            PlayEffect(ID::ATHLJN_ACCEL_ORANGE, false);
            PlayEffect(ID::ATHLJN_ACCEL_BLUE, false);
            PlayEffect(ID::ATHLJN_ACCEL_RED, true);
            player()->PlayVoice(VoiceAlias::Id::DASH01);
            return;
        default:
            // The aura needs a Perfect on every mark. With five marks, five Perfects replace the
            // trail with the aura on the fifth, while four Perfects and a Great keep the red trail
            // burning.
            if (data.perfectCountInRunUp != m_Work->runUpTimingOrganizer->maxTimingNum()) return;
            for (const ID id : {ID::ATHLJN_ACCEL_ORANGE, ID::ATHLJN_ACCEL_BLUE, ID::ATHLJN_ACCEL_RED}) {
                PlayEffect(id, false);
            }
            PlayEffect(ID::ATHLJN_AURA_RED, true);
            player()->PlayVoice(VoiceAlias::Id::DASH02);
    }
}

void AthljnPlayPhase::PlayWarmUpEffects(EvaluationType grade) {
    const JumpData& data = jump();
    if (grade == EvaluationType::Great || grade == EvaluationType::Good) PlayEffect(ID::ATHLJN_TIMING_UI_GOOD, true);
    if (grade == EvaluationType::Perfect) PlayEffect(ID::ATHLJN_TIMING_UI_PERFECT, true);
    // Lit once, at the third clap graded Great or better. The status bit keeps later claps from
    // starting the effect again, and Reset clears it for another round.
    if (!m_SequenceStatus.Test(Status::PlayEffectClapSuccessOrange) && data.greaterCountInWarmUp >= 3) {
        m_SequenceStatus.Set(Status::PlayEffectClapSuccessOrange);
        PlayEffect(ID::ATHLJN_CLAP_SUCCESS_ORANGE, true);
    }
    // When every clap was Perfect, red takes over from orange. If the warm-up has just three
    // claps, orange is started and stopped within this one call. If it has fewer, orange was never
    // lit, hence the test of the bit.
    if (data.perfectCountInWarmUp == m_Work->warmUpTimingOrganizer->maxTimingNum()) {
        if (m_SequenceStatus.Test(Status::PlayEffectClapSuccessOrange))
            PlayEffect(ID::ATHLJN_CLAP_SUCCESS_ORANGE, false);
        PlayEffect(ID::ATHLJN_CLAP_SUCCESS_RED, true);
    }
}

// States ------------------------------------------------------------------------------------------------------------

void AthljnPlayPhase::StatePreparationEnter() {
    m_Work->cameraOrganizer->ChangeTo(Camera::Preparation1, 0);
    MessageSender::Broadcast(AthljnMessageId::Preparation);
    // The scene ends by moving to the warm-up, or straight to the run-up when throwWarmUp is on.
    // StatePreparationUpdate takes the same choice when the player skips.
    StartProduction(CO_PreparationProduction(Bind(this, [this] {
        m_State.ChangeState(AthljnDebugMenu::switches().throwWarmUp ? State::RunUp : State::WarmUp);
    })));
}

void AthljnPlayPhase::StatePreparationUpdate() {
    if (!TouchDown()) return;
    m_Work->uiOrganizer.layout()->UIAnimationSkip();
    m_Work->cameraOrganizer->ChangeTo(Camera::Preparation2, 0);
    // The scene must be stopped before the state changes; otherwise its own completion would later
    // change the state a second time.
    StopProductions();
    m_State.ChangeState(AthljnDebugMenu::switches().throwWarmUp ? State::RunUp : State::WarmUp);
}

void AthljnPlayPhase::StateWarmUpEnter() {
    // 0.1 is both the value for zero claps and the value the music is given when it starts, so the
    // first update causes no jump in volume.
    m_CurrentWarmUpAisacValue = m_RequestWarmUpAisacValue = 0.1f;
    StartProduction(CO_WarmUpProduction(Bind(this, [this] {
        m_Work->uiOrganizer.layout()->timingGauge()->SetActive(true);
        m_Work->uiOrganizer.layout()->timingGauge()->Open();
        // Set once the start announcement is over. Until then StateWarmUpUpdate does nothing, so
        // it neither drives the music controller nor accepts taps.
        m_SequenceStatus.Set(Status::WarmUpStarted);
        m_Work->crowdController->ChangeValueQueue(0.3f, 2);
        m_Work->warmUpTimingOrganizer->SetUp(Bind(this, [this] { m_State.ChangeState(State::WarmUp2RunUp); }));
    })));
}

void AthljnPlayPhase::StateWarmUpUpdate() {
    if (!m_SequenceStatus.Test(Status::WarmUpStarted)) return;
    // Moves the value a fraction of the remaining way on each frame. From 0.1 towards 0.55 with a
    // delta of 0.1 s, the rate is 0.15 and the value becomes 0.1675. The clamp keeps a very long
    // frame from overshooting the target.
    const float rate = std::clamp(Fwk::TimeManager::delta() * 1.5f, 0.0f, 1.0f);
    m_CurrentWarmUpAisacValue += (m_RequestWarmUpAisacValue - m_CurrentWarmUpAisacValue) * rate;
    m_Work->bgmController->ChangeValue(m_CurrentWarmUpAisacValue);
    // The tap is only announced here; its grade reaches this class as an EvaluateWarmUpTiming
    // message.
    if (m_Work->warmUpTimingOrganizer->CanInput() && player()->tapped()) {
        MessageSender::Broadcast(AthljnMessageId::UserTapTimingOnWarmUp);
    }
}

void AthljnPlayPhase::StateWarmUpExit() {
    MessageSender::Broadcast(AthljnMessageId::StartWait);
    m_Work->uiOrganizer.layout()->timingGauge()->Close();
    PlayEffect(ID::ATHLJN_CLAP_SUCCESS_ORANGE, false);
    PlayEffect(ID::ATHLJN_CLAP_SUCCESS_RED, false);
    // The claps are over: the tune comes in, with the whole band when most claps were Perfect.
    const bool strong = m_Work->metaDataManager->runway().IsExceededThreshouldPowerByBGM(
        jump().perfectCountInWarmUp, m_Work->warmUpTimingOrganizer->maxTimingNum());
    // The claps may have left the volume below full, so it is raised to 1 before the main block is
    // requested.
    if (m_BGMHandle) {
        m_BGMHandle->SetAisacControl(std::string(VOLUME_CONTROL), 1);
        m_BGMHandle->SetNextBlock(std::string(MAIN_BLOCK));
    }
    // From here the controller drives the crossfade instead of the volume. Its queue is emptied
    // first so that no value queued earlier is applied to the new control.
    m_Work->bgmController->ClearQueue();
    m_Work->bgmController->Setup(std::string(CROSSFADE_CONTROL));
    m_Work->bgmController->ChangeValue(strong ? 1.0f : 0.0f);
    // Remembers that the crossfade is already up, so StateRunUpUpdate does not raise it again.
    // When the claps were not enough, the flag is cleared and the run-up can still earn it.
    m_SequenceStatus.SetFlag(Status::CrossfadeBGMOnRunup, strong);
}

void AthljnPlayPhase::StateWarmUp2RunUpEnter() {
    // Holds the play for the configured time while the camera blends to the run-up view.
    m_SequenceTimer.SetStartTime(m_Parameter->sequenceParameter.waitDuration);
    m_Work->cameraOrganizer->ChangeTo(Camera::RunUp, 1);
}

void AthljnPlayPhase::StateWarmUp2RunUpUpdate() {
    m_SequenceTimer.Update();
    if (m_SequenceTimer.IsTimeOut()) m_State.ChangeState(State::RunUp);
}

void AthljnPlayPhase::StateRunUpEnter() {
    m_ClapLoopHandle = PlaySe(SeAlias::Id::SE_ATHLJN_CLAP_LOOP);
    // After the warm-up the camera has already been sent to this view. When throwWarmUp skips that
    // state, this call is what brings it here.
    m_Work->cameraOrganizer->ChangeTo(Camera::RunUp, 0);
    MessageSender::Broadcast(AthljnMessageId::StartRunUp);
    SportsUtility::SendTutorialEvent(AthljnWork::TutorialID2);
    SportsUtility::SendTutorialEvent(AthljnWork::TutorialID3);
    m_Work->runUpTimingOrganizer->Setup();
    m_Work->uiOrganizer.inputNavi()->Play(UI::Sports::Parts::InputNaviType::Touch, false);
}

void AthljnPlayPhase::StateRunUpUpdate() {
    const AthljnRunway runway = m_Work->metaDataManager->runway();
    const float x = runway.InverseLerp_Between_StartPos_AndCrossingBoardStartPos(player()->transform()->position().x);
    // The crowd swells with progress along the runway: 0.3 at the start, 0.55 halfway and 0.8 at
    // the crossing board, which is also the value set at the landing.
    m_Work->crowdController->ChangeValue(x * 0.5f + 0.3f);
    // Claps and marks count together here, measured against the total of both. A weak warm-up can
    // still be made good during the run-up, and the flag lets the crossfade start only once.
    const int perfects = jump().perfectCountInRunUp + jump().perfectCountInWarmUp;
    if (!m_SequenceStatus.Test(Status::CrossfadeBGMOnRunup) &&
        runway.IsExceededThreshouldPowerByBGM(perfects, meta().maxTimingCount)) {
        m_SequenceStatus.Set(Status::CrossfadeBGMOnRunup);
        m_Work->bgmController->ChangeValueQueue(1, 0.3f);
    }
    // Returns at once so that a tap on this frame is not also sent as a run-up timing tap after
    // the state has changed.
    if (runway.OverFinalRunUpPos(player()->transform()->position())) {
        m_State.ChangeState(State::NearJump);
        return;
    }
    if (AthljnMetaDataManager::CanInputRunUpTiming(*player()->runUpCollider()) && player()->tapped())
        MessageSender::Broadcast(AthljnMessageId::UserTapTimingOnRunUp);
}

void AthljnPlayPhase::StateNearJumpEnter() {
    MessageSender::Broadcast(AthljnJumpMessageData(AthljnMessageId::StartFinalRun, jump()));
    // Only the display closes. The count itself is kept, because StateJumpEnter still turns it
    // into the combo bonus.
    if (meta().currentComboCount >= 1) m_Work->uiOrganizer.layout()->combo()->Close();
}

void AthljnPlayPhase::StateNearJumpUpdate() {
    const AthljnRunway runway = m_Work->metaDataManager->runway();
    m_Work->crowdController->ChangeValue(
        runway.InverseLerp_Between_StartPos_AndCrossingBoardStartPos(player()->transform()->position().x) * 0.5f +
        0.3f);
    const Vec3 origin = player()->GetBaseJumpOrigin();
    const AthljnDebugSwitches& debug = AthljnDebugMenu::switches();
    // The debug switches take off without a tap: goodJump once the origin has passed the jump
    // position, badJump as soon as a jump is accepted. Both store the clamped position and leave
    // isFoul alone.
    if ((debug.goodJump && runway.IsOverJumpPosition(origin)) || (debug.badJump && runway.CanInputJump(origin))) {
        jump().jumpStartPos = runway.ClampJumpPosition(origin);
        m_State.ChangeState(State::Jump);
        return;
    }
    // Running past the last position without a tap is a foul with no flight, so the play goes to
    // OverFoul and skips the landing and the replay.
    if (runway.IsOverForceFaulPosition(origin)) {
        Stop(m_ClapLoopHandle);
        Stop(m_CrowdHandle);
        PlaySe(SeAlias::Id::SE_ATHLJN_DISAPPOINT);
        m_State.ChangeState(State::OverFoul);
    } else if (runway.CanInputJump(origin) && player()->tapped()) {
        jump().jumpStartPos = origin;
        // Judged on the raw origin, before StateJumpEnter replaces jumpStartPos with its clamped
        // value. After the clamp an overstep could no longer be told from a good take-off. A foul
        // still goes through the jump and the replay.
        jump().isFoul = runway.IsOverJumpPosition(origin);
        m_State.ChangeState(State::Jump);
    }
}

// The guide that opened with the run-up stays through the final run, since its last tap is the take-off, and closes
// with the take-off or the foul.
void AthljnPlayPhase::StateNearJumpExit() {
    m_Work->uiOrganizer.inputNavi()->Close();
}

void AthljnPlayPhase::StateJumpEnter() {
    Stop(m_ClapLoopHandle);
    m_Work->cameraOrganizer->ChangeTo(Camera::Jump, 0.5f);
    SportsUtility::SendTutorialEvent(AthljnWork::TutorialID4);
    const AthljnRunway runway = m_Work->metaDataManager->runway();
    JumpData& data = jump();
    data.jumpStartPos = runway.ClampJumpPosition(data.jumpStartPos);
    Vec3 body = player()->transform()->position();
    // Shifts the body so that the jump origin, not the body's own position, sits on the take-off
    // point. With a take-off at x = 12.0 and an offset of 0.3, the body is placed at 11.7.
    body.x = data.jumpStartPos.x - player()->characterParameter().jumpOriginOffset;
    player()->transform()->SetPosition(body);
    const float ratio = ComboRatio(meta().currentComboCount, meta().maxTimingCount);
    // The combo bonus is applied once, here, and the product is not clamped again, so it may
    // exceed maxRunUpPower. It must precede the broadcast, which hands the final power to the
    // listeners.
    data.runUpPower *= player()->characterParameter().GetComboMulti(ratio);
    MessageSender::Broadcast(AthljnJumpMessageData(AthljnMessageId::Jump, data));
}

void AthljnPlayPhase::StateOverFoulEnter() {
    MessageSender::Broadcast(AthljnMessageId::FarOver);
    // isFoul is set before the change to SetResult, because that state reads it for the panel and
    // the ranking as soon as it is entered.
    m_Work->uiOrganizer.layout()->PlayAnnounce(Announce::Foul, Bind(this, [this] {
                                                   jump().isFoul = true;
                                                   m_State.ChangeState(State::SetResult);
                                               }));
}

void AthljnPlayPhase::StateLandingEnter() {
    m_Work->crowdController->ChangeValue(0.8f);
    // The order matters: CalcFlyDistance takes no arguments, so the landing position is stored
    // first, and DistanceRecord below reads the distance just written.
    jump().landingPos = player()->transform()->position();
    jump().distance = m_Work->metaDataManager->CalcFlyDistance();
    // Equalling the best record is enough for the bigger cheer; a foul never gets it, however long
    // the flight.
    const bool best = DistanceRecord() >= meta().no1FlyDistance && !jump().isFoul;
    m_CrowdOnLanding = PlaySe(best ? SeAlias::Id::SE_ATHLJN_CROWD_LANDING_2 : SeAlias::Id::SE_ATHLJN_CROWD_LANDING_1);
    // With flyLoop on, the play goes back through Reset after the measuring instead of on to the
    // replay.
    StartProduction(CO_LandingProduction(
        Bind(this, [this] { AthljnDebugMenu::switches().flyLoop ? Reset() : m_State.ChangeState(State::Replay); })));
}

void AthljnPlayPhase::StateReplayEnter() {
    StartProduction(CO_ReplayProduction(Bind(this, [this] { m_State.ChangeState(State::SetResult); })));
    if (m_Work->uiOrganizer.layout()->replay()) m_Work->uiOrganizer.layout()->replay()->SetActive(true);
}

void AthljnPlayPhase::StateReplayUpdate() {
    if (!TouchDown()) return;
    // A touch ends the replay early. The scene is stopped first so that its completion cannot
    // change the state again; the clean-up in StateReplayExit runs for both endings.
    StopProductions();
    m_State.ChangeState(State::SetResult);
}

void AthljnPlayPhase::StateReplayExit() {
    // A skipped replay may still be in slow motion, so it is ended here whichever way the state is
    // left.
    MessageSender::Broadcast(MessageId::ForceStopSlowMotion);
    if (jump().isFoul) {
        PlaySe(SeAlias::Id::SE_ATHLJN_FOUL);
    } else if (!SportsInformation::bootParameter().isChangeBgm) {
        Stop(m_BGMHandle);
    }
    if (m_Work->uiOrganizer.layout()->replay()) m_Work->uiOrganizer.layout()->replay()->SetActive(false);
}

void AthljnPlayPhase::StateSetResultEnter() {
    const int record = DistanceRecord();
    const auto& result = m_Work->uiOrganizer.layout()->playerResult();
    result->SetActive(true);
    result->SetResult(record, AthljnWork::scoreFormat, jump().isFoul);
    // Row 0 and rank entry 0 belong to the player. The row shows the measured distance even after
    // a foul, while the ranking receives RecordFoul in its place.
    m_Work->uiOrganizer.layout()->recordPointList()->SetPoint(0, AthljnWork::scoreFormat, record);
    m_Work->rankOrganizer.SetRankData(0, jump().isFoul ? SportsRecord::RecordFoul : record, true);
    m_Work->rankOrganizer.UpdateRank();
    // The replay cleared the sand when it began, and a touch can end it at any point, so the sand
    // is applied again for the result.
    m_Work->metaDataManager->ApplySand();
    StartProduction(CO_SetResultProduction(Bind(this, [this] { m_State.ChangeState(State::Finish); })));
}

void AthljnPlayPhase::StateSetResultExit() {
    m_Work->uiOrganizer.layout()->playerResult()->SetActive(false);
}

void AthljnPlayPhase::StateFinishEnter() {
    PlayPhaseFinish();
    CRISoundManager::instance().StopBGM(0);
}

// Productions -------------------------------------------------------------------------------------------------------

Task AthljnPlayPhase::WaitSeconds(float duration, Callback<> action) {
    // Counts unscaled time, so slow motion and hit stops do not stretch the wait. A paused frame
    // adds no time and does not run the action. The test comes before the count, so a duration of
    // 0 still runs one tick, and 0.5 with ticks of 0.25 runs three.
    float counted = 0;
    while (counted <= duration) {
        if (!Fwk::TimeManager::instance().IsPause()) {
            counted += Fwk::TimeManager::unscaledDelta();
            action();
        }
        co_await NextTick();
    }
}

Task AthljnPlayPhase::CO_PreparationProduction(Callback<> onComplete) {
    m_Work->crowdController->AddChangeValueQueue(0.2f, 2);
    const float blend = m_Parameter->cameraPreparationParameter1.preparation2WarmUpTime;
    m_Work->cameraOrganizer->ChangeTo(Camera::Preparation2, blend);
    co_await WaitSeconds(blend);
    co_await WaitSeconds(m_Parameter->cameraPreparationParameter2.waitDuration);
    // The camera move and the pause may finish before the layout has opened, so the scene waits
    // for the flag. A touch in StatePreparationUpdate bypasses this wait.
    co_await Until([this] { return m_SequenceStatus.Test(Status::UILayoutOpend); });
    onComplete();
}

Task AthljnPlayPhase::CO_WarmUpProduction(Callback<> onComplete) {
    co_await WaitSeconds(0.5f);
    // The announcement may end after this production and this phase, when the match is left or started again
    // from the pause window while it shows.
    const auto announced = std::make_shared<bool>(false);
    PlaySe(SeAlias::Id::SE_ATHLJN_START);
    // The callback holds its own copy of the shared flag, so the write stays valid even if this
    // coroutine is gone by the time the announcement ends.
    m_Work->uiOrganizer.layout()->PlayAnnounce(
        Announce::Start, Bind(this, [this, announced] {
            SportsUtility::SendTutorialEvent(AthljnWork::TutorialID1);
            if (!SportsInformation::bootParameter().isChangeBgm) {
                m_BGMHandle = PlayBgm(SportsInformation::bootParameter().currentBgmId);
                // The music begins in the clapping block at volume 0.1, and StateWarmUpUpdate
                // raises it with the claps. The controller is set up here because the handle did
                // not exist before; music chosen by the player is already running and skips this
                // part.
                if (m_BGMHandle) m_BGMHandle->SetNextBlock(std::string(CLAPPING_BLOCK));
                m_Work->bgmController->Setup(m_BGMHandle, std::string(VOLUME_CONTROL));
                m_Work->bgmController->ChangeValue(0.1f);
            }
            *announced = true;
        }));
    while (!*announced) co_await NextTick();
    MessageSender::Broadcast(AthljnMessageId::StartWarmUp);
    // Opens the gauge and arms the clap timing without changing the state itself, so the camera
    // change below still belongs to this scene.
    onComplete();
    m_Work->cameraOrganizer->ChangeTo(Camera::WarmUp, 0);
}

Task AthljnPlayPhase::CO_LandingProduction(Callback<> onComplete) {
    // The replay tune replaces the stored handle, which is how StateReplayExit can stop it.
    if (!SportsInformation::bootParameter().isChangeBgm) m_BGMHandle = PlayBgm(BgmAlias::Id::BGM_ATHLJN_REPLAY);
    m_Work->cameraOrganizer->landing()->Setup(jump().landingPos);
    m_Work->cameraOrganizer->ChangeTo(Camera::Landing, m_Parameter->cameraJumpParameter.changeDuration);
    co_await WaitSeconds(1);
    if (meta().nibbit) {
        // The measurer goes to the landing point, and the scene holds until it is back in its Wait
        // state. Without a measurer the scene goes on after the plain waits.
        meta().nibbit->StartChase(jump().landingPos);
        while (meta().nibbit->currentState() != AthljnMeasurer::State::Wait) co_await NextTick();
    }
    co_await WaitSeconds(1);
    onComplete();
}

Task AthljnPlayPhase::CO_ReplayProduction(Callback<> onComplete) {
    const AthljnReplayParameter& replay = m_Parameter->replayParameter;
    Stop(m_CrowdOnLanding);
    Stop(m_CrowdHandle);
    if (const Ref<GameObject> marker = m_Work->crossingOverGhostViewController) {
        if (const Ref<GhostViewController> view = marker->GetComponent<GhostViewController>()) {
            view->SetVisible(GhostViewController::ViewType::Bar, true);
        }
    }
    m_Work->cameraOrganizer->ChangeTo(Camera::RePlay1, 0);
    m_Work->uiOrganizer.layout()->recordPointList()->Close();
    co_await EndOfFrame();

    m_Work->metaDataManager->ClearMark();
    if (meta().nibbit) meta().nibbit->Initialize();
    MessageSender::Broadcast(AthljnMessageId::StartReplay);
    MessageSender::Broadcast(SlowMotionData(1000, replay.timeScale));
    // The flag is set by the message sent when the replayed character reaches the take-off. Reset
    // clears it; if it stayed set, the next replay would pass this point at once.
    co_await Until([this] { return m_SequenceStatus.Test(Status::CharacterStepOnJumpPosOnReplay); });

    MessageSender::Broadcast(MessageId::ForceStopSlowMotion);
    // In the replay, the crowd's disappointment is timed to the step on the board.
    if (jump().isFoul) {
        Stop(m_ClapLoopHandle);
        Stop(m_CrowdHandle);
        PlaySe(SeAlias::Id::SE_ATHLJN_DISAPPOINT);
    }
    const float hitStop = replay.hitStopDuration;
    MessageSender::Broadcast(HitStopData(hitStop));
    m_Work->cameraOrganizer->ChangeTo(Camera::RePlay2, 0);
    const Ref<AthljnCameraRePlay2> zoom = m_Work->cameraOrganizer->replay2();
    zoom->StartZoom(hitStop);
    // The zoom moves during the hit stop because WaitSeconds counts unscaled time and calls the
    // update on each unpaused tick. The local reference keeps the camera alive while the callback
    // holds its raw pointer.
    co_await WaitSeconds(hitStop, Bind(zoom.get(), &AthljnCameraRePlay2::UpdateZoom));
    zoom->EndZoom();
    MessageSender::Broadcast(AthljnJumpMessageData(AthljnMessageId::CharacterJumpOnReplay, jump()));
    // A jump is seen again into the sand; after a foul the shot turns to the judge, whose red flag gives the verdict.
    const Ref<AthljnReferee> judge = meta().refereeGlimbo;
    const Vec3 judgeAt = judge ? judge->transform()->position() : Vec3(0);
    const bool foul = jump().isFoul;
    float seconds = 0;
    // The lambda may capture locals by reference because they live in this coroutine's frame,
    // which lasts until the awaited wait is over. The seconds advance only on unpaused ticks, so
    // the shot stands still during a pause. After a foul without a judge the camera is left where
    // it is.
    co_await WaitSeconds(replay.judgeMoveDuration, Bind(this, [&] {
                             seconds += Fwk::TimeManager::unscaledDelta();
                             if (!foul)
                                 zoom->FollowFlight(seconds);
                             else if (judge)
                                 zoom->FrameJudge(judgeAt, seconds);
                         }));
    onComplete();
}

Task AthljnPlayPhase::CO_SetResultProduction(Callback<> onComplete) {
    m_Work->metaDataManager->ApplySand();
    const JumpData& data = jump();
    // The fanfare is for valid jumps only and does not replace music chosen by the player. Its
    // handle is not kept; StateFinishEnter stops whatever music is playing.
    if (!SportsInformation::bootParameter().isChangeBgm && !data.isFoul) PlayBgm(BgmAlias::Id::BGM_ATHLJN_FANFARE);
    for (const Ref<GameObject>& marker :
         {m_Work->crossingOverGhostViewController, m_Work->landingOverGhostViewController}) {
        const Ref<GhostViewController> view = marker ? marker->GetComponent<GhostViewController>() : nullptr;
        if (view) view->SetVisibleAll(false);
    }
    // Written in the scales that CreateGhostMarkers divides by: a take-off at x = 12.3456 is
    // stored as 12345 and a distance of 0.8 as 800000. The take-off of a real jump is the clamped
    // one, since StateJumpEnter has replaced it.
    const std::vector<int> letter{int(std::trunc(double(data.jumpStartPos.x) * 1000)), DistanceRecord()};
    if (const auto& letters = SportsInformation::challengeLetterDataOrganizer()) letters->SetInputData(letter);
    m_Work->rankOrganizer.UpdateRank();
    int rank = m_Work->rankOrganizer.GetRank(0);
    if (AthljnDebugMenu::switches().forceRank) rank = AthljnDebugMenu::switches().rank;
    // Ranks count from 0, so rank + 1 equal to the number of entries means last place. A loss is
    // then treated as rank 3 whatever the field size: with two entries, second place is rank 1 and
    // becomes 3, which selects the sad face and the small cheer.
    const bool lose = data.isFoul || rank + 1 == SportsInformation::bootParameter().entryCount;
    if (lose) rank = 3;
    MessageSender::Broadcast(AthljnResultMessageData(lose));

    const Ref<AthljnPlayer> jumper = player();
    // The jumper is moved before the camera cuts to the result view, and one tick passes before
    // the panels open.
    jumper->transform()->SetPosition(meta().setResultPosNode->position());
    jumper->transform()->SetRotation(meta().setResultPosNode->rotation());
    SetResultFace(lose, rank);
    m_Work->cameraOrganizer->ChangeTo(Camera::SetResult, 0);
    co_await NextTick();

    m_Work->uiOrganizer.layout()->playerResult()->Open();
    m_Work->uiOrganizer.layout()->recordPointList()->Open();
    co_await WaitSeconds(1);
    PlayResultCheer(data.isFoul, rank);
    co_await WaitSeconds(RESULT_SECONDS);
    onComplete();
}

void AthljnPlayPhase::SetResultFace(bool lose, int rank) const {
    using Facial = CharacterFacialController::FacialType;
    const Ref<CharacterFacialController> face = player()->facialController();
    if (!face) return;
    // Sad is the fallback, so it covers a loss, a foul and any rank beyond the third place. First
    // place laughs, and second and third stay normal.
    Facial type = Facial::Sad;
    if (!lose && rank == 0) type = Facial::Laugh;
    if (!lose && (rank == 1 || rank == 2)) type = Facial::Normal;
    face->ChangeFacial(type, 0);
}

// A foul is tested first, because its rank has been set to 3 and would otherwise miss the
// announcement. Ranks above 3 get neither voice nor cheer.
void AthljnPlayPhase::PlayResultCheer(bool foul, int rank) {
    if (foul) {
        player()->PlayVoice(VoiceAlias::Id::RESULT03);
        PlaySe(SeAlias::Id::SE_ATHLJN_CHEER_RECORD_SMALL);
        m_Work->uiOrganizer.layout()->PlayAnnounce(Announce::Foul);
    } else if (rank == 0) {
        player()->PlayVoice(VoiceAlias::Id::RESULT01);
        PlaySe(SeAlias::Id::SE_ATHLJN_CHEER_RECORD);
    } else if (rank <= 2) {
        player()->PlayVoice(VoiceAlias::Id::RESULT02);
        PlaySe(SeAlias::Id::SE_ATHLJN_CHEER_RECORD);
    } else if (rank == 3) {
        player()->PlayVoice(VoiceAlias::Id::RESULT03);
        PlaySe(SeAlias::Id::SE_ATHLJN_CHEER_RECORD_SMALL);
    }
}

// Prepares another round without rebuilding the phase; the flyLoop switch leads here. The call
// comes from the landing scene's own completion, so StopProductions stops the scene that is
// calling, which has nothing left to do after it.
void AthljnPlayPhase::Reset() {
    StopProductions();
    m_Work->warmUpTimingOrganizer->Reset();
    m_Work->runUpTimingOrganizer->Reset();
    player()->Reset();
    const AthljnCharacterParameter& row = player()->characterParameter();
    jump() = JumpData{};
    jump().runUpPower = AthljnDebugMenu::switches().runUpPowerMax ? row.maxRunUpPower : row.baseRunUpPower;
    // UILayoutOpend is left out on purpose of the sequence: the layout stays open, and the new
    // round does not pass through Preparation, where that flag is awaited.
    for (const Status bit : {Status::CharacterStepOnJumpPosOnReplay, Status::WarmUpStarted,
                             Status::PlayEffectClapSuccessOrange, Status::CrossfadeBGMOnRunup}) {
        m_SequenceStatus.Reset(bit);
    }
    if (meta().refereeGlimbo) meta().refereeGlimbo->Reset();
    if (meta().nibbit) meta().nibbit->Reset();
    m_Work->stageOrganizer->Reset();
    // Ends any slow motion still active, so the new round starts at normal speed.
    MessageSender::Broadcast(MessageId::ForceStopSlowMotion);
    m_Work->metaDataManager->ClearMark();
    m_Work->uiOrganizer.inputNavi()->SetActive(false);
    m_State.ChangeState(AthljnDebugMenu::switches().throwWarmUp ? State::RunUp : State::WarmUp);
}

}  // namespace App::Sports::Athljn
