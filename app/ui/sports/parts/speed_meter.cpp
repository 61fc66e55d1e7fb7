/*
 * Eases a shown speed towards the model's rate and draws it as bars and a needle. While the two
 * differ, an update moves the shown rate a step, lets UpdateActive pick the segment from the
 * thresholds, and hands DrawSegment the share of that segment already covered. The controller
 * joins the drawing camera to a raw image through one render texture.
 */
#include "app/ui/sports/parts/speed_meter.h"

#include "framework/core/time_manager.h"

namespace App::UI::Sports {
namespace {

constexpr int TEXTURE_SIZE = 256;
constexpr float RATE_PER_SECOND = 0.5f;
constexpr float NEEDLE_REST_DEGREES = 180;

}  // namespace

REGISTER_UI(UISportsSpeedMeter);

void UISportsSpeedMeterView::OnSetup() {
    if (UIOrganizer::isExistInstance()) m_ImageCanvas->SetCamera(UIOrganizer::instance().uiCamera());
    for (const SpeedMeter& segment : m_SpeedMeter) segment.m_ImageBar->SetFillAmount(0);
}

void UISportsSpeedMeterView::OnUpdate() {
    if (m_CurrentSpeedRate == m_Model->speedRate) return;
    m_CurrentSpeedRate =
        MoveTowards(m_CurrentSpeedRate, m_Model->speedRate, RATE_PER_SECOND * Fwk::TimeManager::delta());

    const size_t current = UpdateActive();
    // With thresholds 0.3 and 0.6, a rate of 0.45 is in segment 1, halfway from 0.3 to 0.6. There
    // must be at least one more segment than thresholds, or at() throws for the highest rates.
    const float lower = current == 0 ? 0 : m_ThresholdSpeedCounter[current - 1];
    const float upper = current == m_ThresholdSpeedCounter.size() ? 1 : m_ThresholdSpeedCounter[current];
    DrawSegment(m_SpeedMeter.at(current), InverseLerp(lower, upper, m_CurrentSpeedRate));
    // One step may jump past the end of a segment, so the earlier bars are filled outright.
    for (const SpeedMeter& full : std::span(m_SpeedMeter).first(current))
        full.m_ImageBar->SetFillAmount(full.m_MaxFillAmount);
}

size_t UISportsSpeedMeterView::UpdateActive() {
    // A rate equal to a threshold still belongs to the segment below it.
    const size_t current =
        std::ranges::count_if(m_ThresholdSpeedCounter, [this](float rate) { return rate < m_CurrentSpeedRate; });
    for (size_t index = 0; index < m_SpeedMeter.size(); ++index) {
        m_SpeedMeter[index].m_NodeRoot->SetActive(index == 0 || index == current || index + 1 == current);
        m_SpeedMeter[index].m_NodeSpeedCounter->SetActive(index == current);
    }
    return current;
}

void UISportsSpeedMeterView::DrawSegment(const SpeedMeter& segment, float ratio) {
    const float fill = Clamp01(ratio) * segment.m_MaxFillAmount;
    segment.m_ImageBar->SetFillAmount(fill);
    Vec3 angles = m_Needle->transform()->localEulerAngles();
    // Half of a 0.75 bar is a fill of 0.375, which turns the needle 135 degrees from rest, to 45.
    angles.z = NEEDLE_REST_DEGREES - fill * 360;
    m_Needle->transform()->SetLocalEulerAngles(angles);
}

void UISportsSpeedMeterController::OnCreate() {
    UIController::OnCreate();
    const auto texture = std::make_shared<RenderTexture>(TEXTURE_SIZE, TEXTURE_SIZE);
    m_Camera->SetTargetTexture(texture);
    m_RawImage->SetTexture(texture);
}

// Settles which segments are active first, since OnUpdate does nothing while the rate stands
// still.
void UISportsSpeedMeterController::SetActive(bool active) {
    m_View->UpdateActive();
    UIController::SetActive(active);
}

void UISportsSpeedMeterController::Release() {
    m_Camera->SetTargetTexture(nullptr);
    m_Camera->SetEnabled(false);
    m_RawImage->SetTexture(nullptr);
    m_RawImage->SetEnabled(false);
}

}  // namespace App::UI::Sports
