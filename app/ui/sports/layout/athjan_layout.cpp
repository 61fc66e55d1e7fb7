/*
 * Drives the aim, the distance text, the hold guide and the layout that shows the end count and
 * the standings. The distance controller stores changed values in its model and raises a callback,
 * from which the view writes or colours its labels. The guide polls its touch area on update and
 * keeps a flag that tells whether it is held. The aim changes its own objects directly, using the
 * images that OnStart gathered.
 */
#include "app/ui/sports/layout/athjan_layout.h"

#include "app/data/sports/sports_record.h"
#include "app/ui/common/ui_element.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/promised.h"

namespace App::UI::Sports::Parts {

REGISTER_UI(UISportsAthjanAim);
REGISTER_UI(UISportsAthjanDistanceCount);
REGISTER_UI(UISportsAthjanInputNaviLongTouch);

// The aim -----------------------------------------------------------------------------------------------------------

void UISportsAthjanAimController::OnStart() {
    UIController::OnStart();
    // Those of the object and its children that are shown now; a hidden child keeps its own colour.
    m_Images = GetComponentsInChildren<Image>(Inactive::Skip);
}

void UISportsAthjanAimController::SetInnerMovePos(float x, float y, float z) {
    // The position is local to the parent of the inner mark, not a point on the screen.
    if (Promised(m_InnerMove, this)) m_InnerMove->transform()->SetLocalPosition({x, y, z});
}

void UISportsAthjanAimController::SetSize(float x, float y) {
    if (const auto rect = GetComponent<RectTransform>()) rect->SetSizeDelta({x, y});
}

void UISportsAthjanAimController::SetInnerScale(float scale) {
    if (Promised(m_InnerMove, this)) m_InnerMove->transform()->SetLocalScale({scale, scale, 1});
}

void UISportsAthjanAimController::ChangeColor(Color color) {
    // Covers the images gathered in OnStart, so one that is added or shown later keeps its colour.
    // An entry that has become null is skipped.
    for (const Ref<Image>& image : m_Images) {
        if (image) image->SetColor(color);
    }
}

// The distance to the line ------------------------------------------------------------------------------------------

void UISportsAthjanDistanceCountView::OnSetup() {
    m_Model->onChangeRecord = Bind(this, &UISportsAthjanDistanceCountView::OnChangeRecord);
    m_Model->onChangeColor = Bind(this, &UISportsAthjanDistanceCountView::OnChangeColor);
}

void UISportsAthjanDistanceCountView::OnChangeRecord() {
    // The label itself is passed in to take the text, so there is no returned string to set.
    if (m_TextRecord)
        App::Sports::SportsRecord::GetRecordString(m_Model->m_Format, m_Model->m_RecordDistance, *m_TextRecord);
}

void UISportsAthjanDistanceCountView::OnChangeColor() {
    if (Promised(m_TextPrefix, this)) m_TextPrefix->SetColor(m_Model->m_Color);
    if (m_TextRecord) m_TextRecord->SetColor(m_Model->m_Color);
}

void UISportsAthjanDistanceCountController::SetRecord(RecordTypeAlias::Id format, int recordDistance) {
    if (recordDistance == m_Model->m_RecordDistance) return;
    m_Model->m_Format = format;
    m_Model->m_RecordDistance = recordDistance;
    // Raised last, because the view reads both the format and the distance back from the model.
    m_Model->onChangeRecord();
}

void UISportsAthjanDistanceCountController::SetTextColor(Color color) {
    // An equal colour ends here, so setting it every frame doesn't touch the labels.
    if (color == m_Model->m_Color) return;
    m_Model->m_Color = color;
    m_Model->onChangeColor();
}

// The hold guide ----------------------------------------------------------------------------------------------------

void UISportsAthjanInputNaviLongTouchView::OnSetup() {
    m_Model->onChangeNode = Bind(this, &UISportsAthjanInputNaviLongTouchView::Redraw);
    // Shows the model's starting value, as no change has raised the callback yet.
    Redraw();
}

void UISportsAthjanInputNaviLongTouchView::Redraw() {
    if (Promised(m_NodeNormal, this)) m_NodeNormal->SetActive(!m_Model->m_IsSpecial());
    if (m_NodeSpecial) m_NodeSpecial->SetActive(m_Model->m_IsSpecial());
}

void UISportsAthjanInputNaviLongTouchController::Open(Callback<> onOpened) {
    if (m_View && m_TweenContoller) {
        // The pair leaves the tween halted before the base opening starts, so the guide doesn't
        // open with the tween of an earlier hold still running.
        m_TweenContoller->Begin();
        m_TweenContoller->Stop();
    }
    UIController::Open(std::move(onOpened));
}

void UISportsAthjanInputNaviLongTouchController::OnUpdate() {
    if (!Promised(m_TouchArea, this)) return;
    using State = Fwk::Graphics::UI::TouchStateSource::State;
    // Press and release are read from the touch area's state on each update; another state leaves
    // the flag and the tween alone.
    if (m_TouchArea->state() == State::Down) OnPointerDown();
    if (m_TouchArea->state() == State::Up) OnPointerUp();
}

void UISportsAthjanInputNaviLongTouchController::OnPointerDown() {
    m_IsButtonDown = true;
    // Begun anew on each press; the flag above is set even when there is no tween.
    if (Promised(m_TweenContoller, this)) m_TweenContoller->Begin();
}

void UISportsAthjanInputNaviLongTouchController::OnPointerUp() {
    m_IsButtonDown = false;
    if (m_TweenContoller) {
        m_TweenContoller->Begin();
        m_TweenContoller->Stop();
    }
}

void UISportsAthjanInputNaviLongTouchController::ResetFlag() {
    m_IsButtonDown = false;
    // Goes through the model, so the view switches its nodes back, while the tween is left as it
    // is.
    SetUseSpecial(false);
}

}  // namespace App::UI::Sports::Parts

namespace App::UI::Sports::Layout {

REGISTER_UI(UILayoutAthjan);

void UILayoutAthjanController::PlayAnnounceEndNum(int endCount, int endMax, Callback<> onFinish) {
    const size_t index = ToInt(AnnounceType::EndNum);
    // A missing announcement only goes without its text; PlayAnnounceAt is still called and
    // receives `onFinish`. With `endCount` 2 and `endMax` 5 the text is "3/5".
    if (index < m_Announces.size() && m_Announces[index])
        m_Announces[index]->SetText(fmt::format("{}/{}", endCount + 1, endMax));
    PlayAnnounceAt(int(index), std::move(onFinish));
}

void UILayoutAthjanController::SetRecord(int index, int characterId, RecordTypeAlias::Id recordType, int record) {
    // Refused before the cast below, which would wrap a negative index to a huge one.
    if (index < 0) return;
    const size_t row = size_t(index);
    // Icons and distances are checked apart, so a row that has only one of them still gets it:
    // with 4 icons and 3 distances, index 3 sets just the icon.
    if (row < m_Icon.size() && m_Icon[row]) {
        // The icon is switched on with its row's record, and nothing in this method hides the rows
        // that get none.
        m_Icon[row]->SetActive(true);
        m_Icon[row]->SetCharacterId(characterId, Common::IconChrType::Normal);
    }
    if (row < m_Distance.size() && m_Distance[row]) m_Distance[row]->SetDistance(recordType, record);
}

}  // namespace App::UI::Sports::Layout
