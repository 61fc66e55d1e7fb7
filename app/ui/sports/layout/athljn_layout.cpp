/*
 * Shows the long jump's warm-up target and the attempt's result by scaling nodes and switching
 * them on or off. Each call writes straight to the nodes, and only the moving ring's last value is
 * kept.
 */
#include "app/ui/sports/layout/athljn_layout.h"

#include "app/data/sports/sports_record.h"
#include "engine/canvas/label.h"
#include "engine/core/promised.h"

namespace App::UI::Sports::Layout {
namespace {

// A radius below 0 would mirror the node, so it is held at 0.
void Scale(const Ref<GameObject>& node, float radius) {
    if (node) node->transform()->SetLocalScale(Vec3(std::max(radius, 0.0f), std::max(radius, 0.0f), 1));
}

}  // namespace

REGISTER_UI(UISportsAthljnTimingGauge);
REGISTER_UI(UISportsAthljnPlayerResult);
REGISTER_UI(UILayoutAthljn);

void UISportsAthljnTimingGaugeController::SetHit(float a, float b, float c, float d) {
    Scale(m_Good, a);
    Scale(m_Great, b);
    Scale(m_Perfect, c);
    Scale(m_Hole, d);
}

void UISportsAthljnTimingGaugeController::SetTiming(float value01) {
    m_Value = std::clamp(value01, 0.0f, 1.0f);
    Scale(m_Timing, m_Value);
}

// Both texts get the same string, whichever node ends up shown. A negative record is written as 0.
void UISportsAthljnPlayerResultController::SetResult(int record, RecordTypeAlias::Id format, bool isFoul) {
    const std::string text = App::Sports::SportsRecord::GetRecordString(format, std::max(record, 0));
    if (Promised(m_SuccessText, this)) m_SuccessText->SetText(text);
    if (m_FoulText) m_FoulText->SetText(text);
    if (Promised(m_Success, this)) m_Success->SetActive(!isFoul);
    if (m_Foul) m_Foul->SetActive(isFoul);
}

}  // namespace App::UI::Sports::Layout
