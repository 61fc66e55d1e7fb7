/*
 * Drives the climb as a chain of states over one shared work object. The screen creates the
 * managers, Load fills the work through them, and OnInitialize registers the states and enters
 * Start. Start launches the player and gives way to Play once the player allows it; Play follows,
 * measures and judges the climb each frame until an outcome sends it to Finish, which plays the
 * ending and asks for the result. The controller's clock, highest height and success flag are
 * written in Play and read afterwards by Finish or resultFigures.
 */
#include "app/quest/jump_hopper/jump_hopper_controller.h"

#include <algorithm>
#include <cmath>

#include "app/data/alias/bgm_alias.h"
#include "app/data/alias/se_alias.h"
#include "app/general/performance/performance_settings_data.h"
#include "app/general/user_settings.h"
#include "app/quest/common/effect_manager.h"
#include "app/quest/common/quest_debug_menu.h"
#include "app/quest/jump_hopper/jump_hopper_world.h"
#include "app/quest/jump_hopper/jumper_controller.h"
#include "app/quest/jump_hopper/resource_manager.h"
#include "app/quest/jump_hopper/stage_editor.h"
#include "app/quest/jump_hopper/structure_base.h"
#include "app/quest/jump_hopper/structure_bumpers.h"
#include "app/quest/jump_hopper/structure_foothold.h"
#include "app/quest/jump_hopper/ui_quest_jump_hopper_layout.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/quest/ui_quest_windows.h"
#include "engine/core/awaited.h"
#include "framework/core/time_manager.h"

namespace App::Sequence::QuestJumpHopper {

namespace {
using CameraWork::CameraType;
using ResourceManagement::ResourceManager;
using Tween = Sports::CameraOrganizerBase::TweenType;
/// How far above a spring's foot its top stands, as a share of the way to the point it throws from.
constexpr float SPRING_HEAD_SHARE = 1.25f;

// Looked up afresh on each call, with null for no stage root, so the camera helpers can do nothing
// instead of failing when there is none.
Stage::StageRoot* stageRoot() {
    return Stage::StageRoot::isExistInstance() ? &Stage::StageRoot::instance() : nullptr;
}

void ChangeCamera(CameraType type, float time) {
    if (Stage::StageRoot* root = stageRoot(); root && root->cameraOrganizer())
        root->cameraOrganizer()->Change(type, time, Tween::MoveEase3);
}
}  // namespace

// The states ----------------------------------------------------------------------------------------------------------

class JumpHopperController::BaseState : public Quest::BaseState<JumpHopperController> {
protected:
    // These shortcuts dereference without a check, so a state may only be entered after Load has
    // called Setup on the work.
    JumpHopperWork& work() const { return *instance().m_Work; }
    UI::QuestJumpHopper::UIQuestJumpHopperLayoutController& view() const { return *work().view(); }
    BasePlayerCharacterController& player() const { return *work().playerCharacter(); }
    const DataModels::StageData& stage() const { return work().stageData(); }
    float playerY() const { return player().transform()->position().y; }
    float heightScale() const { return stage().viewSetting().heightScale(); }
    void MoveCameraTarget(Vec3 position) const {
        if (Stage::StageRoot* root = stageRoot(); root && root->cameraTarget())
            root->cameraTarget()->transform()->SetPosition(position);
    }
};

// The opening. Enter queues the launch and the camera changes as events, while Update keeps the
// camera target on the player every frame.
class JumpHopperController::StateStart : public BaseState {
    void Enter() override {
        // Drops whatever is still queued, so that the opening's timeline starts from an empty
        // queue.
        instance().ClearEvents();
        if (CRISoundManager::isExistInstance())
            CRISoundManager::instance().PlayBGM(ToInt(BgmAlias::Id::BGM_QUEST1), true);
        ChangeCamera(CameraType::Start, 0);
        MoveCameraTarget(player().transform()->position());
        player().ResetCharacter();
        player().SetActive(true);
        view().SetHeightEmpty();
        // Keeps the height display empty until the launch event sets the flag; from then on Update
        // writes the height.
        m_EnableUpdatePlayerInfo = false;

        const DataModels::VariationData::LevelSetting& setting = work().levelSetting();
        // A level without production data launches with no wait.
        const float timeToStart = setting.productionData() ? setting.productionData()->timeToStart() : 0;
        const DataModels::CameraData* cameras = stageRoot() ? stageRoot()->cameraData() : nullptr;
        const DataModels::CameraData defaults;
        // May refer to the local defaults, so it is valid only inside Enter; events that run later
        // must copy what they need from it.
        const DataModels::CameraData& camera = cameras ? *cameras : defaults;
        namespace Evt = Quest::Evt;
        // The order of these calls is the opening's timeline: the wait, the launch, the second
        // start camera's duration, the blend to Start3, its duration, and the cut to the Play
        // camera.
        instance().AddEvent(Evt::Time(timeToStart));
        instance().AddEvent(Evt::Action(Bind(&instance(), [this] {
            player().Launch(stage().stageSetting().launchPower());
            m_EnableUpdatePlayerInfo = true;
            // The jumper is launched as his spinning top, which is what the player steers from now on.
            if (dynamic_cast<const JumpHopperCharacterController*>(&player()))
                instance().CheckTutorialEvent(TUTORIAL_EVENT_TOP, std::nullopt, {}, {player().transform()});
        })));
        instance().AddEvent(Evt::Time(camera.startCameraData2().duration()));
        // The blend time is captured by value because `camera` can be gone by the time the event
        // runs.
        instance().AddEvent(Evt::Action(Bind(&instance(), [interpolate = camera.startCameraData2().interpolateTime()] {
            ChangeCamera(CameraType::Start3, interpolate);
        })));
        // Covers the blend into Start3 as well as its hold: a duration of 2 with a blend of 0.5
        // waits 2.5. With the duration alone, the cut to Play would eat into the hold.
        instance().AddEvent(
            Evt::Time(camera.startCameraData3().duration() + camera.startCameraData3().interpolateTime()));
        instance().AddEvent(Evt::Action(Unowned([] { ChangeCamera(CameraType::Play, 0); })));
    }
    // Leaving for Play depends on the player's enablePlaying alone; the event queue is not
    // consulted.
    void Update() override {
        MoveCameraTarget(player().transform()->position());
        if (m_EnableUpdatePlayerInfo) view().SetHeight(playerY() * heightScale());
        if (player().enablePlaying()) instance().ChangeState(State::Play);
    }
    void Exit() override { view().ShowAnnounce(UI::QuestJumpHopper::AnnouceType::Start); }

    bool m_EnableUpdatePlayerInfo = false;
};

class JumpHopperController::StatePlay : public BaseState {
    void Enter() override {
        // Needs the world manager, which the controller's constructor puts on the root's object.
        if (WorldManager::isExistInstance()) WorldManager::instance().ApplyStageWidth();
        // The height at which play begins, after the launch, so it need not equal the stage's
        // start position. The remaining-distance announcement measures from here, while the race
        // bar measures from the stage's start.
        m_StartHeight = playerY();
        instance().m_HighestY = m_StartHeight;
        instance().m_PlayClock.Enter();
    }
    // Check comes last so that it judges this frame's clock, and so that the HUD and the highest
    // height already include the final frame when the state changes.
    void Update() override {
        FollowCamera();
        UpdateTime();
        UpdatePlayerInfo();
        MeetSpring();
        MeetToy();
        Check();
    }

    // Only y follows the climber now. The target keeps its x and z, so steering sideways does not
    // move it from here.
    void FollowCamera() const {
        Stage::StageRoot* root = stageRoot();
        if (!root || !root->cameraTarget() || !root->cameraData()) return;
        const DataModels::PlayCameraData& data = root->cameraData()->playCameraData();
        const Ref<Transform> target = root->cameraTarget()->transform();
        Vec3 position = target->position();
        position.y = FollowCameraHeight(playerY(), position.y, data.followAboveDistance(), data.followBelowDistance());
        target->SetPosition(position);
    }
    // Without a limit the clock is not advanced and neither the time nor the rival's progress is
    // sent to the HUD, so Check then passes an elapsed time that is still as PlayClock::Enter left
    // it.
    void UpdateTime() const {
        const DataModels::VariationData::LevelSetting& setting = work().levelSetting();
        if (setting.noLimitTime()) return;
        PlayClock& clock = instance().m_PlayClock;
        const bool beep = clock.Update(Fwk::TimeManager::delta(), setting);
        view().SetTime(clock.elapsedTime(), float(setting.limitTime()));
        view().SetProgressOpponent(clock.progress(setting));
        if (beep) PlaySe(SeAlias::Id::SE_QUEST_CMN_COUNTDOWN);
    }
    void UpdatePlayerInfo() const {
        const float y = playerY();
        // A running maximum, so a fall after the best jump does not lower the height that
        // resultFigures reports.
        instance().m_HighestY = std::max(instance().m_HighestY, y);
        const DataModels::StageSetting& setting = stage().stageSetting();
        view().SetHeight(y * heightScale());
        // All three heights are scaled alike, so the announcement speaks in the same units as the
        // HUD's height.
        view().ShowAnnounceRemainingDistance(m_StartHeight * heightScale(), y * heightScale(),
                                             setting.goalHeight() * heightScale());
        // The same stage test as in OnInitialize, which shows the race bar; the two have to change
        // together.
        if (work().variationData().stageId() != DataModels::StageId::QuestJumpHopper01) return;
        const float span = setting.goalHeight() - setting.startPosition().y;
        // The share of the way from start to goal: with a start of 10 and a goal of 50, a height
        // of 30 gives 20 / 40 = 0.5. A goal that is not above the start would divide by zero or
        // turn the sign, so the bar is then full.
        view().SetProgressPlayer(span > 0 ? (y - setting.startPosition().y) / span : 1);
    }
    void Check() const {
        const PlayOutcome outcome = CheckPlay(playerY(), stage().stageSetting().goalHeight(),
                                              instance().m_PlayClock.elapsedTime(), work().levelSetting());
        if (outcome == PlayOutcome::Playing) return;
        // Set before the change of state, because StateFinish::Enter reads it to choose the
        // ending.
        instance().m_IsSuccess = outcome == PlayOutcome::Success;
        instance().ChangeState(State::Finish);
    }

    /// The first spring to show below the HUD brings its lesson, while the player can still steer to it.
    void MeetSpring() {
        // Runs every frame of play, so the cheap tests come first and the pool is walked only
        // while the lesson is still due.
        if (m_MetSpring || !instance().tutorialMode() || !ResourceManager::isExistInstance()) return;
        for (const Ref<Structure::BaseStructure>& structure :
             ResourceManager::instance().structurePool().GetStructures<Structure::BaseStructure>()) {
            if (!structure || structure->structureType() != StructureType::Bumper) continue;
            // From its foot to a little above the point it throws from, where its top plate stands.
            const Vec3 foot = structure->transform()->position();
            const Ref<Structure::Bumper> spring = structure.As<Structure::Bumper>();
            // Worked along the spring's own direction, so a tilted spring's head shifts sideways
            // too. With the foot at y 10 and the throwing point at y 14, the head is at 10 + 4 *
            // 1.25 = 15. A structure that is not a Bumper object is judged by its foot alone.
            const Vec3 head = spring ? foot + (spring->GetJumpPoint() - foot) * SPRING_HEAD_SHARE : foot;
            // Both ends must show; a spring still partly behind the HUD is tried again next frame.
            if (!view().ShowsBelowHud(foot) || !view().ShowsBelowHud(head)) continue;
            // Marked before the event is raised, and the walk ends here, so one spring at most
            // brings the lesson.
            m_MetSpring = true;
            instance().CheckTutorialEvent(TUTORIAL_EVENT_SPRING, std::nullopt, {}, {structure->transform()});
            return;
        }
    }

    /// The first walking tin toy to show wholly below the HUD brings its lesson, clear of the toy and of the climber,
    /// while he can still keep off it.
    void MeetToy() {
        if (m_MetToy || !instance().tutorialMode() || !ResourceManager::isExistInstance()) return;
        for (const Ref<Structure::BaseStructure>& structure :
             ResourceManager::instance().structurePool().GetStructures<Structure::BaseStructure>()) {
            // Toys are found through the foothold that carries them, so only footholds are of
            // interest here.
            if (!structure || structure->structureType() != StructureType::Foothold) continue;
            const Ref<Structure::Foothold> cloud = structure.As<Structure::Foothold>();
            const Ref<Structure::Enemy> toy = cloud ? cloud->enemy() : Ref<Structure::Enemy>();
            // A defeated toy teaches nothing, and one without a model has nothing to measure
            // against the HUD or to point at.
            if (!toy || toy->isDead() || !toy->structureModel()) continue;
            if (!view().ShowsWhollyBelowHud(*toy->structureModel())) continue;
            m_MetToy = true;
            instance().CheckTutorialEvent(TUTORIAL_EVENT_TOY, std::nullopt, {},
                                          {toy->structureModel()->transform(), player().transform()});
            return;
        }
    }

    float m_StartHeight = 0;
    // Neither flag is reset in Enter, so entering Play again on the same state object does not ask
    // for these lessons a second time.
    bool m_MetSpring = false;
    bool m_MetToy = false;
};

// The ending: the effect plays on success only, the voice and sound follow the outcome, and the
// result is then requested. It has no Update and starts no further state.
class JumpHopperController::StateFinish : public BaseState {
    void Enter() override {
        if (instance().m_IsSuccess) {
            if (Quest::EffectManager::isExistInstance()) {
                m_EffectHandle = Quest::EffectManager::instance().GetEffect(EffectTable::ID::QUEST_CONGRATULATIONS);
                if (m_EffectHandle) m_EffectHandle->Play();
            }
            player().PlaySuccess();
            PlaySe(SeAlias::Id::SE_QUEST_CMN_CLEAR);
        } else {
            player().PlayFailed();
            PlaySe(SeAlias::Id::SE_QUEST_CMN_FAILED);
        }
        instance().GoToResult(instance().m_IsSuccess);
    }
    void Exit() override {
        // The effect manager may already be destroyed, since QuestJumpHopper::Close does so, hence
        // the test before the handle is given back.
        if (Quest::EffectManager::isExistInstance() && m_EffectHandle)
            Quest::EffectManager::instance().ReleaseEffect(m_EffectHandle, true);
    }

    Ref<Quest::EffectHandle> m_EffectHandle;
};

// The controller ------------------------------------------------------------------------------------------------------

JumpHopperController::JumpHopperController(Ref<Component> root, int level)
    : m_Work(std::make_unique<JumpHopperWork>(level)), m_Root(root) {
    // Added only if absent, so making another controller on the same root does not leave two world
    // managers on one object.
    if (root && !root->gameObject()->GetComponent<WorldManager>()) root->gameObject()->AddComponent<WorldManager>();
}

JumpHopperController::~JumpHopperController() = default;

PerformanceTypes::SettingType JumpHopperController::GetPerformanceSettingType(DataModels::StageId stageId) {
    return stageId == DataModels::StageId::QuestJumpHopper02 ? PerformanceTypes::SettingType::QuestJumpHopper02
                                                             : PerformanceTypes::SettingType::QuestJumpHopper01;
}

std::string JumpHopperController::stateName() const {
    return currentStateName<State>();
}

void JumpHopperController::OnLoad(Callback<> onFinish) {
    if (m_Root) StartTask(Load(std::move(onFinish)));
}

// The steps depend on each other: the work is set up from what the batch loaded, and the preset is
// chosen by the loaded variation's stage.
Task JumpHopperController::Load(Callback<> onFinish) {
    int number = variation();
    Quest::QuestDebugMenu::SetVariation(number, questId());
    Awaited<> loaded;
    ResourceManager::instance().BatchLoad(number, m_Work->level(), loaded.callback());
    // Suspends until the batch load calls back; nothing below may run earlier, as the variation,
    // character and view come from it.
    co_await loaded;
    const ResourceManager& resources = ResourceManager::instance();
    m_Work->Setup(resources.variationData(), resources.playCharacter(), resources.view());
    const UserSettings& user = UserSettings::SharedInstance();
    PerformanceSettingsData::SharedInstance().ChangeSettingsForQuest(
        GetPerformanceSettingType(resources.variationData()->stageId()), user.graphicsQualityLevel(),
        user.frameRateType());
    // Awaited before onFinish, so the cameras are initialised by the time the load is reported and
    // the opening can switch between them.
    if (Stage::StageRoot* root = stageRoot(); root && root->cameraOrganizer())
        co_await root->cameraOrganizer()->Initialize();
    onFinish();
    PerformanceSettingsData::SharedInstance().PostApplySettingsForQuest();
}

void JumpHopperController::OnInitialize() {
    const DataModels::StageId stageId = m_Work->variationData().stageId();
    // The lesson comes before the height and the timer show, so it tells the goal and the time itself, or that there
    // is no limit; the first stage's speaks of the race bar, which only that stage shows.
    const bool first = stageId == DataModels::StageId::QuestJumpHopper01;
    const bool limited = !m_Work->levelSetting().noLimitTime();
    // Two questions choose among four lessons: the first stage without a limit gives 10412,
    // another stage with a limit gives 10411.
    const int lesson = limited ? (first ? TUTORIAL_EVENT_STAGE_01 : TUTORIAL_EVENT_OTHER)
                               : (first ? TUTORIAL_EVENT_STAGE_01_NO_LIMIT : TUTORIAL_EVENT_OTHER_NO_LIMIT);
    CheckTutorialEvent(lesson, 0.0f,
                       {{TEXT_GOAL_TAG, std::to_string(m_Work->goalMetres())},
                        {TEXT_LIMIT_TAG, std::to_string(m_Work->levelSetting().limitTime())}},
                       first ? m_Work->view()->progressBar() : LessonSubjects{});
    m_Work->view()->SetActiveProgressBar(first);
    // Registered without a class, so it is an idle state with no behaviour of its own here.
    AddState(State::None);
    AddState<StateStart>(State::Start);
    AddState<StatePlay>(State::Play);
    AddState<StateFinish>(State::Finish);
    // Last, because the states must be registered first.
    ChangeState(State::Start);
}

void JumpHopperController::OnUpdate() {
    // The timer below reads the variation, so the work has to be ready. The explanation runs on
    // its own timer, whatever state the climb is in.
    if (!isInitialized() || !m_Work->ready()) return;
    if (m_ExplainTimer.Update(Fwk::TimeManager::delta(), m_Work->variationData().explainData()))
        m_Work->view()->ShowExpalain();
}

void JumpHopperController::OnRelease() {
    m_Work->Release();
}

// The screen ----------------------------------------------------------------------------------------------------------

REGISTER(QuestJumpHopper);

void QuestJumpHopper::OnCreate() {
    BaseQuestSequence::OnCreate();
    // Load and the states reach this manager through instance(), so it has to exist before the
    // controller starts loading.
    ResourceManager::Create(transform());
    Quest::EffectManager::Create(transform());
}

void QuestJumpHopper::OnUpdate() {
    if (!activeStageEditor()) BaseQuestSequence::OnUpdate();
}

bool QuestJumpHopper::activeStageEditor() {
    return Edit::StageEditor::isActive();
}

std::unique_ptr<Quest::QuestControllerBase> QuestJumpHopper::CreateController() {
    // The screen passes itself as the root, so the world manager ends up on the screen's own
    // object.
    return std::make_unique<JumpHopperController>(Ref<Component>(this), clampedLevel());
}

void QuestJumpHopper::Close() {
    BaseQuestSequence::Close();
    Quest::EffectManager::Destroy();
    // Destruction reports back through a callback, and only then does IsFinalized turn true;
    // setting the flag directly would let the screen count as closed while resources are still
    // being released.
    ResourceManager::Destroy(Bind(this, [this] { m_IsFinalized = true; }));
}

std::vector<UI::Quest::ResultFigure> JumpHopperController::resultFigures() const {
    using namespace UI::Quest;
    // Before the work is set up, or without a character, there is nothing to report and the list
    // is empty.
    if (!m_Work || !m_Work->ready() || !m_Work->playerCharacter()) return {};
    const JumpHopperWork& run = *m_Work;
    // The highest he stood, in metres as the HUD shows them; the climb ends at the goal, so a jump past it counts as
    // the goal.
    const int goal = run.goalMetres();
    // The character's present position is included because m_HighestY stops being updated once
    // Play ends.
    const float highest = std::max(m_HighestY, run.playerCharacter()->transform()->position().y);
    const int height = int(std::lround(highest * run.stageData().viewSetting().heightScale()));
    // With a goal of 50, a rounded height of 52 is reported as 50, and one below zero as 0.
    std::vector<ResultFigure> figures{CountFigure(ResultText::METRES_CLIMBED, std::clamp(height, 0, goal), goal)};
    const DataModels::VariationData::LevelSetting& level = run.levelSetting();
    // Without a limit there is no figure to set the seconds against, so the list holds the height
    // alone.
    if (!level.noLimitTime()) {
        figures.push_back(
            CountFigure(ResultText::SECONDS_USED, int(std::lround(m_PlayClock.elapsedTime())), level.limitTime()));
    }
    return figures;
}

}  // namespace App::Sequence::QuestJumpHopper
