#pragma once

#include "framework/ui_system/tween/tween_animation.h"

namespace Fwk {

/// Plays a set of tweens together, and finishes by its own clock after as long as the longest of them takes.
class TweenGroup : public Component {
    REFLECT(TweenGroup, Component,
            FIELDS(m_ControllType, m_Group, m_IsAutoPlay, m_CallFinishEventByStopFunc, m_IsIncludeChildren,
                   m_DeactiveThisWhemFinish, m_Target, m_CustomTweenProperties, m_AnimationDirection, m_OnBegin,
                   m_OnFinish))

public:
    /// `Original` leaves each tween its own direction, and `Reverse` flips it at every begin.
    enum class Direction { Original, Forward, Backward, Reverse };
    /// Whether the tweens are collected by mask or listed.
    enum class ControllType { Layer, Custom };

    struct CustomTweenProperty {
        REFLECT_RECORD(FIELDS(target, isReverse))
        Ref<TweenAnimation> target;
        bool isReverse = false;
    };
    using CustomTweenProperties = std::vector<CustomTweenProperty>;

    static bool IsValid(const Ref<TweenAnimation>& tween, TweenGroupLayer layer);
    static bool IsValid(const CustomTweenProperty& customTweenProperty) { return bool(customTweenProperty.target); }

    /// Without a tween of any length the group neither plays nor ever finishes.
    void Begin();
    void Stop();
    /// Without `includeLoopTween`, endless tweens go on and so does the group.
    void Skip(bool includeLoopTween = true);
    void Pause() { SetAllEnabled(false); }
    void Resume() { SetAllEnabled(true); }

    bool isPlay() const { return m_IsPlay; }
    bool isAutoPlay() const { return m_IsAutoPlay; }
    float duration() const { return m_Duration; }
    TweenGroupLayer group() const { return m_Group; }
    void SetGroup(TweenGroupLayer group) { m_Group = group; }
    Direction animationDirection() const { return m_AnimationDirection; }
    void SetAnimationDirection(Direction direction) { m_AnimationDirection = direction; }
    Ref<GameObject> target() const { return m_Target ? m_Target : gameObject(); }
    void SetTarget(Ref<GameObject> target) { m_Target = target; }
    Event<>& onBegin() { return m_OnBegin; }
    Event<>& onFinish() { return m_OnFinish; }

    /// Called after `onFinish`.
    Callback<> onFinished;
    /// Tweens elsewhere that play with the group's own.
    Delegate<CustomTweenProperties()> onGetAdditionalTweens;

private:
    void OnStart() override;
    void OnUpdate() override;

    /// Each with the direction that it would begin in.
    CustomTweenProperties SelectedTweens() const;
    bool WouldReverse(const TweenAnimation& tween) const;
    /// Where several of the tweens drive one value of one object, each showed its own value in turn; the one that
    /// plays first (or, at a skip, last) is shown.
    static void ShowStackedValues(const CustomTweenProperties& tweens, bool atEnd);
    void SetAllEnabled(bool enabled);
    void ReportFinish();

    bool m_IsPlay = false;
    bool m_UseUnscaledTime = true;
    bool m_IsEnablePause = true;
    float m_ElapsedTime = 0;
    float m_Duration = 0;
    ControllType m_ControllType = ControllType::Layer;
    TweenGroupLayer m_Group = TweenGroupLayer::Layer_0;
    bool m_IsAutoPlay = false;
    bool m_CallFinishEventByStopFunc = false;
    bool m_IsIncludeChildren = true;
    bool m_DeactiveThisWhemFinish = false;
    Ref<GameObject> m_Target;
    CustomTweenProperties m_CustomTweenProperties;
    Direction m_AnimationDirection = Direction::Original;
    Event<> m_OnBegin;
    Event<> m_OnFinish;
};

}  // namespace Fwk
