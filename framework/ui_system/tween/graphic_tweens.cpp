#include "framework/ui_system/tween/graphic_tweens.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/render/environment.h"
#include "framework/core/number_format.h"

namespace Fwk {

std::vector<Ref<Graphic>> CollectGraphics(const GameObject& target, bool includeChildren) {
    return includeChildren ? target.GetComponentsInChildren<Graphic>(Inactive::Include)
                           : target.GetComponents<Graphic>();
}

REGISTER(TweenAlpha);
REGISTER(TweenCanvasAlpha);
REGISTER(TweenCanvasGroup);
REGISTER(TweenColor);
REGISTER(TweenLight);
REGISTER(TweenNumber);

void TweenAlpha::OnInitialize() {
    if (m_Graphics.empty()) OnTargetChanged();
}

void TweenAlpha::OnTargetChanged() {
    m_Graphics.clear();
    for (const Ref<Graphic>& graphic : CollectGraphics(*target(), m_IncludeChildren))
        m_Graphics.push_back({graphic, graphic->color().a});
}

void TweenAlpha::Apply(float value) {
    OnInitialize();
    for (const auto& [graphic, alpha] : m_Graphics) {
        if (graphic) graphic->SetAlpha(m_Absolute ? value : alpha * value);
    }
}

void TweenCanvasAlpha::Apply(float value) {
    for (const Ref<Graphic>& graphic : m_Graphics) {
        if (graphic) graphic->SetTintAlpha(value);
    }
}

void TweenCanvasGroup::OnTargetChanged() {
    m_CanvasGroup = nullptr;
    OnUpdate(m_currentRate);
}

void TweenCanvasGroup::OnUpdate(float rate) {
    m_currentRate = rate;
    TweenValue::OnUpdate(rate);
}

void TweenCanvasGroup::Apply(float value) {
    if (!m_CanvasGroup) m_CanvasGroup = target()->GetOrAddComponent<CanvasGroup>();
    m_CanvasGroup->SetAlpha(value);
}

void TweenColor::SetUp(Color startColor, Color endColor) {
    m_Start = startColor;
    m_End = endColor;
}

void TweenColor::Apply(Color value) {
    for (const Ref<Graphic>& graphic : m_Graphics) {
        if (graphic) graphic->SetColor(m_IgnoreAlpha ? value.WithAlpha(graphic->color().a) : value);
    }
}

Ref<Light> TweenLight::targetLight() const {
    return target()->GetComponent<Light>();
}

void TweenLight::Apply(Color value) {
    targetLight()->SetColor(value);
}

void TweenNumber::OnUpdate(float rate) {
    m_CurrentRate = rate;
    const auto value =
        static_cast<int64_t>(static_cast<double>(rate) * (static_cast<double>(m_End) - m_Start) + m_Start);
    target()->GetComponent<Label>()->SetText(m_Prefix + FormatNumber(static_cast<double>(value), m_Format) + m_Suffix);
}

}  // namespace Fwk
