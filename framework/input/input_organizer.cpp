/*
 * Turns the touches of a frame into slots, a pinch value, and flick and swipe bits. Step fixes the
 * order: the slots need the pinch, which masks their Touch flag, and the flick needs the samples
 * that the first slot records. Those samples go into a ring that a new touch restarts.
 * IgnorePointerOverUI components register objects under which the pointer does not count as over
 * the UI.
 */
#include "framework/input/input_organizer.h"

#include "engine/canvas/event_system.h"
#include "framework/core/time_manager.h"

namespace Fwk {
namespace {

using Bit = InputStatus::Bit;

/// The bits of one gesture, in the order right, left, up, down.
using DirectionBits = std::array<Bit, 4>;
constexpr DirectionBits FLICK_BITS{Bit::FlickR, Bit::FlickL, Bit::FlickU, Bit::FlickD};
constexpr DirectionBits SWIPE_BITS{Bit::SwipeR, Bit::SwipeL, Bit::SwipeU, Bit::SwipeD};

/// An exact diagonal counts as horizontal.
Bit Classify(Vec2 travel, const DirectionBits& bits) {
    // A travel of (-40, 25) gives bits[1], left; (10, -30) gives bits[3], down.
    if (std::abs(travel.x) >= std::abs(travel.y)) {
        return travel.x >= 0.0f ? bits[0] : bits[1];
    }
    return travel.y >= 0.0f ? bits[2] : bits[3];
}

void ResetBits(InputStatus& status, const DirectionBits& bits) {
    for (const Bit bit : bits) {
        status.Reset(bit);
    }
}

}  // namespace

REGISTER(IgnorePointerOverUI);
REGISTER(InputOrganizer);

void IgnorePointerOverUI::OnEnable() {
    if (InputOrganizer::isExistInstance()) {
        InputOrganizer::instance().RegisterIgnorePointerOverUI(*this);
    }
}

void IgnorePointerOverUI::OnDisable() {
    if (InputOrganizer::isExistInstance()) {
        InputOrganizer::instance().UnregisterIgnorePointerOverUI(*this);
    }
}

void IgnorePointerOverUI::OnDestroy() {
    OnDisable();
}

int InputOrganizer::GetIndex(int pointerId) const {
    const auto found = std::ranges::find(m_DeviceInfos, pointerId, &DeviceInfo::fingerId);
    return found == m_DeviceInfos.end() ? -1 : static_cast<int>(found - m_DeviceInfos.begin());
}

Vec2 InputOrganizer::GetVectorFromTouchStartPosition() const {
    const DeviceInfo& device = m_DeviceInfos[0];
    // A slot without a touch is reset each step while m_StartPosition stays, so without the phase
    // test an idle first slot would give a stale vector.
    const bool hasTravelled = device.phase == TouchPhase::Moved || device.phase == TouchPhase::Ended;
    return hasTravelled ? device.position - m_StartPosition : Vec2(0.0f);
}

Vec2 InputOrganizer::GetPreviosTouchPosition() const {
    return m_TouchBackupCounter > 0 ? Sample(m_TouchBackupCounter - 1).position : m_StartPosition;
}

void InputOrganizer::ResetFlickParameter() {
    m_Parameter_FlickDistance.fill(DEFAULT_FLICK_DISTANCE);
    m_Parameter_FlickTime.fill(DEFAULT_FLICK_TIME);
    m_Parameter_FlickLevelMax = 1;
}

bool InputOrganizer::IsPointerOverUIObject() const {
    if (m_DeviceTouchCount == 0 || !EventSystem::IsPointerOverUI(GetPointerID(0))) {
        return false;
    }
    if (m_IgnorePointerOverUIList.empty()) {
        return true;
    }
    // One registered object among the hits is enough to let the pointer through, even when other
    // UI is hit too.
    return std::ranges::none_of(EventSystem::RaycastAll(m_DeviceInfos[0].position), [this](const Ref<GameObject>& hit) {
        return std::ranges::count(m_IgnorePointerOverUIList, hit) > 0;
    });
}

void InputOrganizer::RegisterIgnorePointerOverUI(IgnorePointerOverUI& target) {
    // Removes an earlier entry first, so registering twice leaves one. The same call also drops
    // references to objects that are gone.
    UnregisterIgnorePointerOverUI(target);
    m_IgnorePointerOverUIList.push_back(target.gameObject());
}

void InputOrganizer::UnregisterIgnorePointerOverUI(IgnorePointerOverUI& target) {
    std::erase_if(m_IgnorePointerOverUIList,
                  [&](const Ref<GameObject>& object) { return !object || object == target.gameObject(); });
}

void InputOrganizer::Step(std::span<const Touch> touches) {
    RefreshDevices(touches);
    UpdatePinch();
    for (int index = 0; index < FINGER_MAX; ++index) {
        UpdateSlot(index);
    }
    if (IsFlickEnable()) {
        UpdateFlick();
    }
    if (IsSwipeEnable()) {
        UpdateSwipe();
    }
}

void InputOrganizer::OnCreateSingleton() {
    ResetFlickParameter();
}

void InputOrganizer::OnUpdate() {
    Step(Input::touches());
}

void InputOrganizer::RefreshDevices(std::span<const Touch> touches) {
    m_DeviceInfos.fill({});
    m_DeviceTouchCount = std::min(static_cast<int>(touches.size()), FINGER_MAX);
    for (int index = 0; index < m_DeviceTouchCount; ++index) {
        const Touch& touch = touches[index];
        // A resting finger counts as Moved, so the later tests for Moved hold for it as well.
        const TouchPhase phase = touch.phase == TouchPhase::Stationary ? TouchPhase::Moved : touch.phase;
        m_DeviceInfos[index] = {touch.position, phase, touch.fingerId, touch.pixelSize};
    }
}

void InputOrganizer::UpdatePinch() {
    const float distance =
        m_DeviceTouchCount < 2 ? 0.0f : Distance(m_DeviceInfos[0].position, m_DeviceInfos[1].position);
    // The first frame with two fingers has no earlier distance and gives 0; distances of 100 and
    // then 130 give 30. With fewer than two fingers the stored distance goes back to 0.
    m_Pinch = m_DeviceTouchCount < 2 || m_PinchDistance == 0.0f ? 0.0f : distance - m_PinchDistance;
    m_PinchDistance = distance;
}

void InputOrganizer::UpdateSlot(int index) {
    InputInfo& info = m_Infos[index];
    const Type before = std::exchange(info.TouchType, Type::None);
    switch (m_DeviceInfos[index].phase) {
        case TouchPhase::Began:
            OnTouchDown(index);
            OnTouchHeld(index);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: OnTouchHeld(index); break;
        case TouchPhase::Ended: OnTouchUp(index); break;
        case TouchPhase::Canceled: break;
    }
    if (m_Pinch != 0.0f) {
        // A pinch takes Touch from each slot, and leaves the other flags such as TouchDown and
        // TouchUp.
        info.TouchType = info.TouchType & Type(~int(Type::Touch));
    }
    if (info.TouchType != before) {
        info.PreviosTouchType = before;
    }
}

void InputOrganizer::OnTouchDown(int index) {
    InputInfo& info = m_Infos[index];
    const Vec2 position = m_DeviceInfos[index].position;
    info.TouchType = Type::TouchDown;
    info.TouchPosition = info.TouchDownPosition = position;
    info.TouchUpPosition = Vec2(0.0f);
    // A cancelled touch has no release to clear its hold time.
    info.TouchTime = 0.0f;
    if (index == 0) {
        m_StartPosition = m_StartSwipePositionForDistanceCheck = position;
        // Restarting the count gives the touch-down sample the number 0, which FindFlick relies on
        // to skip it.
        m_TouchBackupCounter = 0;
    }
}

void InputOrganizer::OnTouchHeld(int index) {
    InputInfo& info = m_Infos[index];
    const DeviceInfo& device = m_DeviceInfos[index];
    info.TouchType = info.TouchType | Type::Touch;
    // Must come before TouchPosition is overwritten. In the frame of the touch-down both positions
    // are equal, so the delta is zero.
    info.TouchDelta = device.position - info.TouchPosition;
    info.TouchPosition = device.position;
    if (index == 0) {
        // Recorded before TouchTime grows, so the touch-down sample is timed 0 and a later one
        // carries the hold time summed in earlier frames.
        RecordSample();
    }
    info.TouchTime += TimeManager::real();
    if (!EventSystem::IsPointerOverUI(device.fingerId)) {
        info.TouchType = info.TouchType | Type::NonOverlapEventSystem;
    }
}

void InputOrganizer::OnTouchUp(int index) {
    if (index == 0) {
        // Taken before Clear, while TouchTime still holds the length of the touch.
        RecordSample();
    }
    InputInfo& info = m_Infos[index];
    info.Clear();
    info.TouchUpPosition = m_DeviceInfos[index].position;
    info.TouchType = Type::TouchUp;
}

void InputOrganizer::RecordSample() {
    m_TouchBackupPosition[m_TouchBackupCounter++ % TouchBackupCounterMax] = {m_DeviceInfos[0].position,
                                                                             m_Infos[0].TouchTime};
}

const InputOrganizer::TouchBackupPosition& InputOrganizer::Sample(int number) const {
    return m_TouchBackupPosition[number % TouchBackupCounterMax];
}

void InputOrganizer::UpdateFlick() {
    ResetBits(m_StatusBit, FLICK_BITS);
    m_Flick = {};
    if (m_DeviceInfos[0].phase != TouchPhase::Ended) {
        return;
    }
    m_EndPosition = m_DeviceInfos[0].position;
    // Tries the highest level first, so a release that meets several levels is given the highest.
    for (int level = m_Parameter_FlickLevelMax - 1; level >= 0; --level) {
        if (const std::optional<Flick> flick = FindFlick(level)) {
            m_Flick = *flick;
            m_StatusBit.Set(Classify(m_EndPosition - m_Flick.startPosition, FLICK_BITS));
            return;
        }
    }
}

/// Looks back from the release for the latest sample that is far enough away. The touch-down sample never counts.
std::optional<InputOrganizer::Flick> InputOrganizer::FindFlick(int level) const {
    const int last = m_TouchBackupCounter - 1;
    // Number 0 is the touch-down, and older numbers are overwritten once the ring has wrapped.
    // With a count of 12 and a ring of 10, numbers 2 to 11 remain.
    const int oldest = std::max(1, m_TouchBackupCounter - TouchBackupCounterMax);
    for (int number = last; number >= oldest; --number) {
        const TouchBackupPosition& sample = Sample(number);
        const float time = Sample(last).timer - sample.timer;
        // Samples only get older from here, so the search can end. With a limit of 0.2 and a
        // release timed 0.5, a sample timed 0.35 counts and one timed 0.25 ends the search.
        if (time > m_Parameter_FlickTime.at(level)) {
            break;
        }
        const Vec2 travel = m_EndPosition - sample.position;
        if (Length(travel) >= m_Parameter_FlickDistance.at(level)) {
            return Flick{Normalized(travel), sample.position, level, time};
        }
    }
    return std::nullopt;
}

void InputOrganizer::UpdateSwipe() {
    ResetBits(m_StatusBit, SWIPE_BITS);
    const DeviceInfo& device = m_DeviceInfos[0];
    const Vec2 travel = device.position - m_StartSwipePositionForDistanceCheck;
    if (device.phase == TouchPhase::Moved && Length(travel) >= m_Parameter_SwipeDistance) {
        m_StatusBit.Set(Classify(travel, SWIPE_BITS));
        // Measuring restarts here, so one long drag gives several swipes: with a distance of 50,
        // steps of 30 swipe at 60, 120 and so on.
        m_StartSwipePositionForDistanceCheck = device.position;
    }
}

}  // namespace Fwk
