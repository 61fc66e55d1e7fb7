#pragma once

#include "app/data/timer.h"
#include "engine/render/material.h"
#include "framework/core/singleton.h"

namespace App {

/// What the blur and the cross-fade share: a stored picture that is laid over the new one. An effect counts its
/// time in `Step`, every tick, and only draws in `RenderImage`, on the ticks that are drawn.
class PostEffectControl : public Component {
    REFLECT(PostEffectControl, Component, FIELDS(m_Shader))

public:
    void Boot(int width, int height);
    /// Takes the size of the camera's picture.
    virtual void ChangeRenderTarget(int width, int height) { CreateRenderTarget(width, height); }
    /// Makes a new stored picture only if the size differs.
    void CreateRenderTarget(int width, int height);

    /// How strongly the stored picture shows.
    float rate() const { return m_Material ? m_Material->GetFloat(RATE_KEY) : 0.0f; }

    /// Whether the effect is running.
    bool isEnable = false;

protected:
    static constexpr const char* RATE_KEY = "_RateRatio";

    /// The picture of this tick is to be stored.
    void RequestCapture();
    /// Stores the picture if that was asked for; true then.
    bool CaptureIfRequested(RenderTexture& src);
    void Finish();

    Timer m_Timer;
    std::shared_ptr<Material> m_Material;
    std::shared_ptr<RenderTexture> m_RenderTexture;
    Event<> m_EndCallback;
    bool m_IsInitialized = false;

private:
    /// The material that m_Material is a copy of.
    std::shared_ptr<Material> m_Shader;
    bool m_IsCaptureDue = false;
};

/// Blends each picture with the one before, so that fast motion leaves a trail.
class BlurControl : public PostEffectControl {
    REFLECT(BlurControl, PostEffectControl, FIELDS(m_DefaultStartFadeTime, m_DefaultEndFadeTime))

public:
    enum class Phase { None, Boot, Start, Update, End };
    enum class UpdateTimeMode { Scaled, Unscaled };

    void ChangeRenderTarget(int width, int height) override { CreateRenderTarget(width / 2, height / 2); }
    /// Fades in to `rate`. `func` is called when the blur has ended, or at once if it cannot play.
    void Play(float rate, UpdateTimeMode updateTimeMode = UpdateTimeMode::Scaled, Callback<> func = {});
    /// Fades out from the strength that shows now.
    void Stop();
    void StopImmediate();
    /// Starts the trail afresh from the first picture of a shot just cut to, which is drawn after the next update,
    /// so that the shot before the cut does not show through it while the blur plays or fades.
    void RestartTrail();

    void Step();
    void RenderImage(RenderTexture& src);

    /// Set by the performance preset.
    bool isForceDisable = false;

private:
    bool IsAvailable() const { return m_IsInitialized && !isForceDisable; }
    float CurrentRate() const;

    Phase m_Phase = Phase::None;
    float m_DefaultStartFadeTime = 0.2f;
    float m_DefaultEndFadeTime = 0.2f;
    float m_TargetRate = 0.0f;
    int m_RestartSteps = 0;
};

/// Holds one picture and fades it out over those that follow, to hide a change of camera.
class CrossFadeControl : public PostEffectControl {
    REFLECT(CrossFadeControl, PostEffectControl)

public:
    void Play(float timer, Callback<> func = {});
    void Stop();

    void Step();
    void RenderImage(RenderTexture& src);

private:
    bool m_IsRequest = false;
};

/// Runs the two effects on the main camera's picture. It is enabled only while one of them plays.
class PostEffectOrganizer : public Fwk::SingletonBehaviour<PostEffectOrganizer> {
    REFLECT(PostEffectOrganizer, Component)

public:
    void Boot(int width, int height);
    void ChangeRenderTarget(int width, int height);

    void PlayBlur(float rate, BlurControl::UpdateTimeMode updateTimeMode = BlurControl::UpdateTimeMode::Scaled,
                  Callback<> endCallback = {});
    void StopBlur();
    void StopBlurImmediate();
    /// Called when the main camera cuts to another shot: a blur that plays follows the new shot alone.
    void OnCameraCut();
    /// `timer` is the length in scaled seconds.
    void PlayCrossFade(float timer, Callback<> endCallback = {});
    void StopCrossFade();
    void StopAll();
    void ChangeBlurVisiblity(bool isOn);
    void OnPostEffectFinished();

private:
    void OnStart() override { OnPostEffectFinished(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnRenderImage(RenderTexture& src);
    Callback<> ThenFinish(Callback<> endCallback);

    Ref<BlurControl> m_BlurControl;
    Ref<CrossFadeControl> m_CrossFadeControl;
    bool m_IsInitialized = false;
};

}  // namespace App
