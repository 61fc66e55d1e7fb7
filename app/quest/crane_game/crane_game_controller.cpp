/*
 * Runs the crane-game quest from loading to release. Load gathers the data, the stage, the effects
 * and the crane, or fails the load when something is unfit; OnInitialize then lays out the prizes
 * and starts the states. The counters in the work's playStats feed the HUD and the result figures,
 * and the referee's verdict picks the next state. Prizes from the outlet are shown one at a time
 * as productions, each taken when the one before is done. The screen class at the end owns the
 * lifetime of the managers that all of this reaches through instance().
 */
#include "app/quest/crane_game/crane_game_controller.h"

#include "app/general/performance/performance_settings_data.h"
#include "app/general/user_settings.h"
#include "app/quest/common/effect_manager.h"
#include "app/quest/common/quest_debug_menu.h"
#include "app/quest/crane_game/crane_game_cameras.h"
#include "app/quest/crane_game/effect_cache.h"
#include "app/quest/crane_game/resource_manager.h"
#include "app/quest/crane_game/stage_root.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sound/se.h"
#include "app/ui/quest/crane_game/ui_quest_crane_game_layout.h"
#include "app/ui/quest/ui_quest_windows.h"
#include "debug/kit/debug_menu.h"
#include "engine/core/awaited.h"
#include "framework/core/time_manager.h"
#include "framework/input/input_organizer.h"
#include "framework/resource/essential_load.h"
#include "framework/resource/resource_organizer.h"

namespace App::Sequence::QuestCraneGame {
namespace {

using Quest::EffectManager;
using ResourceManagement::ResourceManager;

ResourceManager& resources() {
    return ResourceManager::instance();
}

constexpr const char* DEBUG_PAGE = "QuestCraneGame";

}  // namespace

REGISTER(QuestCraneGame);

// The referee is filled before the work exists, so its conditioners cannot be handed the work
// here. The shaker's callback holds a bare pointer to this controller, which is valid because the
// shaker is its member.
CraneGameController::CraneGameController(Ref<GameObject> root, int level)
    : m_Root(root), m_PrizesShaker([this] { ShakePrizes(); }) {
    CreateReferee();
    m_Work = std::make_unique<CraneGameWork>(root, level);
}

CraneGameController::~CraneGameController() = default;

// Each side gets one sufficient conditioner and no necessary one, so that conditioner alone
// decides it. A side left with none would hold at the first Judge.
void CraneGameController::CreateReferee() {
    m_Referee.AddWinConditioner(Judgement::Condition::Sufficient,
                                std::make_unique<Judgement::Conditions::SuccessfulCount>());
    m_Referee.AddLoseConditioner(Judgement::Condition::Sufficient,
                                 std::make_unique<Judgement::Conditions::PlayableCount>());
}

std::string CraneGameController::stateName() const {
    return currentStateName<State>();
}

// Loading ----------------------------------------------------------------------------------------------------------

void CraneGameController::OnLoad(Callback<> onFinish) {
    StartTask(Load(std::move(onFinish)));
}

// Calls onFinish only on its last line. Every early exit goes through a failed essential load
// instead, so a new check added here must do the same or the quest would wait without end.
Task CraneGameController::Load(Callback<> onFinish) {
    int variationNumber = variation();
    Quest::QuestDebugMenu::SetVariation(variationNumber, questId());
    ResourceManager& loader = resources();
    Awaited<std::shared_ptr<DataModels::VariationData>> variationData;
    Awaited<std::shared_ptr<DataModels::PhysicsData>> physicsData;
    Awaited<std::shared_ptr<DataModels::PrizeData>> prizeData;
    Awaited<std::shared_ptr<DataModels::ProduceData>> produceData;
    // All of these are requested before the first wait. The variation is awaited first because the
    // stage cannot be loaded without the level's list of prizes and props.
    loader.LoadVariation(variationNumber, variationData.callback());
    loader.LoadPhysics(physicsData.callback());
    loader.LoadPrize(prizeData.callback());
    loader.LoadProduce(produceData.callback());
    // Nothing here awaits the layout by itself, but OnInitialize uses the layout controller
    // without a check, so it must have arrived by then.
    loader.LoadUI(Bind(this, [this](Ref<CraneGameWork::Layout> layout) { m_Work->SetupUI(std::move(layout)); }));
    const std::shared_ptr<DataModels::VariationData> data = co_await variationData;
    // The quest cannot be played without all of its data, and leaves.
    if (Leave(FindUnfitVariation(variationNumber, data.get()))) co_return;
    // Must come before LoadStage and FindUnfitData, which both walk the prize settings that this
    // stores.
    SetUpVariation(data);
    co_await LoadStage();
    m_Work->SetupPhysicsData(co_await physicsData);
    m_Work->SetupPrizeData(co_await prizeData);
    m_Work->SetupProduceData(co_await produceData);
    if (Leave(FindUnfitData())) co_return;
    co_await LoadEffects();
    // The look-at camera takes its data from the stage root, so the cameras are set up after the
    // stage.
    if (m_Work->cameraOrganizer) co_await m_Work->cameraOrganizer->Initialize();
    // The stage root loads the crane itself, outside the loads that the quest waits for.
    if (!Stage::StageRoot::isExistInstance())
        co_return Fwk::FailEssentialLoad(ResourceFiles::SCENE, "the stage has no StageRoot");
    Awaited<> crane;
    Stage::StageRoot::instance().WaitForCrane(crane.callback());
    co_await crane;
    onFinish();
}

bool CraneGameController::Leave(const std::optional<UnfitData>& unfit) {
    if (!unfit) return false;
    if (unfit->problem) {
        Fwk::FailEssentialLoad(unfit->address, *unfit->problem);
    } else {
        // The load that failed has told why.
        Fwk::ResourceOrganizer::onEssentialLoadFailed()(unfit->address);
    }
    return true;
}

// The data comes as an argument because it is checked before SetUpVariation puts it into the work.
// A null pointer gives an address without a problem, which Leave takes as a load that has already
// reported itself.
std::optional<CraneGameController::UnfitData> CraneGameController::FindUnfitVariation(
    int variationNumber, const DataModels::VariationData* variationData) const {
    const std::string path = ResourceManager::VariationDataFile::GetFilePath(variationNumber);
    if (!variationData) return UnfitData{path};
    if (auto problem = variationData->Problem(Level(m_Work->level()))) return UnfitData{path, std::move(problem)};
    return std::nullopt;
}

// Stops at the first thing unfit. The physics data is checked as a whole, but the prize and
// produce data only for the ids that this level places, so a bad entry for some other prize does
// not keep the level from being played.
std::optional<CraneGameController::UnfitData> CraneGameController::FindUnfitData() const {
    const DataModels::PhysicsData* physics = m_Work->physicsData();
    if (!physics) return UnfitData{ResourceManager::PhysicsDataFile::GetFilePath()};
    if (auto problem = physics->Problem())
        return UnfitData{ResourceManager::PhysicsDataFile::GetFilePath(), std::move(problem)};
    const DataModels::PrizeData* prizes = m_Work->prizeData();
    if (!prizes) return UnfitData{ResourceManager::PrizeDataFile::GetFilePath()};
    const DataModels::ProduceData* produce = m_Work->produceData();
    if (!produce) return UnfitData{ResourceManager::ProduceDataFile::GetFilePath()};
    for (const auto& prize : m_Work->prizeSettings()) {
        if (auto problem = prizes->Problem(prize.id()))
            return UnfitData{ResourceManager::PrizeDataFile::GetFilePath(), std::move(problem)};
        if (auto problem = produce->Problem(prize.id()))
            return UnfitData{ResourceManager::ProduceDataFile::GetFilePath(), std::move(problem)};
    }
    return std::nullopt;
}

void CraneGameController::SetUpVariation(std::shared_ptr<DataModels::VariationData> data) {
    m_Work->SetupVariationData(std::move(data));
    const UserSettings& user = UserSettings::SharedInstance();
    // Picks the preset before the stage is loaded; LoadEffects completes the change with
    // PostApplySettingsForQuest.
    PerformanceSettingsData::SharedInstance().ChangeSettingsForQuest(
        PerformanceSettingsData::SettingType::QuestCraneGame01, user.graphicsQualityLevel(), user.frameRateType());
}

Task CraneGameController::LoadStage() {
    Awaited<> warmed;
    resources().LoadShaderCache(warmed.callback());
    co_await warmed;
    // The scene is the active one before its objects start, so that what they make belongs to it.
    Awaited<Ref<Scene>> scene;
    // The scene is activated inside the callback, as it arrives; after the co_await, its objects
    // might already have started. A scene that failed to load is not activated.
    resources().LoadScene(scene.callback([](Ref<Scene> loaded) {
        if (loaded) Scenes::SetActive(loaded);
    }));
    co_await scene;
    // These requests take no callbacks; the one wait below covers them together.
    for (const auto& prize : m_Work->prizeSettings()) resources().LoadPrize(prize.id());
    for (const auto& prop : m_Work->propSettings()) resources().LoadProp(prop.id());
    co_await Until([] { return resources().isLoadCompleted(); });
}

Task CraneGameController::LoadEffects() {
    EffectManager::instance().Initialize(EffectCache::InitializeParameters);
    PerformanceSettingsData::SharedInstance().PostApplySettingsForQuest();
    co_await Until([] { return EffectManager::instance().isLoadCompleted(); });
}

// Initialisation --------------------------------------------------------------------------------------------------

void CraneGameController::OnInitialize() {
    // At most one of the two tutorials applies, since the level has a single value for its hosts;
    // other hosts bring none here.
    const UICharacter hosts = m_Work->uiCharacter();
    if (hosts == UICharacter::Lisse) CheckTutorialEvent(TUTORIAL_LISSE);
    if (hosts == UICharacter::SquonkAndGlimbo) CheckTutorialEvent(TUTORIAL_SQUONK_AND_GLIMBO);
    if (const DataModels::PhysicsData* physics = m_Work->physicsData()) {
        m_Physics.SetBounceThreshold(physics->bounceThreshold());
        m_Physics.SetSleepThreshold(physics->sleepThreshold());
    }
    m_Work->CreateProduction();
    // The stage root and its crane are used without a check because Load finishes only after it
    // has found the one and waited for the other.
    Stage::StageRoot::instance().craneController()->Initialize();
    // Has to precede GetSpeechBubblesIndex, which picks the opening lines from the prizes active
    // on the field.
    PlaceLayout();
    m_Work->layoutController->SetForwardButtonInteractable(false);
    m_Work->layoutController->SetRightButtonInteractable(false);
    m_Work->SetSpeechBubblesStart(GetSpeechBubblesIndex());
    m_Work->SetActiveCharactersNode();
    // A tutorial may hold the quest before its first update; the counters already show the rule behind it.
    ShowCounters();
    m_Work->isReady = true;
    // The states are registered before the change, since Start has to be known to the state
    // machine to be entered.
    RegisterStates();
    ChangeState(State::Start);
    Fwk::InputOrganizer::instance().SetFlickEnable(true);
    // Forces the counter and not the verdict, so the quest still ends by way of the referee, and
    // the HUD and the result figures agree with it. With a rule of 3 genuine prizes, the counter
    // becomes 3.
    Quest::QuestDebugMenu::TryIfForceWin(
        Bind(this, [this] { m_Work->playStats.successfulCount = m_Work->ruleData().successfulCount(); }));
    // This counter holds the plays used, not those left, so raising it to the rule's number means
    // that all plays are spent.
    Quest::QuestDebugMenu::TryIfForceLose(
        Bind(this, [this] { m_Work->playStats.playableCount = m_Work->ruleData().playableCount(); }));
}

// A prize or prop that is not there is skipped and the rest are still placed. The settings hold
// angles in degrees, hence the conversion.
void CraneGameController::PlaceLayout() {
    for (const auto& setting : m_Work->prizeSettings())
        if (const Ref<Layoutables::Prize> prize = resources().GetPrize(setting.id()))
            prize->Initialize(setting.id(), setting.position(), Quat(glm::radians(setting.euler())), setting.scale());
    for (const auto& setting : m_Work->propSettings())
        if (const Ref<Layoutables::Prop> prop = resources().GetProp(setting.id()))
            prop->Initialize(setting.id(), setting.position(), Quat(glm::radians(setting.euler())), setting.scale());
}

void CraneGameController::ShakePrizes() {
    // The screen's Close destroys the resource manager, so a shake that comes late finds none and
    // does nothing.
    if (!ResourceManager::isExistInstance()) return;
    for (const auto& handle : resources().GetPrizeHandles())
        if (const Ref<Layoutables::Prize> prize = handle->value()) prize->SetAnimationShake();
}

// Each frame --------------------------------------------------------------------------------------------------------

void CraneGameController::OnUpdate() {
    const float delta = Fwk::TimeManager::delta();
    // Advances the angle that LookAtCamera reads from the work on its own update.
    m_Work->cameraController.Update(delta);
    // The HUD is refreshed from playStats on every update, so code that changes a counter need not
    // tell the HUD.
    ShowCounters();
    m_PrizesShaker.Update(delta);
}

void CraneGameController::ShowCounters() {
    const DataModels::RuleData& rule = m_Work->ruleData();
    m_Work->layoutController->SetPlayableCount(m_Work->playStats.playableCount, rule.playableCount());
    m_Work->layoutController->SetSuccessfulCount(m_Work->playStats.successfulCount, rule.successfulCount());
}

// A verdict of None means that neither side holds yet, and play goes on with nextState.
void CraneGameController::Judge(State finishState, State nextState) {
    const Judgement::Result result = m_Referee.Judge();
    ChangeState(result == Judgement::Result::Win || result == Judgement::Result::Lose ? finishState : nextState);
}

void CraneGameController::ShowResult() {
    // The referee keeps its first decision, so asking again here gives the verdict that Judge
    // acted on, even if the counters have changed since.
    const bool won = m_Referee.Judge() == Judgement::Result::Win;
    GoToResult(won);
    if (won) {
        // The effect is optional: without the manager or a handle, the win still has its sound and
        // its result.
        if (EffectManager::isExistInstance()) {
            m_EffectHandle = EffectManager::instance().GetEffect(EffectTable::ID::QUEST_CONGRATULATIONS);
            if (m_EffectHandle) m_EffectHandle->Play();
        }
        PlaySe(Se::QUEST_CMN_CLEAR);
    } else {
        PlaySe(Se::QUEST_CMN_FAILED);
    }
}

// Productions ------------------------------------------------------------------------------------------------------

std::unique_ptr<Producibles::IProducible> CraneGameController::CreateProducible(Ref<Layoutables::Prize> prize) {
    return Producibles::CreateProducible(std::move(prize));
}

// Expects that no production is running. With an empty outlet it leaves m_Producible as it is, and
// with a prize it replaces the old one without disposing of it.
void CraneGameController::AddProductionEvent() {
    if (!Stage::StageRoot::isExistInstance()) return;
    if (const Ref<Layoutables::Prize> prize = Stage::StageRoot::instance().TakePrize())
        m_Producible = CreateProducible(prize);
}

bool CraneGameController::BeginProduction() {
    AddProductionEvent();
    // The production view opens only when there is a prize to show, so a play that won nothing can
    // skip this part.
    if (!m_Producible) return false;
    m_Work->layoutController->ShowProduction(m_Work->productionRenderTexture());
    return true;
}

// With two prizes in the outlet, the call that finds the first one done disposes of it and takes
// the second at once. When the second is done, nothing follows, yet that call still returns true;
// the next one finds no production and returns false.
bool CraneGameController::UpdateProduction() {
    if (!m_Producible) return false;
    m_Producible->Update();
    if (!m_Producible->isDone()) return true;
    m_Producible->Dispose();
    m_Producible.reset();
    AddProductionEvent();
    // Only a prize that follows another gets its speech bubbles here; BeginProduction sets none
    // for the first.
    if (m_Producible) m_Work->SetSpeechBubblesSuccess(m_Producible->isGenuine(), m_Producible->speechBubblesIndex());
    return true;
}

void CraneGameController::EndProduction() {
    // Once OnPreRelease has run, the HUD is left alone, so a production that ends during teardown
    // does not touch it.
    if (!m_IsPreRelease && m_Work->layoutController) m_Work->layoutController->HideProduction();
}

// Counts a prize as on the field only while its object is active. Handles without a prize are
// passed over, and without a resource manager the list is empty.
int CraneGameController::GetSpeechBubblesIndex() const {
    std::vector<PrizeId> onField;
    if (ResourceManager::isExistInstance())
        for (const auto& handle : ResourceManager::instance().GetPrizeHandles())
            if (const Ref<Layoutables::Prize> prize = handle->value(); prize && prize->gameObject()->activeSelf())
                onField.push_back(prize->id);
    return SpeechBubbles::GetSpeechBubblesIndex(m_Work->uiCharacter(), std::move(onField));
}

// The end ----------------------------------------------------------------------------------------------------------

void CraneGameController::OnFinish(Fwk::SequenceParameters&) {}

void CraneGameController::OnPreRelease() {
    // Raised before the cameras are released, so that EndProduction already sees it from here on.
    m_IsPreRelease = true;
    if (m_Work->cameraOrganizer) m_Work->cameraOrganizer->Release();
}

void CraneGameController::OnRelease() {
    DestroyRendererDebugger();
    // Disposes of the work but keeps the object, so work() still refers to something until the
    // controller itself is destroyed.
    m_Work->Dispose();
    // Without this, the quest's bounce and sleep thresholds would stay in force after it.
    m_Physics.Restore();
}

// Development -------------------------------------------------------------------------------------------------------

void CraneGameController::CreateRendererDebugger() {
    if (!Fwk::DebugMenu::Manager::isExistInstance()) return;
    Fwk::DebugMenu::Manager::instance().AddToggle(DEBUG_PAGE, "Renderer Debugger", Bind(this, [this](bool on) {
                                                      // Switching on while an inspector exists keeps that
                                                      // one; switching off drops it, and the next switch
                                                      // on makes a new one.
                                                      if (on && !m_RendererDebugger && MakeRendererDebugger)
                                                          m_RendererDebugger = MakeRendererDebugger();
                                                      if (!on) m_RendererDebugger.reset();
                                                  }));
}

void CraneGameController::DestroyRendererDebugger() {
    // Resetting an empty pointer does nothing, so OnRelease can call this whether or not the
    // toggle was ever used.
    m_RendererDebugger.reset();
    if (Fwk::DebugMenu::Manager::isExistInstance()) Fwk::DebugMenu::Manager::instance().Remove(DEBUG_PAGE);
}

// The screen --------------------------------------------------------------------------------------------------------

void QuestCraneGame::OnCreate() {
    BaseQuestSequence::OnCreate();
    // Both managers must exist before the controller loads, because Load and LoadEffects use them
    // through instance() without a check.
    EffectManager::Create(transform());
    ResourceManager::Create(transform());
}

std::unique_ptr<Quest::QuestControllerBase> QuestCraneGame::CreateController() {
    // The two scales run in opposite directions: quest level 0 gives index 2, 1 gives 1 and 2
    // gives 0. A level out of range is clamped, so 3 also gives 0.
    return std::make_unique<CraneGameController>(gameObject(), LevelIndex(currentLevel()));
}

void QuestCraneGame::Close() {
    BaseQuestSequence::Close();
    EffectManager::Destroy();
    // The flag is set only in this callback, so IsFinalized stays false until the resource manager
    // reports that it is done.
    ResourceManager::Destroy(Bind(this, [this] { m_IsFinalized = true; }));
}

std::vector<UI::Quest::ResultFigure> CraneGameController::resultFigures() const {
    using namespace UI::Quest;
    // Uses the same two counters and rule values as ShowCounters, so the result screen shows what
    // the HUD last showed for them.
    if (!m_Work) return {};
    const CraneGameWork& run = work();
    const DataModels::RuleData& rule = run.ruleData();
    return {CountFigure(ResultText::GENUINE_PRIZES, run.playStats.successfulCount, rule.successfulCount()),
            CountFigure(ResultText::PLAYS_USED, run.playStats.playableCount, rule.playableCount())};
}

}  // namespace App::Sequence::QuestCraneGame
