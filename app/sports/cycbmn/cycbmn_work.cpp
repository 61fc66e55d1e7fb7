/*
 * Adds the placement component to the sequence's object and removes it on release, and ties the
 * race's shared work to a static reference. The UI organizer and course controller exist from
 * construction, before OnCreate finds or adds the camera organizer.
 */
#include "app/sports/cycbmn/cycbmn_work.h"

#include "app/sports/common/sports_information.h"
#include "app/sports/cycbmn/cycbmn_camera.h"
#include "app/sports/cycbmn/cycbmn_player.h"
#include "app/sports/cycbmn/cycbmn_position_parameter.h"

namespace App::Sports::Cycbmn {

REGISTER(CycbmnSequenceInitializer);
REGISTER(CycbmnWork);

Task CycbmnSequenceInitializer::Initialize() {
    m_PositionParameter = SportsInformation::sportsSequence()->gameObject()->AddComponent<CycbmnPositionParameter>();
    co_await NextTick();
}

void CycbmnSequenceInitializer::Release() {
    if (m_PositionParameter) Destroy(m_PositionParameter);
}

CycbmnWork::CycbmnWork()
    : m_UIOrganizer(std::make_unique<CycbmnUIOrganizer>()),
      m_CourseController(std::make_unique<CycbmnCourseController>()) {}

CycbmnWork::~CycbmnWork() = default;

void CycbmnWork::OnCreate() {
    s_Instance = this;
    m_CameraOrganizer = gameObject()->GetOrAddComponent<CycbmnCameraOrganizer>();
}

void CycbmnWork::OnDestroy() {
    if (m_CameraOrganizer) Destroy(m_CameraOrganizer);
    // Cleared only while it still points here, so a newer work that has taken the slot keeps it.
    if (s_Instance.get() == this) s_Instance = {};
}

// Empty slots are passed over, and without riders the answer is false.
bool CycbmnWork::AnyRiderGoal() const {
    return std::ranges::any_of(player, [](const Ref<CycbmnPlayer>& rider) {
        return rider && rider->playerStatusBit().Test(CycbmnPlayerBit::Goal);
    });
}

}  // namespace App::Sports::Cycbmn
