#pragma once

#include "framework/ui_system/tween/tween_animation.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Label;
class Light;
}  // namespace Engine

namespace Fwk {

/// The target's graphics, and with `includesChildren` all below it too, inactive ones included.
std::vector<Ref<Graphic>> CollectGraphics(const GameObject& target, bool includeChildren);

/// A tween of the target's graphics, gathered again whenever the target changes and before a jump to either end.
template <class T>
class GraphicsTween : public TweenValue<T> {
public:
    void ReflectStart() override {
        OnTargetChanged();
        TweenValue<T>::ReflectStart();
    }
    void ReflectEnd() override {
        OnTargetChanged();
        TweenValue<T>::ReflectEnd();
    }

protected:
    using TweenValue<T>::TweenValue;

    virtual bool includesChildren() const = 0;
    void OnInitialize() override { OnTargetChanged(); }
    void OnTargetChanged() override { m_Graphics = CollectGraphics(*this->target(), includesChildren()); }

    std::vector<Ref<Graphic>> m_Graphics;
};

/// The alpha of the target's graphics: as a share of what each had when it was collected, or absolute.
class TweenAlpha : public TweenValue<float> {
    REFLECT(TweenAlpha, TweenValue, FIELDS(m_IncludeChildren, m_Absolute))

public:
    TweenAlpha() : TweenValue(1, 0) {}

private:
    struct GraphicsAlpha {
        Ref<Graphic> m_Graphic;
        float m_Alpha = 1;
    };

    void OnInitialize() override;
    void OnTargetChanged() override;
    void Apply(float value) override;

    bool m_IncludeChildren = true;
    bool m_Absolute = false;
    std::vector<GraphicsAlpha> m_Graphics;
};

/// The alpha multiplier of the target's graphics, which leaves their colours alone.
class TweenCanvasAlpha : public GraphicsTween<float> {
    REFLECT(TweenCanvasAlpha, GraphicsTween, FIELDS(m_IsIncludeChildren))

public:
    TweenCanvasAlpha() : GraphicsTween(1, 0) {}

private:
    bool includesChildren() const override { return m_IsIncludeChildren; }
    void Apply(float value) override;

    bool m_IsIncludeChildren = true;
};

/// The alpha of the target's CanvasGroup; a target without one is given one.
class TweenCanvasGroup : public TweenValue<float> {
    REFLECT(TweenCanvasGroup, TweenValue)

public:
    TweenCanvasGroup() : TweenValue(1, 0) {}

private:
    void OnInitialize() override { m_currentRate = 0; }
    void OnTargetChanged() override;
    void OnUpdate(float rate) override;
    void Apply(float value) override;

    Ref<CanvasGroup> m_CanvasGroup;
    float m_currentRate = 0;
};

/// The colour of the target's graphics.
class TweenColor : public GraphicsTween<Color> {
    REFLECT(TweenColor, GraphicsTween, FIELDS(m_IncludeChildren, m_IgnoreAlpha))

public:
    TweenColor() : GraphicsTween(COLOR_WHITE, COLOR_WHITE.WithAlpha(0)) {}

    void SetUp(Color startColor, Color endColor);
    void SetStartColor(Color color) { m_Start = color; }
    void SetEndColor(Color color) { m_End = color; }

private:
    bool includesChildren() const override { return m_IncludeChildren; }
    void Apply(Color value) override;

    bool m_IncludeChildren = true;
    bool m_IgnoreAlpha = false;
};

/// The colour of the target's light.
class TweenLight : public TweenValue<Color> {
    REFLECT(TweenLight, TweenValue)

public:
    TweenLight() : TweenValue(COLOR_WHITE, COLOR_WHITE.WithAlpha(0)) {}

    Ref<Light> targetLight() const;

private:
    void Apply(Color value) override;
};

/// Counts an integer in the target's label. An overshooting curve shows numbers beyond the range.
class TweenNumber : public TweenAnimation {
    REFLECT(TweenNumber, TweenAnimation, FIELDS(m_Start, m_End, m_Format, m_Prefix, m_Suffix))

public:
    int start() const { return m_Start; }
    void SetStart(int start) { m_Start = start; }
    int end() const { return m_End; }
    void SetEnd(int end) { m_End = end; }
    /// A number format such as "#,0"; empty for plain digits.
    void SetFormat(std::string format) { m_Format = std::move(format); }
    void SetPrefix(std::string prefix) { m_Prefix = std::move(prefix); }
    void SetSuffix(std::string suffix) { m_Suffix = std::move(suffix); }

    void ReflectStart() override { OnUpdate(0); }
    void ReflectEnd() override { OnUpdate(1); }

private:
    void OnTargetChanged() override { OnUpdate(m_CurrentRate); }
    void OnUpdate(float rate) override;

    int m_Start = 0;
    int m_End = 0;
    std::string m_Format;
    std::string m_Prefix;
    std::string m_Suffix;
    float m_CurrentRate = 0;
};

}  // namespace Fwk
