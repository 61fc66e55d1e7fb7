#pragma once

#include "app/story/talk_event.h"
#include "framework/core/singleton.h"

namespace App {

/// Plays one story at a time over the current screen, with its fades and its music.
class TalkEventManager : public Fwk::SingletonBehaviour<TalkEventManager> {
    REFLECT(TalkEventManager, Component, FIELDS(m_TalkEventSetting))

public:
    enum class State { Stop, Initializing, Playing, Aborted, Finalizing };

    /// Finishes at once, with no result, while another story runs or when the table has no such story.
    void Play(int storyId, TalkEvent::Parameter parameter, TalkEvent::OnFinish onFinish);
    /// The story still fades out, and then finishes with no result.
    void Abort();
    void SetActiveInput(bool active) { SetEnableEventSystem(active); }

    State state() const { return m_State; }
    bool playing() const { return m_State == State::Playing; }
    bool isAuto() const { return m_IsAuto; }
    void SetIsAuto(bool isAuto) { m_IsAuto = isAuto; }

private:
    enum class FadeTiming { Start, End };

    void OnUpdate() override;

    Task Begin(int storyId, int bgmId, TalkEvent::OnFinish onFinish);
    Task Initialize(int storyId);
    void Play(TalkEvent::OnFinish onFinish);
    void Finish(std::optional<TalkEvent::Result> result);
    Task End(std::optional<TalkEvent::Result> result);
    void Release();

    Seconds WaitBegin() const { return Seconds(m_TalkEventSetting->m_BeginMarginTime); }
    Seconds WaitEnd() const { return Seconds(m_TalkEventSetting->m_EndMarginTime); }
    const std::optional<FadeSetting>& GetFadeSetting(FadeTiming timing) const;
    Task FadeOut(FadeTiming timing);
    Task FadeIn(FadeTiming timing);
    void PlayBGM(int bgmId) const;
    void StopBGM() const;
    static void LoadSe();
    static void UnloadSe();
    static void SetEnableEventSystem(bool enable);

    TalkEvent::SettingPtr m_TalkEventSetting;
    State m_State = State::Stop;
    bool m_IsAuto = false;
    bool m_StoreBackkeyIsInvalid = false;
    std::unique_ptr<TalkEvent::ITalkEventLogic> m_Logic;
    TalkEvent::Parameter m_Parameter;
    TalkEvent::OnFinish m_OnFinish;
};

}  // namespace App
