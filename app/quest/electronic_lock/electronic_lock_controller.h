#pragma once

#include "app/quest/common/base_quest_sequence.h"
#include "app/quest/electronic_lock/electronic_lock_data.h"

namespace App::UI::QuestElectronicLock {
class UIQuestElectronicLockLayoutController;
}

namespace App::Sequence::QuestElectronicLock {

/// The counters of one play of the electronic lock, reached through `instance` while the quest runs.
class ElectronicLockWork {
public:
    explicit ElectronicLockWork(int level);
    ~ElectronicLockWork();
    ElectronicLockWork(const ElectronicLockWork&) = delete;
    ElectronicLockWork& operator=(const ElectronicLockWork&) = delete;

    static ElectronicLockWork* instance() { return s_Instance; }
    static void Release() { s_Instance = nullptr; }

    void Setup(std::shared_ptr<const ElectronicLockVariationData> data);
    const ElectronicLockVariationData::LevelSetting& levelSetting() const;
    int remainingLives() const { return levelSetting().countToFaild() - missCount; }
    /// Never with no clear to reach.
    bool IsUnlockedAll() const;
    /// Never with unlimited lives.
    bool IsFaildAll() const;

    bool ready = false;
    int turnIndex = 0;
    int unlockCount = 0;
    int missCount = 0;
    std::shared_ptr<const ElectronicLockVariationData> variationData;
    const int level;

private:
    static inline ElectronicLockWork* s_Instance = nullptr;
};

/// The electronic lock: the keypad lights a sequence, and the player touches the panels in the same order. A clean turn
/// opens a lock, a wrong touch costs a life; enough locks win, no lives left loses.
class ElectronicLockController : public Quest::BaseQuestController<ElectronicLockController> {
public:
    enum class State { None, Start, SelectLockType, PlayPanelLock, Finish };
    /// The keypad and the order of its code, taught once the cover has opened on the first code's keypad.
    static constexpr int TUTORIAL_EVENT_ID = 10510;
    /// What a miss shows and what follows it, taught at the first miss.
    static constexpr int TUTORIAL_MISS_ID = 10511;

    explicit ElectronicLockController(int level);
    ~ElectronicLockController() override;

    std::string stateName() const override;
    const ElectronicLockWork& work() const { return m_Work; }

private:
    class BaseState;
    class StateStart;
    class StateSelectLockType;
    class StatePlayPanelLock;
    class StateFinish;
    using Layout = UI::QuestElectronicLock::UIQuestElectronicLockLayoutController;

    void OnLoad(Callback<> onFinish) override;
    void OnInitialize() override;
    void OnRelease() override;
    void OnUpdate() override {}
    void OnFinish(Fwk::SequenceParameters&) override {}
    std::vector<UI::Quest::ResultFigure> resultFigures() const override;

    void SetupState();
    /// The level data, the layout and the effect together, then the layout's pictures.
    Task CreateResources(Callback<> onFinish);
    static std::string GetVariationDataPath(int variation);
    void CreateVariationData();
    void CreateUI();
    void CreateEffect();
    void PlaySuccessEffect();
    void DestroyResources();
    void SetLine(ElectronicLockCharacterData::LineSetting::LineType type);

    /// The loads of `m_ResourceHandles` that have arrived.
    int m_LoadCompleteCount = 0;
    ElectronicLockWork m_Work;
    std::vector<Fwk::ResourceHandlePtr> m_ResourceHandles;
    Ref<Layout> m_View;
    Ref<GameObject> m_SuccessEffect;
};

/// The electronic lock's screen.
class QuestElectronicLock : public Quest::BaseQuestSequence {
    REFLECT(QuestElectronicLock, BaseQuestSequence)

private:
    std::unique_ptr<Quest::QuestControllerBase> CreateController() override;
    std::string questSoundSheet() const override { return "se_quest_elock"; }
};

}  // namespace App::Sequence::QuestElectronicLock
