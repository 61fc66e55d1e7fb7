/*
 * Takes a quest screen from its boot parameters to its result. Bootstrap stores the quest, the
 * level and whether the debug title came before; OnStart passes quest and level to the controller,
 * whose first callback lets updates through and whose second brings the result to OnFinished. A
 * retry requests the same screen again, while a return records a win through FinishQuest and then
 * goes back, both after a fade.
 */
#include "app/quest/common/base_quest_sequence.h"

#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/app_fade.h"
#include "app/quest/common/quest_debug_menu.h"
#include "app/sound/cri_sound_manager.h"
#include "framework/sequence/sequence_manager.h"

namespace App::Quest {
namespace {

constexpr const char* DEBUG_TITLE = "DebugTitle";

Fwk::SequenceManager& sequences() {
    return Fwk::SequenceManager::instance();
}

}  // namespace

REGISTER(BaseQuestSequence);
REGISTER(QuestTower);

void BaseQuestSequence::Bootstrap(const Fwk::SequenceParameters& parameters, bool forward) {
    int level = 0;
    // A missing key leaves the member as it was, so the level stays at DEFAULT_LEVEL and the quest
    // stays empty.
    if (BootstrapParams::GetLevel(level, &parameters)) m_CurrentLevel = level;
    QuestBootParameter boot;
    if (BootstrapParams::GetQuestBootParameter(boot, &parameters)) m_QuestBootParameter = boot;
    m_IsDebugBoot = sequences().GetOldSequenceName() == DEBUG_TITLE;
    OnBoostrap(parameters, forward);
}

int BaseQuestSequence::clampedLevel() const {
    // Only the returned value is clamped; m_CurrentLevel keeps the number that Bootstrap read.
    return std::clamp(m_CurrentLevel, BootstrapParams::DEFAULT_LEVEL, BootstrapParams::MAX_LEVEL);
}

void BaseQuestSequence::OnStart() {
    QuestDebugMenu::AddCommonDebugMenu();
    StartInternal();
    CRISoundManager& sound = CRISoundManager::instance();
    sound.LoadCueSheet(CMN_SOUND_SHEET);
    // Close makes the same test for an empty name, so loads and unloads stay paired.
    if (const std::string sheet = questSoundSheet(); !sheet.empty()) sound.LoadCueSheet(sheet);
    m_Controller = CreateController();
    const int questId = m_QuestBootParameter ? m_QuestBootParameter->questId : 0;
    // Without a quest the save data is not asked and the tutorial stays off; with one it is on
    // until the quest is cleared.
    bool tutorialMode = m_QuestBootParameter && !AppSaveDataUtility::IsStageAndQuestClear(questId);
    QuestDebugMenu::SetForceTutorial(tutorialMode);
    m_Controller->Initialize(questId, tutorialMode, m_CurrentLevel, Bind(this, [this] { m_IsInitialized = true; }),
                             Bind(this, &BaseQuestSequence::OnFinished));
}

void BaseQuestSequence::OnUpdate() {
    // The controller exists whenever this gate is open, because m_IsInitialized is set only by the
    // callback handed to it.
    if (enableUpdate()) m_Controller->Update();
}

void BaseQuestSequence::Close() {
    if (CRISoundManager::isExistInstance()) {
        CRISoundManager& sound = CRISoundManager::instance();
        sound.UnloadCueSheet(CMN_SOUND_SHEET);
        if (const std::string sheet = questSoundSheet(); !sheet.empty()) sound.UnloadCueSheet(sheet);
    }
    if (m_Controller) m_Controller->PreRelease();
    QuestDebugMenu::RemoveCommonDebugMenu();
    CloseInternal();
}

void BaseQuestSequence::OnDestroy() {
    if (m_Controller) m_Controller->Release();
    // The next screen may have registered itself in OnCreate already, and its pointer must survive
    // the end of this one.
    if (s_Current == this) s_Current = nullptr;
}

void BaseQuestSequence::OnFinished(const ResultWork& resultWork) {
    // The first result wins. Setting the flag also closes enableUpdate, so the controller is
    // stepped no further during the fade.
    if (std::exchange(m_IsFinished, true)) return;
    if (resultWork.retry) return Retry(resultWork.retryLevel);
    Return(resultWork.isSuccess);
}

void BaseQuestSequence::Retry(int retryLevel) {
    Fwk::SequenceParameters parameters;
    if (m_QuestBootParameter) BootstrapParams::AddQuestBootParameter(*m_QuestBootParameter, &parameters);
    BootstrapParams::AddLevel(retryLevel, &parameters);
    // The parameters are captured by value because the fade ends after this call has returned.
    AppFade::OutWithBgmFade(
        Unowned([parameters] { sequences().RequestChange(sequences().sequenceName(), parameters, false, false); }));
}

void BaseQuestSequence::Return(bool isSuccess) {
    // Copies for the callbacks below, which then need nothing from this screen once the fade is
    // over.
    const bool debugBoot = m_IsDebugBoot;
    const std::optional<QuestBootParameter> boot = m_QuestBootParameter;
    AppFade::OutWithBgmFade(Callback<>(Unowned([debugBoot, boot, isSuccess] {
        const Callback<> backStep = Unowned([debugBoot] {
            if (debugBoot) return sequences().RequestChange(DEBUG_TITLE, false, false);
            sequences().Back();
        });
        if (!boot) return backStep();
        Connections::FinishQuest(boot->questId, 0, isSuccess, backStep);
    })));
}

void Connections::FinishQuest(int questId, int, bool isSuccess, Callback<> onFinish) {
    if (isSuccess && !AppSaveDataUtility::IsStageAndQuestClear(questId)) {
        AppSaveDataUtility::QuestClear(questId);
        // Written at once, so that a game killed on the way back to the map keeps the clear.
        AppSaveDataUtility::SaveHome();
    }
    // Reached after a loss or a repeated win too, since the way back to the previous screen hangs
    // on this call.
    onFinish();
}

void QuestTower::OnStart() {
    StartTask(WaitOneFrame());
}

Task QuestTower::WaitOneFrame() {
    co_await NextTick();
    m_Initialized = true;
}

void QuestTower::Back() {
    // Keeps the answer of the request, so a refused one can be tried again and an accepted one
    // blocks the next.
    if (!m_Decided) m_Decided = Fwk::SequenceManager::instance().Back();
}

}  // namespace App::Quest
