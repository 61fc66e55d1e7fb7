/*
 * Steps through a list of entries with an index and a flag that tells whether the current one
 * still has to be handed to the UI. Initialize comes first, then Play, then an Update per frame,
 * and Release ends it.
 */
#pragma once

#include "app/story/dialog_data.h"
#include "app/story/talk_event.h"

namespace App::TalkEvent {

class TalkEventController;

/// Runs a story's rows one after another.
class MasterDataLogic final : public ITalkEventLogic, public Trackable {
public:
    explicit MasterDataLogic(SettingPtr setting) : m_TalkEventSetting(std::move(setting)) {}

    void Initialize(int storyId, Options options, Callback<bool> onInitialized) override;
    void Release() override;
    void Update() override;
    void Play(OnFinish onFinish) override;
    void Abort() override { Finish(std::nullopt); }

private:
    void GoTo(size_t index);
    void OnSkip(Result result) { Finish(result); }
    void Finish(std::optional<Result> result);

    bool m_IsFinished = false;
    // Set by GoTo and cleared by Update, so it is false while an entry is being read.
    bool m_EnableNextDialog = false;
    size_t m_CurrentDialogIndex = 0;
    Dialogs m_Dialogs;
    OnFinish m_OnFinish;
    SettingPtr m_TalkEventSetting;
    Ref<TalkEventController> m_TalkEventController;
};

}  // namespace App::TalkEvent
