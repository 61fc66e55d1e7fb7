/*
 * Drives the archery HUD: the wind display's place, the score texts, the aim circle, the hold
 * guide and the special button. The guide and the button keep their state in models, and their
 * views redraw from it on each callback. The guide polls its touch area on update and turns
 * presses and releases into a flag and a tween. The button passes a click on only while the
 * organizer allows it.
 */
#include "app/ui/sports/layout/arcinn_layout.h"

#include "app/data/sports/sports_record.h"
#include "app/ui/common/ui_element.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/core/promised.h"
#include "framework/ui_system/tween/tween_group.h"
#include "framework/ui_system/ui_organizer.h"

namespace App::UI::Sports::Layout {

REGISTER_UI(UILayoutArcinn);
REGISTER_UI(UISportsArcinnScore);
REGISTER_UI(UISportsArcheryAim);
REGISTER_UI(UISportsArcheryInputNaviLongTouch);
REGISTER_UI(UISportsArcherySpecial);

void UILayoutArcinnView::OnSetup() {
    m_Model->onChangeWindInfoPosition = Bind(this, &UILayoutArcinnView::OnChangeWindInfoPosition);
}

void UILayoutArcinnView::OnChangeWindInfoPosition(int index) {
    // Negatives are refused before the cast to size_t, which would turn -1 into a huge index. With
    // 3 places, 0 to 2 are valid.
    if (!m_WindInfoObject || index < 0 || index >= static_cast<int>(m_NodeWindInfo.size())) return;
    // Keeping the local pose gives the display the same offset under its new parent, instead of
    // leaving it where it was on screen.
    m_WindInfoObject->transform()->SetParent(m_NodeWindInfo[static_cast<size_t>(index)]->transform(), Keep::LocalPose);
}

void UISportsArcinnScoreController::SetScore(int baseScore, int centerScore, int totalScore,
                                             RecordTypeAlias::Id scoreFormat) {
    const auto show = [scoreFormat](const Ref<Label>& text, int value) {
        if (text) text->SetText(App::Sports::SportsRecord::GetRecordString(scoreFormat, value));
    };
    show(m_TextBaseScore, baseScore);
    show(m_TextCenterScore, centerScore);
    show(m_TextTotalScore, totalScore);
}

LessonSubjects UISportsArcinnScoreController::parts() const {
    LessonSubjects rows;
    for (const Ref<Label>& text : {m_TextBaseScore, m_TextCenterScore}) {
        // The subject is the label's parent, so the whole row is meant and not just its number. A
        // missing label or parent shortens the result, so callers can't count on two rows.
        if (text && text->transform()->parent()) rows.push_back(text->transform()->parent());
    }
    return rows;
}

void UILayoutArcinnController::PlayAnnounceEndNum(int endCount, int endMax, Callback<> onFinish) {
    const auto& announce = m_Announces.at(ToInt(AnnounceType::EndNum));
    // Set before the announcement plays, so that it doesn't come up with the previous count. An
    // `endCount` of 0 with an `endMax` of 3 gives "1/3".
    announce->SetText(fmt::format("{}/{}", endCount + 1, endMax));
    PlayAnnounceAt(ToInt(AnnounceType::EndNum), std::move(onFinish));
}

void UISportsArcheryAimController::SetSize(float size) {
    const auto rect = GetComponent<RectTransform>();
    if (rect) rect->SetSizeDelta({size, size});
}

void UISportsArcheryAimController::SetInnerScale(float scale) {
    if (Promised(m_InnerMove, this)) m_InnerMove->transform()->SetLocalScale({scale, scale, 1});
}

void UISportsArcheryInputNaviLongTouchView::OnSetup() {
    m_Model->onChangeNode = Bind(this, &UISportsArcheryInputNaviLongTouchView::Redraw);
    // Nothing has raised the callback yet, so the nodes are matched to the model's starting value
    // here.
    Redraw();
}

void UISportsArcheryInputNaviLongTouchView::Redraw() {
    if (Promised(m_NodeNormal, this)) m_NodeNormal->SetActive(!m_Model->isSpecial());
    // The special node may be absent; special mode then only hides the normal one.
    if (m_NodeSpecial) m_NodeSpecial->SetActive(m_Model->isSpecial());
}

void UISportsArcheryInputNaviLongTouchController::Open(Callback<> onOpened) {
    if (m_View && m_TweenContoller) {
        // Started and halted in the same call, so the tween doesn't run on until a press begins
        // it. OnPointerUp uses the same pair.
        m_TweenContoller->Begin();
        m_TweenContoller->Stop();
    }
    UIController::Open(std::move(onOpened));
}

void UISportsArcheryInputNaviLongTouchController::OnUpdate() {
    if (!Promised(m_TouchArea, this)) return;
    using State = Fwk::Graphics::UI::TouchStateSource::State;
    if (m_TouchArea->state() == State::Down) OnPointerDown();
    if (m_TouchArea->state() == State::Up) OnPointerUp();
}

void UISportsArcheryInputNaviLongTouchController::OnPointerDown() {
    m_IsButtonDown = true;
    if (Promised(m_TweenContoller, this)) m_TweenContoller->Begin();
}

void UISportsArcheryInputNaviLongTouchController::OnPointerUp() {
    m_IsButtonDown = false;
    if (m_TweenContoller) {
        m_TweenContoller->Begin();
        m_TweenContoller->Stop();
    }
}

void UISportsArcheryInputNaviLongTouchController::ResetFlag() {
    // The tween is left as it is here; a release or the next Open halts it.
    m_IsButtonDown = false;
    SetUseSpecial(false);
}

Ref<Transform> UISportsArcheryInputNaviLongTouchController::circle() const {
    return m_TweenContoller ? m_TweenContoller->transform() : Ref<Transform>{};
}

void UISportsArcherySpecialView::OnSetup() {
    m_Model->onChangeButtonInteractable = Bind(this, &UISportsArcherySpecialView::Redraw);
    // Both changes share one redraw that sets everything from the model, so their order doesn't
    // matter.
    m_Model->onChangeButtonSelected = Bind(this, &UISportsArcherySpecialView::Redraw);
    Redraw();
}

void UISportsArcherySpecialView::Redraw() {
    if (Promised(m_Button, this)) m_Button->SetInteractable(m_Model->isButtonInteractable());
    if (Promised(m_ButtonOn, this)) m_ButtonOn->SetActive(m_Model->isButtonSelected());
    if (m_ButtonOff) m_ButtonOff->SetActive(!m_Model->isButtonSelected());
}

void UISportsArcherySpecialController::OnClickButtonFunc() {
    Fwk::UIOrganizer& organizer = Fwk::UIOrganizer::instance();
    // A refused click is dropped, not kept for later. The reset below follows only a click that
    // was passed on, after its handler has returned.
    if (!organizer.IsEnableClick()) return;
    m_Model->onClickButton();
    organizer.ResetButtonEnable();
}

void UISportsArcherySpecialController::SetParent(Ref<GameObject> parent) {
    // The button keeps its local offset under the new parent, which must not be null.
    transform()->SetParent(parent->transform(), Keep::LocalPose);
}

}  // namespace App::UI::Sports::Layout
