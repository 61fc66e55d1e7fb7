/*
 * Runs the score panel and the HUD of a dive. A new score is stored in the model, whose callback
 * makes the view format its four texts. The panel counts as open once the base opening and the
 * total's tween have both reported to OnPartOpened. The layout switches the points and the stick,
 * plays the end count, and places the stick from screen points.
 */
#include "app/ui/sports/layout/aqudvn_layout.h"

#include "app/data/alias/se_alias.h"
#include "app/data/sports/sports_record.h"
#include "app/sound/cri_sound_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/promised.h"
#include "framework/ui_system/tween/tween_group.h"

namespace App::UI::Sports::Layout {

REGISTER_UI(UISportsAqudvnScore);
REGISTER_UI(UILayoutAqudvn);

void UISportsAqudvnScoreModel::SetScore(int total, int performance, int rolling, int landing,
                                        RecordTypeAlias::Id format) {
    // The format counts as well, since the same numbers read differently in another one.
    if (total == totalScore && performance == performanceScore && rolling == rollingScore && landing == landingScore &&
        format == scoreFormat)
        return;
    totalScore = total;
    performanceScore = performance;
    rollingScore = rolling;
    landingScore = landing;
    scoreFormat = format;
    onChangedScore();
}

void UISportsAqudvnScoreView::OnSetup() {
    m_Model->onChangedScore = Bind(this, [this] {
        const auto write = [this](const Ref<Label>& text, int score) {
            if (text) text->SetText(SportsRecord::GetRecordString(m_Model->scoreFormat, score));
        };
        write(m_TextTotalScore, m_Model->totalScore);
        write(m_TextPerformanceScore, m_Model->performanceScore);
        write(m_TextRollingScore, m_Model->rollingScore);
        write(m_TextLandingScore, m_Model->landingScore);
        // Counts redraws, not labels: one changed score adds 1, though it writes up to four texts.
        ++redrawCount;
    });
}

void UISportsAqudvnScoreController::OnCreate() {
    UIController::OnCreate();
    if (!Promised(m_TotalScoreAnimation, this)) return;
    m_TotalScoreAnimation->onBegin() +=
        Bind(this, [] { CRISoundManager::instance().Play(SeAlias::Id::SE_AQUDVN_SCORE, true); });
    // Added once here and not in Open, where each opening would add another handler and count the
    // total's end more than once.
    m_TotalScoreAnimation->onFinish() += Bind(this, &UISportsAqudvnScoreController::OnPartOpened);
}

void UISportsAqudvnScoreController::Open(Callback<> onOpened) {
    // The callback and the count are set before either part starts, because a part may finish
    // within its own call.
    m_OnOpened = std::move(onOpened);
    // With the tween, the count goes from 2 to 1 at the first part and to 0 at the second, which
    // reports the opening. Without it, the base opening is enough.
    m_OpeningParts = m_TotalScoreAnimation ? 2 : 1;
    UIController::Open(Bind(this, &UISportsAqudvnScoreController::OnPartOpened));
    if (Promised(m_TotalScoreAnimation, this)) m_TotalScoreAnimation->Begin();
}

void UISportsAqudvnScoreController::OnPartOpened() {
    // The guard ignores a finish that no Open is waiting for. The exchange empties the member
    // before the call, so a callback that opens the panel again doesn't lose its new one.
    if (m_OpeningParts > 0 && --m_OpeningParts == 0) std::exchange(m_OnOpened, {})();
}

void UISportsAqudvnScoreController::SkipAnimation() {
    Skip();
    if (Promised(m_TotalScoreAnimation, this)) m_TotalScoreAnimation->Skip();
}

void UILayoutAqudvnController::OpenEndCount(int count, int max, Callback<> onFinish) {
    SetActiveAnnounce(true);
    Parts::UISportsAnnounceBase::Play(ToInt(AnnounceType::EndNum),
                                      Parts::UISportsAnnounceEndNumController::FormatEnd(count, max), m_Announces,
                                      std::move(onFinish));
}

void UILayoutAqudvnController::ShowRecord() {
    if (Promised(m_NodeRootPoints, this)) m_NodeRootPoints->SetActive(true);
}

void UILayoutAqudvnController::HideRecord() {
    if (Promised(m_NodeRootPoints, this)) m_NodeRootPoints->SetActive(false);
}

void UILayoutAqudvnController::ShowStick() {
    for (const Ref<Image>& image : {m_Stick, m_StickBase}) {
        // Only the image is switched, not its object, and one already on is left alone, so
        // repeated calls change nothing.
        if (image && !image->enabled()) image->SetEnabled(true);
    }
}

void UILayoutAqudvnController::HideStick() {
    for (const Ref<Image>& image : {m_Stick, m_StickBase}) {
        if (image && image->enabled()) image->SetEnabled(false);
    }
}

void UILayoutAqudvnController::SetStickPos(Vec2 basePos, Vec2 stickPos) {
    const auto place = [](const Ref<Image>& image, Vec2 screen) {
        if (!image) return;
        const Ref<RectTransform> rect = image->GetComponent<RectTransform>();
        const Ref<Transform> parent = rect ? rect->parent() : nullptr;
        // A local position is relative to the parent, so the screen point is converted in the
        // parent's rect and not in the image's own. Without that rect, or without a result, the
        // image stays where it was.
        const Ref<RectTransform> parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
        if (!parentRect) return;
        if (const std::optional<Vec2> local = parentRect->ScreenToLocalPoint(screen))
            rect->SetLocalPosition(Vec3(*local, 0));
    };
    place(m_Stick, stickPos);
    place(m_StickBase, basePos);
}

}  // namespace App::UI::Sports::Layout
