#include "framework/ui_system/tween/transform_tweens.h"

#include "engine/canvas/rect_transform.h"

namespace Fwk {
namespace {

Ref<RectTransform> RectOf(const TweenAnimation& tween) {
    return tween.target()->transform().As<RectTransform>();
}

}  // namespace

REGISTER(TweenPivotAnchor);
REGISTER(TweenRotation);
REGISTER(TweenScale);
REGISTER(TweenSizeDelta);
REGISTER(Tween2DSize);
REGISTER(TweenTransition);

void TweenPivotAnchor::OnUpdate(float rate) {
    const Ref<RectTransform> rect = RectOf(*this);
    rect->SetAnchors(Lerp(m_StartAnchorMin, m_EndAnchorMin, rate), Lerp(m_StartAnchorMax, m_EndAnchorMax, rate));
    rect->SetPivot(Lerp(m_StartPivot, m_EndPivot, rate));
}

void TweenPivotAnchor::Record(Vec2& anchorMax, Vec2& anchorMin, Vec2& pivot) const {
    const Ref<RectTransform> rect = RectOf(*this);
    anchorMax = rect->anchorMax();
    anchorMin = rect->anchorMin();
    pivot = rect->pivot();
}

void TweenRotation::OnUpdate(float rate) {
    if (m_Slerp) return Apply(Slerp(m_Start, m_End, rate));
    Apply(rate < 0 ? Lerp(m_Start, -m_End, -rate) : Lerp(m_Start, m_End, rate));
}

void TweenSizeDelta::Apply(Vec2 value) {
    RectOf(*this)->SetSizeDelta(value);
}

void TweenSizeDelta::OnUpdate(float rate) {
    m_CurrentRate = rate;
    TweenValue::OnUpdate(rate);
}

std::optional<Vec2> TweenSizeDelta::Current() const {
    return RectOf(*this)->sizeDelta();
}

void TweenTransition::OnInitialize() {
    if (!m_Absolute) RecordStart();
    m_AbsoluteEnd = endPosition();
}

void TweenTransition::OnBeginInitialize() {
    if (m_ResetOnBegin || m_Absolute) OnInitialize();
}

void TweenTransition::OnUpdate(float rate) {
    Apply(m_AffectedMove ? *Current() + Lerp(VEC3_ZERO, m_End, rate) : Lerp(m_Start, m_AbsoluteEnd, rate));
}

void TweenTransition::Apply(Vec3 value) {
    if (const Ref<RectTransform> rect = RectOf(*this)) return rect->SetAnchoredPosition(Vec2(value));
    target()->transform()->SetLocalPosition(value);
}

std::optional<Vec3> TweenTransition::Current() const {
    const Ref<RectTransform> rect = RectOf(*this);
    return rect ? Vec3(rect->anchoredPosition(), 0) : target()->transform()->localPosition();
}

}  // namespace Fwk
