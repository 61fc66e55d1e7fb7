/*
 * Implements the pieces the lock device is built from. A keypad panel turns a touch going down
 * into its onTouch callback and shows one of three highlights, all dimmed by one shared canvas
 * group. Its fades run as a task held in m_Tween, which is stopped before another starts, so that
 * two never write the alpha together. Lock marks and pattern points just switch nodes, and a line
 * stretches and turns a bar to join two points.
 */
#include "app/quest/electronic_lock/ui_lock_parts.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/promised.h"
#include "framework/core/time_manager.h"
#include "framework/ui_system/graphics/touchable.h"

namespace App::UI::QuestElectronicLock {

using Fwk::Graphics::UI::TouchStateSource;

REGISTER_UI(UIPanel);
REGISTER_UI(UILockMark);
REGISTER_UI(UIPatternMark);
REGISTER(UILine);

// A keypad panel ------------------------------------------------------------------------------------------------------

void UIPanelController::OnCreate() {
    UIController::OnCreate();
    // Negative times from the layout become 0, which the fade takes as an immediate change.
    m_TweenPanelTime = std::max(m_TweenPanelTime, 0.0f);
    m_FlashDuration = std::max(m_FlashDuration, 0.0f);
    if (m_Touchable) {
        m_Touchable->onStateChanged = Bind(this, [this](TouchStateSource::State state) {
            // Only Down counts, not Pressed, so a finger held on the panel reports one touch.
            if (state == TouchStateSource::State::Down) onTouch();
        });
    }
}

// Shows the number as given; the keypad passes its index plus one.
void UIPanelController::Setup(int index) {
    if (Promised(m_TextNumber, this)) m_TextNumber->SetText(std::to_string(index));
}

// Only picks which highlight node is active. The alpha stays as it is, so a highlight chosen while
// the group is at 0 remains unseen.
void UIPanelController::SetActivePanel(PanelType panelType) {
    m_Shown = panelType;
    if (Promised(m_NodeExamplePanel, this)) m_NodeExamplePanel->SetActive(panelType == PanelType::Example);
    if (Promised(m_NodeTouchedPanel, this)) m_NodeTouchedPanel->SetActive(panelType == PanelType::Touched);
    if (Promised(m_NodeCorrectPanel, this)) m_NodeCorrectPanel->SetActive(panelType == PanelType::Correct);
}

// The fade starts from a full 0 or 1, not from the present alpha, so a call during a fade jumps to
// its starting value first. After a fade-out m_Shown still names the highlight, and only alpha
// tells that it is gone.
void UIPanelController::SetActivePanel(PanelType panelType, bool active) {
    SetActivePanel(panelType);
    SetTweenActivePanel(active ? 0.0f : 1.0f, active ? 1.0f : 0.0f);
}

void UIPanelController::FlashPanel(PanelType panelType) {
    SetActivePanel(panelType);
    SetTweenFlash();
}

void UIPanelController::ResetPanel() {
    SetActivePanel(PanelType::None);
    // The fade has to stop before the alpha is cleared, or its next tick would light the panel
    // again.
    StopTween();
    SetAlpha(0);
}

bool UIPanelController::isTouchDown() const {
    if (!Promised(m_Touchable, this)) return false;
    const auto state = m_Touchable->state();
    return state == TouchStateSource::State::Down || state == TouchStateSource::State::Pressed;
}

float UIPanelController::alpha() const {
    return m_CanvasGroupPanel ? m_CanvasGroupPanel->alpha() : 0.0f;
}

void UIPanelController::SetAlpha(float alpha) {
    if (Promised(m_CanvasGroupPanel, this)) m_CanvasGroupPanel->SetAlpha(alpha);
}

void UIPanelController::SetTweenActivePanel(float startAlpha, float endAlpha) {
    StopTween();
    m_Tween = StartTask(TweenActivePanel(startAlpha, endAlpha));
}

void UIPanelController::SetTweenFlash() {
    StopTween();
    m_Tween = StartTask(TweenFlash());
}

// Writes the alpha, adds the frame's time and waits a tick. With 0.1 seconds and frames of 0.04, a
// fade from 0 to 1 gives 0, 0.4 and 0.8, then 1 from the last line. That line makes the end exact,
// and with a time of 0 it is all that runs, so nothing is divided by zero.
Task UIPanelController::TweenActivePanel(float startAlpha, float endAlpha) {
    for (float elapsed = 0; elapsed < m_TweenPanelTime;) {
        SetAlpha(startAlpha + (endAlpha - startAlpha) * elapsed / m_TweenPanelTime);
        elapsed += Fwk::TimeManager::delta();
        co_await NextTick();
    }
    SetAlpha(endAlpha);
}

// With the default times a flash lasts about 0.4 seconds: 0.1 in, 0.2 held and 0.1 out. Stopping
// m_Tween ends it in whichever part it has reached.
Task UIPanelController::TweenFlash() {
    co_await TweenActivePanel(0, 1);
    co_await Seconds(m_FlashDuration);
    co_await TweenActivePanel(1, 0);
}

// A lock mark ---------------------------------------------------------------------------------------------------------

void UILockMarkController::SetLock(bool locked) {
    if (Promised(m_NodeLocked, this)) m_NodeLocked->SetActive(locked);
    if (Promised(m_NodeUnlocked, this)) m_NodeUnlocked->SetActive(!locked);
}

bool UILockMarkController::isLocked() const {
    return m_NodeLocked && m_NodeLocked->activeSelf();
}

// A pattern point -----------------------------------------------------------------------------------------------------

void UIPatternMarkController::OnCreate() {
    UIController::OnCreate();
    if (m_Touchable) {
        m_Touchable->onStateChanged = Bind(this, [this](TouchStateSource::State state) {
            if (state == TouchStateSource::State::Down) onTouch();
        });
    }
}

// None matches no node and so switches all three off, which is how ResetPattern works.
void UIPatternMarkController::SetMark(MarkType markType) {
    if (m_NodeExample) m_NodeExample->SetActive(markType == MarkType::Example);
    if (m_NodeTouched) m_NodeTouched->SetActive(markType == MarkType::Touched);
    if (m_NodeCorrect) m_NodeCorrect->SetActive(markType == MarkType::Correct);
}

// A line --------------------------------------------------------------------------------------------------------------

void UILine::UpdateLine() {
    if (!m_NodeLine || !m_NodeStart || !m_NodeEnd) return;
    const Vec2 start = m_NodeStart->anchoredPosition();
    const Vec2 d = m_NodeEnd->anchoredPosition() - start;
    m_NodeLine->SetAnchoredPosition(start);
    // The bar's length is its height and its width is kept: points 3 apart in x and 4 in y give a
    // height of 5.
    m_NodeLine->SetSizeDelta(Vec2(m_NodeLine->sizeDelta().x, Length(d)));
    // An unturned bar points up its own y axis, hence atan2(-x, y): straight up gives 0 degrees,
    // straight right -90, and (3, 4) about -37. Two points in the same place have no direction, so
    // the angle is set to 0.
    const float degrees = Length(d) > 0 ? glm::degrees(std::atan2(-d.x, d.y)) : 0.0f;
    m_NodeLine->SetLocalEulerAngles(Vec3(0, 0, degrees));
}

Vec3 UILine::startPosition() const {
    return m_NodeStart ? m_NodeStart->position() : Vec3(0);
}

Vec3 UILine::endPosition() const {
    return m_NodeEnd ? m_NodeEnd->position() : Vec3(0);
}

// Moves the end node in world space but not the bar, which follows at the next UpdateLine. With
// m_AlwaysUpdate off, the caller has to call that itself.
void UILine::SetStartPosition(Vec3 position) {
    if (m_NodeStart) m_NodeStart->SetPosition(position);
}

void UILine::SetEndPosition(Vec3 position) {
    if (m_NodeEnd) m_NodeEnd->SetPosition(position);
}

}  // namespace App::UI::QuestElectronicLock
