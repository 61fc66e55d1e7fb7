/*
 * Carries a match from boot to close. `Bootstrap` creates the shared match state, and `OnStart`
 * runs a loading task that brings in the event's module, sounds, shaders and stadium before it
 * starts the phases. Leaving goes through `ReturnSequence` or, on failure, `Abort`; the first of
 * them to be called wins, and both put the change of sequence off. `Close` then stops the tasks,
 * frees what was loaded and ends the match state last, since the steps before it still read that
 * state.
 */
#include "app/sports/common/sports_sequence.h"

#include "app/data/sports/play_result_work.h"
#include "app/data/sports/sports_constants.h"
#include "app/data/sports_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/general/app_fade.h"
#include "app/general/app_manager.h"
#include "app/general/screen_parameter.h"
#include "app/general/sequence_restart.h"
#include "app/general/shader_cache.h"
#include "app/sound/character_voice.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sound/sound_voice.h"
#include "app/sports/common/ghost/challenge_letter_data_organizer.h"
#include "app/sports/common/object/sports_flag_change_organizer.h"
#include "app/sports/common/pause_menu_ui_organizer.h"
#include "app/sports/common/sports_assets.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/stadium/stadium.h"
#include "app/sports/global/auto_sports_log.h"
#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/common/ui_common_tips.h"
#include "app/ui/sports/sports_ui_organizer.h"
#include "debug/kit/auto_sports_organizer.h"
#include "framework/camera/world_root.h"
#include "framework/resource/resource_loader.h"
#include "framework/resource/resource_organizer.h"
#include "framework/sequence/sequence_manager.h"

namespace App::Sports {
namespace {

using Bit = SportsBootStatus::Bit;
using Fwk::GameObjectOrganizer;

void ShowTips(SportsAlias::Id sportsId) {
    const auto tips = CommonUIOrganizer::instance().tips();
    if (!tips) return;
    tips->SetSportsId(ToInt(SportsConstants::GetModuleSportsId(sportsId)));
    tips->SetActive(true);
}

/// The opponent of a letter looks like its sender from the first frame, and the record is settled before the match.
void SettleLetterOpponent(SportsBootParameter& boot) {
    // The opponent is the second player set-up, so there must be at least two.
    if (!boot.bootStatusBit.Test(Bit::ChallengeLetter) || boot.playerSetupParameter.size() < 2) return;
    const CharacterAlias::Id sender = ChallengeLetterDataOrganizer::GetOpponentCharacterId(
        boot.challengeLetter ? boot.challengeLetter->byteData : "", boot.sportsId, boot.variationIndex);
    // When no sender can be told, the opponent keeps the booted character.
    if (sender != CharacterAlias::Id::None) boot.playerSetupParameter[1].characterSetupParameter.characterId = sender;
}

/// An automatic test match goes back to the test, which boots the next.
bool IsAutoTestMatch(const SportsBootParameter& boot) {
    return boot.bootStatusBit.Test(Bit::DebugAutoTestMode);
}

bool IsAutoTestRunning() {
    // Existence is tested first, so that asking does not reach for a missing organizer.
    return AutoSportsOrganizer::isExistInstance() && AutoSportsOrganizer::instance().enable();
}

std::string NextSequenceName(const SportsBootParameter& boot) {
    // The order matters: a test match goes back to the test even if its stage belongs to a chain,
    // and a chain wins over a letter.
    if (IsAutoTestMatch(boot)) return "TestAutoSports";
    if (StageAndQuestDataUtility::IsConsecutiveBattle(boot.stageId)) return "ConsecutiveBattle";
    return boot.bootStatusBit.Test(Bit::ChallengeLetter) ? "ChallengeLetterBox" : "HomeSequence";
}

}  // namespace

REGISTER(SportsSequenceInitializerBase);
REGISTER(SportsSequence);

void SportsSequence::Bootstrap(const Fwk::SequenceParameters& parameters, bool) {
    SportsBootParameter boot;
    BootStrapUtl::TryGetParameter(SportsBootParameter::KEY, parameters, boot);
    // Has to come before `Create`, which copies the boot record into a constant.
    SettleLetterOpponent(boot);
    SportsInformation::Create(boot);
    // The setters throw without a match, so they follow `Create`.
    SportsInformation::SetSportsSequence(this);
    SportsInformation::SetPhaseControl(&m_PhaseControl);
    SportsInformation::SetPlayResultWork(std::make_shared<PlayResultWork>(boot.entryCount, boot.sportsId));
    SportsInformation::SetChallengeLetterDataOrganizer(std::make_shared<ChallengeLetterDataOrganizer>());
    // A failing phase leaves the match the same way as a failing load.
    m_PhaseControl.onFailed = Bind(this, &SportsSequence::Abort);
    // Kept in a member because `Close` needs it after the boot record is gone.
    m_IsStartTips = boot.bootStatusBit.Test(Bit::Startup);
    // The flag is static and would outlive the match, so `Close` clears it.
    if (boot.bootStatusBit.Test(Bit::DebugCaptureMode)) CharacterFacialController::isCaptureMode = true;
}

void SportsSequence::OnStart() {
    if (SportsInformation::isInstance()) StartTask(Load());
}

Task SportsSequence::Load() {
    // An automatic test passes a closed event by at once, as it would a debug match that is over.
    if (IsAutoTestMatch(SportsInformation::bootParameter()) &&
        !SportsConstants::IsOpen(SportsInformation::sportsId())) {
        m_Initialized = true;
        ReturnSequence();
        co_return;
    }
    // Holds for the load only. The last line of this method puts the default back, also after a
    // failure, and `OnDestroy` does so when the task is stopped midway.
    Fwk::ResourceLoader::instance().SetupAupLoadParameter();
    try {
        CommonUIOrganizer::instance().DestroyHeaderUI();
        ShowTips(SportsInformation::sportsId());
        co_await CreateModule();
        LoadSounds();
        co_await LoadStadiumTableAndShaders();
        co_await CreateStadium();
        co_await AdoptStadiumRoot();
        co_await StartPhases();
    } catch (const std::exception& error) {
        // Exceptions from the awaited steps below `try` arrive here too, so a step can simply
        // throw to give up the match.
        Abort(error.what());
    }
    Fwk::ResourceLoader::instance().SetupAupDefaultParameter();
}

Task SportsSequence::CreateModule() {
    // The class is found by the module's name, so each event needs its own `SequenceInitializer`
    // and `Parameter` classes.
    m_SportsSequenceInitializerBase =
        SportsInformation::GetModuleClass("SequenceInitializer").Create<SportsSequenceInitializerBase>();
    co_await m_SportsSequenceInitializerBase->Initialize();
    // Added once the initializer is done. A class derived from `SportsParameterBase` reads its
    // tuning as it is created.
    SportsInformation::SetParameter(
        gameObject()->AddComponent(SportsInformation::GetModuleClass("Parameter").Create<Component>()));
}

void SportsSequence::LoadSounds() {
    const SportsAlias::Id sportsId = SportsInformation::sportsId();
    // The list is kept so that `ReleaseSounds` unloads exactly the sheets loaded here.
    m_CueSheets = {"se_" + SportsConstants::GetModuleName(sportsId)};
    // The count comes from the sport, so the boot record must hold at least that many player
    // set-ups.
    for (int index = 0; index < SportsConstants::GetVoiceNum(sportsId); ++index) {
        const CharacterAlias::Id characterId = SportsInformation::GetBootCharacterId(index);
        // Two players with the same character add the sheet twice; it is then loaded twice and
        // unloaded twice, which keeps the calls paired.
        if (CharacterUtility::IsUseCharacterVoice(characterId))
            m_CueSheets.push_back(Sound::SoundVoice::GetSheetName(characterId));
    }
    for (const std::string& sheet : m_CueSheets) CRISoundManager::instance().LoadCueSheet(sheet);
}

Task SportsSequence::LoadStadiumTableAndShaders() {
    m_StadiumTableHandle =
        GameObjectOrganizer::CreateGameObject(StadiumSceneTable::PATH, Fwk::WorldRoot::instance().gameObject());
    // Started without waiting for the table, so both load side by side and the wait below covers
    // the two.
    ShaderCache::SharedInstance().CacheAll(SportsInformation::sportsId(),
                                           Bind(this, [this] { m_IsShaderCached = true; }));
    co_await Until([this] { return m_IsShaderCached && m_StadiumTableHandle->IsDone(); });
}

Task SportsSequence::CreateStadium() {
    const SportsAlias::Id sportsId = SportsInformation::sportsId();
    // Relies on the previous step having waited for the table's object.
    const Ref<StadiumSceneTable> table = m_StadiumTableHandle->gameObject()->GetComponent<StadiumSceneTable>();
    m_StadiumSceneHandle = Fwk::ResourceOrganizer::LoadScene(table->GetSceneFileName(sportsId));
    const Fwk::GameObjectHandlePtr root =
        GameObjectOrganizer::CreateGameObject(SportsAssets::GetStadiumRootPath(sportsId));
    // The lambda refers to the local `root`, which lives on in the task while it is suspended.
    co_await Until([&] { return m_StadiumSceneHandle->isDone() && root->IsDone(); });
    Scenes::SetActive(m_StadiumSceneHandle->scene());
}

Task SportsSequence::AdoptStadiumRoot() {
    // The object created from the root path has to bring the `StadiumRoot` with it; the error
    // names that path.
    if (!StadiumRoot::isExistInstance())
        throw DataError(
            fmt::format("{} has no StadiumRoot", SportsAssets::GetStadiumRootPath(SportsInformation::sportsId())));
    const StadiumRoot& root = StadiumRoot::instance();
    SportsInformation::SetStadiumRoot(root.gameObject());
    SportsInformation::SetObjectRoot(root.objectRoot());
    SportsInformation::SetArInfoRoot(root.arInfoRoot());
    SportsInformation::SetFlagRoot(root.flagRoot());
    // Made after the stadium's roots have been stored, so they can be read during its
    // initialization.
    SportsInformation::SetFlagChangeOrganizer(std::make_shared<SportsFlagChangeOrganizer>());
    co_await SportsInformation::flagChangeOrganizer()->Initialize();
}

Task SportsSequence::StartPhases() {
    SportsUIOrganizer::instance().Initialize();
    PauseMenuUIOrganizer::instance().Setup();
    PauseMenuUIOrganizer::instance().Visible(false);
    // Subscribed after the menu's set-up, so a switch to the background cannot reach an unprepared
    // menu.
    AppManager::instance().onApplicationPause += Bind(this, &SportsSequence::OnAppPause);
    // The phase control must have started before a phase is requested.
    co_await m_PhaseControl.Start(gameObject());
    if (SportsInformation::IsBootStatus(Bit::BossIntroduction)) {
        m_PhaseControl.RequestPhase("BossIntroductionPhase");
    } else {
        m_PhaseControl.RequestSportsPhase();
    }
}

void SportsSequence::PhaseStartFadeIn(Callback<> onFinish) {
    // The first call only sets `m_Initialized` and does not run `onFinish`. From the second call
    // on the fade starts here and takes the callback.
    if (std::exchange(m_Initialized, true)) AppFade::In(std::move(onFinish));
}

void SportsSequence::OnAppPause(bool pause) {
    // `isInstance` comes before the other tests, which throw outside a match.
    if (pause && SportsInformation::isInstance() && SportsInformation::isForcePauseMenuEnable() &&
        !SportsInformation::showingTutorialWindow()) {
        PauseMenuUIOrganizer::instance().CheckApplicationPause();
    }
}

void SportsSequence::ReturnSequence() {
    // Later calls, or one after `Abort`, do nothing, so a second change is not requested.
    if (std::exchange(m_IsLeaving, true)) return;
    if (IsAutoTestMatch(SportsInformation::bootParameter())) {
        AutoSportsLog::LogFinish();
        // A run stopped from the pause window has nothing left to boot.
        if (!IsAutoTestRunning())
            return Tick::Defer(Bind(this, [] { SequenceUtility::RequestChangeDebugTitle(false); }));
    }
    // Closing ends the match's state, which the caller may go on using in this tick.
    Tick::Defer(Bind(this, [name = NextSequenceName(SportsInformation::bootParameter())] {
        Fwk::SequenceManager::instance().RequestChange(name);
    }));
}

void SportsSequence::Abort(const std::string& reason) {
    // Reported even when the match is already being left, so that the reason is not lost.
    ReportFault("the match cannot go on: {}", reason);
    if (std::exchange(m_IsLeaving, true)) return;
    // Never back to a chain or a first run, which would boot the same match again.
    Tick::Defer(Bind(this, [this] {
        AppWork::instance().consecutiveBattleWork.End();
        // A first run returns to the main sequence instead of home.
        if (m_IsStartTips) return SequenceUtility::RequestChangeMainSequence(true);
        Fwk::SequenceManager::instance().RequestChange("HomeSequence", true, true);
    }));
}

void SportsSequence::Close() {
    // A second call ends here, as the first has released the match.
    if (!SportsInformation::isInstance()) return;
    // Copied for the tips at the end, which are shown after the release.
    const SportsAlias::Id sportsId = SportsInformation::sportsId();
    // Stops a load in progress from using what is freed below. It must also precede
    // `ReleaseStadium`, whose unloading task would otherwise be stopped as well.
    StopAllTasks();
    AppManager::instance().onApplicationPause -= Bind(this, &SportsSequence::OnAppPause);
    m_PhaseControl.End();
    PauseMenuUIOrganizer::instance().Visible(false);
    SportsUIOrganizer::instance().UnloadAll();
    SportsInformation::challengeLetterDataOrganizer()->Release();
    ReleaseStadium();
    ReleaseSounds();
    ReleaseModule();
    if (SportsInformation::IsBootStatus(Bit::DebugCaptureMode)) CharacterFacialController::isCaptureMode = false;
    SportsInformation::Release();
    if (!m_IsStartTips) ShowTips(sportsId);
}

void SportsSequence::ReleaseStadium() {
    // Null when the load ended before the stadium was adopted.
    if (const auto& flags = SportsInformation::flagChangeOrganizer()) flags->Release();
    // A task of its own, because it may have to wait a tick while the rest of the closing goes on.
    StartTask(UnloadStadiumScene());
    ShaderCache::SharedInstance().ReleaseAll();
    GameObjectOrganizer::RemoveGameObject(m_StadiumTableHandle);
}

Task SportsSequence::UnloadStadiumScene() {
    // A scene that was still on its way has arrived, or failed, by the next tick.
    if (m_StadiumSceneHandle && !m_StadiumSceneHandle->isDone()) co_await NextTick();
    if (m_StadiumSceneHandle && m_StadiumSceneHandle->scene()) {
        // `m_Finalized` is set only once the unloading reports back; with no scene to unload it is
        // set at once.
        Fwk::ResourceOrganizer::UnloadScene(m_StadiumSceneHandle, Bind(this, [this] { m_Finalized = true; }));
    } else {
        m_Finalized = true;
    }
}

void SportsSequence::ReleaseSounds() {
    // Effects are stopped before the sheets they play from are unloaded.
    CRISoundManager::instance().StopSE();
    for (const std::string& sheet : m_CueSheets) CRISoundManager::instance().UnloadCueSheet(sheet);
}

void SportsSequence::ReleaseModule() {
    Destroy(SportsInformation::parameter());
    // Null when the load ended before the initializer was made.
    if (const auto initializer = std::move(m_SportsSequenceInitializerBase)) initializer->Release();
}

void SportsSequence::OnDestroy() {
    // The loader may already be gone at this point, hence the test.
    if (Fwk::ResourceLoader::isExistInstance()) Fwk::ResourceLoader::instance().SetupAupDefaultParameter();
}

}  // namespace App::Sports
