/*
 * Defines the presets of the performance settings as assets, with one macro table as the source
 * for every value. The table is expanded with different row macros to declare the fields and
 * flags, to reflect them, to set the flags and to write the getters, so a new row reaches all of
 * these at once. A list asset ties each setting type to a preset, and a preset holds one record of
 * values for each quality level.
 */
#pragma once

#include "app/data/character_constants.h"
#include "app/general/user_settings.h"
#include "engine/render/quality.h"

// Each value of a quality level: its type, field, override flag, default, and its getter on PerformanceSettingsData.
// clang-format off
#define PERFORMANCE_SETTINGS(ROW) \
    ROW(int, m_PixelLightCount, m_Override_PixelLightCount, 1, GetPixcelLightCount) \
    ROW(MasterTextureQuality, m_TextureQuality, m_Override_TextureQuality, MasterTextureQuality::Full, GetTextureQuality) \
    ROW(AnisotropicFiltering, m_AnisotropicTextures, m_Override_AnisotropicTextures, AnisotropicFiltering::PerTexture, GetAnisotropicTextures) \
    ROW(MSAAQuality, m_AntiAliasing, m_Override_AntiAliasing, MSAAQuality::x4, GetAntiAliasing) \
    ROW(ShadowType, m_Shadows, m_Override_Shadows, ShadowType::SoftAndHardNormal, GetShadows) \
    ROW(ShadowResolution, m_ShadowResolution, m_Override_ShadowResolution, ShadowResolution::VeryHigh, GetShadowResolution) \
    ROW(ShadowProjection, m_ShadowProjection, m_Override_ShadowProjection, ShadowProjection::CloseFit, GetShadowProjection) \
    ROW(ShadowmaskMode, m_ShadowmaskMode, m_Override_ShadowmaskMode, ShadowmaskMode::DistanceShadowmask, GetShadowmaskMode) \
    ROW(ShadowCascades, m_ShadowCascades, m_Override_ShadowCascades, ShadowCascades::Four, GetShadowCascades) \
    ROW(float, m_ShadowDistance, m_Override_ShadowDistance, 2.0f, GetShadowDistance) \
    ROW(float, m_ShadowNearPlaneOffset, m_Override_ShadowNearPlaneOffset, 2.0f, GetShadowNearPlaneOffset) \
    ROW(int, m_BlendWeights, m_Override_BlendWeights, 4, GetBlendWeights) \
    ROW(FrameRateType, m_FrameRateLimit, m_Override_FrameRateLimit, FrameRateType::High, GetFrameRateLimit) \
    ROW(int, m_GameResolutionBaseHeight, m_Override_GameResolutionBaseHeight, 1334, GetGameResolutionBaseHeight) \
    ROW(float, m_WorldResolutionRatio, m_Override_WorldResolutionRatio, 0.852f, GetWorldResolutionRatio) \
    ROW(BigScreen, m_BigScreen, m_Override_BigScreen, BigScreen::GameCamera, GetBigScreen) \
    ROW(float, m_BigScreenResolutionRatio, m_Override_BigScreenResolutionRatio, 0.5f, GetBigScreenResolutionRatio) \
    ROW(WaterQuality, m_WaterQuality, m_Override_WaterQuality, WaterQuality::High, GetWaterQuality) \
    ROW(ModelQuality, m_CharaModelQuality, m_Override_CharaModel, ModelQuality::L, GetCharaModelQuality) \
    ROW(bool, m_AllowPhysics, m_Override_AllowPhysics, true, AllowPhysics) \
    ROW(bool, m_AllowBlur, m_Override_AllowBlur, true, AllowBlur) \
    ROW(bool, m_AllowLensFlare, m_Override_AllowLensFlare, true, AllowLensFlare) \
    ROW(bool, m_AllowSoftParticle, m_Override_AllowSoftParticle, true, AllowSoftParticle) \
    ROW(bool, m_AllowMob, m_Override_AllowMob, true, AllowMob) \
    ROW(bool, m_AllowFog, m_Override_AllowFog, true, AllowFog) \
    ROW(bool, m_AllowNeck, m_Override_AllowNeck, true, AllowNeck) \
    ROW(bool, m_AllowAllEffect, m_Override_AllowAllEffect, true, AllowAllEffect) \
    ROW(bool, m_AllowAllShadowmap, m_Override_AllowAllShadowmap, true, AllowAllShadowmap) \
    ROW(bool, m_EdgeFilter, m_Override_EdgeFilter, false, UseEdgeFilter)
// clang-format on

namespace App {

/// The enumerations of the presets; the classes that use them have them as members.
struct PerformanceTypes {
    /// A sport's key is its sports id.
    // clang-format off
    enum class SettingType {
        // The numbers follow from the position, from Default at 0 and Ath10n at 1 to Karinn at 19.
        // Sports ids are cast straight to this type, so inserting or reordering a sport would
        // shift the ids after it. The quest keys follow from 20.
        Default, Ath10n, Ath20n, Ath40n, Athhun, Ath3sn, Athljn, Athjan, Athdin, Arcinn, Shotrn, Shotkn, Aqudvn, Gymtrn,
        Cycbmn, Spocln, Badsin, Tabsin, Fenein, Karinn,
        QuestCraneGame01, QuestJumpHopper01, QuestJumpHopper02, QuestLineDefense01, QuestLineDefense02,
    };
    // clang-format on
    enum class MasterTextureQuality { Full, Half, Quarter, Eighth };
    // These are positions, not sample counts; GetAntiAliasingRow does the conversion.
    enum class MSAAQuality { None, x2, x4, x8 };
    // For the renderer only off, hard or soft remains of these; RendererShadows makes that choice.
    enum class ShadowType {
        Disable,
        HardNormal,
        SoftAndHardNormal,
        HardCapsule,
        SoftAndHardCapsule,
        Circle,
        HardNormalAndCircle
    };
    // Here the numbers are the cascade counts themselves, since the value is passed on as an
    // integer.
    enum class ShadowCascades { Zero = 0, Two = 2, Four = 4 };
    // Each value has its own branch in ApplyBigScreen, so a new one needs a branch there too.
    enum class BigScreen { AnotherCamera, GameCamera, Off, Image };
    enum class WaterQuality { High, Low };
    using ModelQuality = Sports::CharacterConstants::ModelQuality;
};

/// One preset: three quality levels. It counts only for the levels, and in them the values, that it flags.
class PerformanceSettingsDataModel : public DataAsset, public PerformanceTypes {
    REFLECT(PerformanceSettingsDataModel, DataAsset,
            FIELDS(m_Override_High, m_High, m_Override_Mid, m_Mid, m_Override_Low, m_Low))

public:
    struct SettingData {
// Each row ends in a comma, and the void() after the table fills the place behind the last one.
#define DESCRIBE_SETTING(Type, field, flag, value, getter) FIELDS(flag, field),
        REFLECT_RECORD(PERFORMANCE_SETTINGS(DESCRIBE_SETTING) void())
#undef DESCRIBE_SETTING

        SettingData() = default;
        /// The defaults, with every flag set to `isOverride`.
        explicit SettingData(bool isOverride);

// The initial values make a default-constructed record usable: no flag is set and each field holds
// its value from the table, such as 1 for m_PixelLightCount. That is why the getters have an
// answer before Boot.
#define DECLARE_SETTING(Type, field, flag, value, getter) \
    bool flag = false;                                    \
    Type field = value;
        PERFORMANCE_SETTINGS(DECLARE_SETTING)
#undef DECLARE_SETTING
    };

    // Tells whether the preset counts at this level at all. If not, the caller must use the
    // default preset's data for the level, even where flags inside the record are set.
    bool Overrides(GraphicsQualityLevel level) const;
    // The reference points into this preset, so it lasts no longer than the preset does.
    // PerformanceSettingsData copies the record.
    const SettingData& DataOf(GraphicsQualityLevel level) const;

    // Each flag gates the record that follows it. With this one false, nothing in m_High takes
    // effect unless the preset serves as the default one.
    bool m_Override_High = false;
    SettingData m_High;
    bool m_Override_Mid = false;
    SettingData m_Mid;
    bool m_Override_Low = false;
    SettingData m_Low;
};

/// The preset that the others fall back on. Its flags do not matter.
class DefaultPerformanceSettingsDataModel : public PerformanceSettingsDataModel {
    // Adds no members; being derived, it can stand in a list entry like any other preset.
    REFLECT(DefaultPerformanceSettingsDataModel, PerformanceSettingsDataModel)
};

// Boot reads this list once into a map by type, so a later change to it has no effect until the
// next Boot.
class PerformanceSettingsListDataModel : public DataAsset {
    // Inside REFLECT the bare name List is taken.
    REFLECT(PerformanceSettingsListDataModel, DataAsset, members.AddFields("List", this->List))

public:
    // An entry may leave m_Data null, and its type then uses the default preset. The entry for
    // Default itself needs data, or selecting any setting throws.
    struct DataList {
        REFLECT_RECORD(FIELDS(m_Type, m_Data))

        PerformanceTypes::SettingType m_Type = PerformanceTypes::SettingType::Default;
        std::shared_ptr<PerformanceSettingsDataModel> m_Data;
    };

    // Must contain an entry for Default. The order matters only for repeated types, of which the
    // first is used.
    std::vector<DataList> List;
};

}  // namespace App
