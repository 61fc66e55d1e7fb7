/*
 * Moves an airship over the home map and shows the picture that fits its heading and occupation.
 * Nothing moves until `SetupParameter` has run. Each update then adds to an offset from the start
 * position, turns the ship at the edges, and may halt it for good at a given point.
 */
#include "app/ui/home/ui_home_airship.h"

#include "framework/core/time_manager.h"

namespace App::UI::Home {

namespace {

constexpr float PICTURE_SCALE = 0.65f;
/// The tangent of 29 degrees.
constexpr float DIAGONAL_SLOPE = 0.55430907f;
constexpr float BOB_RATE = 1.5f;
constexpr float BOB_HEIGHT = 10;

}  // namespace

REGISTER_UI(UIHomeAirship);

void UIHomeAirshipController::SetupParameter(float x, float y, float scaleRate, PatternType patternType, float speed,
                                             int nanameFlag, bool isMoveYDisable, bool isMoveStopCheck,
                                             float moveCheckPositionX, float moveCheckPositionY) {
    m_IsSetup = true;
    m_StartPosition = {x, y, 0};
    m_StartScale = Vec3(PICTURE_SCALE * scaleRate);
    m_Speed = speed;
    m_NanameFlag = nanameFlag;
    m_IsMoveYDisable = isMoveYDisable;
    SetPattern(patternType);
    // Up to 2 seconds, which at the bob rate is up to 3 radians, so ships do not rise and fall in
    // step.
    m_TimeRandomOffset = Random::looks().Range(0.0f, 2.0f);
    m_IsMoveStopCheck = isMoveStopCheck;
    m_MoveCheckPosition = {moveCheckPositionX, moveCheckPositionY};
}

void UIHomeAirshipController::SetPattern(PatternType patternType) {
    m_PatternType = patternType;
    ReflectImage();
}

void UIHomeAirshipController::ChangeOccupationType(OccupationType occupationType) {
    m_OccupationType = occupationType;
    ReflectImage();
}

void UIHomeAirshipController::OnUpdate() {
    if (!m_IsSetup || m_IsMoveStop) return;

    transform()->SetLocalScale(m_StartScale * m_ScaleRate);
    const float distance = Fwk::TimeManager::delta() * m_Speed;
    const float edge = m_SideMax * m_ScaleRate;
    // The diagonal step runs first because its result tells the sideways step to turn. Both test
    // the position set by the previous update.
    DriftSideways(distance, edge, DriftDiagonally(distance, edge));
    // Assigned and not added, so it replaces the diagonal height unless `m_IsMoveYDisable` is set.
    // One bob takes about 4.2 seconds and stays within 10 units.
    if (!m_IsMoveYDisable) m_MovePosition.y = std::sin((Time::time() + m_TimeRandomOffset) * BOB_RATE) * BOB_HEIGHT;
    transform()->SetLocalPosition(m_StartPosition + m_MovePosition);
    if (m_IsMoveStopCheck) StopIfArrived();
}

bool UIHomeAirshipController::DriftDiagonally(float distance, float edge) {
    if (std::abs(m_NanameFlag) != 1) return false;
    // With a flag of 1 the ship climbs heading right and sinks heading left, so a turn sends it
    // back along its slope; -1 is the reverse. A distance of 10 changes the height by about 5.5.
    const float upwards = m_PatternType == PatternType::Right ? m_NanameFlag : -m_NanameFlag;
    m_MovePosition.y += upwards * distance * DIAGONAL_SLOPE;
    return upwards * transform()->localPosition().y >= edge;
}

void UIHomeAirshipController::DriftSideways(float distance, float edge, bool turn) {
    if (m_PatternType == PatternType::Stop) return;
    const bool headsRight = m_PatternType == PatternType::Right;
    const float rightwards = headsRight ? 1 : -1;
    m_MovePosition.x += rightwards * distance;
    // The sign limits the test to the edge ahead: with an edge of 500, a ship heading left turns
    // at -500. One still beyond the edge it just left does not turn again.
    if (turn || rightwards * transform()->localPosition().x >= edge)
        SetPattern(headsRight ? PatternType::Left : PatternType::Right);
}

void UIHomeAirshipController::StopIfArrived() {
    // Arrival is from above: the ship halts once its height is at or below the point, and is then
    // set exactly on it.
    if (transform()->localPosition().y > m_MoveCheckPosition.y) return;
    transform()->SetLocalPosition({m_MoveCheckPosition, 0});
    m_IsMoveStop = true;
    SetPattern(PatternType::Stop);
}

void UIHomeAirshipController::ReflectImage() {
    const auto show = [](const std::vector<Ref<GameObject>>& pictures, bool isHeading, int variant) {
        for (int i = 0; i < std::ssize(pictures); ++i) {
            if (pictures[i]) pictures[i]->SetActive(isHeading && i == variant);
        }
    };
    const bool visible = m_OccupationType != OccupationType::Disable;
    show(m_ImageLeft, visible && m_PatternType == PatternType::Left, ToInt(m_OccupationType));
    show(m_ImageRight, visible && m_PatternType == PatternType::Right, ToInt(m_OccupationType));
    // The halted look uses picture 0 whatever the occupation.
    show(m_ImageStop, m_PatternType == PatternType::Stop, 0);
}

}  // namespace App::UI::Home
