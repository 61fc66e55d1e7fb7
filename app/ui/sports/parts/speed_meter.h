#pragma once

#include "app/ui/common/ui_element.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"

namespace App::UI::Sports {

class UISportsSpeedMeterModel : public Component {
    REFLECT(UISportsSpeedMeterModel, Component)

public:
    float speedRate = 0;
};

class UISportsSpeedMeterView : public UIView<UISportsSpeedMeterModel> {
    REFLECT(UISportsSpeedMeterView, Component, FIELDS(m_ImageCanvas, m_ThresholdSpeedCounter, m_Needle, m_SpeedMeter))

public:
    float currentSpeedRate() const { return m_CurrentSpeedRate; }
    /// Shows the segment that the needle is in, the one before it and the first; returns the needle's.
    size_t UpdateActive();

private:
    /// One turn of the needle.
    struct SpeedMeter {
        REFLECT_RECORD(FIELDS(m_NodeRoot, m_NodeSpeedCounter, m_ImageBar, m_MaxFillAmount))
        Ref<GameObject> m_NodeRoot, m_NodeSpeedCounter;
        Ref<Image> m_ImageBar;
        float m_MaxFillAmount = 0.75f;
    };

    void OnSetup() override;
    void OnUpdate() override;
    void DrawSegment(const SpeedMeter& segment, float ratio);

    float m_CurrentSpeedRate = 0;
    Ref<Canvas> m_ImageCanvas;
    /// The rising rates between the segments.
    std::vector<float> m_ThresholdSpeedCounter;
    Ref<GameObject> m_Needle;
    std::vector<SpeedMeter> m_SpeedMeter;
};

/// A runner's speed, on a dial whose needle goes round once for each gear. Its own camera draws it into a texture.
class UISportsSpeedMeterController : public UIController<UISportsSpeedMeterModel, UISportsSpeedMeterView> {
    REFLECT(UISportsSpeedMeterController, UIBase, FIELDS(m_Camera, m_RawImage), METHODS(SetSpeedRate, SetActive))

public:
    /// The needle follows at half the full scale a second.
    void SetSpeedRate(float speedRate01) { m_Model->speedRate = Clamp01(speedRate01); }
    /// Where the needle is now.
    float GetSpeedRateView() const { return m_View->currentSpeedRate(); }
    void SetActive(bool active);
    /// Lets go of the texture; nothing is drawn afterwards.
    void Release();

private:
    void OnCreate() override;

    Ref<Camera> m_Camera;
    Ref<RawImage> m_RawImage;
};

}  // namespace App::UI::Sports
