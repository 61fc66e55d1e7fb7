#include "app/quest/electronic_lock/electronic_lock_controller.h"

#include "app/data/alias/bgm_alias.h"
#include "app/quest/common/quest_debug_menu.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sound/se.h"
#include "app/sports/common/effect/effect_table.h"
#include "app/ui/quest/electronic_lock/ui_electronic_lock_layout.h"
#include "engine/render/particle_system.h"
#include "framework/resource/resource_organizer.h"

namespace App::Sequence::QuestElectronicLock {
namespace {

using LineType = ElectronicLockCharacterData::LineSetting::LineType;
using InfoMessageType = UI::QuestElectronicLock::UIQuestElectronicLockLayoutController::InfoMessageType;
using PanelType = UI::QuestElectronicLock::PanelType;
namespace Evt = Quest::Evt;

constexpr int SE_PANEL = 12901;
constexpr int SE_INPUT = 12902;
constexpr int SE_SUCCESS = 12903;
constexpr int SE_MISS = 12904;
constexpr float LOCK_RESULT_SECONDS = 2.0f;

}  // namespace

REGISTER(QuestElectronicLock);

// The work ------------------------------------------------------------------------------------------------------------

ElectronicLockWork::ElectronicLockWork(int level) : level(level) {
    s_Instance = this;
}

ElectronicLockWork::~ElectronicLockWork() {
    if (s_Instance == this) s_Instance = nullptr;
}

void ElectronicLockWork::Setup(std::shared_ptr<const ElectronicLockVariationData> data) {
    variationData = std::move(data);
    ready = true;
}

const ElectronicLockVariationData::LevelSetting& ElectronicLockWork::levelSetting() const {
    return variationData->levelSettings().at(size_t(level));
}

bool ElectronicLockWork::IsUnlockedAll() const {
    return !levelSetting().noClear() && unlockCount >= levelSetting().countToClear();
}

bool ElectronicLockWork::IsFaildAll() const {
    return !levelSetting().noFaild() && missCount >= levelSetting().countToFaild();
}

// The states ----------------------------------------------------------------------------------------------------------

class ElectronicLockController::BaseState : public Quest::BaseState<ElectronicLockController> {
protected:
    static ElectronicLockWork& work() { return *ElectronicLockWork::instance(); }
    Layout& view() const { return *instance().m_View; }
    template <class F>
    auto Owned(F function) const {
        return Bind(&instance(), std::move(function));
    }
};

class ElectronicLockController::StateStart : public BaseState {
    void Enter() override {
        CRISoundManager::instance().PlayBGM(ToInt(BgmAlias::Id::BGM_QUEST1), true);
        const auto& setting = work().levelSetting();
        view().SetLocks(setting.countToClear());
        view().SetRemainingLives(work().remainingLives(), setting.countToFaild() < 0);
        instance().SetLine(LineType::Question);
        instance().AddEvent(Evt::Action(Owned([this] { instance().ChangeState(State::SelectLockType); })));
    }
};

class ElectronicLockController::StateSelectLockType : public BaseState {
    void Enter() override {
        if (oldState() != int(State::Start)) {
            instance().AddEvent(Evt::Wait(Owned([this](Callback<> done) { view().CloseCoverMainPanel(done); })));
            instance().AddEvent(Evt::Time(1.0f));
            ++work().turnIndex;
        }
        instance().AddEvent(Evt::Action(Owned([this] { instance().ChangeState(State::PlayPanelLock); })));
    }
};

class ElectronicLockController::StatePlayPanelLock : public BaseState {
    void Enter() override {
        view().Setup(LockType::Panel);
        m_IsFinished = false;
        Begin();
    }

    void Begin() {
        m_PanelDataArray = PanelDataCreator::Create(work().levelSetting(), work().unlockCount);
        view().HideLockResult();
        view().SetEnableTouch(false);
        view().ResetPanels();
        const bool first = work().turnIndex == 0;
        instance().AddEvent(Evt::Wait(Owned([this, first](Callback<> done) {
            if (first) return view().OpenCoverFull(done);
            view().OpenCoverMainPanel(done);
        })));
        instance().AddEvent(Evt::Time(1.0f));
        instance().AddEvent(Evt::Action(Owned([this] { ShowExample(); })));
    }

    /// Queues the example: the messages, each panel lit in turn, then the signal to go.
    void ShowExample() {
        ElectronicLockController& quest = instance();
        const float messageTime = work().variationData->infoMessageTime();
        const auto& setting = work().levelSetting();
        const int count = int(m_PanelDataArray.size());
        quest.SetLine(LineType::Question);
        const auto message = [&](InfoMessageType type) {
            quest.AddEvent(Evt::Action(Owned([this, type, count] { view().ShowInfoMessage(type, count); })));
            quest.AddEvent(Evt::Time(messageTime));
        };
        message(InfoMessageType::RememberPanel);
        message(InfoMessageType::Start);
        quest.AddEvent(Evt::Action(Owned([this] { view().HideInfoMessage(); })));
        quest.AddEvent(Evt::Time(1.0f));
        for (int i = 0; i < count; ++i) {
            const int position = m_PanelDataArray[i].positionNumber;
            quest.AddEvent(Evt::Action(Owned([this, position] {
                PlaySe(SE_PANEL);
                view().ShowPanel(position, PanelType::Example);
            })));
            quest.AddEvent(Evt::Time(setting.exmaplePanelDuration()));
            quest.AddEvent(Evt::Action(Owned([this, position] { view().HidePanel(position, PanelType::Example); })));
            if (i + 1 < count) quest.AddEvent(Evt::Time(setting.exmaplePanelInterval()));
        }
        message(InfoMessageType::Go);
        quest.AddEvent(Evt::Action(Owned([this] { view().HideInfoMessage(); })));
        quest.AddEvent(Evt::Action(Owned([this] { OnFinishShowingExample(); })));
    }

    void OnFinishShowingExample() {
        instance().SetLine(LineType::Answer);
        m_CurrentIndex = 0;
        m_EnableTouch = true;
        view().SetEnableTouch(true);
        view().onTouchPanel = Owned([this](int position) { OnTouchPanel(position); });
    }

    void OnTouchPanel(int position) {
        if (!m_EnableTouch) return;
        PlaySe(SE_INPUT);
        const int expected = m_PanelDataArray.at(size_t(m_CurrentIndex)).positionNumber;
        if (position == expected) {
            view().FlashPanel(position, PanelType::Touched);
            if (++m_CurrentIndex == int(m_PanelDataArray.size())) Correct();
            return;
        }
        view().ShowPanel(position, PanelType::Touched);
        Incorrect(expected);
    }

    void Correct() {
        m_EnableTouch = false;
        instance().SetLine(LineType::Correct);
        Verdict(true);
    }

    void Incorrect(int expected) {
        m_EnableTouch = false;
        view().ShowPanel(expected, PanelType::Correct);
        instance().SetLine(LineType::Miss);
        Verdict(false);
    }

    void Verdict(bool correct) {
        instance().AddEvent(Evt::Action(Owned([this, correct] {
            PlaySe(correct ? SE_SUCCESS : SE_MISS);
            view().ShowLockResult(correct);
        })));
        instance().AddEvent(Evt::Time(LOCK_RESULT_SECONDS));
        instance().AddEvent(Evt::Action(Owned([this, correct] {
            Finish();
            if (correct) return OnSuccessToPlay();
            OnFaildToPlay();
        })));
    }

    void Finish() {
        if (std::exchange(m_IsFinished, true)) return;
        view().onTouchPanel = {};
    }

    void OnSuccessToPlay() {
        ++work().unlockCount;
        view().Unlock(work().unlockCount - 1);
        instance().ChangeState(work().IsUnlockedAll() ? State::Finish : State::SelectLockType);
    }

    void OnFaildToPlay() {
        ++work().missCount;
        view().SetRemainingLives(work().remainingLives(), work().levelSetting().countToFaild() < 0);
        view().PlayMissAnimation();
        instance().ChangeState(work().IsFaildAll() ? State::Finish : State::SelectLockType);
    }

    std::vector<PanelData> m_PanelDataArray;
    bool m_IsFinished = false;
    bool m_EnableTouch = false;
    int m_CurrentIndex = 0;
};

class ElectronicLockController::StateFinish : public BaseState {
    void Enter() override {
        const bool success = work().IsUnlockedAll();
        if (success) {
            instance().PlaySuccessEffect();
            PlaySe(Se::QUEST_CMN_CLEAR);
        } else {
            PlaySe(Se::QUEST_CMN_FAILED);
        }
        instance().GoToResult(success);
    }
};

// The controller ------------------------------------------------------------------------------------------------------

ElectronicLockController::ElectronicLockController(int level) : m_Work(level) {}
ElectronicLockController::~ElectronicLockController() = default;

std::string ElectronicLockController::stateName() const {
    static constexpr const char* NAMES[] = {"None", "Start", "SelectLockType", "PlayPanelLock", "Finish"};
    const int state = currentStateIndex();
    return state >= 0 && state < 5 ? NAMES[state] : std::to_string(state);
}

void ElectronicLockController::SetLine(ElectronicLockCharacterData::LineSetting::LineType type) {
    m_View->SetTextLine(m_Work.variationData->characterData().lineSetting().GetRandomLine(type));
}

void ElectronicLockController::OnLoad(Callback<> onFinish) {
    m_LoadCompleted = std::move(onFinish);
    CreateVariationData();
    CreateUI();
    CreateEffect();
}

void ElectronicLockController::CreateVariationData() {
    int number = variation();
    Quest::QuestDebugMenu::SetVariation(number);
    m_ResourceHandles.push_back(Fwk::ResourceOrganizer::Load<ElectronicLockVariationData>(
        fmt::format(ElectronicLockVariationData::PATH_FORMAT, number),
        Bind(this, [this](std::shared_ptr<ElectronicLockVariationData> data) {
            m_Work.Setup(data);
            CheckLoadComplete();
        })));
}

void ElectronicLockController::CreateUI() {
    m_ResourceHandles.push_back(Layout::Create(Bind(this, [this](Ref<Layout> view) {
        m_View = view;
        CheckLoadComplete();
    })));
}

void ElectronicLockController::CreateEffect() {
    m_ResourceHandles.push_back(Fwk::ResourceOrganizer::Load<GameObject>(
        EffectTable::GetFilePath(EffectTable::ID::QUEST_CONGRATULATIONS), Bind(this, [this](Ref<GameObject> effect) {
            m_SuccessEffect = effect;
            effect->SetActive(false);
            CheckLoadComplete();
        })));
}

void ElectronicLockController::CheckLoadComplete() {
    if (++m_LoadCompleteCount < int(m_ResourceHandles.size())) return;
    // The effect is drawn over the lock's layout.
    if (m_SuccessEffect) m_SuccessEffect->transform()->SetParent(m_View->transform(), Keep::LocalPose);
    m_View->Preload(&m_Work.variationData->stageData(), Bind(this, [this] {
        if (const Callback<> completed = std::exchange(m_LoadCompleted, {})) completed();
    }));
}

void ElectronicLockController::OnInitialize() {
    CheckTutorialEvent(TUTORIAL_EVENT_ID);
    SetupState();
    m_View->SetCharacter(m_Work.variationData->characterData().characterId());
    ChangeState(State::Start);
}

void ElectronicLockController::SetupState() {
    AddState(State::None);
    AddState<StateStart>(State::Start);
    AddState<StateSelectLockType>(State::SelectLockType);
    AddState<StatePlayPanelLock>(State::PlayPanelLock);
    AddState<StateFinish>(State::Finish);
}

void ElectronicLockController::PlaySuccessEffect() {
    if (!m_SuccessEffect) return;
    m_SuccessEffect->SetActive(true);
    for (const auto& particles : m_SuccessEffect->GetComponentsInChildren<ParticleSystem>()) particles->Play();
}

void ElectronicLockController::DestroyResources() {
    for (Fwk::ResourceHandlePtr& handle : m_ResourceHandles) Fwk::ResourceOrganizer::Unload(handle);
    m_ResourceHandles.clear();
    m_View = {};
}

void ElectronicLockController::OnRelease() {
    DestroyResources();
    ElectronicLockWork::Release();
}

std::unique_ptr<Quest::QuestControllerBase> QuestElectronicLock::CreateController() {
    return std::make_unique<ElectronicLockController>(clampedLevel());
}

}  // namespace App::Sequence::QuestElectronicLock
