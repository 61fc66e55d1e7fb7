/*
 * Runs the line defence quest from loading to release. The screen object creates the managers that
 * the controller relies on and destroys them on closing. The controller loads the variation first,
 * since stage, characters and effects are chosen from it, then moves through Start, Play and
 * Finish. The states share the player handle, the platoon controller, the referee and the work
 * data, all held by the controller. Play advances the platoon and asks the referee for a verdict,
 * and Finish shows the result after a delay.
 */
#include "app/quest/line_defense/line_defense_controller.h"

#include "app/data/alias/bgm_alias.h"
#include "app/general/performance/performance_settings_data.h"
#include "app/general/user_settings.h"
#include "app/quest/common/effect_manager.h"
#include "app/quest/common/quest_debug_menu.h"
#include "app/quest/line_defense/effect_cache.h"
#include "app/quest/line_defense/line_defense_cameras.h"
#include "app/quest/line_defense/ui_line_defense_layout.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sound/sound_voice.h"
#include "app/ui/quest/ui_quest_windows.h"
#include "engine/core/awaited.h"
#include "framework/core/time_manager.h"
#include "framework/resource/resource_organizer.h"

namespace App::Sequence::QuestLineDefense {

REGISTER(QuestLineDefense);

namespace {

namespace Evt = Quest::Evt;
using ResourceManagement::ResourceManager;
using Result = Judgement::Result;
using Layout = UI::QuestLineDefense::UIQuestLineDefenseLayoutController;

ResourceManager& resources() {
    return ResourceManager::instance();
}

}  // namespace

// The screen ------------------------------------------------------------------------------------------------------

void QuestLineDefense::OnCreate() {
    BaseQuestSequence::OnCreate();
    CollisionManager::Create(transform());
    Quest::EffectManager::Create(transform());
    ResourceManager::Create(transform());
}

std::unique_ptr<Quest::QuestControllerBase> QuestLineDefense::CreateController() {
    // Turns the quest level round into an index from 0 to 2: level 2 gives 0, level 1 gives 1 and
    // level 0 gives 2. Levels above 2 also give 0, and negative ones give 2.
    return std::make_unique<LineDefenseController>(Ref<Component>(this), std::clamp(2 - currentLevel(), 0, 2));
}

void QuestLineDefense::Close() {
    BaseQuestSequence::Close();
    CollisionManager::Destroy();
    Quest::EffectManager::Destroy();
    // The screen counts as finalized only once the resource manager calls back, not when Close
    // returns.
    ResourceManager::Destroy(Bind(this, [this] { m_IsFinalized = true; }));
}

// The states ------------------------------------------------------------------------------------------------------

class LineDefenseController::BaseState : public Quest::BaseState<LineDefenseController> {
protected:
    LineDefenseWork& work() const { return instance().m_Work; }
    template <class F>
    auto Owned(F function) const {
        // Binds to the controller instead of the state, although the callbacks themselves capture
        // the state's `this`.
        return Bind(&instance(), std::move(function));
    }
};

class LineDefenseController::StateStart : public BaseState {
    void Enter() override {
        LineDefenseController& owner = instance();
        const DataModels::PlayerData& playerData = work().playerData();
        // The handle is kept in the controller, not in this state, because Finish still needs the
        // player and OnPreRelease gives it back.
        owner.m_PlayerCharacterHandle = resources().GetPlayerCharacter(playerData.id());
        if (const Ref<PlayerCharacter> player = owner.playerCharacter()) {
            player->Activate(work().levelSetting().m_PlayerData);
            player->SetLane(LaneId::Center);
            player->StartState();
        }
        // The platoon is only built here. It starts marching in StatePlay::Enter, so no enemy
        // comes during the opening seconds.
        owner.m_PlatoonController =
            std::make_unique<MarchControllers::PlatoonController>(work().levelSetting().m_PlatoonData);
        owner.AddEvent(Evt::Time(START_SECONDS, {}, Owned([this] { instance().ChangeState(State::Play); }), {}));
        // The touch guide is an event of its own, shown and hidden by a pair of callbacks
        // independently of the change to Play.
        if (owner.tutorialMode()) {
            owner.AddEvent(Evt::Time(TOUCH_GUIDE_SECONDS, Owned([this] { SetTouchGuide(true); }),
                                     Owned([this] { SetTouchGuide(false); }), {}));
        }
    }

    void SetTouchGuide(bool value) const {
        if (const Ref<Layout>& layout = work().layoutController()) layout->SetNodeInputNaviTouch(value);
    }
};

class LineDefenseController::StatePlay : public BaseState {
    void Enter() override {
        CRISoundManager::instance().PlayBGM(ToInt(BgmAlias::Id::BGM_QUEST1), true);
        if (const Ref<Layout>& layout = work().layoutController()) layout->ShowAnnounce(Layout::AnnouceType::Start, {});
        instance().m_PlatoonController->Start();
    }

    void Update() override {
        LineDefenseController& owner = instance();
        // The platoon moves before the referee is asked, so a defeat or a breach counted during
        // this update is judged in the same update.
        owner.m_PlatoonController->Update(Fwk::TimeManager::delta());
        const Result result = owner.m_Referee->Judge();
        // Returning here keeps a decided game from starting another platoon when the last enemy
        // falls in the same update.
        if (result == Result::Win || result == Result::Lose) return owner.ChangeState(State::Finish);
        // A platoon that is wiped out without a verdict is replaced by a new one built from the
        // same data, so the waves repeat until the referee decides.
        if (owner.m_PlatoonController->isAnnihilated()) {
            owner.DisposePlatoon();
            owner.StartPlatoon();
        }
    }
};

class LineDefenseController::StateFinish : public BaseState {
    void Enter() override {
        instance().AddEvent(Evt::Time(RESULT_DELAY_SECONDS, {}, Owned([this] { ShowResult(); }), {}));
    }

    void Update() override {
        // Enemies keep being updated through the result delay and after it. The pointer is empty
        // once DisposePlatoon has run.
        if (instance().m_PlatoonController) instance().m_PlatoonController->Update(Fwk::TimeManager::delta());
    }

    void Exit() override {
        // QuestLineDefense::Close destroys the effect manager, so its existence is checked before
        // the effect is handed back. The handle is dropped in either case.
        if (m_EffectHandle && Quest::EffectManager::isExistInstance()) {
            Quest::EffectManager::instance().ReleaseEffect(m_EffectHandle, true);
        }
        m_EffectHandle = nullptr;
    }

    void ShowResult() {
        LineDefenseController& owner = instance();
        const bool success = owner.m_Referee->Judge() == Result::Win;
        owner.GoToResult(success);
        if (success && Quest::EffectManager::isExistInstance()) {
            // The effect is fetched only on a win, so after a loss the handle stays empty and Exit
            // has nothing to release.
            m_EffectHandle = Quest::EffectManager::instance().GetEffect(EffectTable::ID::QUEST_CONGRATULATIONS);
            if (m_EffectHandle) m_EffectHandle->Play();
        }
        PlaySe(ToInt(success ? SeAlias::Id::SE_QUEST_CMN_CLEAR : SeAlias::Id::SE_QUEST_CMN_FAILED));
        if (const Ref<PlayerCharacter> player = owner.playerCharacter()) player->SetResult(success);
        if (owner.m_PlatoonController) owner.m_PlatoonController->SetResult(success);
    }

    Ref<Quest::EffectHandle> m_EffectHandle;
};

// The controller --------------------------------------------------------------------------------------------------

LineDefenseController::LineDefenseController(Ref<Component> root, int level)
    : m_Referee(CreateReferee()), m_Root(root), m_Work(root, level) {}

LineDefenseController::~LineDefenseController() = default;

// Builds the referee with one condition for each side, each sufficient alone: enough defeated
// enemies win, enough player deaths lose.
std::unique_ptr<Judgement::Referee> LineDefenseController::CreateReferee() {
    auto referee = std::make_unique<Judgement::Referee>();
    referee->AddWinConditioner(Judgement::Condition::Sufficient,
                               std::make_unique<Judgement::Conditions::EnemyDefeatCount>());
    referee->AddLoseConditioner(Judgement::Condition::Sufficient,
                                std::make_unique<Judgement::Conditions::PlayerDeadCount>());
    return referee;
}

int LineDefenseController::GetPerformanceSettingType(StageId stageId) {
    using SettingType = PerformanceSettingsData::SettingType;
    // Every stage other than QuestLineDefense02 takes the settings of the first one.
    return ToInt(stageId == StageId::QuestLineDefense02 ? SettingType::QuestLineDefense02
                                                        : SettingType::QuestLineDefense01);
}

std::string LineDefenseController::stateName() const {
    return currentStateName<State>();
}

Ref<PlayerCharacter> LineDefenseController::playerCharacter() const {
    // Null until StateStart has taken the handle and again after OnPreRelease has dropped it, so
    // callers check the result.
    return m_PlayerCharacterHandle ? m_PlayerCharacterHandle->value() : nullptr;
}

void LineDefenseController::OnLoad(Callback<> onFinish) {
    StartTask(Load(std::move(onFinish)));
}

// Loads step by step as a coroutine. `onFinish` is called only at the very end; if the variation
// is missing, the essential-load failure handler is called instead and the rest is skipped.
Task LineDefenseController::Load(Callback<> onFinish) {
    int variationNumber = variation();
    Quest::QuestDebugMenu::SetVariation(variationNumber, questId());
    Awaited<std::shared_ptr<DataModels::VariationData>> variationData;
    resources().LoadVariation(variationNumber, variationData.callback());
    // The curve is not awaited at this point. Its callback puts it into m_Work whenever it
    // arrives.
    resources().LoadAnimationCurve(ENEMY_DAMAGE_COLOR_RATIO,
                                   Bind(this, [this](std::shared_ptr<DataModels::AnimationCurveData> curve) {
                                       m_Work.SetupAnimationCurveDataOfEnemyDamageColorRatio(std::move(curve));
                                   }));
    const std::shared_ptr<DataModels::VariationData> data = co_await variationData;
    // The load has told why; the quest cannot start without its variation, and leaves.
    if (!data)
        co_return Fwk::ResourceOrganizer::onEssentialLoadFailed()(
            ResourceManager::VariationDataFile::GetFilePath(variationNumber));
    // Must come before the stage and effect loads, which read the stage id, the enemies and the
    // player from m_Work.
    SetUpVariation(data);
    resources().LoadUI(Bind(this, [this](Ref<Layout> layout) { m_Work.SetupUI(layout); }));
    co_await LoadStage(variationNumber);
    co_await LoadEffects();
    if (const Ref<CameraWork::CameraOrganizer>& cameras = m_Work.cameraOrganizer()) co_await cameras->Initialize();
    onFinish();
}

void LineDefenseController::SetUpVariation(const std::shared_ptr<DataModels::VariationData>& data) {
    m_Work.SetupVariationData(data);
    // The sheet name is remembered so that OnRelease unloads the same sheet. An empty name means
    // that nothing was loaded, and both places skip it.
    m_CueSheet = Sound::SoundVoice::GetSheetName(Utilities::GetCharacterId(m_Work.playerData().id()));
    if (!m_CueSheet.empty()) CRISoundManager::instance().LoadCueSheet(m_CueSheet);
    const UserSettings& user = UserSettings::SharedInstance();
    PerformanceSettingsData::SharedInstance().ChangeSettingsForQuest(
        PerformanceSettingsData::SettingType(GetPerformanceSettingType(data->stageId())), user.graphicsQualityLevel(),
        user.frameRateType());
}

Task LineDefenseController::LoadStage(int variationNumber) {
    Awaited<> warmed;
    resources().LoadShaderCache(variationNumber, warmed.callback());
    // The scene is not requested until the shader warm-up has reported back.
    co_await warmed;
    // The scene is the active one before its objects start, so that what they make belongs to it.
    Awaited<Ref<Scene>> scene;
    resources().LoadScene(m_Work.stageId(), scene.callback([](Ref<Scene> loaded) {
        if (loaded) Scenes::SetActive(loaded);
    }));
    co_await scene;
    // Characters are requested only after the scene has loaded and been made active. These two
    // calls are not awaited one by one; the wait below polls the resource manager until it reports
    // completion.
    resources().LoadEnemyCharacter(m_Work.enemyData());
    resources().LoadPlayerCharacter(m_Work.playerData());
    co_await Until([] { return resources().isLoadCompleted(); });
}

Task LineDefenseController::LoadEffects() {
    Quest::EffectManager& effects = Quest::EffectManager::instance();
    // Only Jexon has a separate effect list here; any other player id gets the Brugo one.
    if (m_Work.playerData().id() == PlayerCharacterId::Jexon) {
        effects.Initialize(EffectCache::InitializeParameters_Jexon);
    } else {
        effects.Initialize(EffectCache::InitializeParameters_Brugo);
    }
    PerformanceSettingsData::SharedInstance().PostApplySettingsForQuest();
    co_await Until([] { return Quest::EffectManager::instance().isLoadCompleted(); });
}

void LineDefenseController::OnInitialize() {
    const bool isBrugo = m_Work.playerData().id() == PlayerCharacterId::Brugo;
    CheckTutorialEvent(isBrugo ? TUTORIAL_EVENT_ID_BRUGO : TUTORIAL_EVENT_ID_JEXON, 0.0f);
    WarmEnemyPool();
    // None is registered without a state class, so it has no behaviour of its own.
    AddState(State::None);
    AddState<StateStart>(State::Start);
    AddState<StatePlay>(State::Play);
    AddState<StateFinish>(State::Finish);
    // Comes last because StateStart::Enter needs its state registered, and the pool should be
    // filled before play begins.
    ChangeState(State::Start);
}

// Takes as many enemies of each kind as the platoon data asks for and activates them once, so that
// this work is done before the march. All handles are held together until the end: returning each
// one at once could let the pool hand out the same enemy again. Counts of 3 and 2 therefore have
// five enemies out at the same time.
void LineDefenseController::WarmEnemyPool() {
    std::vector<ResourceManager::EnemyPool::HandlePtr> taken;
    for (const auto& [index, count] : m_Work.platoonData().GetPoolCount()) {
        // The pool count is keyed by an index into the enemy data, and `at` throws if the index is
        // out of range.
        const auto& enemyData = m_Work.enemyData().at(size_t(index));
        for (int i = 0; i < count; ++i) {
            auto handle = resources().GetEnemyCharacter(enemyData->id());
            if (!handle) continue;
            handle->value()->Activate(enemyData);
            taken.push_back(std::move(handle));
        }
    }
    for (const auto& handle : taken) {
        // Each enemy is deactivated while its handle still holds it, and only then given back.
        handle->value()->Deactivate();
        handle->Dispose();
    }
}

void LineDefenseController::OnUpdate() {
    // Zero means that no tutorial is requested. A request is passed on once and then cleared, so
    // it does not fire again on the next update.
    if (m_Work.tutorialId == 0) return;
    CheckTutorialEvent(m_Work.tutorialId, 0.0f);
    m_Work.tutorialId = 0;
}

void LineDefenseController::StartPlatoon() {
    m_PlatoonController = std::make_unique<MarchControllers::PlatoonController>(m_Work.levelSetting().m_PlatoonData);
    m_PlatoonController->Start();
}

// May be called with no platoon, as OnPreRelease does if play never began. Dispose runs before the
// object is destroyed.
void LineDefenseController::DisposePlatoon() {
    if (m_PlatoonController) m_PlatoonController->Dispose();
    m_PlatoonController.reset();
}

void LineDefenseController::OnPreRelease() {
    if (const Ref<CameraWork::CameraOrganizer>& cameras = m_Work.cameraOrganizer()) cameras->Release();
    DisposePlatoon();
    // The player is deactivated before its handle is disposed, because playerCharacter() reaches
    // it through that handle.
    if (const Ref<PlayerCharacter> player = playerCharacter()) player->Deactivate();
    if (m_PlayerCharacterHandle) m_PlayerCharacterHandle->Dispose();
    m_PlayerCharacterHandle.reset();
}

void LineDefenseController::OnRelease() {
    // The sound manager may already be gone at shutdown, so it is not touched unless it exists.
    if (!m_CueSheet.empty() && CRISoundManager::isExistInstance())
        CRISoundManager::instance().UnloadCueSheet(m_CueSheet);
    // The work data goes last; OnPreRelease still reads the cameras from it.
    m_Work.Dispose();
}

std::vector<UI::Quest::ResultFigure> LineDefenseController::resultFigures() const {
    using namespace UI::Quest;
    const DataModels::RuleData& rule = m_Work.ruleData();
    // Each figure sets the count reached beside the rule's target, the same two quantities that
    // the referee's conditions are named for.
    return {CountFigure(ResultText::ROBOTS_DEFEATED, m_Work.playStats.enemyDefeatCount, rule.enemyDefeatCount()),
            CountFigure(ResultText::HITS_TAKEN, m_Work.playStats.playerDeadCount, rule.playerDeadCount())};
}

}  // namespace App::Sequence::QuestLineDefense
