#pragma once

#include "app/quest/common/quest_controller.h"
#include "app/quest/common/quest_utilities.h"

namespace App::Quest {

/// The base of every quest screen. It reads the quest and its level from the parameters, loads the quest sounds,
/// creates the quest's controller and steps it once the screen has opened; at the end it plays the quest again or
/// records the clear and goes back to the screen that started it.
class BaseQuestSequence : public Fwk::SequenceBase {
    REFLECT(BaseQuestSequence, SequenceBase)

public:
    static constexpr const char* CMN_SOUND_SHEET = "se_quest_cmn";

    void Bootstrap(const Fwk::SequenceParameters& parameters, bool forward) override;
    bool IsInitialized() override { return m_IsInitialized; }
    void Opened() override { m_IsOpenedSequence = true; }
    void Close() override;

    /// The running quest screen, or null.
    static BaseQuestSequence* current() { return s_Current; }
    /// The controller, once the start routine has made it.
    QuestControllerBase* controller() const { return m_Controller.get(); }
    const std::optional<QuestBootParameter>& questBootParameter() const { return m_QuestBootParameter; }
    int currentLevel() const { return m_CurrentLevel; }
    bool isFinished() const { return m_IsFinished; }

protected:
    bool isInitialized() const { return m_IsInitialized; }
    bool isOpenedSequence() const { return m_IsOpenedSequence; }
    bool enableUpdate() const { return m_IsInitialized && !m_IsFinished && m_IsOpenedSequence; }
    /// The level, clamped to the three that there are.
    int clampedLevel() const;

    void OnCreate() override { s_Current = this; }
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// Lets a quest read further keys of its parameters.
    virtual void OnBoostrap(const Fwk::SequenceParameters& /*parameters*/, bool /*forward*/) {}
    virtual void StartInternal() {}
    virtual void CloseInternal() {}
    virtual std::unique_ptr<QuestControllerBase> CreateController() = 0;
    /// The quest's own sound sheet, or "" for none.
    virtual std::string questSoundSheet() const = 0;

private:
    void OnFinished(const ResultWork& resultWork);
    void Retry(int retryLevel);
    void Return(bool isSuccess);
    void BackStep() const;

    static inline BaseQuestSequence* s_Current = nullptr;

    bool m_IsInitialized = false;
    bool m_IsFinished = false;
    bool m_IsOpenedSequence = false;
    int m_CurrentLevel = BootstrapParams::DEFAULT_LEVEL;
    std::optional<QuestBootParameter> m_QuestBootParameter;
    bool m_IsDebugBoot = false;
    std::unique_ptr<QuestControllerBase> m_Controller;
};

/// What the quest flow tells the save data.
namespace Connections {

/// Records the clear of a won quest that was not cleared yet, saves it, then calls `onFinish`.
void FinishQuest(int questId, int level, bool isSuccess, Callback<> onFinish);

}  // namespace Connections

/// A screen that no quest leads to: it goes back at most once.
class QuestTower : public Fwk::SequenceBase {
    REFLECT(QuestTower, SequenceBase, METHODS(Back))

public:
    bool IsInitialized() override { return m_Initialized; }

private:
    void OnStart() override;
    Task WaitOneFrame();
    void Back();

    bool m_Initialized = false;
    bool m_Decided = false;
};

}  // namespace App::Quest
