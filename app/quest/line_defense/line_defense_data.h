#pragma once

// The line-defence quest's data: per campaign row three levels, each with its rules, its player, its enemy kinds and
// its tree of waves; beside them the boxes, projectiles, shakes, the camera and curves. Defaults are those of a fresh
// asset; the content sets them.

#include "framework/prelude.h"

namespace App::Sequence::QuestLineDefense {

enum class Level { VeryEasy = 0, Easy = 1, Normal = 2 };
enum class LaneId { Left = 0, Center = 1, Right = 2 };
enum class PlayerCharacterId { Jexon = 0, Brugo = 1 };
enum class EnemyCharacterId { Trundlor = 0, Bunzel = 1 };
enum class StageId { QuestLineDefense01 = 0, QuestLineDefense02 = 1 };
/// When a wave starts: once every earlier one has been annihilated, or by time.
enum class DispatchCondition { Annihilation = 0, Time = 1 };
/// A long attack launches a projectile; a short one is a box in front of the attacker.
enum class AttackRange { Long = 0, Short = 1 };

namespace DataModels {

/// A shake: a random offset of up to `magnitude` along each axis every `intervalTime`, for `durationTime`.
class ShakeData : public Asset {
    REFLECT(ShakeData, Asset, FIELDS(m_DurationTime, m_IntervalTime, m_Magnitude))

public:
    float durationTime() const { return m_DurationTime; }
    float intervalTime() const { return m_IntervalTime; }
    float magnitude() const { return m_Magnitude; }

private:
    float m_DurationTime = 1;
    float m_IntervalTime = 0.1f;
    float m_Magnitude = 1;
};

/// An attack's box on the ground plane.
class HitBoxData : public Asset {
    REFLECT(HitBoxData, Asset, FIELDS(m_Rect))

public:
    const Rect& rect() const { return m_Rect; }
    virtual AttackRange attackRange() const { return AttackRange::Short; }

private:
    Rect m_Rect;
};

/// The box of a projectile, which flies `effectiveRange` at `movingSpeed` and ends after `attackCount` hits.
class ProjectileData : public HitBoxData {
    REFLECT(ProjectileData, HitBoxData, FIELDS(m_AttackCount, m_EffectiveRange, m_MovingSpeed))

public:
    int attackCount() const { return m_AttackCount; }
    float effectiveRange() const { return m_EffectiveRange; }
    float movingSpeed() const { return m_MovingSpeed; }
    AttackRange attackRange() const override { return AttackRange::Long; }

private:
    int m_AttackCount = 1;
    float m_EffectiveRange = 1;
    float m_MovingSpeed = 1;
};

/// How many enemies win, how many hits on the player lose.
class RuleData : public Asset {
    REFLECT(RuleData, Asset, FIELDS(m_EnemyDefeatCount, m_PlayerDeadCount))

public:
    int enemyDefeatCount() const { return m_EnemyDefeatCount; }
    int playerDeadCount() const { return m_PlayerDeadCount; }

private:
    int m_EnemyDefeatCount = 0;
    int m_PlayerDeadCount = 0;
};

/// The player's character: its boxes, its playback speeds, its attacks and its charge.
class PlayerData : public Asset {
    REFLECT(PlayerData, Asset,
            FIELDS(m_Id, m_HurtBox, m_SpaceBox, m_AnimationSetting, m_AttackSetting, m_ChargeAttackSetting,
                   m_ChargeSetting))

public:
    struct AnimationSetting {
        REFLECT_RECORD(FIELDS(m_AttackSpeed, m_ChargeAttackSpeed, m_DamageSpeed))
        float attackSpeed() const { return m_AttackSpeed; }
        float chargeAttackSpeed() const { return m_ChargeAttackSpeed; }
        float damageSpeed() const { return m_DamageSpeed; }

        float m_AttackSpeed = 1;
        float m_ChargeAttackSpeed = 1;
        float m_DamageSpeed = 1;
    };
    /// One attack; it is live between the two normalised times of its animation.
    struct AttackSetting {
        REFLECT_RECORD(FIELDS(m_HitBoxData, m_AttackPower, m_HitStopTime, m_BeginNormalizedTime, m_EndNormalizedTime))
        /// Null when the asset names none.
        const HitBoxData* hitBoxData() const { return m_HitBoxData.get(); }
        int attackPower() const { return m_AttackPower; }
        float hitStopTime() const { return m_HitStopTime; }
        float beginNormalizedTime() const { return m_BeginNormalizedTime; }
        float endNormalizedTime() const { return m_EndNormalizedTime; }

        std::shared_ptr<HitBoxData> m_HitBoxData;
        int m_AttackPower = 1;
        float m_HitStopTime = 1;
        float m_BeginNormalizedTime = 0;
        float m_EndNormalizedTime = 1;
    };
    /// A finger held `animationChangingTime` begins the charge; `chargeFinishTime` more completes it.
    struct ChargeSetting {
        REFLECT_RECORD(FIELDS(m_AnimationChangingTime, m_ChargeFinishTime))
        float animationChangingTime() const { return m_AnimationChangingTime; }
        float chargeFinishTime() const { return m_ChargeFinishTime; }

        float m_AnimationChangingTime = 0.1f;
        float m_ChargeFinishTime = 0.4f;
    };

    PlayerCharacterId id() const { return m_Id; }
    const Rect& hurtBox() const { return m_HurtBox; }
    const Rect& spaceBox() const { return m_SpaceBox; }
    const AnimationSetting& animationSetting() const { return m_AnimationSetting; }
    const AttackSetting& attackSetting() const { return m_AttackSetting; }
    const AttackSetting& chargeAttackSetting() const { return m_ChargeAttackSetting; }
    const ChargeSetting& chargeSetting() const { return m_ChargeSetting; }

private:
    PlayerCharacterId m_Id = PlayerCharacterId::Jexon;
    Rect m_HurtBox;
    Rect m_SpaceBox;
    AnimationSetting m_AnimationSetting;
    AttackSetting m_AttackSetting;
    AttackSetting m_ChargeAttackSetting;
    ChargeSetting m_ChargeSetting;
};

/// One enemy kind.
class EnemyData : public Asset {
    REFLECT(EnemyData, Asset, FIELDS(m_Id, m_HitPoint, m_HitBox, m_HurtBox, m_MovingSpeed, m_ShakeData))

public:
    EnemyCharacterId id() const { return m_Id; }
    int hitPoint() const { return m_HitPoint; }
    const Rect& hitBox() const { return m_HitBox; }
    const Rect& hurtBox() const { return m_HurtBox; }
    float movingSpeed() const { return m_MovingSpeed; }
    /// Null when the asset names none.
    const ShakeData* shakeData() const { return m_ShakeData.get(); }
    /// The seconds the enemy needs to walk its own length; 0 for an enemy that does not move.
    float boxHeight() const { return m_MovingSpeed > 0 ? m_HurtBox.height / m_MovingSpeed : 0.0f; }

private:
    EnemyCharacterId m_Id = EnemyCharacterId::Trundlor;
    int m_HitPoint = 1;
    Rect m_HitBox;
    Rect m_HurtBox;
    float m_MovingSpeed = 1;
    std::shared_ptr<ShakeData> m_ShakeData;
};

/// The quest camera: where it looks, from where, its lens, its zoom while the player charges and its shake on a hit.
class CameraData : public Asset {
    REFLECT(CameraData, Asset,
            FIELDS(m_TargetPosition, m_TargetEuler, m_TargetDistance, m_Fov, m_NearClip, m_FarClip, m_ZoomSetting,
                   m_ShakeData))

public:
    struct ZoomSetting {
        REFLECT_RECORD(FIELDS(m_Speed, m_Zoom))
        /// How fast the zoom ratio moves, per second.
        float speed() const { return m_Speed; }
        /// The field-of-view offset at full zoom, in degrees.
        float zoom() const { return m_Zoom; }

        float m_Speed = 10;
        float m_Zoom = -10;
    };

    Vec3 targetPosition() const { return m_TargetPosition; }
    Vec3 targetEuler() const { return m_TargetEuler; }
    float targetDistance() const { return m_TargetDistance; }
    float fov() const { return m_Fov; }
    float nearClip() const { return m_NearClip; }
    float farClip() const { return m_FarClip; }
    const ZoomSetting& zoomSetting() const { return m_ZoomSetting; }
    const ShakeData* shakeData() const { return m_ShakeData.get(); }

private:
    Vec3 m_TargetPosition{0, 1, 0};
    Vec3 m_TargetEuler{0};
    float m_TargetDistance = 10;
    float m_Fov = 60;
    float m_NearClip = 0.3f;
    float m_FarClip = 1000;
    ZoomSetting m_ZoomSetting;
    std::shared_ptr<ShakeData> m_ShakeData;
};

/// An editable curve; a fresh one runs straight from (0, 0) to (1, 1).
class AnimationCurveData : public Asset {
    REFLECT(AnimationCurveData, Asset, FIELDS(m_AnimationCurve))

public:
    AnimationCurveData();
    float Evaluate(float time) const { return m_AnimationCurve.Evaluate(time); }
    /// The time of the last key.
    float duration() const { return m_AnimationCurve.endTime(); }
    /// The number of keys.
    int length() const { return static_cast<int>(m_AnimationCurve.keys.size()); }

private:
    Curve m_AnimationCurve;
};

/// Per index into the level's enemy kinds, how many can be on the field at once.
using PoolCount = std::map<int, int>;

/// A squad's unit: a team of enemies or a tutorial step.
class UnitData : public Asset {
    REFLECT(UnitData, Asset)

public:
    ~UnitData() override = 0;
};

/// Enemies that start together, each after its own delay.
class TeamData : public UnitData {
    REFLECT(TeamData, UnitData, FIELDS(m_LayoutSettings))

public:
    struct LayoutSetting {
        REFLECT_RECORD(FIELDS(m_EnemyCharacterIndex, m_LaneId, m_StartPosition))
        LayoutSetting() = default;
        LayoutSetting(int enemyCharacterIndex, LaneId laneId, float startPosition)
            : m_EnemyCharacterIndex(enemyCharacterIndex), m_LaneId(laneId), m_StartPosition(startPosition) {}
        int enemyCharacterIndex() const { return m_EnemyCharacterIndex; }
        LaneId laneId() const { return m_LaneId; }
        /// The enemy's delay in its own lengths.
        float startPosition() const { return m_StartPosition; }

        int m_EnemyCharacterIndex = 0;
        LaneId m_LaneId = LaneId::Center;
        float m_StartPosition = 0;
    };

    const std::vector<LayoutSetting>& layoutSettings() const { return m_LayoutSettings; }
    void SetLayoutSetting(std::vector<LayoutSetting> settings) { m_LayoutSettings = std::move(settings); }
    /// One per enemy of each index.
    PoolCount GetPoolCount() const;

private:
    std::vector<LayoutSetting> m_LayoutSettings;
};

/// A tutorial event requested when the unit starts.
class TutorialData : public UnitData {
    REFLECT(TutorialData, UnitData, FIELDS(m_TutorialId))

public:
    int tutorialId() const { return m_TutorialId; }

private:
    int m_TutorialId = 0;
};

/// Units in dispatch order.
class SquadData : public Asset {
    REFLECT(SquadData, Asset, FIELDS(m_LayoutSettings))

public:
    struct LayoutSetting {
        REFLECT_RECORD(FIELDS(m_UnitData, m_DispatchCondition, m_StartTime))
        LayoutSetting() = default;
        LayoutSetting(std::shared_ptr<UnitData> unitData, DispatchCondition dispatchCondition, float startTime)
            : m_UnitData(std::move(unitData)), m_DispatchCondition(dispatchCondition), m_StartTime(startTime) {}
        const UnitData* unitData() const { return m_UnitData.get(); }
        DispatchCondition dispatchCondition() const { return m_DispatchCondition; }
        /// For `Time`: seconds after the squad's start or the latest `Annihilation` unit's.
        float startTime() const { return m_StartTime; }

        std::shared_ptr<UnitData> m_UnitData;
        DispatchCondition m_DispatchCondition = DispatchCondition::Annihilation;
        float m_StartTime = 0;
    };

    const std::vector<LayoutSetting>& layoutSettings() const { return m_LayoutSettings; }
    void SetLayoutSetting(std::vector<LayoutSetting> settings) { m_LayoutSettings = std::move(settings); }
    /// The most of each index over the groups that begin at each `Annihilation` unit.
    PoolCount GetPoolCount() const;

private:
    std::vector<LayoutSetting> m_LayoutSettings;
};

/// Squads in dispatch order; they never overlap.
class PlatoonData : public Asset {
    REFLECT(PlatoonData, Asset, FIELDS(m_LayoutSettings))

public:
    struct LayoutSetting {
        REFLECT_RECORD(FIELDS(m_SquadData))
        LayoutSetting() = default;
        explicit LayoutSetting(std::shared_ptr<SquadData> squadData) : m_SquadData(std::move(squadData)) {}
        const SquadData* squadData() const { return m_SquadData.get(); }

        std::shared_ptr<SquadData> m_SquadData;
    };

    const std::vector<LayoutSetting>& layoutSettings() const { return m_LayoutSettings; }
    void SetLayoutSetting(std::vector<LayoutSetting> settings) { m_LayoutSettings = std::move(settings); }
    /// The most of each index over the squads.
    PoolCount GetPoolCount() const;

private:
    std::vector<LayoutSetting> m_LayoutSettings;
};

/// One campaign row: its stage and a setting per `Level`, indexed by the level's value.
class VariationData : public Asset {
    REFLECT(VariationData, Asset, FIELDS(m_StageId, m_LevelSettings))

public:
    struct LevelSetting {
        REFLECT_RECORD(FIELDS(m_RuleData, m_PlayerData, m_EnemyData, m_PlatoonData))
        const RuleData& ruleData() const { return *m_RuleData; }
        const PlayerData& playerData() const { return *m_PlayerData; }
        const std::vector<std::shared_ptr<EnemyData>>& enemyData() const { return m_EnemyData; }
        const PlatoonData& platoonData() const { return *m_PlatoonData; }

        std::shared_ptr<RuleData> m_RuleData = std::make_shared<RuleData>();
        std::shared_ptr<PlayerData> m_PlayerData = std::make_shared<PlayerData>();
        std::vector<std::shared_ptr<EnemyData>> m_EnemyData;
        std::shared_ptr<PlatoonData> m_PlatoonData = std::make_shared<PlatoonData>();
    };

    StageId stageId() const { return m_StageId; }
    const std::vector<LevelSetting>& levelSettings() const { return m_LevelSettings; }

private:
    StageId m_StageId = StageId::QuestLineDefense01;
    std::vector<LevelSetting> m_LevelSettings{3};
};

}  // namespace DataModels

namespace ResourceFiles {
/// The level data of a campaign row's variation, written with at least two digits.
std::string VariationDataPath(int variation);
/// A named curve, such as "EnemyDamage_ColorRatio".
std::string AnimationCurveDataPath(std::string_view name);
}  // namespace ResourceFiles

}  // namespace App::Sequence::QuestLineDefense
