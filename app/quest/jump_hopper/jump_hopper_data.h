#pragma once

// The level data of the jump-hopper climb: a variation per campaign row, a level setting per difficulty, the stage
// with its placed structures, and the player's tuning.

#include "app/quest/jump_hopper/structure_templates.h"
#include "engine/core/curve.h"
#include "framework/prelude.h"

namespace App::Sequence::QuestJumpHopper {

/// Who climbs: Tavrin jumps, Korrin flies, and the effect sets follow the character.
enum class PlayerCharacterId : int32_t { Tavrin = 0, Korrin = 1 };

namespace Constants {
/// From the lead character's model units to world units.
inline constexpr float TavrinToWorldScale = 10.0f;
}  // namespace Constants

/// What a character id maps to: the cast member, its assets, its trail and its spin model.
namespace PlayerCharacterAssets {
/// The cast member: Tavrin 1, Korrin 8, any other id 0 (none).
int ToCharacterAlias(PlayerCharacterId id);
/// "tavrin", "korrin", or empty for an id of neither.
std::string LowerName(PlayerCharacterId id);
std::string GetAnimationFilePath(PlayerCharacterId id);
/// The model by the preset's character quality: 0 small, 1 middle, anything else large.
std::string GetModelFilePath(PlayerCharacterId id, int charaModelQuality);
/// Only Tavrin spins.
std::string GetSpinModelFilePath(PlayerCharacterId id);
std::string GetTrailName(PlayerCharacterId id);
}  // namespace PlayerCharacterAssets

namespace DataModels {

enum class Level { Normal = 0, Easy = 1, VeryEasy = 2 };
enum class StageId { QuestJumpHopper01 = 0, QuestJumpHopper02 = 1 };

/// The player's tuning, shared by both games; the concrete kind chooses the controller.
class BasePlayerData : public Asset {
    REFLECT(BasePlayerData, Asset, FIELDS(m_Id, m_StatusSetting))

public:
    struct StatusSetting {
        REFLECT_RECORD(FIELDS(m_DamageTime, m_InvincibleTime))
        float damageTime() const { return m_DamageTime; }
        /// Never shorter than the damage.
        float invincibleTime() const { return std::max(m_InvincibleTime, m_DamageTime); }

        float m_DamageTime = 1;
        float m_InvincibleTime = 3;
    };

    PlayerCharacterId id() const { return m_Id; }
    const StatusSetting& statusSetting() const { return m_StatusSetting; }

private:
    PlayerCharacterId m_Id = PlayerCharacterId::Tavrin;
    StatusSetting m_StatusSetting;
};

/// How long after the start the explanation panel opens.
class ExplainData : public Asset {
    REFLECT(ExplainData, Asset, FIELDS(m_TimeToShowFromStart))

public:
    float timeToShowFromStart() const { return m_TimeToShowFromStart; }

private:
    float m_TimeToShowFromStart = 1;
};

/// The wait between the opening and the launch.
class ProductionData : public Asset {
    REFLECT(ProductionData, Asset, FIELDS(m_TimeToStart))

public:
    float timeToStart() const { return m_TimeToStart; }

private:
    float m_TimeToStart = 1;
};

/// The rival's climb over the time limit: a curve over 0..1, a straight line unless the asset says otherwise.
class RivalData : public Asset {
    REFLECT(RivalData, Asset, FIELDS(m_Movement))

public:
    float GetCurrentMovement(float value01) const { return m_Movement.Evaluate(value01); }

private:
    Engine::Curve m_Movement{{{.time = 0, .value = 0, .inTangent = 0, .outTangent = 1},
                              {.time = 1, .value = 1, .inTangent = 1, .outTangent = 0}}};
};

/// The stage editor's grid.
class EditData : public Asset {
    REFLECT(EditData, Asset, FIELDS(m_EnableLocateOnGrid, m_VisibleGrid, m_GridSize, m_GridColor, m_GridBgColor))

public:
    static constexpr float MIN_GRID_SIZE = 0.01f, MAX_GRID_SIZE = 1.0f;

    bool enableLocateOnGrid() const { return m_EnableLocateOnGrid; }
    bool visibleGrid() const { return m_VisibleGrid; }
    float gridSize() const { return std::clamp(m_GridSize, MIN_GRID_SIZE, MAX_GRID_SIZE); }
    Color gridColor() const { return m_GridColor; }
    Color gridBgColor() const { return m_GridBgColor; }
    void setEnableLocateOnGrid(bool value) { m_EnableLocateOnGrid = value; }
    void setVisibleGrid(bool value) { m_VisibleGrid = value; }
    void setGridSize(float value) { m_GridSize = std::clamp(value, MIN_GRID_SIZE, MAX_GRID_SIZE); }
    void setGridColor(Color value) { m_GridColor = value; }
    void setGridBgColor(Color value) { m_GridBgColor = value; }
    /// The stages are made by a script; the editor keeps nothing.
    void Save() {}

private:
    bool m_EnableLocateOnGrid = true;
    bool m_VisibleGrid = true;
    float m_GridSize = 0.1f;
    Color m_GridColor{1, 1, 1, 1};
    Color m_GridBgColor{0, 0, 0, 1};
};

/// Start, goal and side walls.
struct StageSetting {
    REFLECT_RECORD(FIELDS(m_LaunchPower, m_StartPosition, m_GoalHeight, m_StageWidthOffset, m_StageWallWidth,
                          m_StageWallPower))
    float launchPower() const { return m_LaunchPower; }
    Vec2 startPosition() const { return m_StartPosition; }
    float goalHeight() const { return m_GoalHeight; }
    float stageWidthOffset() const { return m_StageWidthOffset; }
    /// Never negative.
    float stageWallWidth() const { return std::max(0.0f, m_StageWallWidth); }
    float stageWallPower() const { return std::max(0.0f, m_StageWallPower); }

    float m_LaunchPower = 110;
    Vec2 m_StartPosition{0, 0};
    float m_GoalHeight = 50;
    float m_StageWidthOffset = 0;
    float m_StageWallWidth = 0;
    float m_StageWallPower = 0;
};

/// From world height to the height that the HUD shows.
struct ViewSetting {
    REFLECT_RECORD(FIELDS(m_HeightScale))
    float heightScale() const { return m_HeightScale; }

    float m_HeightScale = 1;
};

/// What every placed structure's record shares: its template, of the kind's own template class.
struct BaseStructureData {
    virtual ~BaseStructureData() = default;
    /// None when the record has none, or was given one of another kind.
    virtual const BaseTemplate* structureTemplate() const = 0;
    /// Keeps `value` only when it is of the kind's template class, else none.
    virtual void SetTemplate(std::shared_ptr<BaseTemplate> value) = 0;
    virtual std::unique_ptr<BaseStructureData> Clone() const = 0;
};

/// A record placed at a point of the stage.
struct IHasPosition {
    virtual ~IHasPosition() = default;
    virtual Vec3 position() const = 0;
    virtual void SetPosition(Vec3 value) = 0;
};

/// The template slot and the copy of a kind's record.
template <class Self, class TTemplate>
struct StructureRecord : BaseStructureData {
    const BaseTemplate* structureTemplate() const override { return m_Template.get(); }
    void SetTemplate(std::shared_ptr<BaseTemplate> value) override {
        m_Template = std::dynamic_pointer_cast<TTemplate>(std::move(value));
    }
    std::unique_ptr<BaseStructureData> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    const TTemplate* templateObject() const { return m_Template.get(); }

    std::shared_ptr<TTemplate> m_Template;
};

/// The same for a record with a position.
template <class Self, class TTemplate>
struct PlacedStructureRecord : StructureRecord<Self, TTemplate>, IHasPosition {
    Vec3 position() const override { return m_Position; }
    void SetPosition(Vec3 value) override { m_Position = value; }

    Vec3 m_Position{0, 0, 0};
};

/// A walking enemy, always carried by a foothold; its start is relative to the foothold.
struct EnemyData : StructureRecord<EnemyData, TemplateEnemyData> {
    REFLECT_RECORD(FIELDS(m_SpeedFactor, m_StartPosition, m_StartDirection, m_Template))
    /// `Left` walks towards +x, `Right` towards -x.
    enum class Direction { Right = 0, Left = 1 };
    float speedFactor() const { return m_SpeedFactor; }
    Vec3 startPosition() const { return m_StartPosition; }
    Direction startDirection() const { return m_StartDirection; }
    void SetStartPosition(Vec3 value) { m_StartPosition = value; }
    void SetStartDirection(Direction value) { m_StartDirection = value; }

    float m_SpeedFactor = 1;
    Vec3 m_StartPosition{0, 0, 0};
    Direction m_StartDirection = Direction::Right;
};

struct FootholdData : PlacedStructureRecord<FootholdData, TemplateFootholdData> {
    REFLECT_RECORD(FIELDS(m_Template, m_Position, m_Scale, m_EnableEnemy, m_EnemyData))
    Vec3 scale() const { return m_Scale; }
    void SetScale(Vec3 value) { m_Scale = value; }
    bool enableEnemy() const { return m_EnableEnemy; }
    const EnemyData& enemyData() const { return m_EnemyData; }

    Vec3 m_Scale{1, 1, 1};
    bool m_EnableEnemy = false;
    EnemyData m_EnemyData;
};

struct BumperData : PlacedStructureRecord<BumperData, TemplateBumperData> {
    REFLECT_RECORD(FIELDS(m_Rotation, m_PowerFactor, m_Template, m_Position))
    /// Degrees about z.
    float rotation() const { return m_Rotation; }
    void SetRotation(float value) { m_Rotation = value; }
    float powerFactor() const { return m_PowerFactor; }

    float m_Rotation = 0;
    float m_PowerFactor = 1;
};

struct OrnamentData : PlacedStructureRecord<OrnamentData, TemplateOrnamentData> {
    REFLECT_RECORD(FIELDS(m_Template, m_Rotation, m_Position))
    Vec3 rotation() const { return m_Rotation; }
    void SetRotation(Vec3 value) { m_Rotation = value; }

    Vec3 m_Rotation{0, 0, 0};
};

struct ObstacleData : PlacedStructureRecord<ObstacleData, TemplateObstacleData> {
    REFLECT_RECORD(FIELDS(m_Template, m_Position))
};

struct ObstacleBumperData : PlacedStructureRecord<ObstacleBumperData, TemplateObstacleBumperData> {
    REFLECT_RECORD(FIELDS(m_Rotation, m_DecreaseSpeed, m_PowerFactor, m_Template, m_Position))
    float rotation() const { return m_Rotation; }
    void SetRotation(float value) { m_Rotation = value; }
    float decreaseSpeed() const { return m_DecreaseSpeed; }
    float powerFactor() const { return m_PowerFactor; }

    float m_Rotation = 0;
    float m_DecreaseSpeed = 0;
    float m_PowerFactor = 1;
};

struct RingData : PlacedStructureRecord<RingData, TemplateRingData> {
    REFLECT_RECORD(FIELDS(m_Template, m_Position))
};

struct FlyingEnemyData : PlacedStructureRecord<FlyingEnemyData, TemplateFlyingEnemyData> {
    REFLECT_RECORD(FIELDS(m_SpeedFactor, m_TargetPosition, m_Template, m_Position))
    float speedFactor() const { return m_SpeedFactor; }
    /// From the position to the far end of the path; zero keeps it still.
    Vec3 targetPosition() const { return m_TargetPosition; }
    void SetTargetPosition(Vec3 value) { m_TargetPosition = value; }

    float m_SpeedFactor = 1;
    Vec3 m_TargetPosition{0, -0.5f, 0};
};

struct AirDashRingData : PlacedStructureRecord<AirDashRingData, TemplateAirDashRingData> {
    REFLECT_RECORD(FIELDS(m_Rotation, m_AdditionalSpeed, m_PowerFactor, m_Template, m_Position))
    float rotation() const { return m_Rotation; }
    void SetRotation(float value) { m_Rotation = value; }
    float addtionalSpeed() const { return m_AdditionalSpeed; }
    float powerFactor() const { return m_PowerFactor; }

    float m_Rotation = 0;
    float m_AdditionalSpeed = 0;
    float m_PowerFactor = 1;
};

struct LaserData : PlacedStructureRecord<LaserData, TemplateLaserData> {
    REFLECT_RECORD(FIELDS(m_TargetPosition, m_Template, m_Position))
    /// The beam's far end, in the laser's space.
    Vec3 targetPosition() const { return m_TargetPosition; }
    void SetTargetPosition(Vec3 value) { m_TargetPosition = value; }

    Vec3 m_TargetPosition{1, 0, 0};
};

/// One stage: its setting and every placed structure, by kind.
class StageData : public Asset {
    REFLECT(StageData, Asset,
            FIELDS(m_StageSetting, m_ViewSetting, m_EditData, m_FootholdData, m_BumperData, m_OrnamentData,
                   m_ObstacleData, m_ObstacleBumperData, m_RingData, m_FlyingEnemyData, m_AirDashRingData, m_LaserData))

public:
    const StageSetting& stageSetting() const { return m_StageSetting; }
    const ViewSetting& viewSetting() const { return m_ViewSetting; }
    const EditData* editData() const { return m_EditData.get(); }
    /// The stage editor writes its grid settings through.
    EditData* mutableEditData() const { return m_EditData.get(); }

    /// Every record: footholds, bumpers, ornaments, obstacles, obstacle bumpers, rings, flying enemies, air-dash rings,
    /// lasers, each kind in its list's order.
    std::vector<const BaseStructureData*> GetAllStructureData() const;
    void Add(const FootholdData& record) { m_FootholdData.push_back(record); }
    void Add(const BumperData& record) { m_BumperData.push_back(record); }
    void Add(const OrnamentData& record) { m_OrnamentData.push_back(record); }
    void Add(const ObstacleData& record) { m_ObstacleData.push_back(record); }
    void Add(const ObstacleBumperData& record) { m_ObstacleBumperData.push_back(record); }
    void Add(const RingData& record) { m_RingData.push_back(record); }
    void Add(const FlyingEnemyData& record) { m_FlyingEnemyData.push_back(record); }
    void Add(const AirDashRingData& record) { m_AirDashRingData.push_back(record); }
    void Add(const LaserData& record) { m_LaserData.push_back(record); }

    const std::vector<FootholdData>& footholdData() const { return m_FootholdData; }
    const std::vector<BumperData>& bumperData() const { return m_BumperData; }
    const std::vector<OrnamentData>& ornamentData() const { return m_OrnamentData; }
    const std::vector<ObstacleData>& obstacleData() const { return m_ObstacleData; }
    const std::vector<ObstacleBumperData>& obstacleBumperData() const { return m_ObstacleBumperData; }
    const std::vector<RingData>& ringData() const { return m_RingData; }
    const std::vector<FlyingEnemyData>& flyingEnemyData() const { return m_FlyingEnemyData; }
    const std::vector<AirDashRingData>& airDashRingData() const { return m_AirDashRingData; }
    const std::vector<LaserData>& laserData() const { return m_LaserData; }

private:
    StageSetting m_StageSetting;
    ViewSetting m_ViewSetting;
    std::shared_ptr<EditData> m_EditData;
    std::vector<FootholdData> m_FootholdData;
    std::vector<BumperData> m_BumperData;
    std::vector<OrnamentData> m_OrnamentData;
    std::vector<ObstacleData> m_ObstacleData;
    std::vector<ObstacleBumperData> m_ObstacleBumperData;
    std::vector<RingData> m_RingData;
    std::vector<FlyingEnemyData> m_FlyingEnemyData;
    std::vector<AirDashRingData> m_AirDashRingData;
    std::vector<LaserData> m_LaserData;
};

/// One campaign row of the climb.
class VariationData : public Asset {
    REFLECT(VariationData, Asset, FIELDS(m_StageId, m_ExplainData, m_TemplateList, m_LevelSettings))

public:
    static constexpr const char* PATH_FORMAT =
        "ScriptableObjects/Sequence/QuestJumpHopper/VariationData/VariationData_{:02}";
    static constexpr int LEVEL_COUNT = 3;

    struct LevelSetting {
        REFLECT_RECORD(FIELDS(m_LimitTime, m_PlayerData, m_StageData, m_ProductionData))
        int limitTime() const { return m_LimitTime; }
        /// A negative limit is none.
        bool noLimitTime() const { return m_LimitTime < 0; }
        const BasePlayerData* playerData() const { return m_PlayerData.get(); }
        const StageData* stageData() const { return m_StageData.get(); }
        const ProductionData* productionData() const { return m_ProductionData.get(); }

        int m_LimitTime = 300;
        std::shared_ptr<BasePlayerData> m_PlayerData;
        std::shared_ptr<StageData> m_StageData;
        std::shared_ptr<ProductionData> m_ProductionData;
    };

    StageId stageId() const { return m_StageId; }
    const ExplainData* explainData() const { return m_ExplainData.get(); }
    /// For the authoring tools.
    const TemplateList* templateList() const { return m_TemplateList.get(); }
    const std::vector<LevelSetting>& levelSettings() const { return m_LevelSettings; }
    /// The setting of a quest level, clamped to 0..2 and to the settings there are; null when there are none.
    const LevelSetting* levelSetting(int level) const;

private:
    StageId m_StageId = StageId::QuestJumpHopper01;
    std::shared_ptr<ExplainData> m_ExplainData;
    std::shared_ptr<TemplateList> m_TemplateList;
    std::vector<LevelSetting> m_LevelSettings;
};

}  // namespace DataModels
}  // namespace App::Sequence::QuestJumpHopper
