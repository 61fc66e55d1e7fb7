/*
 * Runs the play phase of a javelin event, from loading the stage, throwers, HUD and effects to the
 * closing of the last end. OnPhaseStart builds everything in a strict order and puts the shared
 * parts in m_Work, which nearly every later method reads. After that OnPhaseUpdate drives a state
 * machine: Intro and Intro2 open the event, and Fade, Ready, StartInput and Play make up an end.
 * Timers move most states on, while messages do the rest: PreStart sends the machine to Loading
 * and then Fade for another end, and Finish takes it to PreFinish and Finish. OnPhaseEnd gives the
 * parts back and copes with a start that got no work.
 */
#include "app/sports/athjan/athjan_play_phase.h"

#include "app/data/alias/se_alias.h"
#include "app/data/sports/challenge_letter_constants.h"
#include "app/data/sports_data_utility.h"
#include "app/sound/aisac_controller.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/athjan/athjan_camera.h"
#include "app/sports/athjan/athjan_debug_menu.h"
#include "app/sports/athjan/athjan_math.h"
#include "app/sports/athjan/athjan_message.h"
#include "app/sports/athjan/athjan_parameter.h"
#include "app/sports/athjan/athjan_player.h"
#include "app/sports/athjan/athjan_position_parameter.h"
#include "app/sports/athjan/athjan_stadium_root.h"
#include "app/sports/athjan/athjan_work.h"
#include "app/sports/common/character/character_spring_bone_controller.h"
#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/effect/effect_parameter.h"
#include "app/sports/common/ghost/challenge_letter_data_organizer.h"
#include "app/sports/common/ghost/ghost_view_controller.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_utility.h"
#include "engine/canvas/label.h"
#include "engine/core/random.h"
#include "framework/core/utilities.h"
#include "framework/effect/effect_component.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Athjan {
namespace {

using Camera::AthjanCameraType;
using Announce = UI::Sports::Layout::UILayoutAthjanController::AnnounceType;
using Level = Fwk::GameObjectOrganizer::MANAGED_LEVEL;
using NaviType = UI::Sports::Parts::InputNaviType;

// The control name given to the crowd sound at Setup; the later ChangeValue and
// AddChangeValueQueue calls set the value that goes with it.
constexpr const char* CROWD_CONTROL = "crowd_x";

// Gives null when there is no sequence, so callers have to test the result before using it.
Ref<AthjanPositionParameter> CourseOf(Ref<SportsSequence> sequence) {
    return sequence ? sequence->gameObject()->GetComponent<AthjanPositionParameter>() : nullptr;
}

}  // namespace

REGISTER(AthjanSequenceInitializer);
REGISTER(AthjanPlayPhase);

// Puts the course component on the sequence's own object, where CourseOf finds it again when the
// play phase starts. GetOrAdd keeps a repeated run from adding a second one.
Task AthjanSequenceInitializer::Initialize() {
    if (const Ref<SportsSequence> sequence = SportsInformation::sportsSequence())
        sequence->gameObject()->GetOrAddComponent<AthjanPositionParameter>();
    co_await NextTick();
}

// Looks the component up again instead of keeping a reference, so a sequence or a component that
// is already gone simply means there is nothing to destroy.
void AthjanSequenceInitializer::Release() {
    if (const Ref<AthjanPositionParameter> course = CourseOf(SportsInformation::sportsSequence())) Destroy(course);
}

std::span<const EffectTable::ID> AthjanEffectCache::Table() {
    using enum EffectTable::ID;
    using Id = CharacterAlias::Id;
    // Being static, the array is built on the first call and lives on, which is what keeps the
    // returned span valid. The aura ids come from calls, so they are looked up once and not again.
    static const std::array TABLE{Effect::EffectParameter::GetAuraEffectId(Id::Tavrin),
                                  Effect::EffectParameter::GetAuraEffectId(Id::Lisse),
                                  Effect::EffectParameter::GetAuraEffectId(Id::Gravon),
                                  Effect::EffectParameter::GetAuraEffectId(Id::Dastro),
                                  Effect::EffectParameter::GetAuraEffectId(Id::Vorlune),
                                  CHARGE_LOOP,
                                  FOCUSING_LINE,
                                  SHINE,
                                  SHOTRN_CLAY_HIT_NG,
                                  WIND_S_LOOP,
                                  WIND_M_LOOP,
                                  WIND_L_LOOP,
                                  SWEAT_LOOP,
                                  ATHJAN_FLIGHT_RIGHT_L,
                                  ATHJAN_FLIGHT_RIGHT_M,
                                  ATHJAN_FLIGHT_WIND_L,
                                  ATHJAN_FLIGHT_WIND_M,
                                  ATHJAN_AIRDASHRING_GET,
                                  ATHJAN_GRASS,
                                  ATHJAN_START_DASH};
    return TABLE;
}

// The start ---------------------------------------------------------------------------------------------------------

Task AthjanPlayPhase::OnPhaseStart() {
    // The removal is registered before the menu is added, so none of the waits or throws further
    // down can come between the two.
    ReleaseAtEnd(Bind(this, [] { AthjanDebugMenu::instance().RemoveDebugMenu(); }));
    AthjanDebugMenu::instance().AddDebugMenu();
    if (Stadium::AthjanStadiumRoot::isExistInstance()) Stadium::AthjanStadiumRoot::instance().ApplyDistanceWallColors();
    // Starts the effect load early so that it overlaps the UI setup. It is awaited below, before
    // InitializeEffect creates the wind loops, whose ids are in this table.
    m_EffectCacheCreater.Load(SportsInformation::effectCacheRoot(), AthjanEffectCache::Table());
    m_Work = AthjanWork::current();
    m_Parameter = SportsInformation::parameter<AthjanParameter>();
    // Everything below dereferences both without another test, so the start stops here if either
    // is absent.
    if (!m_Work || !m_Parameter) throw DataError("the javelin has no work or tuning");
    m_Work->positionParameter = CourseOf(SportsInformation::sportsSequence());
    // Without a sequence component the course is added to the world root instead, so the rest of
    // the phase can count on having one.
    if (!m_Work->positionParameter)
        m_Work->positionParameter = SportsInformation::sportsWorldRoot()->AddComponent<AthjanPositionParameter>();
    // An empty object is made inside the call.
    m_PoolRootHandle =
        Fwk::GameObjectOrganizer::CreateGameObject("", SportsInformation::sportsWorldRoot(), {}, Level::SEQUENCE);
    m_PoolRootHandle->gameObject()->SetName("PoolRoot");
    co_await m_Work->uiOrganizer.Initialize();
    co_await m_EffectCacheCreater.IsLoadComplete();
    co_await InitializeEffect();
    m_Work->objectPool = std::make_unique<AthjanStageObjectPool>();
    m_Work->objectPool->Initialize(m_PoolRootHandle->gameObject());
    co_await m_Work->positionParameter->InitializePlay();

    // The score takes its number of ends from the course, and InitializeRankOrganizer reads
    // endCount() from the score, so course, score and ranks have to be set up in this order.
    m_Work->score().Initialize(m_Work->positionParameter->maxEndCount());
    InitializeRankOrganizer();
    // Ends count from 1 but courses load by an index from 0: currentEnd() 1 gives index 0.
    // StateLoadingEnter compares against this value to decide whether a load is due.
    m_LoadedEndCount = m_Work->score().currentEnd() - 1;
    m_Work->positionParameter->LoadEnd(m_LoadedEndCount);
    // isResourceLoad is true while loading is still under way, so the wait ends when it turns
    // false.
    co_await Until([this] { return !m_Work->positionParameter->isResourceLoad; });

    using Node = CharacterBase::NodeType;
    SportsInformation::SetSetupItemInfo({{Node::RightHandItem, "spear", ""}});
    // At least one slot is made even if playableCount is 0, because front() is used throughout and
    // must not be called on an empty list. The slots stay null until the throwers are created.
    m_Work->player.assign(std::max(SportsInformation::bootParameter().playableCount, 1), nullptr);
    co_await m_PlayerCreater.Initialize();
    const Ref<AthjanPlayer> user = m_Work->player.front();
    if (!user) throw DataError("the javelin has no thrower");
    const Ref<GameObject> eye =
        Fwk::GameObjectOrganizer::CreateGameObject("", user->gameObject(), {}, Level::SEQUENCE)->gameObject();
    eye->SetName("eye");
    // The eye is a child of the first thrower at local zero, so it follows that thrower without
    // any update of its own.
    eye->transform()->SetLocalPosition(Vec3(0));
    m_Work->eye = eye;
    co_await SetupChallengeLetter();
    // Needs the ranks, which InitializeRankOrganizer has filled by now.
    ApplyRecordUI();
    co_await WaitForTips();
    co_await m_Work->cameraOrganizer()->Initialize();
    co_await CreateDebugUI();
    // Only the listed handlers are bound. Play and Finish have no Update, so no timer moves them
    // on; Play waits for a message.
    ADD_STATES(m_State, (WaitSetup, Update), (Intro, Enter, Update), (Intro2, Enter, Update), (Loading, Enter, Update),
               (Fade, Enter, Update), (Ready, Enter, Update), (StartInput, Enter, Update, Exit), (Play, Enter),
               (PreFinish, Enter, Update), (Finish, Enter));
    // Set before the first ChangeState so that m_StateIndex can follow the machine from WaitSetup
    // onwards.
    m_State.onStateChanged = Bind(this, [this](State, State next) { m_StateIndex = ToInt(next); });
    m_State.ChangeState(State::WaitSetup);
    // Creates m_Work->crowd if needed, so the starting value can only be set after this call.
    PlayCrowdSe();
    if (m_Work->crowd) m_Work->crowd->ChangeValue(m_Parameter->sound.IntroCheerAisacValueStart);
    PlayBootBgm();
    if (user->javelin()) SetNpcLookAt(user->javelin()->gameObject());
    // Set last. The start spreads over many ticks, and until this is true OnPhaseUpdate returns
    // before touching m_Work or the state machine.
    m_IsStarted = true;
}

Task AthjanPlayPhase::InitializeEffect() {
    // The order small, medium, large is a contract: PlayWindEffect uses the wind level as an index
    // into the slots filled from this list.
    const std::array ids{EffectTable::ID::WIND_S_LOOP, EffectTable::ID::WIND_M_LOOP, EffectTable::ID::WIND_L_LOOP};
    const float scale = m_Parameter->effect.WindScaleBase;
    for (size_t slot = 0; slot < ids.size(); ++slot) {
        // The callback may run after this pass of the loop, so it holds slot and scale by value
        // and fills the slot that belongs to its own effect.
        m_EffectHandles.push_back(AppEffectOrganizer::CreateEffectLoop(
            ids[slot], SportsInformation::sportsWorldRoot(),
            Bind(this, [this, slot, scale](Fwk::GameObjectHandlePtr handle) {
                m_EffectWinds.at(slot) = handle->gameObject()->GetComponent<Fwk::EffectComponent>();
                // A loop is stopped as soon as it exists, so no wind shows until ApplyWind picks a
                // level.
                if (m_EffectWinds.at(slot)) m_EffectWinds.at(slot)->StopImmediate();
                handle->gameObject()->transform()->SetLocalPosition(Vec3(0));
                handle->gameObject()->transform()->SetLocalScale(Vec3(scale));
            })));
    }
    // Waiting in a second loop lets all the creations start first, so they proceed side by side
    // instead of one after another.
    for (const Fwk::GameObjectHandlePtr& handle : m_EffectHandles) co_await handle->CreateWait();
}

// Does nothing unless the event was booted from a challenge letter. Otherwise it keeps the
// letter's data for ApplyGhostData and makes the ghost model that carries the marker.
Task AthjanPlayPhase::SetupChallengeLetter() {
    if (!SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter)) co_return;
    if (const auto letters = SportsInformation::challengeLetterDataOrganizer())
        m_ChallengeLetterData = letters->GetOutputData();
    m_GhostHandle =
        Fwk::GameObjectOrganizer::CreateGameObject(ChallengeLetterConstants::GetGhostModelResoureName(),
                                                   SportsInformation::sportsWorldRoot(), {}, Level::SEQUENCE);
    co_await m_GhostHandle->CreateWait();
    m_Work->ghost = m_GhostHandle->gameObject();
    // Leaving here keeps ghostView unset, and ApplyGhostData tests for that before it places a
    // marker.
    if (!m_Work->ghost) co_return;
    m_Work->ghostView = m_Work->ghost->GetComponent<GhostViewController>();
    // All of the ghost's views start hidden; ApplyGhostData shows the centre icon when the letter
    // has a throw for the end.
    if (m_Work->ghostView) m_Work->ghostView->SetVisibleAll(false);
}

// Ranks start from the computer players' scores, and a challenge letter then replaces the record
// of entry 1. The score must be initialized first, since the number of ends decides how the letter
// is read.
void AthjanPlayPhase::InitializeRankOrganizer() {
    const bool ascending =
        SportsDataUtility::IsSportsRecordSortTypeAscending(SportsInformation::sportsId(), m_Work->isExtra);
    m_Work->entryCount = SportsInformation::bootParameter().entryCount;
    SportsRankOrganizer& ranks = m_Work->sportsRankOrganizer;
    ranks.Initialize(m_Work->entryCount, ascending);
    ranks.ReflectComScore();
    const auto letters = SportsInformation::challengeLetterDataOrganizer();
    // The challenger takes index 1, which exists only with two or more entries.
    if (!m_Work->isChallengeLetter || !letters || m_Work->entryCount < 2) return;
    // A letter without one whole end leaves its challenger the stage's record.
    const std::optional<int> ghost =
        AthjanGhostRecord(letters->GetOutputData(), m_Work->score().endCount(), m_Work->isExtra);
    if (!ghost) return;
    ranks.SetRankData(1, *ghost, true);
    // The new record changes the order, so the ranks are worked out again before the HUD reads
    // them sorted.
    ranks.UpdateRank();
}

// Reads the record as InitializeRankOrganizer does, but reports a foul when the data yields none,
// where that method leaves the existing record alone.
int AthjanPlayPhase::GetGhostRecord(std::span<const int> ghostData) const {
    return AthjanGhostRecord(ghostData, m_Work->score().endCount(), m_Work->isExtra).value_or(SportsRecord::RecordFoul);
}

// Each tick ---------------------------------------------------------------------------------------------------------

void AthjanPlayPhase::OnPhaseUpdate() {
    // The order of the tests matters: m_Work may still be null before the start is done. Edit mode
    // freezes the states and the timers together.
    if (!m_IsStarted || m_Work->isEditMode) return;
    // States run before the timers advance, so their IsTimeOut checks see the time as the previous
    // tick left it.
    m_State.Update();
    UpdateInputView();
    m_CheckTimer.Update();
    m_Work->globalTimer.Update();
    m_Work->sportsTimer.Update();
}

// Messages both steer the state machine and refresh the HUD. Ids not listed here are ignored.
void AthjanPlayPhase::OnRecieveMessage(MessageData& data) {
    const auto& ui = m_Work->uiOrganizer;
    switch (data.id) {
        // The crowd stops while the next end loads; StateFadeEnter calls PlayCrowdSe to bring it
        // back.
        case MessageId::PreStart: StopCrowdSe(); return m_State.ChangeState(State::Loading);
        case MessageId::Finish: return m_State.ChangeState(State::PreFinish);
        case AthjanMessageId::StartMiss: return m_Work->globalTimer.Reset();
        case AthjanMessageId::HideNavi:
            if (ui.inputNavi) ui.inputNavi->Close();
            return;
        case AthjanMessageId::ShowLongTouchNavi:
            if (!ui.inputNavi) return;
            ui.inputNavi->transform()->SetLocalPosition({m_Parameter->ui.LongTouchNaviPosition, 0});
            ui.inputNavi->SetActive(true);
            // The second argument depends on whether the first thrower has the special unlocked;
            // the release guide passes false in every case.
            ui.inputNavi->Play(NaviType::LongTouch, m_Work->player.front()->isUnlockSp());
            return;
        case AthjanMessageId::ShowReleaseNavi:
            if (!ui.inputNavi) return;
            ui.inputNavi->transform()->SetLocalPosition({m_Parameter->ui.ReleaseNaviPosition, 0});
            ui.inputNavi->SetActive(true);
            ui.inputNavi->Play(NaviType::Release, false);
            return;
        case AthjanMessageId::UpdateRecordUI: return ApplyRecordUI();
        case AthjanMessageId::ShowNpcRecordUI: return ShowNpcRecordUI();
        case AthjanMessageId::HideNpcRecordUI: return HideNpcRecordUI();
        // The cast is unchecked and relies on the id alone, so whoever sends this id or the air
        // dash one must send an AthjanCount.
        case AthjanMessageId::UpdateRingCountUI: return ApplyRingCount(static_cast<const AthjanCount&>(data).gotCount);
        case AthjanMessageId::UpdateAirDashCountUI:
            return ApplyAirDashCount(static_cast<const AthjanCount&>(data).gotCount);
        default: return;
    }
}

// Replaces the challenger's data in m_ChallengeLetterData with the user's own throws.
// ApplyGhostData reads the same field, so this belongs after the last end has been set up.
void AthjanPlayPhase::OnSetupResult() {
    m_ChallengeLetterData = m_Work->score().MakeGhostData(m_Work->isExtra);
    if (const auto letters = SportsInformation::challengeLetterDataOrganizer())
        letters->SetInputData(m_ChallengeLetterData);
    m_Work->sportsRankOrganizer.SetResult();
}

void AthjanPlayPhase::OnPhaseEnd() {
    RemoveDebugUI();
    // The work is missing if the start threw before finding it; the debug view does not depend on
    // it and is removed first.
    if (!m_Work) return;
    if (m_Work->cameraOrganizer()) m_Work->cameraOrganizer()->Release();
    m_PlayerCreater.Release();
    if (m_Work->positionParameter) m_Work->positionParameter->ReleasePlay();
    m_EffectCacheCreater.Release();
    m_Work->uiOrganizer.Release();
    StopCrowdSe();
}

// The input view of a development build ---------------------------------------------------------------------------

Task AthjanPlayPhase::CreateDebugUI() {
    // No build makes the overlay: its view stays empty, and the view's update does nothing.
    co_return;
}

// Clearing both references makes a second call harmless and stops UpdateInputView from using a
// destroyed object.
void AthjanPlayPhase::RemoveDebugUI() {
    if (m_DebugInputViewObject) Destroy(m_DebugInputViewObject);
    m_DebugInputViewObject = nullptr;
    m_DebugInputView = nullptr;
}

void AthjanPlayPhase::UpdateInputView() {
    if (!m_DebugInputViewObject || !m_DebugInputView) return;
    // Read on each tick so that the menu switch takes effect at once. The text is formatted only
    // while the view is shown.
    const bool shown = AthjanDebugMenu::switches().showInputView;
    m_DebugInputViewObject->SetActive(shown);
    const Ref<AthjanPlayer> user = m_Work->player.empty() ? nullptr : m_Work->player.front();
    if (!shown || !user) return;
    const Vec2 aim = user->aimVector(), steer = user->javelinVelocity();
    m_DebugInputView->SetText(fmt::format("Aim: {:.3f}, {:.3f}\n槍方向: {:.3f}, {:.3f}\nSpeed: {:.3f}", aim.x, aim.y,
                                          steer.x, steer.y, user->SimulateThrowSpeed()));
}

// The HUD -----------------------------------------------------------------------------------------------------------

void AthjanPlayPhase::ApplyRecordUI() {
    const auto& layout = m_Work->uiOrganizer.layout;
    if (!layout) return;
    const int rows = int(layout->recordNodes().size());
    for (int row = 0; row < rows; ++row) {
        // Rows beyond the entries are hidden: with 4 rows and 2 entries, rows 0 and 1 are filled
        // and rows 2 and 3 go.
        if (row >= m_Work->entryCount) {
            if (layout->recordNodes().at(row)) layout->recordNodes().at(row)->SetActive(false);
            continue;
        }
        // The row is a place in the ranking, not a player number, so the face has to come from
        // entry.playerIndex.
        const auto entry = m_Work->sportsRankOrganizer.GetSortedPlayerRankData(row);
        layout->SetRecord(row, int(SportsInformation::GetBootCharacterId(entry.playerIndex)), m_Work->recordType,
                          entry.record);
    }
}

void AthjanPlayPhase::ShowNpcRecordUI() {
    const auto& layout = m_Work->uiOrganizer.layout;
    if (!layout) return;
    // Row 0 is left as it is. Nodes, icons and distances are separate lists that may differ in
    // length, so each one is checked against its own size.
    for (int row = 1; row < m_Work->entryCount && row < int(layout->icon().size()); ++row) {
        if (row < int(layout->recordNodes().size()) && layout->recordNodes().at(row))
            layout->recordNodes().at(row)->SetActive(true);
        if (layout->icon().at(row)) layout->icon().at(row)->Open();
        if (row < int(layout->distance().size()) && layout->distance().at(row)) layout->distance().at(row)->Open();
    }
}

// Counterpart of ShowNpcRecordUI. It hides every row after the first, while showing brings back
// only those within entryCount.
void AthjanPlayPhase::HideNpcRecordUI() {
    const auto& layout = m_Work->uiOrganizer.layout;
    if (!layout) return;
    // The rows go with their faces and records, plates and all, until the end's throw is shown.
    for (int row = 1; row < int(layout->recordNodes().size()); ++row)
        if (layout->recordNodes().at(row)) layout->recordNodes().at(row)->SetActive(false);
}

void AthjanPlayPhase::ApplyRingCount(int count) {
    const auto& layout = m_Work->uiOrganizer.layout;
    if (!layout) return;
    // A count of 0 clears the display, which is how the intro and ResetEnd use it.
    if (count < 1) return layout->ringCount()->SetActive(false);
    layout->ringCount()->SetActive(true);
    layout->ringCount()->Play(count);
}

// Follows the same rule as ApplyRingCount: below 1 hides the display, anything else shows it and
// plays the count.
void AthjanPlayPhase::ApplyAirDashCount(int count) {
    const auto& layout = m_Work->uiOrganizer.layout;
    if (!layout) return;
    if (count < 1) return layout->airDashCount()->SetActive(false);
    layout->airDashCount()->SetActive(true);
    layout->airDashCount()->Play(count);
}

// The HUD and the effect take the same direction and power, so the reading and the visible wind
// agree. The effect plays even when there is no layout.
void AthjanPlayPhase::ApplyWind() {
    const Vec3 direction = m_Work->windDirection();
    const float power = m_Work->windPower();
    if (const auto& layout = m_Work->uiOrganizer.layout) {
        const auto wind = layout->windInfo();
        wind->SetDirectionInt(AthjanMath::WindDirectionIndex(direction));
        wind->SetSpeed(AthjanMath::WindSpeed(direction, power));
        wind->SetActive(true);
    }
    PlayWindEffect(power, direction);
}

void AthjanPlayPhase::PlayWindEffect(float windPower, Vec3 direction) {
    const AthjanParameter::Effect& look = m_Parameter->effect;
    // The level doubles as a slot number, so its values must keep the order of the ids in
    // InitializeEffect. The other slots are stopped, which leaves at most one wind loop playing.
    const int level = int(AthjanMath::GetWindLevel(windPower, look.WindPowerThresholdS, look.WindPowerThresholdM));
    for (int slot = 0; slot < int(m_EffectWinds.size()); ++slot) {
        const Ref<Fwk::EffectComponent>& effect = m_EffectWinds.at(slot);
        if (!effect) continue;
        if (slot != level) {
            effect->Stop();
            continue;
        }
        effect->gameObject()->SetActive(true);
        effect->Play();
        // atan2 gives the turn about the up axis in radians and 57.29578 converts it to degrees:
        // wind along +z gives 0, and along +x 1.5708 becomes 90.
        effect->transform()->SetLocalRotation(AngleAxis(std::atan2(direction.x, direction.z) * 57.29578f, VEC3_UP));
        effect->transform()->SetLocalPosition({look.WindOffsetX, look.WindOffsetY, 0});
    }
}

void AthjanPlayPhase::StopWindEffect() {
    for (const Ref<Fwk::EffectComponent>& effect : m_EffectWinds)
        if (effect) effect->Stop();
}

void AthjanPlayPhase::ApplyGhostData() {
    if (!SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter) || !m_Work->ghostView) return;
    const int end = m_Work->score().currentEnd();
    // Outside the extra mode the marker is placed at end 1 and left there for the later ends. The
    // extra mode places it anew for each end.
    if (!m_Work->isExtra && end != 1) return;
    using View = GhostViewController::ViewType;
    // Each end takes four values in the letter. End 1 starts at 0 and end 3 at 8, so showing end 3
    // needs at least 12 values.
    const size_t at = size_t(end - 1) * 4;
    // An end that the letter lacks shows no marker.
    if (m_ChallengeLetterData.size() < at + 4) return m_Work->ghostView->SetVisible(View::CenterIcon, false);
    const AthjanScore::ScoreData decoded =
        AthjanScore::DecodeGhostScore(m_ChallengeLetterData[at], m_ChallengeLetterData[at + 1],
                                      m_ChallengeLetterData[at + 2], m_ChallengeLetterData[at + 3]);
    // A decoded distance of 0 or less counts as no throw to mark, so the icon is hidden.
    m_Work->ghostView->SetVisible(View::CenterIcon, decoded.distance > 0);
    m_Work->ghostView->SetScale(View::CenterIcon, m_Parameter->ui.GhostIconScale);
    m_Work->ghostView->SetLocalPosition(View::CenterIcon, decoded.point + m_Parameter->ui.GhostIconPosition);
}

// May be called again at any time: the component is added once, and Setup is skipped while it is
// already set up. The first start and each Fade both rely on this.
void AthjanPlayPhase::PlayCrowdSe() {
    if (!m_Work->crowd) m_Work->crowd = SportsInformation::sportsWorldRoot()->AddComponent<Sound::AisacController>();
    if (!m_Work->crowd->isSetup()) m_Work->crowd->Setup(SeAlias::Id::SE_ATHJAN_CHEER, CROWD_CONTROL);
}

void AthjanPlayPhase::StopCrowdSe() {
    // Tests m_Work as well as the crowd, and keeps the component in m_Work for the next
    // PlayCrowdSe.
    if (m_Work && m_Work->crowd) m_Work->crowd->Cleanup();
}

// Returns true once it has changed the state, so that the intro updates leave at once and do not
// let their timer request another change in the same tick.
bool AthjanPlayPhase::CheckSkip() {
    if (!Fwk::InputOrganizer::instance().Is(Fwk::InputOrganizer::Type::TouchDown)) return false;
    if (const auto& layout = m_Work->uiOrganizer.layout) {
        layout->UIAnimationSkip();
        // These panels belong to the opening and would otherwise stay up when a touch cuts it
        // short.
        if (layout->challenger) layout->challenger->SetActive(false);
        if (layout->consecutiveBattle) layout->consecutiveBattle->SetActive(false);
    }
    m_State.ChangeState(State::Fade);
    return true;
}

// The states --------------------------------------------------------------------------------------------------------

void AthjanPlayPhase::StateWaitSetupUpdate() {
    // Intro is entered from the first update, not from OnPhaseStart, so its camera and timer begin
    // when ticks are really being processed.
    m_State.ChangeState(State::Intro);
}

void AthjanPlayPhase::StateIntroEnter() {
    if (m_Work->isEditMode) return;
    // Moves the cheer over time from the start value, set in OnPhaseStart, to its end value.
    if (m_Work->crowd)
        m_Work->crowd->AddChangeValueQueue(m_Parameter->sound.IntroCheerAisacValueEnd,
                                           m_Parameter->sound.IntroCheerAisacTransitionTime);
    m_Work->score().ResetProgress();
    const auto& layout = m_Work->uiOrganizer.layout;
    layout->eveluation()->SetActive(false);
    // Hidden for the opening only; ApplyWind turns it on again during the fade.
    layout->windInfo()->SetActive(false);
    ApplyRingCount(0);
    ApplyAirDashCount(0);
    layout->Open();
    m_Work->cameraOrganizer()->Change(AthjanCameraType::Intro, 0);
    m_CheckTimer.SetStartTime(m_Parameter->cameraIntro.InterpolateTime);
}

void AthjanPlayPhase::StateIntroUpdate() {
    if (CheckSkip()) return;
    if (m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::Intro2);
}

void AthjanPlayPhase::StateIntro2Enter() {
    if (m_Work->isEditMode) return;
    const float time = m_Parameter->cameraIntro2.InterpolateTime;
    m_Work->cameraOrganizer()->Change(AthjanCameraType::Intro2, time);
    // The timer gets the same time as the camera change, so the state lasts as long as the move
    // does.
    m_CheckTimer.SetStartTime(time);
}

void AthjanPlayPhase::StateIntro2Update() {
    if (CheckSkip()) return;
    if (m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::Fade);
}

void AthjanPlayPhase::StateLoadingEnter() {
    const int end = m_Work->score().currentEnd() - 1;
    // The first course is loaded in OnPhaseStart, so a course that is already there is not loaded
    // twice. With index 0 loaded, currentEnd() 2 gives 1 and loads; a repeat at the same end
    // returns here.
    if (m_LoadedEndCount >= end) return;
    // Objects go back to the pool's takable state before the next course is loaded.
    m_Work->objectPool->ResetTakableAll();
    m_Work->positionParameter->LoadEnd(end);
    m_LoadedEndCount = end;
}

void AthjanPlayPhase::StateLoadingUpdate() {
    // When StateLoadingEnter had nothing to load, this passes on the first update.
    if (!m_Work->positionParameter->isResourceLoad) m_State.ChangeState(State::Fade);
}

void AthjanPlayPhase::StateFadeEnter() {
    if (m_Work->isEditMode) return;
    // Settles the spring bones of every thrower present before the camera fades to the ready view.
    for (const Ref<AthjanPlayer>& thrower : m_Work->player)
        if (thrower && thrower->springBoneController()) thrower->springBoneController()->CalmDown();
    const float fade = m_Parameter->sequence.CrossFadeTime;
    m_Work->cameraOrganizer()->CrossFadeChange(AthjanCameraType::Ready, fade);
    m_CheckTimer.SetStartTime(fade);
    m_ResetFrameCount = 1;
    PlayCrowdSe();
    // Sets the end value directly, because a skipped intro may not have finished its transition
    // and a new end does not run one.
    if (m_Work->crowd) m_Work->crowd->ChangeValue(m_Parameter->sound.IntroCheerAisacValueEnd);
}

void AthjanPlayPhase::StateFadeUpdate() {
    // The count starts at 1. The first update only lowers it to 0, the second resets the end and
    // takes it to -1, and from then on it keeps falling, so the reset happens exactly once per
    // fade and not in its first update.
    if (m_ResetFrameCount == 0) ResetEnd();
    --m_ResetFrameCount;
    // The reset is made before the fade may end, however short the tuning makes it.
    if (m_CheckTimer.IsTimeOut() && m_ResetFrameCount < 0) m_State.ChangeState(State::Ready);
}

// Puts thrower, marker, wind, course objects and counters back for the coming end. The score must
// already stand at that end, since ApplyGhostData reads currentEnd().
void AthjanPlayPhase::ResetEnd() {
    if (const Ref<AthjanPlayer> user = m_Work->player.front()) user->ResetPosition();
    ApplyGhostData();
    ApplyWind();
    m_Work->positionParameter->ResetObjects();
    ApplyRingCount(0);
    ApplyAirDashCount(0);
}

void AthjanPlayPhase::StateReadyEnter() {
    const int end = m_Work->score().currentEnd();
    const auto& layout = m_Work->uiOrganizer.layout;
    // From the second end on there is a throw and a wind to speak of; the first end sends the
    // introductory tutorials instead.
    if (end > 1) {
        // Clear of the wind and of the best throw on the board, which it speaks of.
        SportsUtility::SendTutorialEvent(AthjanConstants::TutorialAtSecond,
                                         {layout->recordNodes().front()->transform(), layout->windInfo()->transform()});
    } else {
        SportsUtility::SendTutorialEvent(AthjanConstants::TutorialAtFirst);
        SportsUtility::SendTutorialEvent(AthjanConstants::TutorialSpAction);
        SportsUtility::SendTutorialEvent(AthjanConstants::TutorialWind, {layout->windInfo()->transform()});
    }
    // The announcement takes the end counted from 0, unlike the score's own count from 1.
    layout->PlayAnnounceEndNum(end - 1, m_Work->score().endCount());
    m_CheckTimer.SetStartTime(m_Parameter->sequence.EndShowTime);
}

void AthjanPlayPhase::StateReadyUpdate() {
    if (m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::StartInput);
}

void AthjanPlayPhase::StateStartInputEnter() {
    MessageSender::Broadcast(AthjanMessageId::StartInputStart);
    MessageSender::Broadcast(AthjanMessageId::ShowLongTouchNavi);
    const AthjanParameter::Sequence& sequence = m_Parameter->sequence;
    // The wait before the go signal is drawn anew for each end between the two tuned limits, so
    // the signal does not come after a fixed time.
    m_Work->globalTimer.SetStartTime(Random::Range(sequence.StartTimeMin, sequence.StartTimeMax));
    m_Work->uiOrganizer.layout->PlayAnnounce(Announce::Ready);
    PlayerBase::PlaySEAll(SeAlias::Id::SE_ATHJAN_TRACKRACE_READY);
    HideNpcRecordUI();
}

void AthjanPlayPhase::StateStartInputUpdate() {
    if (m_Work->globalTimer.IsTimeOut()) m_State.ChangeState(State::Play);
}

void AthjanPlayPhase::StateStartInputExit() {
    // Takes the ready call off the screen however the state is left; StatePlayEnter switches the
    // announcement on again for the go call.
    m_Work->uiOrganizer.layout->SetActiveAnnounce(false);
}

void AthjanPlayPhase::StatePlayEnter() {
    m_Work->uiOrganizer.layout->SetActiveAnnounce(true);
    MessageSender::Broadcast(MessageId::Start);
    // The event clock starts here, together with the Start broadcast, so the random wait is not
    // part of it.
    m_Work->sportsTimer.Start(0, 1);
    m_Work->uiOrganizer.layout->PlayAnnounce(Announce::Go);
    PlayerBase::PlaySEAll(SeAlias::Id::SE_ATHJAN_TRACKRACE_START);
    if (m_Work->crowd) {
        // Jumps to the starting value first, then queues the move to the end value, so the cheer
        // swells or fades from the same point at each start.
        m_Work->crowd->ChangeValue(m_Parameter->sound.GoCheerAisacValueStart);
        m_Work->crowd->AddChangeValueQueue(m_Parameter->sound.GoCheerAisacValueEnd,
                                           m_Parameter->sound.GoCheerAisacTransitionTime);
    }
    // "Let go!" only to a finger that holds the start: a thrower who waits with none keeps the hold guide, and the
    // thrower asks for the let-go guide once the finger goes down.
    const Ref<AthjanPlayer> user = m_Work->player.front();
    // A start already judged a miss has no hold left to release, so the guide is closed and not
    // changed.
    if (user && user->runUpEvaluation == EvaluationType::Miss) {
        MessageSender::Broadcast(AthjanMessageId::HideNavi);
    } else if (user && user->playerStatusBit().Test(AthjanPlayerStatus::Bit::ChargeStart)) {
        MessageSender::Broadcast(AthjanMessageId::ShowReleaseNavi);
    }
}

void AthjanPlayPhase::StatePreFinishEnter() {
    // The announcement may have been switched off since the go call, so it is enabled before the
    // finish call plays.
    m_Work->uiOrganizer.layout->SetActiveAnnounce(true);
    m_Work->uiOrganizer.layout->PlayAnnounce(Announce::Finish);
    PlayerBase::PlaySEAll(SeAlias::Id::SE_ATHJAN_FINISH);
    // Leaves the finish call on screen for the tuned time before StateFinishEnter closes the
    // phase.
    m_CheckTimer.SetStartTime(m_Parameter->sequence.WaitTimeAtFinish);
}

void AthjanPlayPhase::StatePreFinishUpdate() {
    if (m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::Finish);
}

void AthjanPlayPhase::StateFinishEnter() {
    // The wind loop chosen in ResetEnd runs on by itself through the end, so it has to be stopped
    // here.
    StopWindEffect();
    PlayPhaseFinish();
    CRISoundManager::instance().StopBGM(0);
}

}  // namespace App::Sports::Athjan
