/*
 * Picks a preset and quality level and pushes the resulting values to the screen, cameras,
 * physics, post effects and renderer. Boot must come first: it fills the cache of presets and
 * creates the render targets that later changes only resize. Each change then selects the data,
 * applies it and sets the frame rate, in that order, because the apply steps read their values
 * through the getters. The getters take a value from the current data if its flag is set and from
 * the default preset otherwise.
 */
#include "app/general/performance/performance_settings_data.h"

#include "app/general/camera/big_screen_camera.h"
#include "app/general/camera/grab_object_camera.h"
#include "app/general/camera/post_effect.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "framework/camera/world_root.h"
#include "framework/core/screen_manager.h"

namespace App {
namespace {

Fwk::MainCamera& TheMainCamera() {
    return *Fwk::WorldRoot::instance().mainCamera();
}

/// Hidden objects are searched too, or what one preset hid the next could never show again.
void SwitchTagged(std::string_view tag, bool active) {
    for (const auto& object : GameObject::FindAllWithTag(tag, Inactive::Include)) object->SetActive(active);
}

// Circle shadows are not the renderer's work, so Circle alone turns its shadows off, while
// HardNormalAndCircle keeps hard ones. IsCircleShadow reports the circle part.
ShadowQuality RendererShadows(PerformanceTypes::ShadowType type) {
    using enum PerformanceTypes::ShadowType;
    if (type == Disable || type == Circle) return ShadowQuality::Off;
    if (type == HardNormal || type == HardCapsule || type == HardNormalAndCircle) return ShadowQuality::Hard;
    return ShadowQuality::Soft;
}

}  // namespace

std::unique_ptr<PerformanceSettingsData> PerformanceSettingsData::m_Instance;

PerformanceSettingsData& PerformanceSettingsData::SharedInstance() {
    if (!m_Instance) m_Instance = std::make_unique<PerformanceSettingsData>();
    return *m_Instance;
}

void PerformanceSettingsData::Boot(GraphicsQualityLevel qualityLevel, FrameRateType frameRate) {
    // A missing list ends the boot here, before the cameras are booted or the frame rate is set.
    m_DataList = Assets::Exists(LIST_PATH) ? Assets::Load<PerformanceSettingsListDataModel>(LIST_PATH) : nullptr;
    if (!m_DataList) return;
    m_DataCache.clear();
    // When a type is listed twice, the first entry wins, since emplace keeps an existing key.
    for (const auto& entry : m_DataList->List) m_DataCache.emplace(entry.m_Type, entry.m_Data);
    // The list must have an entry for Default; without one, at() throws.
    m_DefaultAllData = m_DataCache.at(SettingType::Default);
    SetSettingData(SettingType::Default, qualityLevel);
    BootApplySettings();
    ApplyFrameRate(frameRate);
}

// The other public change methods lead here and differ in the preset they pass and in whether the
// background characters are switched now or later.
void PerformanceSettingsData::Change(SettingType newType, GraphicsQualityLevel qualityLevel, FrameRateType frameRate,
                                     bool usePostApply) {
    SetSettingData(newType, qualityLevel);
    ApplySettings(usePostApply);
    ApplyFrameRate(frameRate);
}

void PerformanceSettingsData::ChangeSettings(int newTypeID, GraphicsQualityLevel qualityLevel,
                                             FrameRateType frameRate) {
    // The cast itself accepts any integer, so the check for a name is what tells a real key from a
    // stray id.
    const bool isKey = !EnumName(SettingType(newTypeID)).empty();
    Change(isKey ? SettingType(newTypeID) : SettingType::Default, qualityLevel, frameRate, false);
}

void PerformanceSettingsData::ChangeSettings(SettingType newType, GraphicsQualityLevel qualityLevel,
                                             FrameRateType frameRate) {
    Change(newType, qualityLevel, frameRate, false);
}

void PerformanceSettingsData::ChangeSettingsForQuest(SettingType newType, GraphicsQualityLevel qualityLevel,
                                                     FrameRateType frameRate) {
    Change(newType, qualityLevel, frameRate, false);
}

void PerformanceSettingsData::ApplySettingsForQuest(SettingType newType, GraphicsQualityLevel qualityLevel,
                                                    FrameRateType frameRate) {
    Change(newType, qualityLevel, frameRate, true);
}

void PerformanceSettingsData::ChangeDefaultSettings(GraphicsQualityLevel qualityLevel, FrameRateType frameRate) {
    Change(SettingType::Default, qualityLevel, frameRate, false);
}

void PerformanceSettingsData::ChangeQuality(GraphicsQualityLevel qualityLevel, FrameRateType frameRate) {
    // The stored type is the one last asked for, even if it had no preset, so a change of quality
    // repeats the same lookup.
    Change(m_CurrentSettingType, qualityLevel, frameRate, false);
}

void PerformanceSettingsData::SetSettingData(SettingType newType, GraphicsQualityLevel qualityLevel) {
    // Reached when a change is asked for before a successful Boot; the default preset is needed
    // below for every fallback.
    if (!m_DefaultAllData) throw std::logic_error("The performance settings have not been booted");
    const auto preset = m_DataCache.find(newType);
    m_CurrentSettingType = newType;
    // A type that is not in the list, or whose entry holds no data, plays with the default preset.
    m_CurrentAllData = preset != m_DataCache.end() && preset->second ? preset->second : m_DefaultAllData;
    m_DefaultData = m_DefaultAllData->DataOf(qualityLevel);
    // The fallback has two steps. A preset that does not flag this level is replaced whole by the
    // default data, whatever its single values say. If it does flag the level, each getter still
    // falls back for the values that are not flagged. So a preset that flags Low and in it only
    // m_AllowFog changes just the fog at Low, and nothing at Mid or High.
    m_CurrentData = m_CurrentAllData->Overrides(qualityLevel) ? m_CurrentAllData->DataOf(qualityLevel) : m_DefaultData;
}

// Scales the current screen size, so the screen's resolution must be set before this is called. At
// a ratio of 0.5, a screen of 750 by 1334 gives 375 by 667.
Vec2Int PerformanceSettingsData::WorldImageSize() const {
    const Fwk::ScreenManager& screen = Fwk::ScreenManager::instance();
    return Vec2(screen.width(), screen.height()) * GetWorldResolutionRatio();
}

void PerformanceSettingsData::BootApplySettings() {
    // Must come first, as WorldImageSize reads the screen size that this sets up.
    Fwk::ScreenManager::instance().InitResolution(GetGameResolutionBaseHeight());
    const Vec2Int size = WorldImageSize();
    TheMainCamera().Boot(size.x, size.y, GetAntiAliasingRowForRenderTexture());
    Fwk::WorldRoot::instance().resultViewCamera()->Boot();
    BigScreenCamera::SharedInstance().Boot(BigScreenWidth());
    PostEffectOrganizer::instance().Boot(size.x, size.y);
    // Needs the main camera's render target, so the main camera is booted before it.
    GrabObjectCamera::instance().Boot(TheMainCamera().renderTarget());
    ApplySettingsCommon(false);
}

void PerformanceSettingsData::ApplySettings(bool usePostApply) {
    // Comes before the sizes are taken, or the targets would be made for the old resolution.
    Fwk::ScreenManager::instance().SetResolutionWithBaseHeight(GetGameResolutionBaseHeight(), 1.0f);
    const Vec2Int size = WorldImageSize();
    TheMainCamera().ChangeRenderTexture(size.x, size.y, GetAntiAliasingRowForRenderTexture());
    BigScreenCamera::SharedInstance().ChangeRenderTarget(BigScreenWidth());
    PostEffectOrganizer::instance().ChangeRenderTarget(size.x, size.y);
    ApplySettingsCommon(usePostApply);
}

// Runs after the main camera has its new target, because the result view and the big screen are
// handed that target here.
void PerformanceSettingsData::ApplySettingsCommon(bool usePostApply) {
    Fwk::MainCamera& mainCamera = TheMainCamera();
    ApplyBigScreen();
    Fwk::ResultViewCamera::SetResultTexture(mainCamera.renderTarget());
    ApplyRendererQuality();
    // A preset without pixel lights shows the objects tagged for low lighting instead.
    SwitchDynamicLightVisiblity(GetPixcelLightCount() > 0);
    Physics::settings().autoSimulation = AllowPhysics();
    PostEffectOrganizer::instance().ChangeBlurVisiblity(AllowBlur());
    mainCamera.SwitchLensFlare(AllowLensFlare());
    mainCamera.EnableRenderingDepthTexture(AllowSoftParticle());
    // When this is put off, the characters stay as they are until PostApplySettingsCommon. The
    // switch reaches only objects that exist when it runs, so later ones need another call.
    if (!usePostApply) SwitchMobVisiblity(AllowMob());
}

void PerformanceSettingsData::ApplyBigScreen() const {
    BigScreenCamera& bigScreen = BigScreenCamera::SharedInstance();
    // AnotherCamera renders the scene again with the main camera's layers, while GameCamera reuses
    // the image that camera has already drawn into its target.
    switch (GetBigScreen()) {
        case BigScreen::AnotherCamera: return bigScreen.Draw(TheMainCamera().GetDrawLayerMask());
        case BigScreen::GameCamera: return bigScreen.Copy(TheMainCamera().renderTarget());
        case BigScreen::Off: return bigScreen.AllOff();
        case BigScreen::Image: return bigScreen.ShowImage();
    }
}

void PerformanceSettingsData::ApplyRendererQuality() const {
    // Replaces the settings as a whole, so a member that is not named here goes back to its
    // initial value. Designated initializers must keep the order in which the members are
    // declared.
    QualitySettings::Current() = {
        .pixelLightCount = GetPixcelLightCount(),
        .textureLimit = ToInt(GetTextureQuality()),
        .anisotropicFiltering = GetAnisotropicTextures(),
        .antiAliasing = GetAntiAliasingRow(),
        .edgeFilter = UseEdgeFilter(),
        .shadows = RendererShadows(GetShadows()),
        .shadowResolution = GetShadowResolution(),
        .shadowProjection = GetShadowProjection(),
        .shadowDistance = GetShadowDistance(),
        .shadowNearPlaneOffset = GetShadowNearPlaneOffset(),
        .skinWeights = GetBlendWeights(),
        .fog = AllowFog(),
        .shadowmaskMode = GetShadowmaskMode(),
        .shadowCascades = ToInt(GetShadowCascades()),
        .softParticles = AllowSoftParticle(),
    };
}

// Uses the rate the caller passes, not the preset's value; whatever is not High runs at 30.
void PerformanceSettingsData::ApplyFrameRate(FrameRateType frameRate) {
    Screen::SetTargetFrameRate(frameRate == FrameRateType::High ? 60 : 30);
}

void PerformanceSettingsData::SwitchDynamicLightVisiblity(bool isHighMode) {
    // The two tags take opposite states, so one set of lights stands in for the other.
    SwitchTagged("DynamicLightHigh", isHighMode);
    SwitchTagged("DynamicLightLow", !isHighMode);
}

void PerformanceSettingsData::SwitchMobVisiblity(bool allow) {
    SwitchTagged("Judgement", allow);
}

// Turns the enumerator into a sample count, as its own number is only a position: x8 has the value
// 3. The default branch covers x4.
int PerformanceSettingsData::GetAntiAliasingRow() const {
    switch (GetAntiAliasing()) {
        case MSAAQuality::None: return 0;
        case MSAAQuality::x2: return 2;
        case MSAAQuality::x8: return 8;
        default: return 4;
    }
}

bool PerformanceSettingsData::IsCircleShadow() const {
    return GetShadows() == ShadowType::Circle || GetShadows() == ShadowType::HardNormalAndCircle;
}

}  // namespace App
