#pragma once

#include "engine/platform/input.h"
#include "framework/core/singleton.h"

namespace Fwk {

enum class InputStatusBit { EnableFlick, EnableSwipe, SwipeR, SwipeL, SwipeU, SwipeD, FlickR, FlickL, FlickU, FlickD };

/// The two gesture switches, and the gestures of this frame.
struct InputStatus : Flags<InputStatusBit> {
    using Bit = InputStatusBit;

    void Initialize() { Clear(); }
};

/// Makes its UI object, but not that object's children, transparent to `InputOrganizer::IsPointerOverUIObject`.
class IgnorePointerOverUI : public Component {
    REFLECT(IgnorePointerOverUI, Component)

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

/// Turns the first two touches into per-slot state, one-frame flicks and swipes of slot 0, and a pinch.
/// Positions are screen pixels from the bottom left, and times are real seconds. The switches and thresholds keep
/// their values until changed, so each event sets what it needs on entry.
class InputOrganizer : public SingletonBehaviour<InputOrganizer> {
    REFLECT(InputOrganizer, Component)

public:
    enum class Type {
        None = 0,
        /// Held; also set in the frame of the touch-down.
        Touch = 1,
        TouchDown = 2,
        TouchUp = 4,
        /// Touching, and not over a UI object.
        NonOverlapEventSystem = 8,
        All = 65535,
    };
    friend constexpr Type operator|(Type a, Type b) { return Type(int(a) | int(b)); }
    friend constexpr Type operator&(Type a, Type b) { return Type(int(a) & int(b)); }

    /// One slot's state. The release clears everything but `TouchUpPosition`.
    struct InputInfo {
        Type TouchType = Type::None;
        /// The last type that differed from the present one.
        Type PreviosTouchType = Type::None;
        Vec2 TouchPosition{0};
        Vec2 TouchUpPosition{0};
        Vec2 TouchDownPosition{0};
        Vec2 TouchDelta{0};
        float TouchTime = 0.0f;

        void Clear() { *this = {}; }
    };

    static constexpr int fingerMax() { return FINGER_MAX; }

    /// Whether the slot has any of the flags in `type`.
    bool Is(Type type, int index = 0) const { return (GetTouchType(index) & type) != Type::None; }
    const InputInfo& GetInfo(int index = 0) const { return m_Infos.at(index); }
    Type GetTouchType(int index = 0) const { return GetInfo(index).TouchType; }
    Type GetPreviosTouchType(int index = 0) const { return GetInfo(index).PreviosTouchType; }
    Vec2 GetTouchPosition(int index = 0) const { return GetInfo(index).TouchPosition; }
    Vec2 GetTouchDownPosition(int index = 0) const { return GetInfo(index).TouchDownPosition; }
    Vec2 GetTouchUpPosition(int index = 0) const { return GetInfo(index).TouchUpPosition; }
    Vec2 GetTouchDelta(int index = 0) const { return GetInfo(index).TouchDelta; }
    float GetTouchTime(int index = 0) const { return GetInfo(index).TouchTime; }
    /// The finger in a slot, and the slot of a finger; -1 when there is none.
    int GetPointerID(int index = 0) const { return m_DeviceInfos.at(index).fingerId; }
    int GetIndex(int pointerId) const;
    bool CheckTouchCount(int index) const { return index < m_DeviceTouchCount; }
    /// How many screen pixels one step of the slot's device spans in this frame: above 1 for a mouse in a small
    /// window; 1 for a finger, and when the slot is empty.
    float GetPixelSize(int index = 0) const { return m_DeviceInfos.at(index).pixelSize; }

    /// From the first finger's touch-down to where it is now; zero unless it is held or being released.
    Vec2 GetVectorFromTouchStartPosition() const;
    float GetDistanceFromTouchStartPosition() const { return Length(GetVectorFromTouchStartPosition()); }
    /// The first finger's latest recorded position.
    Vec2 GetPreviosTouchPosition() const;
    /// How much the distance between two fingers grew in this frame.
    float Pinch() const { return m_Pinch; }

    bool IsFlick() const { return IsFlickR() || IsFlickL() || IsFlickU() || IsFlickD(); }
    bool IsFlickR() const { return m_StatusBit.Test(InputStatus::Bit::FlickR); }
    bool IsFlickL() const { return m_StatusBit.Test(InputStatus::Bit::FlickL); }
    bool IsFlickU() const { return m_StatusBit.Test(InputStatus::Bit::FlickU); }
    bool IsFlickD() const { return m_StatusBit.Test(InputStatus::Bit::FlickD); }
    Vec2 GetFlickDirection() const { return m_Flick.direction; }
    /// The highest level whose distance was covered within its time.
    int GetFlickLevel() const { return m_Flick.level; }
    Vec2 GetFlickStartPosition() const { return m_Flick.startPosition; }
    float GetFlickTime() const { return m_Flick.time; }

    /// A drag gives one swipe each time it has travelled the swipe distance.
    bool IsSwipe() const { return IsSwipeR() || IsSwipeL() || IsSwipeU() || IsSwipeD(); }
    bool IsSwipeR() const { return m_StatusBit.Test(InputStatus::Bit::SwipeR); }
    bool IsSwipeL() const { return m_StatusBit.Test(InputStatus::Bit::SwipeL); }
    bool IsSwipeU() const { return m_StatusBit.Test(InputStatus::Bit::SwipeU); }
    bool IsSwipeD() const { return m_StatusBit.Test(InputStatus::Bit::SwipeD); }

    void SetFlickEnable(bool enable) { m_StatusBit.SetFlag(InputStatus::Bit::EnableFlick, enable); }
    void SetSwipeEnable(bool enable) { m_StatusBit.SetFlag(InputStatus::Bit::EnableSwipe, enable); }
    bool IsFlickEnable() const { return m_StatusBit.Test(InputStatus::Bit::EnableFlick); }
    bool IsSwipeEnable() const { return m_StatusBit.Test(InputStatus::Bit::EnableSwipe); }
    void SetFlickDistance(float distance, int level = 0) { m_Parameter_FlickDistance.at(level) = distance; }
    void SetFlickTime(float time, int level = 0) { m_Parameter_FlickTime.at(level) = time; }
    /// How many of the three flick levels are tried.
    void SetFlickLevelMax(int levelMax) { m_Parameter_FlickLevelMax = levelMax; }
    void SetSwipeDistance(float distance) { m_Parameter_SwipeDistance = distance; }
    void ResetFlickParameter();
    void ResetSwipeParameter() { m_Parameter_SwipeDistance = DEFAULT_SWIPE_DISTANCE; }
    float parameter_FlickDistance() const { return m_Parameter_FlickDistance[0]; }
    float parameter_FlickTime() const { return m_Parameter_FlickTime[0]; }
    float parameter_FlickLevelMax() const { return static_cast<float>(m_Parameter_FlickLevelMax); }
    float parameter_SwipeDistance() const { return m_Parameter_SwipeDistance; }

    /// Whether the first finger is over the UI, and on nothing that is marked `IgnorePointerOverUI`. The finger is
    /// taken where it is in this frame, which in the frame it lifts is where it was lifted: its slot's position reads
    /// zero then, and a button that acts on release would otherwise be off its mark and refused.
    bool IsPointerOverUIObject() const;
    /// The same; callers pass the first slot's position, which the test takes from the finger itself.
    bool IsPointerOverUIObject(Vec2 /*screenPosition*/) const { return IsPointerOverUIObject(); }
    void RegisterIgnorePointerOverUI(IgnorePointerOverUI& target);
    void UnregisterIgnorePointerOverUI(IgnorePointerOverUI& target);

    /// One frame's work on the given touches. The update calls it with the platform's.
    void Step(std::span<const Touch> touches);

private:
    static constexpr int FINGER_MAX = 2;
    static constexpr int FLICK_LEVEL_COUNT = 3;
    static constexpr int TouchBackupCounterMax = 600;
    static constexpr float DEFAULT_FLICK_DISTANCE = 50.0f;
    static constexpr float DEFAULT_FLICK_TIME = 0.2f;
    static constexpr float DEFAULT_SWIPE_DISTANCE = 50.0f;

    /// The platform's touch in a slot. A stationary finger counts as moved.
    struct DeviceInfo {
        Vec2 position{0};
        TouchPhase phase = TouchPhase::Canceled;
        int fingerId = -1;
        float pixelSize = 1.0f;
    };

    struct TouchBackupPosition {
        Vec2 position{0};
        /// The hold time when the sample was taken.
        float timer = 0.0f;
    };

    struct Flick {
        Vec2 direction{0};
        Vec2 startPosition{0};
        int level = 0;
        float time = 0.0f;
    };

    void OnCreateSingleton() override;
    int updatePriority() const override { return PRIORITY_INPUT; }
    void OnUpdate() override;

    void RefreshDevices(std::span<const Touch> touches);
    void UpdatePinch();
    void UpdateSlot(int index);
    void OnTouchDown(int index);
    void OnTouchHeld(int index);
    void OnTouchUp(int index);
    void RecordSample();
    const TouchBackupPosition& Sample(int number) const;
    void UpdateFlick();
    std::optional<Flick> FindFlick(int level) const;
    void UpdateSwipe();

    InputStatus m_StatusBit;
    Vec2 m_StartPosition{0};
    Vec2 m_EndPosition{0};
    std::array<InputInfo, FINGER_MAX> m_Infos;
    std::array<DeviceInfo, FINGER_MAX> m_DeviceInfos;
    int m_DeviceTouchCount = 0;
    std::array<TouchBackupPosition, TouchBackupCounterMax> m_TouchBackupPosition;
    /// Samples written to the ring since slot 0 went down.
    int m_TouchBackupCounter = 0;
    float m_Pinch = 0.0f;
    float m_PinchDistance = 0.0f;
    Flick m_Flick;
    std::array<float, FLICK_LEVEL_COUNT> m_Parameter_FlickDistance{};
    std::array<float, FLICK_LEVEL_COUNT> m_Parameter_FlickTime{};
    int m_Parameter_FlickLevelMax = 1;
    Vec2 m_StartSwipePositionForDistanceCheck{0};
    float m_Parameter_SwipeDistance = DEFAULT_SWIPE_DISTANCE;
    std::vector<Ref<GameObject>> m_IgnorePointerOverUIList;
};

}  // namespace Fwk
