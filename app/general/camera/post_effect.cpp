/*
 * Lays a stored picture over the camera's new one, either as a blur trail or as a cross-fade. The
 * organizer listens to the camera while enabled: late update steps the timers and sets the blend
 * rate, then the render event stores or blends the picture. Capture requests pass from the step to
 * the render through a flag. When an effect ends, its callback runs and the organizer turns itself
 * off if neither effect is still running.
 */
#include "app/general/camera/post_effect.h"

#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "framework/core/time_manager.h"

namespace App {
namespace {

bool IsGamePaused() {
    return Fwk::TimeManager::isExistInstance() && Fwk::TimeManager::instance().IsPause();
}

}  // namespace

REGISTER(PostEffectControl);
REGISTER(BlurControl);
REGISTER(CrossFadeControl);
REGISTER(PostEffectOrganizer);

void PostEffectControl::Boot(int width, int height) {
    // The call is virtual, so the blur gets its half-size picture here. Without a shader the
    // effect stays uninitialized, and Play then calls its callback at once.
    ChangeRenderTarget(width, height);
    m_Material = m_Shader ? m_Shader->Clone() : nullptr;
    m_IsInitialized = m_Material != nullptr;
}

void PostEffectControl::CreateRenderTarget(int width, int height) {
    if (m_RenderTexture && m_RenderTexture->width() == width && m_RenderTexture->height() == height) return;
    m_RenderTexture = std::make_shared<RenderTexture>(width, height, 0);
    // The new texture holds no picture yet, so the next one is stored before anything is blended
    // from it.
    m_IsCaptureDue = true;
}

void PostEffectControl::RequestCapture() {
    m_IsCaptureDue = true;
    // The request is met only in a render, so a draw is asked for as well.
    Tick::RequestDraw();
}

bool PostEffectControl::CaptureIfRequested(RenderTexture& src) {
    if (!std::exchange(m_IsCaptureDue, false)) return false;
    Rendering::Blit(src, *m_RenderTexture);
    return true;
}

void PostEffectControl::Finish() {
    isEnable = false;
    // The callbacks are taken out before they run, so one that plays the effect again can add its
    // own without it being called or lost in this round. The enabled flag is already false by
    // then, as OnPostEffectFinished reads it.
    std::exchange(m_EndCallback, {})();
}

void BlurControl::Play(float rate, UpdateTimeMode updateTimeMode, Callback<> func) {
    if (!IsAvailable()) return func();
    isEnable = true;
    m_Timer.SetUnscaledDeltaTime(updateTimeMode == UpdateTimeMode::Unscaled);
    m_Timer.SetStartTime(m_DefaultStartFadeTime);
    m_TargetRate = rate;
    m_Phase = Phase::Boot;
    // Playing again before the end adds to the callbacks, and they all run at the one finish.
    m_EndCallback += std::move(func);
}

float BlurControl::CurrentRate() const {
    // With a target of 0.8, halfway through the fade-in gives 0.5 * 0.8 = 0.4.
    if (m_Phase == Phase::Boot || m_Phase == Phase::Start) return m_Timer.GetAddTimeRate() * m_TargetRate;
    return m_Phase == Phase::End ? m_Timer.GetDecTimeRate() * m_TargetRate : m_TargetRate;
}

void BlurControl::Stop() {
    if (!IsAvailable()) return;
    // Read before the timer and phase change, since the rate depends on both. Stopped at 0.4 on
    // the way to 0.8, the blur fades from 0.4 to 0 without a jump.
    m_TargetRate = CurrentRate();
    m_Timer.SetStartTime(m_DefaultEndFadeTime);
    m_Phase = Phase::End;
}

void BlurControl::StopImmediate() {
    if (!IsAvailable() || !isEnable) return;
    m_Phase = Phase::None;
    m_RestartSteps = 0;
    Finish();
}

void BlurControl::RestartTrail() {
    // The main camera takes the new shot's view on the next update; the picture of this one still shows the old.
    if (IsAvailable() && isEnable) m_RestartSteps = 2;
}

void BlurControl::Step() {
    if (!IsAvailable() || !isEnable) return;
    // From 2, the first step only counts down and the second asks for the capture.
    if (m_RestartSteps > 0 && --m_RestartSteps == 0) RequestCapture();
    // The first step only asks for a picture to start from; the timer is left alone, so the fade
    // begins on the next step.
    if (m_Phase == Phase::Boot) {
        RequestCapture();
        m_Phase = Phase::Start;
        return;
    }
    m_Material->SetFloat(RATE_KEY, m_Phase == Phase::None ? 0.0f : CurrentRate());
    if (m_Phase == Phase::End && m_Timer.IsTimeOut()) return StopImmediate();
    if (m_Phase == Phase::Start && m_Timer.IsTimeOut()) m_Phase = Phase::Update;
    m_Timer.Update();
}

void BlurControl::RenderImage(RenderTexture& src) {
    // The capture test comes last, so a request is not used up while the blur is off. On a capture
    // the picture passes unblended.
    if (!IsAvailable() || !isEnable || CaptureIfRequested(src)) return;
    Rendering::Blit(*m_RenderTexture, src, m_Material.get());
    // The blended result becomes the stored picture, so older pictures live on in it, weaker each
    // time; this feedback makes the trail.
    Rendering::Blit(src, *m_RenderTexture);
}

void CrossFadeControl::Play(float timer, Callback<> func) {
    if (!m_IsInitialized) return func();
    isEnable = true;
    m_IsRequest = true;
    m_Timer.SetStartTime(timer);
    m_EndCallback += std::move(func);
}

void CrossFadeControl::Stop() {
    if (!m_IsInitialized) return;
    m_Timer.Stop();
    Finish();
}

void CrossFadeControl::Step() {
    if (!m_IsInitialized || !isEnable) return;
    // The rate falls as the timer runs, and is set before the timer moves on, so the first blend
    // uses the full starting rate.
    m_Material->SetFloat(RATE_KEY, m_Timer.GetDecTimeRate());
    if (std::exchange(m_IsRequest, false)) RequestCapture();
    m_Timer.IsTimeOut() ? Stop() : m_Timer.Update();
}

void CrossFadeControl::RenderImage(RenderTexture& src) {
    if (!m_IsInitialized || !isEnable || CaptureIfRequested(src)) return;
    // Nothing is copied back, so the held picture stays the same for the whole fade.
    Rendering::Blit(*m_RenderTexture, src, m_Material.get());
}

void PostEffectOrganizer::Boot(int width, int height) {
    m_BlurControl = GetComponent<BlurControl>();
    m_CrossFadeControl = GetComponent<CrossFadeControl>();
    if (m_BlurControl) m_BlurControl->Boot(width, height);
    if (m_CrossFadeControl) m_CrossFadeControl->Boot(width, height);
    m_IsInitialized = true;
}

void PostEffectOrganizer::ChangeRenderTarget(int width, int height) {
    if (m_BlurControl) m_BlurControl->ChangeRenderTarget(width, height);
    if (m_CrossFadeControl) m_CrossFadeControl->ChangeRenderTarget(width, height);
}

Callback<> PostEffectOrganizer::ThenFinish(Callback<> endCallback) {
    return Bind(this, [this, endCallback] {
        // The caller's callback goes first: if it starts another effect, the check that follows
        // finds it running and keeps the organizer enabled.
        endCallback();
        OnPostEffectFinished();
    });
}

void PostEffectOrganizer::PlayBlur(float rate, BlurControl::UpdateTimeMode updateTimeMode, Callback<> endCallback) {
    if (!m_BlurControl) return;
    // Enabled before Play, because an effect that cannot play calls back at once and that call
    // disables the organizer again. The cross-fade relies on the same order.
    SetEnabled(true);
    m_BlurControl->Play(rate, updateTimeMode, ThenFinish(std::move(endCallback)));
}

void PostEffectOrganizer::StopBlur() {
    if (m_BlurControl) m_BlurControl->Stop();
}

void PostEffectOrganizer::StopBlurImmediate() {
    if (m_BlurControl) m_BlurControl->StopImmediate();
}

void PostEffectOrganizer::OnCameraCut() {
    if (m_BlurControl) m_BlurControl->RestartTrail();
}

void PostEffectOrganizer::PlayCrossFade(float timer, Callback<> endCallback) {
    if (!m_CrossFadeControl) return;
    SetEnabled(true);
    m_CrossFadeControl->Play(timer, ThenFinish(std::move(endCallback)));
}

void PostEffectOrganizer::StopCrossFade() {
    if (m_CrossFadeControl) m_CrossFadeControl->Stop();
}

void PostEffectOrganizer::StopAll() {
    StopBlurImmediate();
    StopCrossFade();
}

void PostEffectOrganizer::ChangeBlurVisiblity(bool isOn) {
    if (m_BlurControl) m_BlurControl->isForceDisable = !isOn;
}

void PostEffectOrganizer::OnPostEffectFinished() {
    SetEnabled((m_BlurControl && m_BlurControl->isEnable) || (m_CrossFadeControl && m_CrossFadeControl->isEnable));
}

void PostEffectOrganizer::OnEnable() {
    // Paired with OnDisable, so the render event reaches the organizer only while it is enabled.
    if (const auto camera = GetComponent<Camera>())
        camera->onAfterRender += Bind(this, &PostEffectOrganizer::OnRenderImage);
}

void PostEffectOrganizer::OnDisable() {
    if (const auto camera = GetComponent<Camera>())
        camera->onAfterRender -= Bind(this, &PostEffectOrganizer::OnRenderImage);
}

void PostEffectOrganizer::OnLateUpdate() {
    // A game pause holds both effects, even a blur on unscaled time.
    if (!m_IsInitialized || IsGamePaused()) return;
    if (m_BlurControl) m_BlurControl->Step();
    if (m_CrossFadeControl) m_CrossFadeControl->Step();
}

void PostEffectOrganizer::OnRenderImage(RenderTexture& src) {
    if (!m_IsInitialized || IsGamePaused()) return;
    // The blur goes first and writes into the picture, so a cross-fade captures it blurred, while
    // the cross-fade's own blend stays out of the blur's trail.
    if (m_BlurControl) m_BlurControl->RenderImage(src);
    if (m_CrossFadeControl) m_CrossFadeControl->RenderImage(src);
}

}  // namespace App
