#pragma once

// The templates of the climb's structures: one asset per kind of thing placed on a stage, with its model, the model's
// scale and turn, and the tuning of its kind. A template builds a structure from a placed record and makes new records
// for the editor. The template list groups templates for the authoring tools.

#include "framework/prelude.h"

namespace App::Sequence::QuestJumpHopper {

namespace Structure {
class BaseStructure;
}

/// The kinds of structure; a value's name is the first half of a structure object's name.
enum class StructureType : int32_t {
    Foothold = 0,
    Enemy = 1,
    Bumper = 2,
    Ornament = 3,
    Obstacle = 4,
    ObstacleBumper = 5,
    Ring = 6,
    FlyingEnemy = 7,
    AirDashRing = 8,
    Laser = 9,
};

namespace DataModels {

struct BaseStructureData;

/// What every template has: the model and its pose. The kind's template adds its tuning and knows its structure.
class BaseTemplate : public Asset {
    REFLECT(BaseTemplate, Asset, FIELDS(m_TemplateName, m_FilePath, m_Scale, m_Rotation))

public:
    using LoadFinished = std::function<void(Ref<Structure::BaseStructure>)>;
    using Asset::Load;

    /// Builds the structure of `record` on an object "<kind>.<template name>" under `parent` (none: the scene root);
    /// `onFinish` gets it once it is ready, with its whole tree on the layer "Object".
    void Load(Ref<Transform> parent, const BaseStructureData& record, LoadFinished onFinish) const;
    /// A new record of the kind of `of` at `position`, pointing to `of`.
    static std::shared_ptr<BaseStructureData> CreateStructureData(const std::shared_ptr<BaseTemplate>& of,
                                                                  Vec3 position);
    virtual StructureType structureType() const = 0;

    const std::string& templateName() const { return m_TemplateName; }
    const std::string& filePath() const { return m_FilePath; }
    float scale() const { return m_Scale; }
    Vec3 rotation() const { return m_Rotation; }

    std::string m_TemplateName;
    std::string m_FilePath;
    float m_Scale = 1;
    Vec3 m_Rotation{0, 0, 0};

protected:
    virtual std::shared_ptr<BaseStructureData> NewStructureData() const = 0;
    virtual Ref<Structure::BaseStructure> AddStructure(GameObject& object) const = 0;
};

/// The part of a kind's template that only names its structure, record and type.
template <class TStructure, class TStructureData, StructureType TYPE>
class StructureTemplate : public BaseTemplate {
public:
    StructureType structureType() const override { return TYPE; }

protected:
    std::shared_ptr<BaseStructureData> NewStructureData() const override;
    Ref<Structure::BaseStructure> AddStructure(GameObject& object) const override;
};

}  // namespace DataModels

namespace Structure {
class Foothold;
class Enemy;
class Bumper;
class Ornament;
class Obstacle;
class ObstacleBumper;
class Ring;
class FlyingEnemy;
class AirDashRing;
class Laser;
}  // namespace Structure

namespace DataModels {

struct FootholdData;
struct EnemyData;
struct BumperData;
struct OrnamentData;
struct ObstacleData;
struct ObstacleBumperData;
struct RingData;
struct FlyingEnemyData;
struct AirDashRingData;
struct LaserData;

using FootholdTemplateBase = StructureTemplate<Structure::Foothold, FootholdData, StructureType::Foothold>;
using EnemyTemplateBase = StructureTemplate<Structure::Enemy, EnemyData, StructureType::Enemy>;
using BumperTemplateBase = StructureTemplate<Structure::Bumper, BumperData, StructureType::Bumper>;
using OrnamentTemplateBase = StructureTemplate<Structure::Ornament, OrnamentData, StructureType::Ornament>;
using ObstacleTemplateBase = StructureTemplate<Structure::Obstacle, ObstacleData, StructureType::Obstacle>;
using ObstacleBumperTemplateBase =
    StructureTemplate<Structure::ObstacleBumper, ObstacleBumperData, StructureType::ObstacleBumper>;
using RingTemplateBase = StructureTemplate<Structure::Ring, RingData, StructureType::Ring>;
using FlyingEnemyTemplateBase = StructureTemplate<Structure::FlyingEnemy, FlyingEnemyData, StructureType::FlyingEnemy>;
using AirDashRingTemplateBase = StructureTemplate<Structure::AirDashRing, AirDashRingData, StructureType::AirDashRing>;
using LaserTemplateBase = StructureTemplate<Structure::Laser, LaserData, StructureType::Laser>;

/// A cloud that the jumper lands on; it may break for a while, and may carry a walking enemy.
class TemplateFootholdData : public FootholdTemplateBase {
    REFLECT(TemplateFootholdData, FootholdTemplateBase, FIELDS(m_Power, m_Rect, m_BreakSetting))

public:
    struct BreakSetting {
        REFLECT_RECORD(FIELDS(m_Enable, m_EnableRespawn, m_RespawnTime, m_Durability))
        bool m_Enable = false;
        /// Kept for the tools; a broken foothold always comes back.
        bool m_EnableRespawn = true;
        float m_RespawnTime = 1;
        /// Landings before it breaks.
        int32_t m_Durability = 1;
    };

    /// The upward impulse of a landing, before the jumper's jump power.
    Vec3 GetPower() const { return {0, m_Power, 0}; }
    /// The rider's walking space: its centre's offset from the foothold, and its size.
    Rect spaceRect() const { return m_Rect; }
    const BreakSetting& breakSetting() const { return m_BreakSetting; }

    float m_Power = 4000;
    Rect m_Rect{0, 0, 0, 0};
    BreakSetting m_BreakSetting;
};

class TemplateEnemyData : public EnemyTemplateBase {
    REFLECT(TemplateEnemyData, EnemyTemplateBase, FIELDS(m_Speed))

public:
    /// Units a second.
    float speed() const { return m_Speed; }
    float m_Speed = 1;
};

/// A spring: throws along its up axis from its jump point.
class TemplateBumperData : public BumperTemplateBase {
    REFLECT(TemplateBumperData, BumperTemplateBase, FIELDS(m_Power, m_OffsetJumpPoint))

public:
    float power() const { return m_Power; }
    float offsetJumpPoint() const { return m_OffsetJumpPoint; }
    float m_Power = 1000;
    float m_OffsetJumpPoint = 0;
};

class TemplateOrnamentData : public OrnamentTemplateBase {
    REFLECT(TemplateOrnamentData, OrnamentTemplateBase)
};

/// A cloud on the flyer's stages: slows it.
class TemplateObstacleData : public ObstacleTemplateBase {
    REFLECT(TemplateObstacleData, ObstacleTemplateBase, FIELDS(m_DecreaseSpeed))

public:
    float decreaseSpeed() const { return m_DecreaseSpeed; }
    float m_DecreaseSpeed = 0.1f;
};

class TemplateObstacleBumperData : public ObstacleBumperTemplateBase {
    REFLECT(TemplateObstacleBumperData, ObstacleBumperTemplateBase, FIELDS(m_Power, m_OffsetJumpPoint))

public:
    float power() const { return m_Power; }
    float offsetJumpPoint() const { return m_OffsetJumpPoint; }
    float m_Power = 1000;
    float m_OffsetJumpPoint = 0;
};

class TemplateRingData : public RingTemplateBase {
    REFLECT(TemplateRingData, RingTemplateBase, FIELDS(m_IncreasingSpeed))

public:
    float increasingSpeed() const { return m_IncreasingSpeed; }
    float m_IncreasingSpeed = 0.1f;
};

class TemplateFlyingEnemyData : public FlyingEnemyTemplateBase {
    REFLECT(TemplateFlyingEnemyData, FlyingEnemyTemplateBase, FIELDS(m_Speed))

public:
    float speed() const { return m_Speed; }
    float m_Speed = 1;
};

class TemplateAirDashRingData : public AirDashRingTemplateBase {
    REFLECT(TemplateAirDashRingData, AirDashRingTemplateBase, FIELDS(m_Power, m_OffsetJumpPoint, m_RigidTime))

public:
    float power() const { return m_Power; }
    float offsetJumpPoint() const { return m_OffsetJumpPoint; }
    /// Seconds without steering after the ring.
    float rigidTime() const { return m_RigidTime; }
    float m_Power = 1000;
    float m_OffsetJumpPoint = 0;
    float m_RigidTime = 1;
};

class TemplateLaserData : public LaserTemplateBase {
    REFLECT(TemplateLaserData, LaserTemplateBase, FIELDS(m_InverseLaserScale, m_DecreaseSpeed))

public:
    /// The beam's z scale per unit of length.
    float inverseLaserScale() const { return m_InverseLaserScale; }
    float decreaseSpeed() const { return m_DecreaseSpeed; }
    float m_InverseLaserScale = 1.0f / 0.14f;
    float m_DecreaseSpeed = 0.1f;
};

/// Templates in named groups, for the authoring tools; play reads none of it.
class TemplateList : public Asset {
    REFLECT(TemplateList, Asset, FIELDS(m_TemplateGroupSettings))

public:
    struct TemplateGroupSetting {
        REFLECT_RECORD(FIELDS(m_GroupName, m_Locatable, m_Templates))
        const std::string& groupName() const { return m_GroupName; }
        bool locatable() const { return m_Locatable; }
        const std::vector<std::shared_ptr<BaseTemplate>>& templates() const { return m_Templates; }

        std::string m_GroupName;
        bool m_Locatable = true;
        std::vector<std::shared_ptr<BaseTemplate>> m_Templates;
    };

    /// The templates of every locatable group, group by group.
    std::vector<std::shared_ptr<BaseTemplate>> GetLocatableTemplates() const;
    /// The group of that name, or a new default group that the list does not keep.
    TemplateGroupSetting GetTemplateGroupSetting(const std::string& groupName) const;
    const std::vector<TemplateGroupSetting>& templateGroupSettings() const { return m_TemplateGroupSettings; }
    void SetTemplateGroupSettings(std::vector<TemplateGroupSetting> groups);

private:
    void OnLoaded() override { RebuildDictionary(); }
    void RebuildDictionary();

    std::vector<TemplateGroupSetting> m_TemplateGroupSettings;
    std::map<std::string, size_t> m_TemplateGroupDictionary;
};

}  // namespace DataModels
}  // namespace App::Sequence::QuestJumpHopper
