#pragma once

// The crane game's data: the machine, the camera, the physics thresholds, the prizes, the productions, and per
// campaign row the layouts and rules of its three levels. Defaults are those of a fresh asset; the content sets them.
// Each `Problem` tells what keeps the data from serving play, or none: the quest reports it and leaves, and the
// content check holds the content to it.

#include "framework/prelude.h"

namespace App::Sequence::QuestCraneGame {

enum class Level { VeryEasy = 0, Easy = 1, Normal = 2 };
/// Which hosts stand beside the machine and which lines they speak.
enum class UICharacter { Lisse = 0, SquonkAndGlimbo = 1 };
enum class PrizeId { Pellow = 0, Spudrelle = 1, Squonk = 2, SquonkFake = 3, Glimbo = 4, GlimboFake = 5 };
enum class PropId { Stand01 = 0, Stand02 = 1, TurnTable = 2, Stand11 = 3, Stand12 = 4 };

/// The template of each prize and prop, and the label the editing tools show.
namespace CustomAttributeExtensions {
std::optional<std::string_view> GetFilePath(PrizeId id);
std::optional<std::string_view> GetFilePath(PropId id);
std::optional<std::string_view> GetDisplayName(PrizeId id);
std::optional<std::string_view> GetDisplayName(PropId id);
}  // namespace CustomAttributeExtensions

/// Genuine prizes count as won when they are produced; fakes only show their reveal.
bool IsGenuine(PrizeId id);

namespace DataModels {

/// Where the look-at camera stands around the machine.
class CameraData : public Asset {
    REFLECT(CameraData, Asset, FIELDS(m_TargetPosition, m_TargetEuler, m_TargetDistance, m_Fov, m_NearClip, m_FarClip))

public:
    Vec3 targetPosition() const { return m_TargetPosition; }
    Vec3 targetEuler() const { return m_TargetEuler; }
    float targetDistance() const { return m_TargetDistance; }
    float fov() const { return m_Fov; }
    float nearClip() const { return m_NearClip; }
    float farClip() const { return m_FarClip; }
    void SetTargetPosition(Vec3 value) { m_TargetPosition = value; }
    void SetTargetEuler(Vec3 value) { m_TargetEuler = value; }
    void SetTargetDistance(float value) { m_TargetDistance = value; }
    void SetFov(float value) { m_Fov = value; }
    void SetNearClip(float value) { m_NearClip = value; }
    void SetFarClip(float value) { m_FarClip = value; }

private:
    Vec3 m_TargetPosition{0};
    Vec3 m_TargetEuler{0};
    float m_TargetDistance = 10;
    float m_Fov = 60;
    float m_NearClip = 0.3f;
    float m_FarClip = 1000;
};

/// The machine: its carriage height, the arms' and the bar's ranges and speeds, the travel area.
class CraneData : public Asset {
    REFLECT(CraneData, Asset,
            FIELDS(m_Height, m_ArmRangeSetting, m_ArmPower, m_ArmSpeed, m_BarRangeSetting, m_BarSpeed,
                   m_MovementRangeSetting, m_MovementSpeed))

public:
    template <class T>
    struct RangeSetting {
        REFLECT_RECORD(FIELDS(m_Min, m_Max))
        T min() const { return m_Min; }
        T max() const { return m_Max; }

        T m_Min{};
        T m_Max{};
    };
    /// `min` is the open angle, `max` the most closed.
    using ArmRangeSetting = RangeSetting<float>;
    /// `min` is the lowest offset, `max` the highest.
    using BarRangeSetting = RangeSetting<float>;
    /// World x and z (as y): `max` is the home corner, `min` the far one.
    using MovementRangeSetting = RangeSetting<Vec2>;

    float height() const { return m_Height; }
    const ArmRangeSetting& armRangeSetting() const { return m_ArmRangeSetting; }
    int armPower() const { return m_ArmPower; }
    float armSpeed() const { return m_ArmSpeed; }
    const BarRangeSetting& barRangeSetting() const { return m_BarRangeSetting; }
    float barSpeed() const { return m_BarSpeed; }
    const MovementRangeSetting& movementRangeSetting() const { return m_MovementRangeSetting; }
    float movementSpeed() const { return m_MovementSpeed; }

private:
    float m_Height = 0.77f;
    ArmRangeSetting m_ArmRangeSetting;
    int m_ArmPower = 10;
    float m_ArmSpeed = 10;
    BarRangeSetting m_BarRangeSetting;
    float m_BarSpeed = 0.01f;
    MovementRangeSetting m_MovementRangeSetting{Vec2{0, 0}, Vec2{0, 0}};
    float m_MovementSpeed = 0.1f;
};

/// Where each prize and prop of a level stands; one entry places one object.
class LayoutData : public Asset {
    REFLECT(LayoutData, Asset, FIELDS(m_PrizeSettings, m_PropSettings))

public:
    template <class Id>
    struct Setting {
        REFLECT_RECORD(FIELDS(m_Id, m_Position, m_Euler, m_Scale))
        Setting() = default;
        Setting(Id id, Vec3 position, Vec3 euler, Vec3 scale)
            : m_Id(id), m_Position(position), m_Euler(euler), m_Scale(scale) {}
        Id id() const { return m_Id; }
        Vec3 position() const { return m_Position; }
        Vec3 euler() const { return m_Euler; }
        Vec3 scale() const { return m_Scale; }

        Id m_Id{};
        Vec3 m_Position{0};
        Vec3 m_Euler{0};
        Vec3 m_Scale{1};
    };
    using PrizeSetting = Setting<PrizeId>;
    using PropSetting = Setting<PropId>;

    const std::vector<PrizeSetting>& prizeSettings() const { return m_PrizeSettings; }
    const std::vector<PropSetting>& propSettings() const { return m_PropSettings; }
    void Save(std::vector<PrizeSetting> prizeSettings, std::vector<PropSetting> propSettings);

private:
    std::vector<PrizeSetting> m_PrizeSettings;
    std::vector<PropSetting> m_PropSettings;
};

/// The physics engine's thresholds while the quest runs.
class PhysicsData : public Asset {
    REFLECT(PhysicsData, Asset, FIELDS(m_BounceThreshold, m_SleepThreshold))

public:
    float bounceThreshold() const { return m_BounceThreshold; }
    float sleepThreshold() const { return m_SleepThreshold; }
    /// Each threshold must be a number of 0 or more.
    std::optional<std::string> Problem() const;

private:
    float m_BounceThreshold = 0;
    float m_SleepThreshold = 0;
};

/// Per prize id: its mass at scale 1 and its texts.
class PrizeData : public Asset {
    REFLECT(PrizeData, Asset, FIELDS(m_PrizeSettings))

public:
    struct PrizeSetting {
        REFLECT_RECORD(FIELDS(m_Mass, m_MessageId, m_NameId))
        float mass() const { return m_Mass; }
        int messageId() const { return m_MessageId; }
        int nameId() const { return m_NameId; }
        /// A placed prize weighs its mass times its scale's volume.
        float MassAt(Vec3 scale) const { return m_Mass * scale.x * scale.y * scale.z; }

        float m_Mass = 0;
        int m_MessageId = 0;
        int m_NameId = 0;
    };

    const std::vector<PrizeSetting>& prizeSettings() const { return m_PrizeSettings; }
    /// Empty settings for an id the asset does not list.
    const PrizeSetting& Find(PrizeId id) const;
    /// A placed prize needs its setting, with a mass.
    std::optional<std::string> Problem(PrizeId id) const;

private:
    std::vector<PrizeSetting> m_PrizeSettings;
};

/// How a prize that fell into the outlet is shown: the production camera, the pose and the timing.
class ProduceData : public Asset {
    REFLECT(ProduceData, Asset, FIELDS(m_CameraSetting, m_TargetSettings, m_WaitTimeSetting))

public:
    struct CameraSetting {
        REFLECT_RECORD(FIELDS(m_Position, m_Euler, m_Depth, m_NearClipPlane, m_FarClipPlane))
        Vec3 position() const { return m_Position; }
        Vec3 euler() const { return m_Euler; }
        float depth() const { return m_Depth; }
        float nearClipPlane() const { return m_NearClipPlane; }
        float farClipPlane() const { return m_FarClipPlane; }

        Vec3 m_Position{0, 0.55f, 0.65f};
        Vec3 m_Euler{0, 180, 0};
        float m_Depth = 10;
        float m_NearClipPlane = 0.2f;
        float m_FarClipPlane = 0.4f;
    };
    struct TargetSetting {
        REFLECT_RECORD(FIELDS(m_Extent, m_Euler))
        /// How far below the camera's height the rise ends, in units of the prize's y scale.
        float extent() const { return m_Extent; }
        Vec3 euler() const { return m_Euler; }

        float m_Extent = 0;
        Vec3 m_Euler{0};
    };
    struct WaitTimeSetting {
        REFLECT_RECORD(FIELDS(m_Theme, m_Up, m_Shake, m_Open, m_Close))
        float theme() const { return m_Theme; }
        float up() const { return m_Up; }
        float shake() const { return m_Shake; }
        float open() const { return m_Open; }
        float close() const { return m_Close; }

        float m_Theme = 3;
        float m_Up = 1;
        float m_Shake = 1;
        float m_Open = 1.5f;
        float m_Close = 0.5f;
    };

    const CameraSetting& cameraSetting() const { return m_CameraSetting; }
    const std::vector<TargetSetting>& targetSettings() const { return m_TargetSettings; }
    const WaitTimeSetting& waitTimeSetting() const { return m_WaitTimeSetting; }
    /// Default settings for an id the asset does not list.
    const TargetSetting& Find(PrizeId id) const;
    /// A placed prize needs its pose for the production.
    std::optional<std::string> Problem(PrizeId id) const;

private:
    CameraSetting m_CameraSetting;
    std::vector<TargetSetting> m_TargetSettings;
    WaitTimeSetting m_WaitTimeSetting;
};

/// Plays allowed and genuine prizes needed.
class RuleData : public Asset {
    REFLECT(RuleData, Asset, FIELDS(m_PlayableCount, m_SuccessfulCount))

public:
    int playableCount() const { return m_PlayableCount; }
    int successfulCount() const { return m_SuccessfulCount; }

private:
    int m_PlayableCount = 0;
    int m_SuccessfulCount = 0;
};

/// One campaign row: its hosts, its opening text, and a layout and a rule per level.
class VariationData : public Asset {
    REFLECT(VariationData, Asset, FIELDS(m_UICharacter, m_InformationTextId, m_LevelSettings))

public:
    struct LevelSetting {
        REFLECT_RECORD(FIELDS(m_LayoutData, m_RuleData))
        const LayoutData& layoutData() const { return *m_LayoutData; }
        LayoutData& layoutData() { return *m_LayoutData; }
        const RuleData& ruleData() const { return *m_RuleData; }

        std::shared_ptr<LayoutData> m_LayoutData = std::make_shared<LayoutData>();
        std::shared_ptr<RuleData> m_RuleData = std::make_shared<RuleData>();
    };

    UICharacter uiCharacter() const { return m_UICharacter; }
    int informationTextId() const { return m_InformationTextId; }
    const std::vector<LevelSetting>& levelSettings() const { return m_LevelSettings; }
    std::vector<LevelSetting>& levelSettings() { return m_LevelSettings; }
    /// A level needs its setting, with a rule and a layout whose every prize and prop is one of the game's.
    std::optional<std::string> Problem(Level level) const;

private:
    UICharacter m_UICharacter = UICharacter::Lisse;
    int m_InformationTextId = 0;
    std::vector<LevelSetting> m_LevelSettings{3};
};

}  // namespace DataModels

/// The paths of the data the quest loads by name.
namespace ResourceFiles {
inline constexpr const char* PHYSICS_DATA = "ScriptableObjects/Sequence/QuestCraneGame/PhysicsData/PhysicsData";
inline constexpr const char* PRIZE_DATA = "ScriptableObjects/Sequence/QuestCraneGame/PrizeData/PrizeData";
inline constexpr const char* PRODUCE_DATA = "ScriptableObjects/Sequence/QuestCraneGame/ProduceData/ProduceData";
inline constexpr const char* SCENE = "Scenes/QuestCraneGame01";
/// The variation's number, zero-padded to two digits at least.
std::string VariationDataPath(int variation);
}  // namespace ResourceFiles

}  // namespace App::Sequence::QuestCraneGame
