// Building the result scene, and its opening.

#include "app/sports/common/phase/result_phase.h"

#include "app/data/character_data_utility.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/general/utility.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/common/camera/camera_animation_table.h"
#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/phase/phase_cameras.h"
#include "app/sports/common/phase/result_phase_challenger.h"
#include "app/sports/common/phase/result_phase_ranking.h"
#include "app/sports/common/sports_sequence.h"
#include "app/sports/common/sports_utility.h"
#include "app/sports/global/auto_sports_log.h"
#include "app/ui/common/icons/ui_common_icon_profile.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/common/notification_window.h"
#include "app/ui/sports/parts/tp_windows.h"
#include "app/ui/sports/result/ui_sports_result.h"
#include "app/ui/sports/sports_ui_organizer.h"
#include "debug/kit/auto_sports_organizer.h"
#include "framework/input/input_organizer.h"
#include "schema/master_data/stage.pb.h"

namespace App::Sports {
namespace {

namespace Results = UI::Sports::Results;
namespace Save = AppSaveDataUtility;
using Bit = SportsBootStatus::Bit;
using ClearType = PlayResultWork::ClearType;

constexpr const char* CUE_SHEET = "se_result";
constexpr int TEXT_MATERIAL_GUIDE_TITLE = 2134;
constexpr int TEXT_MATERIAL_GUIDE = 2135;
constexpr int TEXT_RELIEF_GUIDE_TITLE = 5835;
constexpr int TEXT_RELIEF_GUIDE = 5836;
constexpr int IMAGE_RELIEF_GUIDE = 3;
constexpr int WINDOW_LAYER = 2;

const PlayResultWork& PlayResult() {
    return *SportsInformation::playResultWork();
}

/// Loads a HUD template into `element`, hidden.
template <class T>
Fwk::ResourceHandlePtr CreateHidden(Trackable* owner, SportsUIResourceTable::ID id, Ref<T>& element) {
    // `element` is captured by reference and filled when the template arrives, so it must be a
    // member of the owner and not a local. LoadUI waits for it to become set.
    return SportsUIOrganizer::instance().Create(id, Bind(owner, [&element](Ref<GameObject> object) {
                                                    element = object->GetComponent<T>();
                                                    object->SetActive(false);
                                                }));
}

// In a challenge letter the user's row bears the name and country from the save, and the
// opponent's row those in the letter. When there is no letter data, the opponent keeps the
// character name that the row already has.
void NameLetterRow(Results::PlayerParam& row) {
    const auto& letter = SportsInformation::bootParameter().challengeLetter;
    if (row.m_IsPlayer) {
        row.m_CharacterName = Save::GetUserName();
        row.zorCodeId = Save::GetZorCountryId();
    } else if (letter) {
        row.m_CharacterName = letter->playerData.playerName;
        row.zorCodeId = letter->playerData.zorCodeId;
    }
}

}  // namespace

REGISTER(ResultPhase);

Task ResultPhase::PhaseStart() {
    SportsUtility::PerformanceSettingChangeStart(false);
    PlayResultBgm();
    CRISoundManager::instance().LoadCueSheet(CUE_SHEET);
    SportsObjectOrganizer::SetActiveAll(SportsObjectType::Result);
    // Must come before the loads, as LoadCamera takes the camera organizer from this work.
    m_Work = ResultWork::Create(this);
    CreateResultParameter();
    if (isAutoTest()) TestAutoLog(SportsInformation::bootParameter().entryCount);
    m_FailCount = Save::GetFailCount(GetStageIdByConsiderConsecutiveBattle());
    SetupRewards();

    // The four loads start together and are then awaited in turn, so the wait is about as long as
    // the slowest of them.
    const std::array loads{StartTask(LoadUI()), StartTask(LoadMedalEffect()), StartTask(LoadResultObject()),
                           StartTask(LoadCamera())};
    for (const TaskHandle& load : loads) co_await load;

    // Needs the finished loads, since it hangs the medal effect under the result screen and uses
    // both without a check.
    SetupUI();
    sportsSequence()->PhaseStartFadeIn();
    // The rest of the sequence hangs on this callback: OnOpened starts the medal, the banner and
    // the guides.
    m_ResultController->Open(Bind(this, &ResultPhase::OnOpened));
}

void ResultPhase::PhaseUpdate() {
    using Fwk::InputOrganizer;
    // The controller is empty until LoadUI has it. After OnOpened a touch no longer skips, because
    // the opening is over and touches belong to the buttons and windows.
    if (m_ResultController && !m_IsOpened && InputOrganizer::instance().Is(InputOrganizer::Type::TouchDown)) {
        m_ResultController->UIAnimationSkip();
    }
    // No one is there to press Next.
    if (m_IsRewardRolled && isAutoTest()) OnClickGoToNextPhase();
}

bool ResultPhase::isAutoTest() {
    // The check for an instance has to come before the call on it.
    return SportsInformation::IsBootStatus(Bit::DebugAutoTestMode) && AutoSportsOrganizer::isExistInstance() &&
           AutoSportsOrganizer::instance().enable();
}

// Logs the entrants from first to last place, with the index of each so that a row can be traced
// to its slot. When the run shows averages, its score sum and its boot count go along with the
// entry.
void ResultPhase::TestAutoLog(int entryCount) {
    const SportsBootParameter& boot = SportsInformation::bootParameter();
    AutoSportsLog::End end{
        .recordType = SportsDataUtility::GetSportsRecordType(boot.sportsId, boot.bootStatusBit.Test(Bit::Extra))};
    for (int position = 0; position < entryCount; ++position) {
        const PlayResultWork::PlayerResult& result = PlayResult().GetSortedPlayerResult(position);
        end.players.push_back({.index = result.playerIndex,
                               .character = SportsInformation::GetBootCharacterId(result.playerIndex),
                               .rank = result.rank,
                               .resultRecord = result.resultRecord,
                               .rankingRecord = result.rankingRecord});
    }
    AutoSportsOrganizer& run = AutoSportsOrganizer::instance();
    if (!run.showAverage()) return AutoSportsLog::Log(end);
    AutoSportsLog::Log(end, run.sumScore(), run.totalSportsBootCount());
}

void ResultPhase::PhaseEnd() {
    // Comes first, so that a load still under way cannot go on to use what is released below.
    StopAllTasks();
    // The member is emptied before Release runs. It is already null for a sport that has no result
    // object, or when the phase ends before that was created.
    if (m_SportsResultObjectBase) std::exchange(m_SportsResultObjectBase, nullptr)->Release();
    Fwk::GameObjectOrganizer::RemoveGameObject(m_EffectMedalHandle);
    SportsUIOrganizer::instance().Unload(m_ResultUIHandle);
    SportsUIOrganizer::instance().Unload(m_IsClearUIHandle);
    UIOrganizer::ReleaseUI(m_WindowCheckTPHandle);
    UIOrganizer::ReleaseUI(m_WindowReliefHandle);
    if (m_ResultSeHandle) m_ResultSeHandle->Stop();
    CRISoundManager::instance().UnloadCueSheet(CUE_SHEET);
    CRISoundManager::instance().StopBGM(0);
    m_ResultPhaseRanking.reset();
    // Destroys the work and also takes it out of SportsInformation, so ResultWork::instance() no
    // longer returns it.
    ResultWork::Release(m_Work);
    SportsUtility::PerformanceSettingChangeEnd(false);
}

// A lost match gets the failure tune. A win inside a chain, before its last stage, keeps the music
// of the boot running towards the next battle, and other wins get the clear tune.
void ResultPhase::PlayResultBgm() {
    CRISoundManager& sound = CRISoundManager::instance();
    if (!Utility::IsRankClear(SportsInformation::IsBootStatus(Bit::Versus), PlayResult().GetPlayerResult(0).rank)) {
        sound.PlayBGM(BgmAlias::Id::BGM_RESULT_FAILED);
    } else if (isWinConsecutiveBattleIgnoreLastStage()) {
        sound.PlayBGM(SportsInformation::bootParameter().currentBgmId);
    } else {
        sound.PlayBGM(BgmAlias::Id::BGM_RESULT_CLEAR);
    }
}

void ResultPhase::CreateResultParameter() {
    const SportsBootParameter& boot = SportsInformation::bootParameter();
    const bool isExtra = boot.bootStatusBit.Test(Bit::Extra);
    // The letter is tested first, because a match against a ghost may also have two entrants and
    // would otherwise be shown as a boss match.
    m_Type = isChallengeLetter() ? Type::Ghost : boot.entryCount == 2 ? Type::Boss : Type::Normal;
    // The rows are added in order of placing, so the front row is the winner's. SetupUI and
    // PlayGoldMedal rely on this when they look at the front to see whether the user has won.
    for (int position = 0; position < boot.entryCount; ++position) {
        const PlayResultWork::PlayerResult& result = PlayResult().GetSortedPlayerResult(position);
        const CharacterAlias::Id character = SportsInformation::GetBootCharacterId(result.playerIndex);
        m_Param.push_back({.m_Rank = result.rank,
                           .m_CharacterId = ToInt(character),
                           .m_CharacterName = CharacterDataUtility::GetJapanName(character),
                           .m_RecordType = SportsDataUtility::GetSportsRecordType(boot.sportsId, isExtra),
                           .m_RecordRankingType = SportsDataUtility::GetSportsRankingRecordType(boot.sportsId, isExtra),
                           .m_Record = result.resultRecord,
                           .m_IsPlayer = result.playerIndex == 0,
                           .m_Type = m_Type,
                           .m_IsVersus = SportsDataUtility::IsSportsVersus(boot.sportsId),
                           .m_IsPvP = boot.bootStatusBit.Test(Bit::Versus),
                           .m_RankingRecord = result.rankingRecord});
        // Changes the row in place, so it has to follow the push.
        if (isChallengeLetter()) NameLetterRow(m_Param.back());
    }
}

void ResultPhase::SetupRewards() {
    m_Rewards = {.tp = PlayResult().rewards().tp,
                 .boostTpValue = Save::GetTpBoostRate(),
                 .boostMaterialValue = Save::GetMaterialBoostRate()};
    // The result numbers the materials from 1 and the screen's array starts at 0, so type 3 goes
    // to index 2. A type outside the array makes `at` throw.
    for (const auto [type, count] : PlayResult().rewards().materials) m_Rewards.materials.at(type - 1) = count;
}

Task ResultPhase::LoadUI() {
    using CheckTP = UI::Sports::Parts::UISportsWindowCheckTPController;
    m_ResultUIHandle = CreateHidden(this, SportsUIResourceTable::ID::RESULT, m_ResultController);
    m_IsClearUIHandle = CreateHidden(this, SportsUIResourceTable::ID::RESULT_IS_CLEAR, m_IsClearController);
    // The window for checking TP is made only for a stage that costs TP to play. Otherwise its
    // handle stays empty, and the wait below does not ask for the window.
    if (MasterDataManager::instance().stage().GetRecord(SportsInformation::bootParameter().stageId).playtpcost() > 0) {
        // Keeps the window hidden from the moment it arrives.
        const auto keep = [this](Ref<CheckTP> window) {
            m_WindowCheckTP = window;
            window->SetActive(false);
        };
        m_WindowCheckTPHandle = UIOrganizer::CreateUI<CheckTP>(CheckTP::PATH, Bind(this, keep), WINDOW_LAYER);
    }
    co_await Until(
        [this] { return m_ResultController && m_IsClearController && (m_WindowCheckTP || !m_WindowCheckTPHandle); });
    // The templates may arrive in either order, so their places are set here: the result screen
    // first among its siblings, the clear banner last.
    m_ResultController->transform()->SetAsFirstSibling();
    m_IsClearController->transform()->SetAsLastSibling();
}

// Creates the looping effect ahead of time, so that it can start without a delay. It is stopped
// and hidden at once, and stays so until PlayGoldMedal places it.
Task ResultPhase::LoadMedalEffect() {
    m_EffectMedalHandle = AppEffectOrganizer::CreateEffectLoop(EffectTable::ID::UI_RESULT_GOLDMEDAL, nullptr);
    // The game object is used right after this, so its creation has to be complete.
    co_await m_EffectMedalHandle->CreateWait();
    m_EffectMedal = m_EffectMedalHandle->gameObject()->GetComponent<Fwk::EffectComponent>();
    m_EffectMedal->StopImmediate();
    m_EffectMedal->gameObject()->SetActive(false);
}

Task ResultPhase::LoadResultObject() {
    m_SportsResultObjectBase = SportsResultObjectBase::Create();
    // Not every sport has a result object. Without one this load ends at once.
    if (m_SportsResultObjectBase) co_await m_SportsResultObjectBase->Initialize();
}

Task ResultPhase::LoadCamera() {
    const auto flight = CameraAnimationTable::GetResultCameraAnimationData(SportsInformation::sportsId());
    // Also initialises the organizer, which creates the camera before the clip is loaded into it.
    co_await m_Work->cameraOrganizer()->Fly(flight.loadFilepath, flight.playFilename);
}

void ResultPhase::SetupUI() {
    const SportsBootParameter& boot = SportsInformation::bootParameter();
    Results::UISportsResultController& screen = *m_ResultController;
    // The effect becomes a child of the screen and keeps its local pose; PlayGoldMedal gives it
    // its position later.
    m_EffectMedal->transform()->SetParent(screen.transform(), Keep::LocalPose);
    screen.SetViewType(m_Type);
    // The front row holds the best placed entrant, so anything but first place for the user counts
    // as a loss here, even second place in a field of four that clears the stage.
    screen.SetResultType(m_Param.front().m_IsPlayer ? Results::Result::Win : Results::Result::Lose);
    screen.SetupButtons(PlayResult().clearType(), availableAgain(), availableRelief(),
                        isWinConsecutiveBattleIgnoreLastStage());
    screen.onClickButtonAgain = Bind(this, &ResultPhase::OnClickAgain);
    screen.onClickButtonNext = Bind(this, &ResultPhase::OnClickGoToNextPhase);
    // The handler is bound only when relief is on offer, under the same condition that the buttons
    // were set up with.
    if (availableRelief()) screen.onClickButtonRelief = Bind(this, &ResultPhase::OnClickOpenRelief);
    screen.SetSportsId(ToInt(boot.sportsId));
    screen.SetSportsNameText(SportsDataUtility::GetSportsTextName(boot.sportsId, boot.bootStatusBit.Test(Bit::Extra)));
    screen.SetStageText(StageAndQuestDataUtility::GetStageAndQuestName(boot.stageId, true));
    screen.SetParams(m_Param);
}

// Starts two strands side by side. The banner leads to the personal best and then to the rewards,
// each step called when the one before it has ended; the guide windows follow their own order.
void ResultPhase::OnOpened() {
    m_IsOpened = true;
    PlayGoldMedal();
    PlayClearBanner();
    ExplainMaterials();
}

void ResultPhase::PlayGoldMedal() {
    // The medal effect is for a user who came first, which is rank 0. Matches against a challenge
    // letter go without it.
    if (isChallengeLetter() || !m_Param.front().m_IsPlayer || m_Param.front().m_Rank != 0) return;
    // The position is read now and not in SetupUI, since the opening is over and the icon of the
    // front row is where the player sees it.
    m_EffectMedal->transform()->SetPosition(m_ResultController->players().front()->iconRank()->transform()->position());
    m_EffectMedal->gameObject()->SetActive(true);
    m_EffectMedal->Play();
}

void ResultPhase::PlayClearBanner() {
    const ClearType type = PlayResult().clearType();
    // A stage that had been cleared before has neither type. The banner and its sound are left
    // out, and the sequence goes straight on.
    if (type != ClearType::Clear && type != ClearType::Fail) return PlayPersonalBest();
    // The handle is kept so that PhaseEnd can stop the sound if the player leaves while it plays.
    m_ResultSeHandle = PlaySe(type == ClearType::Clear ? Se::RESULT_CLEARSOUND : Se::RESULT_FAILEDSOUND);
    m_IsClearController->Play(type == ClearType::Clear, Bind(this, &ResultPhase::PlayPersonalBest));
}

void ResultPhase::PlayPersonalBest() {
    // A first record is stored as FirstTime and is not celebrated, as there was nothing to beat. A
    // chain skips this step too. In both cases the rewards still follow.
    if (PlayResult().personalRecordUpdateType() != PlayResultWork::PersonalRecordUpdateType::NewRecord ||
        SportsInformation::IsBootStatus(Bit::ConsecutiveBattle)) {
        return PlayRewards();
    }
    m_ResultController->PlayPersonalBestRecord(Bind(this, &ResultPhase::PlayRewards));
}

void ResultPhase::PlayRewards() {
    // CalcResult has already added the reward to the save, so the saved amount is the end of the
    // count and the start is worked out backwards. A user who won 20 and now holds 520 sees the
    // count go from 500 to 520.
    const int tp = Save::GetToken();
    m_ResultController->PlayRewardAnimation({.materials = m_Rewards.materials,
                                             .currentTp = tp - m_Rewards.tp,
                                             .nextTp = tp,
                                             .profileIconId = m_Rewards.profileIconId,
                                             .boostTpValue = m_Rewards.boostTpValue,
                                             .boostSpiritValue = m_Rewards.boostMaterialValue},
                                            Bind(this, [this] { m_IsRewardRolled = true; }));
}

void ResultPhase::ExplainMaterials() {
    // The guides would wait for a touch, and mark themselves as seen in the save.
    if (isAutoTest()) return;
    // The material guide is due while its saved state is 1, and closing it sets 2, so it is not
    // shown again. In any other state the relief guide gets its turn at once.
    if (Save::GetEventGuideId(EventGuideId::ResultMaterialExplain) != 1) return ExplainRelief();
    NotificationWindow::Show({.titleMessage = GetText(TEXT_MATERIAL_GUIDE_TITLE),
                              .mainMessage = GetText(TEXT_MATERIAL_GUIDE),
                              .onClosed = Bind(this, [this] {
                                  Save::SetEventGuideId(EventGuideId::ResultMaterialExplain, 2);
                                  // Called on closing and not alongside, so the two guides never
                                  // lie over each other.
                                  ExplainRelief();
                              })});
}

void ResultPhase::ExplainRelief() {
    // Shown while its state is 0 and relief is on offer. Closing the window sets 1; if relief is
    // not on offer the state is left alone, and the guide waits for a later result.
    if (!availableRelief() || Save::GetEventGuideId(EventGuideId::ResultHelpExplain) != 0) return;
    ButtonExplainWindow::Show({{.titleMessage = GetText(TEXT_RELIEF_GUIDE_TITLE),
                                .mainMessage = GetText(TEXT_RELIEF_GUIDE),
                                .onClosed = [] { Save::SetEventGuideId(EventGuideId::ResultHelpExplain, 1); }},
                               IMAGE_RELIEF_GUIDE});
}

}  // namespace App::Sports
