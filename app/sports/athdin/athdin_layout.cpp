/*
 * Runs the throw meter and the panel for choosing a hammer. A controller writes values into its
 * model and then fires the model's callback; the view, bound to it in OnSetup, reads the model
 * back and redraws, so the values have to be in place first. The meter's judgements read the same
 * zones and needle that are drawn. A click on an item goes up through the item's callback to the
 * panel's, and the field area tells the panel when to hide and show its nodes.
 */
#include "app/sports/athdin/athdin_layout.h"

#include "app/sports/athdin/athdin_hammer_param.h"
#include "app/ui/common/ui_element.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/core/promised.h"

namespace App::UI::Sports::Parts {

REGISTER_UI(UISportsAthdinThrow);
REGISTER_UI(UISportsAthdinSelectHammerItem);
REGISTER_UI(UISportsAthdinSelectHammer);
REGISTER(UISportsAthdinCheckFieldArea);

// The throw meter --------------------------------------------------------------------------------------------------

void UISportsAthdinThrowView::OnSetup() {
    m_Model->onChangeRotateMeter = Bind(this, &UISportsAthdinThrowView::OnRotateMeter);
    m_Model->onChangeGaugeParam = Bind(this, &UISportsAthdinThrowView::OnGaugeParam);
}

void UISportsAthdinThrowView::OnRotateMeter() {
    if (Promised(m_Meter, this))
        m_Meter->transform()->SetLocalEulerAngles({0, 0, static_cast<float>(m_Model->m_DegreeMeter)});
}

// Skips a zone with no gauge image, so a shorter list of images costs only the drawing; the
// judgement reads the model.
void UISportsAthdinThrowView::OnGaugeParam(Common::EvaluationType type) {
    const size_t index = ToInt(type);
    if (index >= m_FillGauges.size() || !m_FillGauges[index]) return;
    const UISportsAthdinThrowModel::GaugeParam& zone = m_Model->m_GaugeParams.at(index);
    m_FillGauges[index]->SetFillAmount(zone.m_Amount);
    m_FillGauges[index]->transform()->SetLocalEulerAngles({0, 0, static_cast<float>(zone.m_Rotate)});
}

void UISportsAthdinThrowController::SetGaugeParam(EvaluationType type, float amount, int rotate) {
    UISportsAthdinThrowModel::GaugeParam& zone = m_Model->m_GaugeParams.at(ToInt(type));
    // Half the width in whole degrees, the fraction cut off. An amount of 0.25 round 340 gives 45,
    // so the zone runs from 295 to 385 and its upper end lies past 0.
    const int half = static_cast<int>(amount * 180.0f);
    zone.m_Type = type;
    zone.m_Amount = amount;
    zone.m_Rotate = rotate - half;
    zone.m_AmountMin = rotate - half;
    zone.m_AmountMax = rotate + half;
    m_Model->onChangeGaugeParam(type);
}

void UISportsAthdinThrowController::RotateMeter(int degree) {
    if (m_Model->m_DegreeMeter == degree) return;
    m_Model->m_DegreeMeter = degree;
    m_Model->onChangeRotateMeter();
}

// Zones nest and are searched from index 0, Perfect first, so the first match is the best one.
UISportsAthdinThrowController::EvaluationType UISportsAthdinThrowController::GetEvaluationType() const {
    const int degree = m_Model->m_DegreeMeter;
    for (const auto& zone : m_Model->m_GaugeParams) {
        const bool inside = zone.m_AmountMin <= degree && degree <= zone.m_AmountMax;
        // The needle's angle starts again at 0 while the zone's edge does not: with an upper edge
        // of 385, a needle at 10 is inside because 10 is below 25.
        const bool wrapped = zone.m_AmountMax >= 361 && degree < zone.m_AmountMax - 360;
        if (inside || wrapped) return zone.m_Type;
    }
    return EvaluationType::Miss;
}

bool UISportsAthdinThrowController::GetGaugeRate(float& rate) const {
    const auto& perfect = gaugeParam(EvaluationType::Perfect);
    const auto& great = gaugeParam(EvaluationType::Great);
    const auto& good = gaugeParam(EvaluationType::Good);
    // This is Perfect's lower edge, not its middle, since m_Rotate is where the drawing starts.
    const float lower = static_cast<float>(perfect.m_Rotate);
    float degree = static_cast<float>(m_Model->m_DegreeMeter);
    // Puts a needle that has passed 0 on the same scale as the edges. With Good up to 385 and
    // Perfect from 330, a needle at 10 is below 150 and becomes 370, on the upper side; one at 300
    // stays on the lower.
    if (good.m_AmountMax >= 361 && degree < lower - 180.0f) degree += 360.0f;
    const bool upper = degree > lower;
    rate = 0;
    const EvaluationType type = GetEvaluationType();
    if (type == EvaluationType::Perfect || type == EvaluationType::Miss)
        return type != EvaluationType::Perfect && upper;
    // With Perfect from 170 to 190 and Great from 150 to 210, a needle at 200 gives 0.5 and one at
    // 165 gives 0.75. In the Good zone the same line runs on, above 1 or below 0. Great must reach
    // past Perfect on both sides, or the divisor is 0.
    if (upper) {
        rate = (degree - static_cast<float>(perfect.m_AmountMax)) /
               static_cast<float>(great.m_AmountMax - perfect.m_AmountMax);
    } else {
        rate = (degree - static_cast<float>(great.m_AmountMin)) /
               static_cast<float>(perfect.m_AmountMin - great.m_AmountMin);
    }
    return upper;
}

// The choice of hammer ---------------------------------------------------------------------------------------------

void UISportsAthdinSelectHammerItemView::OnSetup() {
    m_Model->onChangeParam = Bind(this, &UISportsAthdinSelectHammerItemView::Redraw);
}

void UISportsAthdinSelectHammerItemView::Redraw() {
    const App::Sports::Athdin::AthdinHammerParam* param = m_Model->m_Param;
    if (!param) return;
    if (Promised(m_Button, this)) m_Button->SetInteractable(!param->isUse());
    if (m_HammerColor && param->image) m_HammerColor->SetSprite(param->image);
    if (Promised(m_TextPonds, this)) m_TextPonds->SetText(std::to_string(param->ponds));
    // A rate of 150 reads as 1.5.
    if (m_TextPointRate) m_TextPointRate->SetText(fmt::format("{:.1f}", static_cast<float>(param->pointRate) / 100.0f));
}

// Keeps a pointer to the record, not a copy. Calling it again with the same record still redraws,
// which is how a changed used flag reaches the button.
void UISportsAthdinSelectHammerItemController::Setup(App::Sports::Athdin::AthdinHammerParam& param) {
    m_Model->m_Param = &param;
    m_Model->onChangeParam();
}

void UISportsAthdinSelectHammerItemController::OnClickButton() {
    // The choice is told once the button has squashed, as its press ends.
    if (AcceptClick(UISound::Decide)) UIOrganizer::instance().ResetButtonEnable();
    OnButtonAnimFinished();
}

void UISportsAthdinSelectHammerItemController::OnButtonAnimFinished() {
    if (m_Model->m_Param && !m_Model->m_Param->isUse()) onClickButton(*m_Model->m_Param);
}

void UISportsAthdinSelectHammerView::OnSetup() {
    m_Model->onChangeTurnCountText = Bind(this, [this] {
        if (m_TextTuenCount)
            m_TextTuenCount->SetText(fmt::format("{}/{}", m_Model->m_TurnCount, m_Model->m_TurnCountMax));
    });
}

void UISportsAthdinSelectHammerController::Setup(std::span<App::Sports::Athdin::AthdinHammerParam* const> hammerParams,
                                                 const std::shared_ptr<Sprite>& image) {
    // Goes by the items, not the hammers: an item with no hammer, or a null one, is hidden, and
    // hammers beyond the last item are left out.
    for (size_t index = 0; index < m_Items.size(); ++index) {
        const bool offered = index < hammerParams.size() && hammerParams[index];
        m_Items[index]->SetActive(offered);
        if (!offered) continue;
        App::Sports::Athdin::AthdinHammerParam& param = *hammerParams[index];
        // The fallback is written into the record itself, so it stays there, and it has to come
        // before the item's Setup, which draws it.
        if (!param.image) param.image = image;
        m_Items[index]->Setup(param);
        m_Items[index]->onClickButton = Bind(this, &UISportsAthdinSelectHammerController::OnClickSelectHammer);
    }
}

void UISportsAthdinSelectHammerController::SetTrunCount(int now, int max) {
    // Both counts start at -1, so a first call with 0 or more gets through and draws the text.
    if (m_Model->m_TurnCount == now && m_Model->m_TurnCountMax == max) return;
    m_Model->m_TurnCount = now;
    m_Model->m_TurnCountMax = max;
    m_Model->onChangeTurnCountText();
}

void UISportsAthdinSelectHammerController::OnPointerDownCheckField() {
    if (Promised(m_NodeInfo, this)) m_NodeInfo->SetActive(false);
    if (m_NodeItemList) m_NodeItemList->SetActive(false);
    onPointerDownCheckField();
}

void UISportsAthdinSelectHammerController::OnPointerUpCheckField() {
    if (Promised(m_NodeInfo, this)) m_NodeInfo->SetActive(true);
    if (m_NodeItemList) m_NodeItemList->SetActive(true);
    onPointerUpCheckField();
}

void UISportsAthdinCheckFieldArea::OnPointerDown(const Pointer& /*pointer*/) {
    // The flag pairs each press told with one release: a second press while held is dropped, as is
    // a release with no press before it.
    if (!m_Target || std::exchange(m_IsDown, true)) return;
    m_Target->OnPointerDownCheckField();
}

void UISportsAthdinCheckFieldArea::OnPointerUp(const Pointer& /*pointer*/) {
    if (!m_Target || !std::exchange(m_IsDown, false)) return;
    m_Target->OnPointerUpCheckField();
}

// Forgets a held press without telling the target; a release arriving later is ignored and the
// next press counts as new.
void UISportsAthdinCheckFieldArea::OnDisable() {
    m_IsDown = false;
}

}  // namespace App::UI::Sports::Parts

namespace App::UI::Sports::Layout {

REGISTER_UI(UILayoutAthdin);

}  // namespace App::UI::Sports::Layout
