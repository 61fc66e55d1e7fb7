/*
 * Plays one story at a time, between a fade that covers the screen and one that uncovers it. Begin
 * loads sounds, fades out, builds the logic and hands over to the private Play; OnUpdate then
 * drives the logic until it reports a result. Finish starts End, which takes everything down and
 * calls the caller last. The state decides which calls are accepted, and the back key stays
 * invalid for the whole run, while the event system is off only during the transitions.
 */
#include "app/story/talk_event_manager.h"

#include "app/data/master_data_manager.h"
#include "app/sound/cri_sound_manager.h"
#include "app/story/master_data_logic.h"
#include "engine/canvas/event_system.h"
#include "engine/core/awaited.h"
#include "framework/ui_system/back_key.h"
#include "framework/ui_system/ui_root.h"
#include "schema/master_data/story.pb.h"

namespace App {
namespace {

constexpr const char* SE_STORY = "se_story";

// A screen change may start a fade of its own, which drops the callback of the running one.
auto FadeEnded() {
    return Until([] { return !AppFade::IsPlaying(); });
}

}  // namespace

using Fwk::BackKeyRegister;

REGISTER(TalkEventManager);

void TalkEventManager::Play(int storyId, TalkEvent::Parameter parameter, TalkEvent::OnFinish onFinish) {
    const auto* story = MasterDataManager::instance().story()[storyId];
    // A refused request is answered at once, before any state or input setting has changed.
    if (m_State != State::Stop || !story) return onFinish(std::nullopt);

    // Kept so that End can put back the earlier value instead of simply enabling the key.
    m_StoreBackkeyIsInvalid = BackKeyRegister::instance().isInvalid();
    BackKeyRegister::instance().SetIsInvalid(true);
    m_State = State::Initializing;
    m_Parameter = std::move(parameter);
    StartTask(Begin(storyId, story->bgmid(), std::move(onFinish)));
}

void TalkEventManager::Abort() {
    if (m_State != State::Initializing && m_State != State::Playing) return;
    if (playing()) m_Logic->Abort();
    m_State = State::Aborted;
}

void TalkEventManager::OnUpdate() {
    if (playing()) m_Logic->Update();
}

Task TalkEventManager::Begin(int storyId, int bgmId, TalkEvent::OnFinish onFinish) {
    SetEnableEventSystem(false);
    LoadSe();
    co_await WaitBegin();
    co_await FadeOut(FadeTiming::Start);
    PlayBGM(bgmId);
    m_Parameter.onFinishedStartFadeOut();
    co_await Initialize(storyId);
    co_await FadeIn(FadeTiming::Start);
    SetEnableEventSystem(true);
    Play(onFinish);
}

Task TalkEventManager::Initialize(int storyId) {
    Release();
    m_Logic = std::make_unique<TalkEvent::MasterDataLogic>(m_TalkEventSetting);
    Awaited<bool> succeeded;
    m_Logic->Initialize(storyId, {m_Parameter.isAuto, m_Parameter.background}, succeeded.callback());
    // A failure only marks the state here; Begin still fades in, and Play then ends the story.
    if (!co_await succeeded) Abort();
}

void TalkEventManager::Play(TalkEvent::OnFinish onFinish) {
    m_OnFinish = std::move(onFinish);
    // An abort during the fades or the loading does not stop Begin. It ends here instead, by way
    // of End, so input, sounds and the back key are still restored.
    if (m_State != State::Initializing) return Finish(std::nullopt);
    m_State = State::Playing;
    m_Logic->Play(Bind(this, &TalkEventManager::Finish));
}

void TalkEventManager::Finish(std::optional<TalkEvent::Result> result) {
    if (m_State == State::Stop || m_State == State::Finalizing) return;
    m_State = State::Finalizing;
    StartTask(End(result));
}

Task TalkEventManager::End(std::optional<TalkEvent::Result> result) {
    SetEnableEventSystem(false);
    co_await FadeOut(FadeTiming::End);
    m_Parameter.onFinishedEndFadeOut();
    StopBGM();
    UnloadSe();
    Release();
    co_await FadeIn(FadeTiming::End);
    co_await WaitEnd();

    // The state is reset and the callback is moved out of its member before the call, so the
    // caller can start another story from inside it.
    m_State = State::Stop;
    SetEnableEventSystem(true);
    BackKeyRegister::instance().SetIsInvalid(m_StoreBackkeyIsInvalid);
    std::exchange(m_OnFinish, nullptr)(result);
}

void TalkEventManager::Release() {
    // Empties the member before the logic is released and destroyed, and does nothing when there
    // is none.
    if (const auto logic = std::move(m_Logic)) logic->Release();
}

const std::optional<FadeSetting>& TalkEventManager::GetFadeSetting(FadeTiming timing) const {
    return timing == FadeTiming::Start ? m_Parameter.startFadeSetting : m_Parameter.endFadeSetting;
}

Task TalkEventManager::FadeOut(FadeTiming timing) {
    const auto& fade = GetFadeSetting(timing);
    // Only a missing setting or a negative time skips this half; a time of 0 still goes through
    // AppFade.
    if (!fade || fade->outTime < 0) co_return;
    AppFade::Out(fade->fadeType, fade->outTime);
    co_await FadeEnded();
}

Task TalkEventManager::FadeIn(FadeTiming timing) {
    const auto& fade = GetFadeSetting(timing);
    if (!fade || fade->inTime < 0) co_return;
    AppFade::In(fade->inTime);
    co_await FadeEnded();
}

void TalkEventManager::PlayBGM(int bgmId) const {
    if (!m_Parameter.reuseBgm) CRISoundManager::instance().PlayBGM(bgmId, true);
}

void TalkEventManager::StopBGM() const {
    if (m_Parameter.reuseBgm) return;
    const auto& fade = GetFadeSetting(FadeTiming::End);
    // Converts seconds to milliseconds: 0.5 gives 500, while NO_FADE is raised from -1 to 0.
    CRISoundManager::instance().StopBGM(fade ? RoundToInt(std::max(fade->outTime, 0.0f) * 1000) : 0);
}

void TalkEventManager::LoadSe() {
    CRISoundManager::instance().LoadCueSheet(SE_STORY);
}

void TalkEventManager::UnloadSe() {
    CRISoundManager::instance().UnloadCueSheet(SE_STORY);
}

void TalkEventManager::SetEnableEventSystem(bool enable) {
    Fwk::UIRoot::instance().eventSystem()->SetEnabled(enable);
}

}  // namespace App
