#pragma once

#include "framework/ui_system/tween/tween_animation.h"

namespace Fwk {

/// The anchors and the pivot of the target's rectangle.
class TweenPivotAnchor : public TweenAnimation {
    REFLECT(TweenPivotAnchor, TweenAnimation,
            FIELDS(m_StartAnchorMax, m_EndAnchorMax, m_StartAnchorMin, m_EndAnchorMin, m_StartPivot, m_EndPivot))

public:
    Vec3 position() const { return target()->transform()->localPosition(); }
    void SetPosition(Vec3 position) { target()->transform()->SetLocalPosition(position); }

    void RecordStart() override { Record(m_StartAnchorMax, m_StartAnchorMin, m_StartPivot); }
    void RecordEnd() override { Record(m_EndAnchorMax, m_EndAnchorMin, m_EndPivot); }
    void ReflectStart() override { OnUpdate(0); }
    void ReflectEnd() override { OnUpdate(1); }

private:
    void OnUpdate(float rate) override;
    void Record(Vec2& anchorMax, Vec2& anchorMin, Vec2& pivot) const;

    Vec2 m_StartAnchorMax{0};
    Vec2 m_EndAnchorMax{0};
    Vec2 m_StartAnchorMin{0};
    Vec2 m_EndAnchorMin{0};
    Vec2 m_StartPivot{-1, 0};
    Vec2 m_EndPivot{1, 0};
};

/// The target's local Euler angles. Below rate 0 it turns towards the negated end.
class TweenRotation : public TweenValue<Vec3> {
    REFLECT(TweenRotation, TweenValue, FIELDS(m_Slerp))

public:
    TweenRotation() : TweenValue(VEC3_ZERO, {0, 0, 180}) {}

private:
    void OnUpdate(float rate) override;
    void Apply(Vec3 value) override { target()->transform()->SetLocalEulerAngles(value); }
    std::optional<Vec3> Current() const override { return target()->transform()->localEulerAngles(); }

    bool m_Slerp = false;
};

/// The target's local scale.
class TweenScale : public TweenValue<Vec3> {
    REFLECT(TweenScale, TweenValue)

public:
    TweenScale() : TweenValue(VEC3_ZERO, VEC3_ONE) {}

private:
    void Apply(Vec3 value) override { target()->transform()->SetLocalScale(value); }
    std::optional<Vec3> Current() const override { return target()->transform()->localScale(); }
};

/// The size delta of the target's rectangle.
class TweenSizeDelta : public TweenValue<Vec2> {
    REFLECT(TweenSizeDelta, TweenValue)

public:
    TweenSizeDelta() : TweenValue(Vec2(0), Vec2(1)) {}

protected:
    void Apply(Vec2 value) override;

private:
    void OnTargetChanged() override { OnUpdate(m_CurrentRate); }
    void OnUpdate(float rate) override;
    std::optional<Vec2> Current() const override;

    float m_CurrentRate = 0;
};

/// A width and a height, which are never negative.
class Tween2DSize : public TweenSizeDelta {
    REFLECT(Tween2DSize, TweenSizeDelta)

public:
    using Size2D = Vec2;

private:
    void Apply(Size2D value) override { TweenSizeDelta::Apply(glm::max(value, Size2D(0))); }
};

/// The target's anchored position, or its local position when it has no rectangle. Unless it is absolute, it starts
/// where the target stands and `end` is an offset.
class TweenTransition : public TweenValue<Vec3> {
    REFLECT(TweenTransition, TweenValue, FIELDS(m_Absolute, m_AffectedMove, m_ResetOnBegin))

public:
    TweenTransition() : TweenValue(VEC3_ZERO, VEC3_ZERO) {}

    void RecordEnd() override { m_End = m_Absolute ? *Current() : *Current() - m_Start; }
    void ReflectEnd() override { Apply(endPosition()); }

private:
    void OnInitialize() override;
    void OnBeginInitialize() override;
    void OnUpdate(float rate) override;
    void Apply(Vec3 value) override;
    std::optional<Vec3> Current() const override;
    Vec3 endPosition() const { return m_Absolute ? m_End : m_Start + m_End; }

    bool m_Absolute = false;
    /// Adds its offset to wherever the target has been moved in this tick.
    bool m_AffectedMove = false;
    bool m_ResetOnBegin = false;
    Vec3 m_AbsoluteEnd{0};
};

}  // namespace Fwk
