#pragma once

#include "app/ui/common/ui_element.h"

namespace App::UI::Home {

UI_PLAIN_PARTS(UIHomeAirship);

/// A decoration that drifts sideways across the map and turns at its edges.
class UIHomeAirshipController : public UIController<UIHomeAirshipModel, UIHomeAirshipView> {
    REFLECT(UIHomeAirshipController, UIBase, FIELDS(m_ImageLeft, m_ImageRight, m_ImageStop))

public:
    /// The heading.
    enum class PatternType { Left, Right, Stop };
    /// Which of a heading's two pictures shows, if any.
    enum class OccupationType { Enable0, Enable1, Disable };

    /// `nanameFlag` 1 makes it climb while heading right, and -1 while heading left; that shows only without bobbing.
    /// With `isMoveStopCheck` it stops for good at the check position, once it has sunk to that height.
    void SetupParameter(float x, float y, float scaleRate, PatternType patternType, float speed, int nanameFlag,
                        bool isMoveYDisable, bool isMoveStopCheck, float moveCheckPositionX, float moveCheckPositionY);
    void SetPattern(PatternType patternType);
    void ChangeOccupationType(OccupationType occupationType);
    /// Scales the picture and the range of travel.
    void SetScaleRate(float scaleRate) { m_ScaleRate = scaleRate; }
    /// Only notes where the map is: the decoration moves with the layout that it hangs under.
    void SetPos(float x, float y, float z) { m_MapPosition = {x, y, z}; }
    Vec3 mapPosition() const { return m_MapPosition; }

private:
    static constexpr float m_SideMax = 1750;

    void OnUpdate() override;
    /// Returns whether it has reached the top or bottom edge.
    bool DriftDiagonally(float distance, float edge);
    void DriftSideways(float distance, float edge, bool turn);
    void StopIfArrived();
    void ReflectImage();

    Vec3 m_StartPosition{0};
    Vec3 m_MovePosition{0};
    Vec3 m_MapPosition{0};
    float m_Speed = 0;
    bool m_IsMoveYDisable = false;
    int m_NanameFlag = 0;
    Vec3 m_StartScale{1};
    float m_ScaleRate = 1;
    PatternType m_PatternType = PatternType::Left;
    OccupationType m_OccupationType = OccupationType::Enable0;
    bool m_IsSetup = false;
    float m_TimeRandomOffset = 0;
    bool m_IsMoveStopCheck = false;
    Vec2 m_MoveCheckPosition{0};
    bool m_IsMoveStop = false;
    std::vector<Ref<GameObject>> m_ImageLeft, m_ImageRight, m_ImageStop;
};

}  // namespace App::UI::Home
