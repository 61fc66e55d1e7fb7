/*
 * Runs a tween on two clocks, one for the whole play and one for a single motion, and turns the
 * motion clock through the curve into the rate that a subclass shows. Begin() rewinds both and
 * enables the component; each tick then goes through Step(), which waits out the delay, moves the
 * clocks, shows the rate and calls Finish() once the whole time is up. Skip() and Stop() share
 * EndAt(), which rewinds first.
 */
#include "framework/ui_system/tween/tween_animation.h"

#include "framework/core/time_manager.h"

namespace Fwk {

REGISTER(TweenAnimation);

bool IsHeldByPause(bool isEnablePause) {
    return isEnablePause && TimeManager::isExistInstance() && TimeManager::instance().IsPause();
}

void TweenAnimation::Begin() {
    Initialize();
    m_IsPrePlaying = false;
    // Has to follow Initialize(), whose first run sets the enabled state to m_AutoAnimation and
    // would switch a tween begun by hand off again.
    SetEnabled(true);
    m_OnBegin();
}

void TweenAnimation::Begin(bool isReverse) {
    m_IsReverse = isReverse;
    Begin();
}

void TweenAnimation::Skip() {
    EndAt(1);
}

void TweenAnimation::Stop() {
    EndAt(std::nullopt);
}

void TweenAnimation::Initialize() {
    m_IsInitialized ? BeginInitialize() : FirstInitialize();
    OnUpdate(MotionRate());
}

void TweenAnimation::SetAnimationTime(float animationTime) {
    SetAnimationTime(animationTime, animationTime);
}

void TweenAnimation::SetAnimationTime(float animationTime, float oneMotionTime) {
    m_AnimationTime = animationTime;
    m_OneMotionTime = m_IsRepeat ? oneMotionTime : animationTime;
    m_AllTimeCount.SetLimitTime(animationTime, true);
    m_OneAnimationTimeCount.SetLimitTime(motionLimit(), true);
}

void TweenAnimation::SetAnimationStyle(AnimationStyle style) {
    m_AnimationStyle = style;
    m_OneAnimationTimeCount.SetIsPingPong(isRoundTrip());
}

void TweenAnimation::SetTarget(Ref<GameObject> target) {
    m_Target = target;
    OnTargetChanged();
}

void TweenAnimation::OnFieldsChanged() {
    if (!m_IsInitialized) return;
    SetAnimationTime(m_AnimationTime, m_OneMotionTime);
    SetAnimationStyle(m_AnimationStyle);
    m_ElapsedDelayTime = 0;
    // True means that the delay is over, so a tween without one goes straight to its clocks and
    // m_OnPlay stays silent.
    m_IsDelayed = m_DelayTime == 0;
}

void TweenAnimation::OnStart() {
    // A tween that was begun in the tick of its creation is left playing.
    if (m_IsInitialized) return;
    FirstInitialize();
    if (m_AutoAnimation) Begin();
}

void TweenAnimation::OnUpdate() {
    if (m_IsInitialized && !IsHeldByPause(m_IsEnablePause)) Step(TweenDeltaTime(m_UseUnscaledTime), true);
}

void TweenAnimation::Replace(Event<>& event, Callback<> listener) {
    event.Clear();
    event += std::move(listener);
}

float TweenAnimation::MotionRate() const {
    const TimeCount& clock = m_OneAnimationTimeCount;
    return m_AnimationCurve.Evaluate(isRoundTrip() ? clock.GetPingPongTimeRate() : clock.GetTimeRate());
}

void TweenAnimation::FirstInitialize() {
    SetEnabled(m_AutoAnimation);
    Rewind();
    m_IsInitialized = true;
    OnInitialize();
    if (m_ReflectValueWithStart) OnUpdate(MotionRate());
}

void TweenAnimation::BeginInitialize() {
    Rewind();
    OnBeginInitialize();
}

void TweenAnimation::Rewind() {
    m_ElapsedDelayTime = 0;
    m_IsDelayed = m_DelayTime == 0;
    if (!m_IsRepeat) m_OneMotionTime = m_AnimationTime;
    m_OneAnimationTimeCount.SetUp(motionLimit(), isRoundTrip(), m_DelayTime, !m_IsReverse, m_UseUnscaledTime);
    m_AllTimeCount.SetUp(m_AnimationTime, false, m_DelayTime, !m_IsReverse, m_UseUnscaledTime);
}

void TweenAnimation::SetDirection(bool isReverse) {
    m_IsReverse = isReverse;
    m_OneAnimationTimeCount.CountUp(!isReverse);
    m_AllTimeCount.CountUp(!isReverse);
}

void TweenAnimation::Step(float dt, bool raisesPlay) {
    if (!m_IsDelayed) {
        m_ElapsedDelayTime += dt;
        if (m_ElapsedDelayTime < m_DelayTime) return;
        m_IsDelayed = true;
        m_ElapsedDelayTime = 0;
        if (raisesPlay) m_OnPlay();
    }

    m_AllTimeCount.Update(dt);
    m_OneAnimationTimeCount.Update(dt);
    float rate = MotionRate();
    // The rate was read before this reset, so the tick that completes a repeat shows the end of
    // the motion and not its start.
    if (!isRoundTrip() && m_IsRepeat && m_OneAnimationTimeCount.isTimeLimit()) m_OneAnimationTimeCount.Reset();

    const bool ends = m_AllTimeCount.isTimeLimit() && !loop();
    if (ends && isRoundTrip() && m_OneMotionTime > 0) {
        // A round trip may be cut off midway: an elapsed time of 3 with motions of 2 leaves 1,
        // half a motion, which is the turning point. The check above keeps a zero length out of
        // fmod.
        const float intoMotion = std::fmod(m_AllTimeCount.GetElapsedTime(), m_OneMotionTime);
        rate = m_AnimationCurve.Evaluate(m_OneAnimationTimeCount.GetPingPongTimeRate(intoMotion));
    }
    OnUpdate(rate);
    if (ends) Finish();
}

void TweenAnimation::EndAt(std::optional<float> rate) {
    m_IsInitialized ? Rewind() : FirstInitialize();
    OnUpdate(rate.value_or(MotionRate()));
    // A tween that has already finished is disabled and no longer pre-playing, so it gets the
    // value but no second finish event; one that never began still reports once.
    if (enabled() || m_IsPrePlaying) Finish();
}

void TweenAnimation::Finish() {
    SetEnabled(false);
    m_IsPrePlaying = false;
    // Raised last, so that a listener may begin the tween again without its being disabled
    // afterwards.
    m_OnFinish();
}

}  // namespace Fwk
