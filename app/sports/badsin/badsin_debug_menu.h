#pragma once

#include "app/sports/badsin/badsin_parameter.h"
#include "app/sports/badsin/object/badsin_court.h"
#include "app/sports/common/sports_debug_page.h"

namespace App::Sports::Badsin {

/// The switches of the badminton pages. A release reads the values of `Release()`.
struct BadsinDebugSwitches {
    static constexpr int EndlessGamePoint = 100;

    BadsinOrbitType orbitType = BadsinOrbitType::Max;
    BadsinOrbitType smashOrbitType = BadsinOrbitType::Max;
    /// 0 for the rule's game; 100 for an endless one.
    int overrideGamePoint = 0;
    bool enableAlwaysFullSpGauge = false;
    bool enableAlwaysFullBoostDashGauge = false;
    bool enableShowDebugView = true;
    bool visibleCourtArea = false;
    /// The court area whose aim points are drawn: 0 left service, 1 right service, 2 court, 3 mishit, 4 smash; -1 none.
    int visibleReceiveAreaIndex = -1;
    bool visibleShotOrbit = false;
    bool visibleReceiveRange = false;
    bool visibleFollowShuttleScreenQuad = false;
    bool enableOverrideCameraFollow = false;
    bool enableCameraFollowRival = false;
    bool enableCameraFollowShuttle = false;
    bool visibleInputWindow = false;
    bool visibleNpcGaugeWindow = false;
    bool enableDebugInputSettings = false;
    /// Holds the match where it stands: the rally's waits and the shuttle's landing.
    bool blockGameSequence = false;
    /// The gesture values as they were when the tuning mode was switched on, put back when it is switched off.
    BadsinParameter::Input saveInputParameter;

    static BadsinDebugSwitches Release() {
        return {.enableShowDebugView = false, .visibleInputWindow = true, .visibleNpcGaugeWindow = true};
    }
    void Build(DebugMenu::SwitchPage& page);

    /// The seven gesture values of the touch input, from one section to another.
    static void ValueCopy(const BadsinParameter::Input& from, BadsinParameter::Input& to);
    /// Takes the gesture values of `from` into the match's tuning and hands them to the touch input.
    static void ApplyInputParameter(const BadsinParameter::Input& from);
    /// Hands the match's gesture values to the touch input.
    static void ApplyInputParameter();

private:
    /// A slider of the tuning mode that edits one gesture value of the match's tuning.
    void GestureSlider(DebugMenu::SwitchPage& page, const std::string& label, float BadsinParameter::Input::* field,
                       float maxValue);
};

/// The badminton pages of the debug menu, there from a match's start to its end in a development build.
class BadsinDebugMenu {
public:
    static void AddDebugMenu();
    static void RemoveDebugMenu();

    static bool enableShowDebugView() { return values().enableShowDebugView; }
    static BadsinOrbitType orbitType() { return values().orbitType; }
    static BadsinOrbitType smashOrbitType() { return values().smashOrbitType; }
    static bool enableEndlessGame() { return values().overrideGamePoint == BadsinDebugSwitches::EndlessGamePoint; }
    static int overrideGamePoint() { return values().overrideGamePoint; }
    static bool enableAlwaysFullSpGauge() { return values().enableAlwaysFullSpGauge; }
    static bool enableAlwaysFullBoostDashGauge() { return values().enableAlwaysFullBoostDashGauge; }
    static bool visibleCourtArea() { return values().visibleCourtArea && enableShowDebugView(); }
    static bool visibleReceiveArea() { return values().visibleReceiveAreaIndex != -1; }
    static BadsinCourt::Area visibleReceiveAreaType();
    static bool visibleShotOrbit() { return values().visibleShotOrbit && enableShowDebugView(); }
    static bool visibleReceiveRange() { return values().visibleReceiveRange && enableShowDebugView(); }
    static bool visibleFollowShuttleScreenQuad() {
        return values().visibleFollowShuttleScreenQuad && enableShowDebugView();
    }
    static bool enableOverrideCameraFollow() { return values().enableOverrideCameraFollow; }
    static bool enableCameraFollowRival() { return values().enableCameraFollowRival; }
    static bool enableCameraFollowShuttle() { return values().enableCameraFollowShuttle; }
    static bool visibleInputWindow() { return values().visibleInputWindow; }
    static bool visibleNpcGaugeWindow() { return values().visibleNpcGaugeWindow; }
    static bool blockGameSequence() { return values().blockGameSequence; }

private:
    static const BadsinDebugSwitches& values();
};

/// Wire shapes of the match's development drawings, shown only while the debug drawings are on. Each lasts
/// `validTime` seconds, or the frame in which it was asked for with 0.
struct BadsinDebug {
    static bool canDraw() { return BadsinDebugMenu::enableShowDebugView(); }
    static void Sphere(Vec3 center, Vec3 size, float validTime = 0);
    static void Box(Vec3 center, Vec3 size, float validTime = 0);
    static void Capsule(Vec3 center, Vec3 size, float validTime = 0);
    static void Cylinder(Vec3 center, Vec3 size, float validTime = 0);
    static void Line(Vec3 from, Vec3 to, float validTime = 0);
};

}  // namespace App::Sports::Badsin
