/*
 * Drives a versus HUD: a segmented action gauge, its failure sign, the announcements and the score
 * board shown between points. An announcement hides the board first, and the board's own sequence
 * hides it again before reporting its end.
 */
#include "app/ui/sports/layout/fenein_layout.h"

#include "engine/canvas/canvas.h"
#include "engine/core/promised.h"

namespace App::UI::Sports::Parts {

REGISTER_UI(UISportsFeneinActionGauge);

void UISportsFeneinActionGaugeController::SetActionGauge(float ratio) {
    m_Ratio = std::clamp(ratio, 0.0f, 1.0f);
    // At least one segment, as the count is a divisor below.
    const float segments = float(std::max(m_SegmentCount, 1));
    if (Promised(m_PendingBar, this)) m_PendingBar->SetValue(m_Ratio);
    // Shows only whole segments, while the pending bar follows the exact ratio: with 4 segments,
    // 0.6 gives floor(2.4) / 4 = 0.5. The small addition absorbs float error, so 0.74999 still
    // counts as three segments.
    if (m_ActionBar) m_ActionBar->SetValue(std::floor(m_Ratio * segments + 1e-4f) / segments);
}

void UISportsFeneinActionGaugeController::DrawFailuer() {
    if (!Promised(m_Failure, this)) return;
    // Switching an active node on changes nothing, so it goes off first to make a repeated failure
    // activate it afresh.
    m_Failure->SetActive(false);
    m_Failure->SetActive(true);
}

}  // namespace App::UI::Sports::Parts

namespace App::UI::Sports::Layout {

REGISTER_UI(UILayoutFenein);

void UILayoutFeneinController::SetAlphaAll(float alpha) {
    if (Promised(m_Group, this)) m_Group->SetAlpha(alpha);
}

void UILayoutFeneinController::PlayAnnounce(AnnounceType type, Callback<> onFinish) {
    if (Promised(m_AnnounceScore, this)) m_AnnounceScore->SetActive(false);
    PlayAnnounceAt(ToInt(type), std::move(onFinish));
}

void UILayoutFeneinController::PlayAnnounceScoreboard(int userScore, int comScore, bool matchPoint,
                                                      Callback<> onScoreChanged, Callback<> onFinish) {
    // With no board to wait for, both callbacks run at once, the score change first.
    if (!m_AnnounceScore) {
        onScoreChanged();
        onFinish();
        return;
    }
    SetActiveAnnounce(true);
    m_AnnounceScore->SetActive(true);
    m_AnnounceScore->SetScore(userScore, comScore, matchPoint);
    const Ref<Parts::UISportsAnnounceScoreboardController> board = m_AnnounceScore;
    m_AnnounceScore->Open(std::move(onScoreChanged), Bind(this, [board, onFinish] {
                              board->Close(Bind(board.get(), [board, onFinish] {
                                  board->SetActive(false);
                                  onFinish();
                              }));
                          }));
}

Ref<Parts::UISportsPlaySkillNoticeController> UILayoutFeneinController::GetPlaySkillNoticeController(
    int playerIndex) const {
    // The sign is tested before the cast, since -1 as size_t would be a huge index. An index
    // outside the list gives null, which callers must expect.
    return playerIndex >= 0 && size_t(playerIndex) < m_SkillNotices.size() ? m_SkillNotices[size_t(playerIndex)]
                                                                           : nullptr;
}

}  // namespace App::UI::Sports::Layout
