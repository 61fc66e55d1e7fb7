#pragma once

#include "app/general/message_sender.h"
#include "framework/core/game_object_organizer.h"
#include "framework/resource/resource_handle.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace App::Sports::Aqudvn {

class AqudvnParameter;
class AqudvnWork;

/// Something on the course that the diver meets.
class AqudvnObject : public Component {
    REFLECT(AqudvnObject, Component)

public:
    virtual void Init() {}
};

/// Where an item stands before the end's offsets.
struct AqudvnItemData {
    REFLECT_RECORD(FIELDS(Position))
    Vec3 Position{0};
};

struct AqudvnRingData : AqudvnItemData {
    REFLECT_RECORD(BASE(AqudvnItemData), FIELDS(IsHidden))
    /// Starts hidden, until a switch shows it.
    bool IsHidden = false;
};

struct AqudvnSpringData : AqudvnItemData {
    REFLECT_RECORD(BASE(AqudvnItemData), FIELDS(Direction, Power, IsOneTime, FreezeTime))
    /// x along the course (world z), y up.
    Vec2 Direction{0, 1};
    float Power = 1;
    bool IsOneTime = false;
    /// No extra jump for this long after the bounce.
    float FreezeTime = 0.5f;
};

struct AqudvnSwitchData : AqudvnItemData {
    REFLECT_RECORD(BASE(AqudvnItemData), FIELDS(IsOneTime))
    bool IsOneTime = true;
};

/// The rings, springs and switches of one end.
struct AqudvnStadiumDataModel {
    REFLECT_RECORD(FIELDS(RingDataList, SpecialRingDataList, SpringDataList, DummySpringDataList, SwitchDataList,
                          OffsetPosH, OffsetPosV, EditorObjectSpan))
    std::vector<AqudvnRingData> RingDataList, SpecialRingDataList;
    std::vector<AqudvnSpringData> SpringDataList, DummySpringDataList;
    std::vector<AqudvnSwitchData> SwitchDataList;
    /// Added to every object's z and y.
    float OffsetPosH = 0, OffsetPosV = 0;
    /// Kept for the layout tool; the game does not read it.
    Vec2 EditorObjectSpan{0.05f, 0.05f};
};

/// The ends of a stage, in order.
class AqudvnStageDataModel : public DataAsset {
    REFLECT(AqudvnStageDataModel, DataAsset, FIELDS(StadiumDataList))

public:
    std::vector<AqudvnStadiumDataModel> StadiumDataList;
};

/// A stage object that scores, bounces or switches.
class AqudvnItem : public AqudvnObject {
    REFLECT(AqudvnItem, AqudvnObject, FIELDS(m_Radius))

public:
    enum class ItemType { None, Ring, SpecialRing, Spring, DummySpring, Switch };

    void Init() override;
    virtual void Setup(const AqudvnItemData& /*data*/) { m_IsHit = false; }
    virtual void PlayHitPerformance();
    virtual bool IsMatching(ItemType /*type*/) const { return false; }
    virtual bool CanHit() const { return !m_IsHit; }
    virtual ItemType type() const { return ItemType::None; }

    void Refresh() { m_IsHit = false; }
    void Hide();
    void Show();
    bool isHit() const { return m_IsHit; }
    /// The reach of its touch, in world units, at its present scale.
    float radius() const;

protected:
    void OnCreate() override { Init(); }

    Ref<GameObject> m_Mesh;
    bool m_IsHit = false;
    float m_Radius = 0.1f;
};

class AqudvnRing : public AqudvnItem {
    REFLECT(AqudvnRing, AqudvnItem)

public:
    static constexpr std::string_view MATRIAL_KEY = "_AlphaMultiplier";
    static constexpr std::string_view ASSET_PATH = "Prefabs/Objects/o_aqudvn_ring";
    /// The one material that every hidden ring's look shares, so that one fade reaches them all.
    static std::shared_ptr<Material> HiddenRingMaterial;

    void Init() override;
    using AqudvnItem::Setup;
    void Setup(const AqudvnRingData& data);
    bool IsMatching(ItemType type) const override { return type == ItemType::Ring; }
    bool CanHit() const override { return !m_IsHit && !m_IsHidden; }
    ItemType type() const override { return ItemType::Ring; }

    void SetupVisibleState(bool hidden);
    void SwitchVisibleState() { SetupVisibleState(!m_IsHidden); }
    bool isHidden() const { return m_IsHidden; }
    static float GetRotaionSpeedY() { return 50; }
    void SyncRotation(Vec3 euler);
    static void ChangeAlpha(float alpha);
    static void DestroyMaterial() { HiddenRingMaterial.reset(); }

private:
    Ref<GameObject> m_HiddenRing;
    bool m_IsHidden = false;
};

class AqudvnSpecialRing : public AqudvnRing {
    REFLECT(AqudvnSpecialRing, AqudvnRing)

public:
    static constexpr std::string_view ASSET_PATH = "Prefabs/Objects/o_aqudvn_special_ring";
    bool IsMatching(ItemType type) const override { return type == ItemType::SpecialRing; }
    ItemType type() const override { return ItemType::SpecialRing; }
};

class AqudvnSpring : public AqudvnItem {
    REFLECT(AqudvnSpring, AqudvnItem, FIELDS(m_ReflectionDirection, m_ReflectionPower, m_IsOneShot))

public:
    static constexpr std::string_view ASSET_PATH = "Prefabs/Objects/o_springair";
    static constexpr float HIT_COOL_DOWN = 0.07f;

    using AqudvnItem::Setup;
    void Setup(const AqudvnSpringData& data);
    void PlayHitPerformance() override;
    bool IsMatching(ItemType type) const override { return type == ItemType::Spring; }
    bool CanHit() const override { return !m_IsHit && m_HitCoolDownTime <= 0; }
    ItemType type() const override { return ItemType::Spring; }

    /// x the speed along the course, y the vertical speed.
    virtual Vec2 GetReflectionVelocity() const { return m_ReflectionDirection * m_ReflectionPower; }
    virtual void SetFreezeTime(float time) { m_FreezeTimeSpring = time; }
    virtual float GetFreezeTime() const { return m_FreezeTimeSpring; }
    /// Turns the spring from straight up onto the world direction (0, y, x).
    void SetupRotation(Vec2 direction);
    Vec2 reflectionDirection() const { return m_ReflectionDirection; }
    float reflectionPower() const { return m_ReflectionPower; }
    bool isOneShot() const { return m_IsOneShot; }

protected:
    void OnUpdate() override;

    Vec2 m_ReflectionDirection{1, 0};
    float m_ReflectionPower = 1;
    bool m_IsOneShot = false;
    float m_FreezeTimeSpring = 0.5f;
    float m_HitCoolDownTime = 0;
    /// Seconds left of the squash after a bounce.
    float m_Squash = 0;
};

/// Knocks the diver straight down.
class AqudvnDummySpring : public AqudvnSpring {
    REFLECT(AqudvnDummySpring, AqudvnSpring)

public:
    static constexpr std::string_view ASSET_PATH = "Prefabs/Objects/o_boingor";

    bool IsMatching(ItemType type) const override { return type == ItemType::DummySpring; }
    ItemType type() const override { return ItemType::DummySpring; }
    Vec2 GetReflectionVelocity() const override { return {0, -m_ReflectionPower}; }
    void SetFreezeTime(float time) override { m_FreezeTimeDummySpring = time; }
    float GetFreezeTime() const override { return m_FreezeTimeDummySpring; }

private:
    float m_FreezeTimeDummySpring = 300;
};

/// Shows the hidden rings of the end and hides the shown ones.
class AqudvnSwitch : public AqudvnItem {
    REFLECT(AqudvnSwitch, AqudvnItem)

public:
    static constexpr std::string_view ASSET_PATH = "Prefabs/Objects/o_aqudvn_switchpanel";

    using AqudvnItem::Setup;
    void Setup(const AqudvnSwitchData& data);
    void PlayHitPerformance() override;
    bool IsMatching(ItemType type) const override { return type == ItemType::Switch; }
    bool CanHit() const override { return !m_IsHit && m_HitCoolDownTime <= 0; }
    ItemType type() const override { return ItemType::Switch; }

protected:
    void OnUpdate() override;

private:
    bool m_IsOneShot = true;
    float m_HitCoolDownTime = 0;
};

/// The edges of the course.
class AqudvnSafeArea {
public:
    enum class AreaType { None, Left, Right, Up, LeftDown };
};

/// What a contact tells the diver.
struct HitObjectData : MessageData {
    HitObjectData(int id, Ref<AqudvnItem> object) : MessageData(id), hitObject(std::move(object)) {}
    Ref<AqudvnItem> hitObject;
};

/// A water surface with its dive waves; the main water takes them, the sub water only shows.
class AqudvnWater : public Component {
    REFLECT(AqudvnWater, Component)

public:
    /// The water tagged so, made ready; null when the venue has none.
    static Ref<AqudvnWater> FindAndCreateMainWater();
    static Ref<AqudvnWater> FindAndCreateSubWater();

    void Init();
    void Dive(Vec3 position, float diveRatio, float addDuration, float reduceDuration);
    void Reset();
    void Finish() { Reset(); }
    bool isDiving() const { return m_IsDiving; }
    float wavePower() const { return m_WavePower; }

private:
    static Ref<AqudvnWater> FindAndCreate(std::string_view tag);
    void OnUpdate() override;
    void UpdateWavePower();
    void Write(float power, float attenuation);

    float m_InitWavePositionU = 0, m_InitWavePositionV = 0;
    std::shared_ptr<Material> m_Material;
    Ref<Renderer> m_Mesh;
    bool m_IsDiving = false;
    bool m_IsWavePowerUp = false;
    float m_MaxWavePower = 0;
    float m_CurrentWaveTime = 0;
    float m_AddWaveDuration = 0.3f;
    float m_ReduceWaveDuration = 0.01f;
    float m_MaxAttenuationPower = 0;
    float m_WavePower = 0;
    bool m_IsInitialized = false;
};

/// The springboard: bends under the drawn-back diver, and whips up at the take-off.
class AqudvnDivingBoard : public Component {
    REFLECT(AqudvnDivingBoard, Component, FIELDS(m_BendPower, m_ReleasePower))

public:
    static constexpr std::string_view TAG_NAME = "Aqudvn_divingboard";
    static constexpr std::string_view STAND_POINT_LOCATER_NAME =
        "root/board_1/board_2/board_3/board_4/board_5/board_6/board_7/board_8/player01";
    static constexpr std::string_view ANIME_FLOAT_PARAM_NAME_BEND = "BendPower";
    static constexpr std::string_view ANIME_FLOAT_PARAM_NAME_RELEASE = "ReleasePower";
    static constexpr std::string_view ANIME_TRIGGER_WAIT = "Wait";
    static constexpr std::string_view ANIME_TRIGGER_RELEASE = "Release";
    /// Degrees that each joint of the board turns at a full bend.
    static constexpr float JOINT_BEND = 2.2f;

    static Ref<AqudvnDivingBoard> FindAndCreate();

    void Init();
    Vec3 GetPlayerStandingPosition() const;
    void PlayAnimation(std::string_view trigger);
    void SetFloatParameter(std::string_view key, float value);
    void Bend(float powerRatio);
    void CancelBend();
    void Standby();
    void Dive(float powerRatio);
    float bendPower() const { return m_BendPower; }

private:
    void OnUpdate() override;
    void Pose(float bend);

    std::string m_PrevPlayedTrigger;
    Ref<Transform> m_StandPoint;
    std::vector<Ref<Transform>> m_Joints;
    float m_BendPower = 0, m_ReleasePower = 0;
    /// Seconds since the release, while the board still swings.
    float m_ReleaseTime = -1;
};

/// Lays out the course of each end from the stage data, and keeps its objects in pools between ends.
class AqudvnStadiumRoot : public Component {
    REFLECT(AqudvnStadiumRoot, Component, FIELDS(m_Id, m_RingAngle, m_BotRings, m_BotSprings))

public:
    static constexpr std::string_view STAGE_DATA_ADDRESSABLE_PATH = "Parameter/Aqudvn/StageData/AqudvnStageData";
    static constexpr std::string_view STADIUM_DATA_ADDRESSABLE_PATH = "Parameter/Aqudvn/StadiumData/AqudvnStadiumData";
    static constexpr std::string_view PREFIX_RESOURCES_PATH = "Assets/AddressableResources/InApp/Resources/";

    static std::string GetStageDataPath(int stageId);
    static std::string GetStageDataFullPath(int stageId);
    static std::string GetStadiumDataPath(int stageId, int endIndex);
    static std::string GetStadiumDataFullPath(int stageId, int endIndex);

    void Init(AqudvnWork& work);
    /// A missing asset, or one without ends, plays one empty end.
    Task LoadStageDataAsync(int stageId);
    /// Creates, hidden, as many of each object as the stage's fullest end needs.
    Task PoolObjects();
    /// Puts the objects of `end` in their places, fresh.
    void SetupStadium(int end);
    void UpdateStadium();
    /// Every ring of the end that is not hit turns between shown and hidden.
    void SwitchRingsVisiblity();
    void Release();

    int GetMaxEndCount() const { return std::max<int>(1, std::ssize(m_StageData.StadiumDataList)); }
    const AqudvnStageDataModel& stageData() const { return m_StageData; }
    Ref<AqudvnDivingBoard> divingBoard() const { return m_DivingBoard; }
    Ref<AqudvnWater> mainWater() const { return m_MainWater; }
    Ref<AqudvnWater> subWater() const { return m_SubWater; }
    /// The objects placed for the current end.
    std::vector<Ref<AqudvnItem>> activeItems() const;
    const std::vector<Ref<AqudvnRing>>& rings() const { return m_Rings; }

private:
    struct Kind {
        std::string_view path;
        AqudvnItem::ItemType type;
        int count = 0;
        std::vector<Ref<AqudvnItem>> pool;
        std::vector<Fwk::GameObjectOrganizer::HandlePtr> handles;
    };

    Kind& KindOf(AqudvnItem::ItemType type);
    void ReturnAll();
    Ref<AqudvnItem> Take(AqudvnItem::ItemType type, Vec3 position, float scale);

    Ref<AqudvnDivingBoard> m_DivingBoard;
    Ref<AqudvnWater> m_MainWater, m_SubWater;
    AqudvnWork* m_Work = nullptr;
    int m_Id = 0;
    AqudvnStageDataModel m_StageData;
    Fwk::ResourceHandlePtr m_LoadRequest;
    std::vector<Ref<AqudvnRing>> m_Rings, m_SpecialRings;
    std::vector<Ref<AqudvnSpring>> m_Springs, m_DummySprings;
    std::vector<Ref<AqudvnSwitch>> m_Switches;
    float m_OffsetPosH = 0, m_OffsetPosV = 0;
    std::array<Kind, 5> m_Kinds;
    Ref<GameObject> m_PoolRoot;
    float m_RingAngle = 0, m_SpecialRingAngle = 0;
    float m_HiddenRingAlphaTarget = 1, m_PrevHiddenRingAlphaTarget = 1;
    /// What a watcher of the play reads: the middles of the rings that can be hit now (x 1 for a special ring), and
    /// of the springs (x 1 for a boingor).
    std::vector<Vec3> m_BotRings, m_BotSprings;
};

}  // namespace App::Sports::Aqudvn
