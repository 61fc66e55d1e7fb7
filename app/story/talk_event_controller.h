#pragma once

#include "app/story/dialog_data.h"
#include "app/story/talk_event.h"
#include "framework/resource/resource_handle.h"

namespace App::TalkEvent {

class TalkEventModel;
class TalkEventView;

/// The story's UI as a logic sees it: it takes entries, plays their sounds, and reports a skip or the end.
class TalkEventController : public Component {
    REFLECT(TalkEventController, Component)

public:
    static void Load(Callback<Ref<TalkEventController>> onFinish);
    void Setup(SettingPtr setting, Options options);
    void PreLoadResources(const Dialogs& dialogs, Callback<> onFinish);
    /// `onFinish` runs once the entry has been read.
    void AddDialog(DialogDataPtr dialogData, Callback<> onFinish);
    /// Shows the end button, and calls back when it is pressed.
    void BeginWaitingEnd(OnFinish onFinish);
    void SetAuto(bool isAuto);
    bool isAuto() const;
    /// Destroys the UI.
    void Release();
    bool ready() const { return m_Ready; }

    Callback<Result> onSkip;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnClickAuto();
    void OnClickSkip();
    void OnClickEnd();
    Task WaitForEndButton(Result result, OnFinish onFinish);

    bool m_Ready = false;
    bool m_IsSkipped = false;
    bool m_IsEnd = false;
    Ref<TalkEventModel> m_Model;
    Ref<TalkEventView> m_View;
    Fwk::ResourceHandlePtr m_ResourceHandle;
};

}  // namespace App::TalkEvent
