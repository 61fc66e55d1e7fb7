/*
 * Feeds a story's entries to the UI one at a time. GoTo only marks an entry as due; the next
 * Update hands it to the controller, whose callback moves on to the following index. Past the last
 * entry the controller waits for the end instead, and a normal end, a skip and an abort all go
 * through Finish.
 */
#include "app/story/master_data_logic.h"

#include "app/story/talk_event_controller.h"

namespace App::TalkEvent {

void MasterDataLogic::Initialize(int storyId, Options options, Callback<bool> onInitialized) {
    m_Dialogs = DataAnalyzer::Analyse(storyId);
    TalkEventController::Load(Bind(this, [this, options, onInitialized](Ref<TalkEventController> controller) {
        m_TalkEventController = controller;
        controller->Setup(m_TalkEventSetting, options);
        controller->onSkip = Bind(this, &MasterDataLogic::OnSkip);
        controller->PreLoadResources(m_Dialogs, Bind(this, [onInitialized] { onInitialized(true); }));
    }));
}

void MasterDataLogic::Release() {
    m_OnFinish = nullptr;
    if (m_TalkEventController) m_TalkEventController->Release();
    m_TalkEventSetting = nullptr;
}

void MasterDataLogic::Play(OnFinish onFinish) {
    m_OnFinish = std::move(onFinish);
    GoTo(0);
}

void MasterDataLogic::Update() {
    // A screen change takes the story's UI with it.
    if (!m_TalkEventController) return Abort();
    // Clearing the flag while reading it adds the entry once, however many frames pass until it
    // has been read.
    if (!std::exchange(m_EnableNextDialog, false)) return;
    m_TalkEventController->AddDialog(m_Dialogs[m_CurrentDialogIndex],
                                     Bind(this, [this] { GoTo(m_CurrentDialogIndex + 1); }));
}

void MasterDataLogic::GoTo(size_t index) {
    m_CurrentDialogIndex = index;
    // With no entries, 0 < 0 is false, so Play goes straight to waiting for the end.
    m_EnableNextDialog = index < m_Dialogs.size();
    if (!m_EnableNextDialog && m_TalkEventController)
        m_TalkEventController->BeginWaitingEnd(Bind(this, &MasterDataLogic::Finish));
}

void MasterDataLogic::Finish(std::optional<Result> result) {
    // The flag is set before the call because the callback may destroy this object.
    if (!std::exchange(m_IsFinished, true)) m_OnFinish(result);
}

}  // namespace App::TalkEvent
