#pragma once

#include "framework/prelude.h"
#include "framework/ui_system/tween/time_count.h"

namespace Fwk {

enum class AnimationStyle { ONE_WAY, ROUND_TRIP };

/// A mask by which a group picks its tweens.
enum class TweenGroupLayer {
    Layer_0 = 1 << 0,
    Layer_1 = 1 << 1,
    Layer_2 = 1 << 2,
    Layer_3 = 1 << 3,
    Layer_4 = 1 << 4,
    Layer_5 = 1 << 5,
    Layer_6 = 1 << 6,
    Layer_7 = 1 << 7,
    Layer_8 = 1 << 8,
    Layer_9 = 1 << 9,
    Layer_10 = 1 << 10,
    Layer_11 = 1 << 11,
    Layer_12 = 1 << 12,
    Layer_13 = 1 << 13,
    Layer_14 = 1 << 14,
    Layer_15 = 1 << 15,
};

constexpr TweenGroupLayer operator|(TweenGroupLayer a, TweenGroupLayer b) {
    return static_cast<TweenGroupLayer>(ToInt(a) | ToInt(b));
}

/// Drives one value of a target object along a curve. It plays while it is enabled.
class TweenAnimation : public Component {
    REFLECT(TweenAnimation, Component,
            FIELDS(m_Target, m_Group, m_ReflectValueWithStart, m_AutoAnimation, m_IsReverse, m_IsRepeat, m_IsInfinity,
                   m_UseUnscaledTime, m_IsEnablePause, m_AnimationStyle, m_OneMotionTime, m_AnimationTime, m_DelayTime,
                   m_AnimationCurve, m_OnBegin, m_OnPlay, m_OnFinish))

public:
    virtual void Begin();
    void Begin(bool isReverse);
    /// Jumps to the end value, whatever the direction, and finishes.
    virtual void Skip();
    /// Returns to the initial value and finishes.
    virtual void Stop();
    void Pause() { SetEnabled(false); }
    void Resume() { SetEnabled(true); }
    /// Rewinds and shows the initial value; for callers that have set new start and end values.
    void Initialize();
    void Backward() { SetDirection(true); }
    void Forward() { SetDirection(false); }
    /// Shows the value of the motion's start as the tween stands now, or of its end, without moving its clocks.
    void ShowStart() { OnUpdate(MotionRate()); }
    void ShowEnd() { OnUpdate(1); }
    /// One step of a given length that raises no play event, for previews.
    void UpdateFromEditor(float dt) { Step(dt, false); }

    /// Both keep the progress.
    void SetAnimationTime(float animationTime);
    void SetAnimationTime(float animationTime, float oneMotionTime);
    void SetAnimationStyle(AnimationStyle style);
    /// Each replaces all listeners of its event.
    void SetBeginEvent(Callback<> ev) { Replace(m_OnBegin, std::move(ev)); }
    void SetPlayEvent(Callback<> ev) { Replace(m_OnPlay, std::move(ev)); }
    void SetFinishEvent(Callback<> ev) { Replace(m_OnFinish, std::move(ev)); }

    /// Takes the start or the end value from the target, or shows it there.
    virtual void RecordStart() {}
    virtual void RecordEnd() {}
    virtual void ReflectStart() {}
    virtual void ReflectEnd() {}

    /// The tween's own object unless another was given.
    Ref<GameObject> target() const { return m_Target ? m_Target : gameObject(); }
    void SetTarget(Ref<GameObject> target);

    bool isPlay() const { return enabled() && (m_IsInitialized || m_AutoAnimation); }
    bool loop() const { return m_IsRepeat && m_IsInfinity; }
    /// Without the delay.
    float duration() const { return m_AnimationTime; }
    float delayTime() const { return m_DelayTime; }
    void SetDelayTime(float seconds) { m_DelayTime = std::max(seconds, 0.0f); }
    bool useUnscaledTime() const { return m_UseUnscaledTime; }
    void SetUseUnscaledTime(bool unscaled) { m_UseUnscaledTime = unscaled; }
    bool isEnablePause() const { return m_IsEnablePause; }
    void SetIsEnablePause(bool pauses) { m_IsEnablePause = pauses; }
    TweenGroupLayer group() const { return m_Group; }
    void SetGroup(TweenGroupLayer group) { m_Group = group; }
    bool isReverse() const { return m_IsReverse; }
    bool isReflectValueWithStart() const { return m_ReflectValueWithStart; }
    Event<>& onBegin() { return m_OnBegin; }
    /// Raised when a delay is over; never without one.
    Event<>& onPlay() { return m_OnPlay; }
    Event<>& onFinish() { return m_OnFinish; }

    void OnFieldsChanged() override;

protected:
    /// Once, before the first value is shown.
    virtual void OnInitialize() {}
    /// At every later begin.
    virtual void OnBeginInitialize() {}
    virtual void OnTargetChanged() {}
    /// Shows the value for a rate, which a curve may take beyond 0 and 1.
    virtual void OnUpdate(float rate) = 0;

private:
    void OnStart() override;
    void OnUpdate() override;

    static void Replace(Event<>& event, Callback<> listener);
    bool isRoundTrip() const { return m_AnimationStyle == AnimationStyle::ROUND_TRIP; }
    float motionLimit() const { return isRoundTrip() ? m_OneMotionTime / 2 : m_OneMotionTime; }
    float MotionRate() const;
    void FirstInitialize();
    void BeginInitialize();
    void Rewind();
    void SetDirection(bool isReverse);
    void Step(float dt, bool raisesPlay);
    void EndAt(std::optional<float> rate);
    void Finish();

    Ref<GameObject> m_Target;
    TweenGroupLayer m_Group = TweenGroupLayer::Layer_0;
    bool m_ReflectValueWithStart = true;
    bool m_AutoAnimation = false;
    bool m_IsReverse = false;
    bool m_IsRepeat = false;
    bool m_IsInfinity = false;
    bool m_UseUnscaledTime = true;
    bool m_IsEnablePause = true;
    AnimationStyle m_AnimationStyle = AnimationStyle::ONE_WAY;
    float m_OneMotionTime = 1;
    float m_AnimationTime = 1;
    float m_DelayTime = 0;
    Curve m_AnimationCurve = Curve::Linear(0, 0, 1, 1);
    Event<> m_OnBegin;
    Event<> m_OnPlay;
    Event<> m_OnFinish;

    TimeCount m_OneAnimationTimeCount;
    TimeCount m_AllTimeCount;
    bool m_IsInitialized = false;
    bool m_IsPrePlaying = true;
    bool m_IsDelayed = false;
    float m_ElapsedDelayTime = 0;
};

/// A tween of one value between `start` and `end`.
template <class T>
class TweenValue : public TweenAnimation {
    REFLECT_TEMPLATE(TweenAnimation, FIELDS(m_Start, m_End))

public:
    const T& start() const { return m_Start; }
    void SetStart(T start) { m_Start = start; }
    const T& end() const { return m_End; }
    void SetEnd(T end) { m_End = end; }

    void ReflectStart() override { Apply(m_Start); }
    void ReflectEnd() override { Apply(m_End); }
    void RecordStart() override { m_Start = Current().value_or(m_Start); }
    void RecordEnd() override { m_End = Current().value_or(m_End); }

protected:
    TweenValue(T start, T end) : m_Start(start), m_End(end) {}

    void OnUpdate(float rate) override { Apply(Lerp(m_Start, m_End, rate)); }
    virtual void Apply(T value) = 0;
    /// Nothing for a kind that cannot be recorded.
    virtual std::optional<T> Current() const { return std::nullopt; }

    T m_Start;
    T m_End;
};

/// Whether a tween or group with this pause flag must stand still now.
bool IsHeldByPause(bool isEnablePause);

}  // namespace Fwk
