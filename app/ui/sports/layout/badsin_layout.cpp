/*
 * Runs the moving pieces of the badminton HUD: the held buttons, the pulse round the boost-dash
 * button, the score announcement and the fading of panels in front of a target. The fade advances
 * only when SetAlphaUiIfOverlapTarget is called, one frame's step per call, while ResetAlphaUi
 * jumps straight back to full. Pulse and fade both run on unscaled time, so slowed game time does
 * not slow them.
 */
#include "app/ui/sports/layout/badsin_layout.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/promised.h"
#include "framework/camera/main_camera.h"
#include "framework/camera/world_root.h"
#include "framework/core/time_manager.h"

namespace App::UI::Sports::Parts {

REGISTER_UI(UISportsBadsinSpButton);
REGISTER_UI(UISportsBadsinBoostDashButton);

namespace {

// Both states count, so a hold is not missed while the touch is still in Down.
bool Held(const HudButtonSetting& setting) {
    const TouchState state = setting.state();
    return state == TouchState::Down || state == TouchState::Pressed;
}

}  // namespace

bool UISportsBadsinSpButtonController::IsHeld() const {
    return Held(m_ButtonSp);
}

bool UISportsBadsinBoostDashButtonController::IsHeld() const {
    return Held(m_ButtonSp);
}

void UISportsBadsinBoostDashButtonController::SetMaxGuage(bool isMax) {
    if (m_NodeGaugeMax) m_NodeGaugeMax->SetActive(isMax);
}

void UISportsBadsinBoostDashButtonController::SetButtonEffectColor(Color color) {
    m_EffectColor = color;
}

void UISportsBadsinBoostDashButtonController::SetButtonEffectTime(float time) {
    // OnUpdate divides by this time, so it must stay above 0; the floor also limits the beat to 20
    // a second.
    m_EffectTime = std::max(time, 0.05f);
}

void UISportsBadsinBoostDashButtonController::OnUpdate() {
    // The rings beat outwards, one after another, in the prompt's colour and time.
    m_EffectClock += Fwk::TimeManager::unscaledDelta();
    const float count = float(std::max<size_t>(m_ButtonEffects.size(), 1));
    for (size_t index = 0; index < m_ButtonEffects.size(); ++index) {
        const Ref<Image>& ring = m_ButtonEffects[index];
        if (!ring) continue;
        // Rings are spaced evenly over one beat: three of them at clock 0 have phases 0, 0.33 and
        // 0.67. Near phase 1 a ring is at 1.35 times its size and almost clear, which hides its
        // jump back to the start.
        const float phase = std::fmod(m_EffectClock / m_EffectTime + float(index) / count, 1.0f);
        ring->transform()->SetLocalScale(Vec3(1 + 0.35f * phase));
        ring->SetColor(m_EffectColor.WithAlpha(m_EffectColor.a * (1 - phase)));
    }
}

}  // namespace App::UI::Sports::Parts

namespace App::UI::Sports::Layout {

REGISTER_UI(UILayoutBadsin);

void UILayoutBadsinController::PlayAnnounce(AnnounceType announceType, Callback<> onFinish) {
    if (Promised(m_AnnounceScore, this)) m_AnnounceScore->SetActive(false);
    PlayAnnounceAt(ToInt(announceType), std::move(onFinish));
}

void UILayoutBadsinController::PlayAnnounceScoreboard(int scoreA, int scoreB, bool isOut, bool isMatchPoint,
                                                      Callback<> onChangedScore, Callback<> onFinish) {
    // Without a board both callbacks still run, at once and in order, so the caller's flow goes
    // on.
    if (!m_AnnounceScore) {
        onChangedScore();
        onFinish();
        return;
    }
    SetActiveAnnounce(true);
    m_AnnounceScore->SetActive(true);
    m_AnnounceScore->SetScore(scoreA, scoreB, isOut, isMatchPoint);
    // The steps chain through callbacks: Open, then Close, then the board is hidden, and only then
    // does onFinish run.
    const Ref<Parts::UISportsAnnounceScoreboardController> board = m_AnnounceScore;
    m_AnnounceScore->Open(std::move(onChangedScore), Bind(this, [board, onFinish] {
                              board->Close(Bind(board.get(), [board, onFinish] {
                                  board->SetActive(false);
                                  onFinish();
                              }));
                          }));
}

void UILayoutBadsinController::SetSpGauge(float value) {
    if (Promised(m_SpGauge, this)) m_SpGauge->SetValue(value);
}

bool UILayoutBadsinController::Covers(const Ref<UIBase>& part, Vec2 screenPoint) {
    // A hidden part covers nothing, so its group moves back towards full.
    if (!part || !part->gameObject()->activeInHierarchy()) return false;
    const auto* rect = RectTransform::Of(part->transform().get());
    return rect && rect->screenRect().Contains(screenPoint);
}

void UILayoutBadsinController::Fade(const Ref<CanvasGroup>& group, bool faded) const {
    if (!group) return;
    const float target = faded ? m_OverlapUiAlpha : 1.0f;
    // Sized to cross the whole span in the set duration: with 0.3 and 0.1 s, a 0.02 s frame gives
    // 0.7 * 0.02 / 0.1 = 0.14, five frames in all.
    const float step =
        (1 - m_OverlapUiAlpha) * Fwk::TimeManager::unscaledDelta() / std::max(m_OverlapUiAlphaDuration, 0.01f);
    const float alpha = group->alpha();
    group->SetAlpha(alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step));
}

void UILayoutBadsinController::SetAlphaUiIfOverlapTarget(Vec3 target) {
    const Ref<Fwk::MainCamera> main = Fwk::WorldRoot::instance().mainCamera();
    if (!main || !main->camera()) return;
    const Vec3 viewport = main->camera()->WorldToViewportPoint(target);
    // The viewport's centre (0.5, 0.5) becomes (375, 667). A point behind the camera would project
    // mirrored, so it is replaced by (-1, -1).
    const Vec2 screen = viewport.z > 0 ? Vec2(viewport) * Vec2(750, 1334) : Vec2(-1);
    Fade(m_CanvasGroupScoreboard, Covers(m_Scoreboard, screen));
    Fade(m_CanvasGroupBoostDashGauge, Covers(m_BoostDashGauge, screen));
}

void UILayoutBadsinController::ResetAlphaUi() {
    if (Promised(m_CanvasGroupScoreboard, this)) m_CanvasGroupScoreboard->SetAlpha(1);
    if (m_CanvasGroupBoostDashGauge) m_CanvasGroupBoostDashGauge->SetAlpha(1);
}

}  // namespace App::UI::Sports::Layout
