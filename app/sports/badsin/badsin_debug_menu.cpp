/*
 * Builds the badminton debug pages, gives the match read access to their switches and draws debug
 * shapes. Most entries just store a value in the switches, which are read through
 * BadsinDebugMenu::values. The gesture sliders go further: they write into the running match's
 * input parameters and pass them on to the input organizer. Outside a match those writes are
 * dropped, and shapes are dropped when drawing is off or no renderer exists.
 */
#include "app/sports/badsin/badsin_debug_menu.h"

#include "app/sports/badsin/badsin_work.h"
#include "debug/kit/primitive_render_organizer.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Badsin {
namespace {

// The one holder of the switches. With constinit the compiler rejects an initializer that needs
// run time, so the page is ready before any dynamic initialization.
constinit SportsDebugPage<BadsinDebugSwitches> s_Page("Badsin");

/// The gesture values that the match plays with, or none outside a match.
BadsinParameter::Input* LiveInput() {
    // Looked up on each call, since the pointer leads into the current match's parameter object.
    // Callers use it at once and do not store it.
    const Ref<BadsinWork> work = BadsinWork::instance();
    return work && work->parameter ? &work->parameter->input : nullptr;
}

Fwk::PrimitiveRenderOrganizer* Renderer() {
    // The existence check comes before instance(), so a debug shape never asks for a renderer that
    // is not there.
    if (!BadsinDebug::canDraw() || !Fwk::PrimitiveRenderOrganizer::isExistInstance()) return nullptr;
    return &Fwk::PrimitiveRenderOrganizer::instance();
}

}  // namespace

void BadsinDebugSwitches::Build(DebugMenu::SwitchPage& page) {
    // Binds a callback to the page's owner. The lambdas capture `this`, so the switches must live
    // as long as the callbacks can run.
    const auto owned = [&page](auto change) { return Bind(&page.owner(), std::move(change)); };
    // Position 0 stores Max, meaning no fixed type; 1 to 6 store the orbit numbers 0 to 5, so 3
    // gives 2.
    page.Slider("球種固定", 0, 0, 6, true, owned([this](float value) {
                    orbitType = value <= 0 ? BadsinOrbitType::Max : BadsinOrbitType(int(value) - 1);
                }));
    // The same scheme, moved past the six normal orbits: 1 to 5 store the numbers 6 to 10, so 2
    // gives 2 - 1 + 6 = 7.
    page.Slider("スマッシュ球種固定", 0, 0, 5, true, owned([this](float value) {
                    smashOrbitType = value <= 0 ? BadsinOrbitType::Max : BadsinOrbitType(int(value) - 1 + 6);
                }));
    page.Slider("試合点数変更", overrideGamePoint, 0, EndlessGamePoint);
    // On at the start, so that the drawings start hidden.
    page.Toggle("デバッグ可視化表示全OFF", true, owned([this](bool off) { enableShowDebugView = !off; }), true);
    page.Toggle("コート各種領域表示", visibleCourtArea);
    page.Slider("軸別レシーブ範囲表示対象", visibleReceiveAreaIndex, -1, 4);
    page.Toggle("シャトルの軌道表示", visibleShotOrbit);
    page.Toggle("レシーブ可能範囲表示", visibleReceiveRange);
    page.Toggle("シャトル追従用スクリーン範囲表示", visibleFollowShuttleScreenQuad);
    page.Toggle("カメラ追従設定上書き", enableOverrideCameraFollow);
    page.Toggle("敵キャラ追従", enableCameraFollowRival);
    page.Toggle("落下地点追従", enableCameraFollowShuttle);
    page.Toggle("NPCゲージ量表示", visibleNpcGaugeWindow);
    page.Toggle("常にSPゲージMAX", enableAlwaysFullSpGauge);
    page.Toggle("常にBダッシュゲージMAX", enableAlwaysFullBoostDashGauge);
    page.Toggle("ゲームシーケンス進行停止", blockGameSequence);

    page.SetPage("Badsin2");
    page.Toggle("パッド入力情報表示", visibleInputWindow);
    // During a match, turning the mode on copies the live gesture values aside, and turning it off
    // writes them back and applies them.
    page.Toggle("パッド入力：調整モード", false, owned([this](bool on) {
                    enableDebugInputSettings = on;
                    BadsinParameter::Input* live = LiveInput();
                    if (!live) return;
                    if (on) {
                        ValueCopy(*live, saveInputParameter);
                    } else {
                        ApplyInputParameter(saveInputParameter);
                    }
                }));
    // The gesture sliders start at 0, not at the live value, so the first move replaces the live
    // value with the slider's position.
    GestureSlider(page, "スワイプ最小距離", &BadsinParameter::Input::SwipeMinLength, 1000);
    GestureSlider(page, "スワイプ最大距離", &BadsinParameter::Input::SwipeMaxLength, 1000);
    GestureSlider(page, "フリック最小距離(近距離)", &BadsinParameter::Input::FlickMinLength0, 1000);
    GestureSlider(page, "フリック最小距離(遠距離)", &BadsinParameter::Input::FlickMinLength1, 1000);
    GestureSlider(page, "フリック時間(近距離)", &BadsinParameter::Input::FlickTime0, 2);
    GestureSlider(page, "フリック時間(遠距離)", &BadsinParameter::Input::FlickTime1, 2);
    GestureSlider(page, "フリックショットX軸閾値", &BadsinParameter::Input::DirectionalShotEnableNormalizedThresholdX,
                  1);
}

// The member pointer selects the float to change, so one callback body serves all the gesture
// sliders.
void BadsinDebugSwitches::GestureSlider(DebugMenu::SwitchPage& page, const std::string& label,
                                        float BadsinParameter::Input::* field, float maxValue) {
    page.Slider(label, 0, 0, maxValue, false, Bind(&page.owner(), [this, field](float value) {
                    BadsinParameter::Input* live = LiveInput();
                    // Moves count only in adjustment mode and during a match; otherwise a slider
                    // would change values that the mode had not set aside.
                    if (!enableDebugInputSettings || !live) return;
                    live->*field = value;
                    // Writing the field changes only the parameter object; this call carries it to
                    // the input organizer.
                    ApplyInputParameter();
                }));
}

// Copies exactly the seven fields that have a gesture slider. A new slider needs its field here
// too, or leaving adjustment mode would not restore it.
void BadsinDebugSwitches::ValueCopy(const BadsinParameter::Input& from, BadsinParameter::Input& to) {
    to.FlickMinLength0 = from.FlickMinLength0;
    to.FlickMinLength1 = from.FlickMinLength1;
    to.FlickTime0 = from.FlickTime0;
    to.FlickTime1 = from.FlickTime1;
    to.SwipeMaxLength = from.SwipeMaxLength;
    to.SwipeMinLength = from.SwipeMinLength;
    to.DirectionalShotEnableNormalizedThresholdX = from.DirectionalShotEnableNormalizedThresholdX;
}

// Overwrites the live values first, then applies them; the overload without arguments applies
// whatever is live already.
void BadsinDebugSwitches::ApplyInputParameter(const BadsinParameter::Input& from) {
    BadsinParameter::Input* live = LiveInput();
    if (!live) return;
    ValueCopy(from, *live);
    ApplyInputParameter();
}

void BadsinDebugSwitches::ApplyInputParameter() {
    const BadsinParameter::Input* live = LiveInput();
    // Needs both a match and an input organizer; without either, the input side keeps its present
    // settings.
    if (live && Fwk::InputOrganizer::isExistInstance()) live->ApplyGestures(Fwk::InputOrganizer::instance());
}

void BadsinDebugMenu::AddDebugMenu() {
    s_Page.AddDebugMenu();
}

void BadsinDebugMenu::RemoveDebugMenu() {
    s_Page.RemoveDebugMenu();
}

const BadsinDebugSwitches& BadsinDebugMenu::values() {
    return s_Page.values();
}

BadsinCourt::Area BadsinDebugMenu::visibleReceiveAreaType() {
    using Area = BadsinCourt::Area;
    // The slider runs from -1 to 4, and both 2 and -1 fall through to the whole court.
    switch (values().visibleReceiveAreaIndex) {
        case 0: return Area::LeftService;
        case 1: return Area::RightService;
        case 3: return Area::MissShot;
        case 4: return Area::Smash;
        default: return Area::Court;
    }
}

// Like the other shapes below, does nothing when Renderer returns null, so callers need no check
// of their own.
void BadsinDebug::Sphere(Vec3 center, Vec3 size, float validTime) {
    if (auto* draw = Renderer()) draw->Sphere(center, size, validTime);
}

void BadsinDebug::Box(Vec3 center, Vec3 size, float validTime) {
    if (auto* draw = Renderer()) draw->Box(center, size, validTime);
}

void BadsinDebug::Capsule(Vec3 center, Vec3 size, float validTime) {
    if (auto* draw = Renderer()) draw->Capsule(center, size, validTime);
}

void BadsinDebug::Cylinder(Vec3 center, Vec3 size, float validTime) {
    if (auto* draw = Renderer()) draw->Cylinder(center, size, validTime);
}

// Takes the two end points, unlike the shapes above, which take a centre and a size.
void BadsinDebug::Line(Vec3 from, Vec3 to, float validTime) {
    if (auto* draw = Renderer()) draw->Line(from, to, validTime);
}

}  // namespace App::Sports::Badsin
