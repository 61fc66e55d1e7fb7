/*
 * Drives the enemy march as one state machine repeated at nested levels. Starting a controller
 * builds its works; its updates then start the works whose condition is met, update them all and
 * poll their flags, until all have ended and are disposed. A platoon's works own squad
 * controllers, a squad's own team or tutorial controllers, and a team's hold pooled enemies, so
 * calls travel down and progress is read back up. The levels differ in CreateWorks and in the
 * dispatch condition and start time of their works. Start has to come before Update, which does
 * nothing on an idle controller.
 */
#include "app/quest/line_defense/march_controllers.h"

#include "app/quest/line_defense/line_defense_work.h"
#include "app/quest/line_defense/resource_manager.h"

namespace App::Sequence::QuestLineDefense::MarchControllers {

namespace {

std::string_view Flag(bool value) {
    return value ? "True" : "False";
}

std::string_view DataName(const Asset* data) {
    return data ? data->addressName() : std::string_view();
}

/// A work over a child controller: everything forwards to it.
class ControllerWork : public ControllerBase::IWork {
public:
    // Takes sole ownership of the child, so clearing the parent's list of works destroys the
    // subtree below it.
    explicit ControllerWork(std::unique_ptr<ControllerBase> controller) : m_Controller(std::move(controller)) {}

    void AppendLog(std::string&) const override {}
    void Dispose() override { m_Controller->Dispose(); }
    void SetResult(bool success) override { m_Controller->SetResult(success); }
    void Start() override { m_Controller->Start(); }
    void Update(float deltaTime) override { m_Controller->Update(deltaTime); }
    bool active() const override { return m_Controller->active(); }
    bool isAnnihilated() const override { return m_Controller->isAnnihilated(); }
    bool isFinishedUpdating() const override { return m_Controller->isFinishedUpdating(); }

private:
    std::unique_ptr<ControllerBase> m_Controller;
};

}  // namespace

// ControllerBase

void ControllerBase::Start() {
    // Works are built here and not in the constructor, so a squad that is still waiting holds no
    // teams, and a team that is still waiting holds no enemies from the pool.
    CreateWorks(m_Works);
    m_ElapsedTime = 0;
    m_Status.Set(Status::Started);
}

void ControllerBase::Update(float deltaTime) {
    if (m_Status.HasOR(Status::Finished)) return;
    // Status bits add up and are not cleared on the way, so a controller in its second phase still
    // has Started set. The later phase must therefore be tested first. Keeping Updated set after
    // the end also lets a parent go on counting a finished child as fully dispatched.
    if (m_Status.HasOR(Status::Updated)) {
        UpdateControllers(deltaTime);
        // The children were updated just above, so an end deep in the tree can climb through
        // waiting parents within a single frame.
        if (IsAnnihilated()) {
            Dispose();
            m_Status.Set(Status::Finished);
        }
    } else if (m_Status.HasOR(Status::Started)) {
        MakeSortie(deltaTime);
        // A child started by MakeSortie is updated in the same frame and gets this frame's time on
        // its own clock. Children not yet started are updated too, but an idle controller ignores
        // the call.
        UpdateControllers(deltaTime);
        // With no works this holds at once: the first update sets Updated and the second sets
        // Finished. An empty controller thus passes through in two updates and does not block what
        // follows it.
        if (IsFinishedUpdating()) m_Status.Set(Status::Updated);
    }
}

// Walks the works in order, with `Annihilation` works acting as gates. Take works A (time 0), B
// (time 5), C (annihilation) and D (time 2): A and B start by the clock, C waits until both have
// ended, and D's 2 seconds count from the start of C. If C starts in a frame of 0.1 s, the clock
// stands at 0.1 and D follows about 1.9 s later.
void ControllerBase::MakeSortie(float deltaTime) {
    m_ElapsedTime += deltaTime;
    bool earlierDone = true;
    for (const auto& work : m_Works) {
        const DispatchCondition condition = work->dispatchCondition();
        // Leaving the loop, rather than skipping one work, keeps timed works behind a closed gate
        // from starting on the old clock. A gate in first place opens at once, as nothing precedes
        // it.
        if (!earlierDone && condition == DispatchCondition::Annihilation) break;
        if (!work->active()) {
            if (condition == DispatchCondition::Annihilation) {
                // The clock restarts with this frame's time already on it.
                m_ElapsedTime = deltaTime;
                work->Start();
            } else if (work->startTime() <= m_ElapsedTime) {
                work->Start();
            }
        }
        // Asked even of a work started just now: a child controller needs further updates to
        // finish, so it closes the next gate, while a missing enemy already counts as done and
        // leaves it open.
        if (!work->isAnnihilated()) earlierDone = false;
    }
}

void ControllerBase::UpdateControllers(float deltaTime) {
    for (const auto& work : m_Works) work->Update(deltaTime);
}

bool ControllerBase::IsAnnihilated() const {
    return std::ranges::all_of(m_Works, [](const auto& work) { return work->isAnnihilated(); });
}

bool ControllerBase::IsFinishedUpdating() const {
    return std::ranges::all_of(m_Works, [](const auto& work) { return work->isFinishedUpdating(); });
}

void ControllerBase::SetResult(bool success) {
    for (const auto& work : m_Works) work->SetResult(success);
}

void ControllerBase::Dispose() {
    for (const auto& work : m_Works) work->Dispose();
    // Clearing the list is what makes a repeated call harmless: a child that disposed itself on
    // finishing is disposed again by its parent and finds nothing left to do.
    m_Works.clear();
}

void ControllerBase::AppendLog(std::string& builder) const {
    OnAppendLog(builder);
    for (const auto& work : m_Works) work->AppendLog(builder);
}

std::string ControllerBase::FlagsLog(bool withActive) const {
    std::string log;
    if (withActive) log += fmt::format(" active:{}", Flag(active()));
    log += fmt::format(" isFinishedUpdating:{} isAnnihilated:{}\n", Flag(isFinishedUpdating()), Flag(isAnnihilated()));
    return log;
}

// TutorialController

TutorialController::TutorialController(std::shared_ptr<const DataModels::TutorialData> tutorialData)
    : m_TutorialData(std::move(tutorialData)) {}

// Adds no works. Its effect is the id left in the shared LineDefenseWork when the step starts,
// after which the step ends by itself within two updates.
void TutorialController::CreateWorks(Works&) {
    if (LineDefenseWork* work = LineDefenseWork::instance(); work && m_TutorialData) {
        work->tutorialId = m_TutorialData->tutorialId();
    }
}

void TutorialController::OnAppendLog(std::string& builder) const {
    builder += "\t\tTutorialController:" + FlagsLog(true);
}

// TeamController

/// One enemy of the team, marching by time.
class TeamController::Work : public ControllerBase::IWork {
public:
    using Handle = ResourceManagement::ResourceManager::EnemyPool::HandlePtr;
    Work(Handle handle, const DataModels::TeamData::LayoutSetting& setting, float startTime)
        : m_Handle(std::move(handle)), m_Setting(setting), m_StartTime(startTime) {}

    void AppendLog(std::string& builder) const override {
        const Ref<EnemyCharacter> enemy = enemyCharacter();
        builder += fmt::format("\t\t\tEnemyCharacter:{} active:{} isFinishedPlaying:{}\n",
                               enemy ? enemy->gameObject()->name() : std::string(), Flag(enemy && enemy->active()),
                               Flag(enemy && enemy->isFinishedPlaying()));
    }
    void Dispose() override {
        // The enemy is deactivated while the handle still gives access to it. Once the handle is
        // reset, enemyCharacter returns null and this work reports itself active and annihilated.
        if (const Ref<EnemyCharacter> enemy = enemyCharacter()) enemy->Deactivate();
        if (m_Handle) m_Handle->Dispose();
        m_Handle.reset();
    }
    void SetResult(bool success) override {
        if (const Ref<EnemyCharacter> enemy = enemyCharacter()) enemy->SetResult(success);
    }
    void Start() override {
        if (const Ref<EnemyCharacter> enemy = enemyCharacter()) enemy->StartState();
    }
    void Update(float) override {}
    /// An enemy that could not be had counts as done, so that it never holds its team back.
    bool active() const override {
        const Ref<EnemyCharacter> enemy = enemyCharacter();
        return !enemy || enemy->active();
    }
    DispatchCondition dispatchCondition() const override { return DispatchCondition::Time; }
    bool isAnnihilated() const override {
        const Ref<EnemyCharacter> enemy = enemyCharacter();
        return !enemy || enemy->isFinishedPlaying();
    }
    // Marching is all there is to dispatch for one enemy, so the team leaves its dispatching phase
    // once all its enemies are active.
    bool isFinishedUpdating() const override { return active(); }
    float startTime() const override { return m_StartTime; }
    Ref<EnemyCharacter> enemyCharacter() const { return m_Handle ? m_Handle->value() : nullptr; }

private:
    Handle m_Handle;
    DataModels::TeamData::LayoutSetting m_Setting;
    float m_StartTime = 0;
};

TeamController::TeamController(std::shared_ptr<const DataModels::TeamData> teamData)
    : m_TeamData(std::move(teamData)) {}

void TeamController::CreateWorks(Works& works) {
    const LineDefenseWork* work = LineDefenseWork::instance();
    // Returning without works makes the team count as annihilated after two updates, so the squad
    // still moves on.
    if (!m_TeamData || !work || !ResourceManagement::ResourceManager::isExistInstance()) return;
    works.reserve(m_TeamData->layoutSettings().size());
    for (const auto& setting : m_TeamData->layoutSettings()) {
        const auto& enemyData = work->enemyData().at(size_t(setting.enemyCharacterIndex()));
        auto handle = ResourceManagement::ResourceManager::instance().GetEnemyCharacter(enemyData->id());
        float startTime = 0;
        if (const Ref<EnemyCharacter> enemy = handle ? handle->value() : nullptr) {
            enemy->Activate(enemyData);
            enemy->SetLane(setting.laneId());
            // The position is given in box heights and is used as seconds on the team's clock:
            // position 3 with a box height of 0.5 starts the enemy at 1.5.
            startTime = setting.startPosition() * enemy->boxHeight();
        }
        // Added even when no enemy was obtained; such a work is done from the start.
        works.push_back(std::make_unique<Work>(std::move(handle), setting, startTime));
    }
}

void TeamController::OnAppendLog(std::string& builder) const {
    builder += "\t\tTeamController:" + FlagsLog(true);
}

// SquadController

class SquadController::Work : public ControllerWork {
public:
    Work(std::unique_ptr<ControllerBase> controller, const DataModels::SquadData::LayoutSetting& setting)
        : ControllerWork(std::move(controller)), m_Setting(setting) {}

    DispatchCondition dispatchCondition() const override { return m_Setting.dispatchCondition(); }
    float startTime() const override { return m_Setting.startTime(); }

private:
    DataModels::SquadData::LayoutSetting m_Setting;
};

SquadController::SquadController(std::shared_ptr<const DataModels::SquadData> squadData)
    : m_SquadData(std::move(squadData)) {}

void SquadController::CreateWorks(Works& works) {
    if (!m_SquadData) return;
    works.reserve(m_SquadData->layoutSettings().size());
    for (const auto& setting : m_SquadData->layoutSettings()) {
        // The runtime type of the unit picks the controller. A null unit, or one of another type,
        // gets no work and leaves no gap in the order.
        if (auto team = std::dynamic_pointer_cast<const DataModels::TeamData>(setting.m_UnitData)) {
            works.push_back(std::make_unique<Work>(std::make_unique<TeamController>(std::move(team)), setting));
        } else if (auto tutorial = std::dynamic_pointer_cast<const DataModels::TutorialData>(setting.m_UnitData)) {
            works.push_back(std::make_unique<Work>(std::make_unique<TutorialController>(std::move(tutorial)), setting));
        }
    }
}

void SquadController::OnAppendLog(std::string& builder) const {
    builder += fmt::format("\tSquadController:{}", DataName(m_SquadData.get())) + FlagsLog(true);
}

// PlatoonController

class PlatoonController::Work : public ControllerWork {
public:
    using ControllerWork::ControllerWork;

    // Each squad is a gate, so the next one starts only after all earlier squads have ended; the
    // start time below is not consulted for this condition.
    DispatchCondition dispatchCondition() const override { return DispatchCondition::Annihilation; }
    float startTime() const override { return 0; }
};

PlatoonController::PlatoonController(std::shared_ptr<const DataModels::PlatoonData> platoonData)
    : m_PlatoonData(std::move(platoonData)) {}

void PlatoonController::CreateWorks(Works& works) {
    if (!m_PlatoonData) return;
    works.reserve(m_PlatoonData->layoutSettings().size());
    for (const auto& setting : m_PlatoonData->layoutSettings()) {
        if (!setting.m_SquadData) continue;
        works.push_back(std::make_unique<Work>(std::make_unique<SquadController>(setting.m_SquadData)));
    }
}

void PlatoonController::OnAppendLog(std::string& builder) const {
    builder += fmt::format("PlatoonController:{}", DataName(m_PlatoonData.get())) + FlagsLog(false);
}

}  // namespace App::Sequence::QuestLineDefense::MarchControllers
