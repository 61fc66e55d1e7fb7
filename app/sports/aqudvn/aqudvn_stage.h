#pragma once

#include "app/general/message_sender.h"
#include "app/sports/common/effect/effect_table.h"
#include "framework/core/game_object_organizer.h"
#include "framework/effect/effect_component.h"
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

/// The rings, springs and switches of one end.
struct AqudvnStadiumDataModel {
    /// Where an item stands before the end's offsets.
    struct ItemData {
        REFLECT_RECORD(FIELDS(Position))
        Vec3 Position{0};
    };

    struct RingData : ItemData {
        REFLECT_RECORD(BASE(ItemData), FIELDS(IsHidden))
        /// Starts hidden, until a switch shows it.
        bool IsHidden = false;
    };

    struct SpringData : ItemData {
        REFLECT_RECORD(BASE(ItemData), FIELDS(Direction, Power, IsOneTime, FreezeTime))
        /// x along the course (world z), y up.
        Vec2 Direction{0, 1};
        float Power = 1;
        bool IsOneTime = false;
        /// No extra jump for this long after the bounce.
        float FreezeTime = 0.5f;
    };

    struct SwitchData : ItemData {
        REFLECT_RECORD(BASE(ItemData), FIELDS(IsOneTime))
        bool IsOneTime = true;
    };

    REFLECT_RECORD(FIELDS(RingDataList, SpecialRingDataList, SpringDataList, DummySpringDataList, SwitchDataList,
                          OffsetPosH, OffsetPosV, EditorObjectSpan))
    std::vector<RingData> RingDataList, SpecialRingDataList;
    std::vector<SpringData> SpringDataList, DummySpringDataList;
    std::vector<SwitchData> SwitchDataList;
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
    virtual void Setup(const AqudvnStadiumDataModel::ItemData& /*data*/) { m_IsHit = false; }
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
    void Setup(const AqudvnStadiumDataModel::RingData& data);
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
    void Setup(const AqudvnStadiumDataModel::SpringData& data);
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
    void Setup(const AqudvnStadiumDataModel::SwitchData& data);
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

/// An edge of the course, placed by the stadium: the diver that reaches past it meets it.
class AqudvnSafeArea : public AqudvnObject {
    REFLECT(AqudvnSafeArea, AqudvnObject)

public:
    enum class AreaType { None, Left, Right, Up, LeftDown };

    virtual bool IsMatching(AreaType type) const = 0;
    virtual bool IsAllowEnterTrigger() const { return true; }
    virtual void Reset() {}
    /// Whether a body of `reach` at `position` has crossed this edge: past its z toward its side, or above it.
    bool IsEntered(Vec3 position, float reach) const;
};

class AqudvnSafeAreaLeft : public AqudvnSafeArea {
    REFLECT(AqudvnSafeAreaLeft, AqudvnSafeArea)

public:
    bool IsMatching(AreaType type) const override { return type == AreaType::Left; }
};

class AqudvnSafeAreaRight : public AqudvnSafeArea {
    REFLECT(AqudvnSafeAreaRight, AqudvnSafeArea)

public:
    bool IsMatching(AreaType type) const override { return type == AreaType::Right; }
};

/// The bunting over the course, which pushes the diver back down.
class AqudvnSafeAreaUp : public AqudvnSafeArea {
    REFLECT(AqudvnSafeAreaUp, AqudvnSafeArea)

public:
    bool IsMatching(AreaType type) const override { return type == AreaType::Up; }
};

/// The low corner past the ledge, where the diver bounces back; the stadium places none of its own.
class AqudvnSafeAreaLeftDown : public AqudvnSafeArea {
    REFLECT(AqudvnSafeAreaLeftDown, AqudvnSafeArea)

public:
    bool IsMatching(AreaType type) const override { return type == AreaType::LeftDown; }
};

/// Objects kept by key while they are not in use; a taken object leaves the pool until it is retained again.
template <class T>
class AqudvnPoolBase : public Component {
public:
    /// Keeps `obj` under `key` and parents it to the pool; an empty key or a gone object keeps nothing.
    void Retain(std::string_view key, Ref<T> obj) {
        if (key.empty() || !obj) return;
        obj->transform()->SetParent(transform());
        pools[std::string(key)].push_back(std::move(obj));
    }
    /// Takes the oldest object under `key`; empty when there is none.
    Ref<T> TryGetValue(std::string_view key) {
        const auto found = pools.find(key);
        if (found == pools.end()) return nullptr;
        std::deque<Ref<T>>& list = found->second;
        while (!list.empty()) {
            Ref<T> obj = std::move(list.front());
            list.pop_front();
            if (obj) return obj;
        }
        return nullptr;
    }
    int GetPoolCount() const {
        size_t count = 0;
        for (const auto& [key, list] : pools) count += list.size();
        return static_cast<int>(count);
    }
    /// Destroys every pooled object and the pool's own object.
    void Clear() {
        for (auto& [key, list] : pools) {
            for (const Ref<T>& obj : list) {
                if (obj) Engine::Destroy(obj->gameObject());
            }
        }
        pools.clear();
        Engine::Destroy(gameObject());
    }

private:
    std::map<std::string, std::deque<Ref<T>>, std::less<>> pools;
};

class AqudvnItemPool : public AqudvnPoolBase<AqudvnItem> {
    REFLECT(AqudvnItemPool, AqudvnPoolBase)
};

class AqudvnEffectPool : public AqudvnPoolBase<Fwk::EffectComponent> {
    REFLECT(AqudvnEffectPool, AqudvnPoolBase)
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

/// Lays out the course of each end from the stage data, and keeps its objects and hit effects in pools between ends.
class AqudvnStadiumRoot : public Component {
    REFLECT(AqudvnStadiumRoot, Component, FIELDS(m_Id, m_RingAngle, m_SpecialRingAngle, m_BotRings, m_BotSprings))

public:
    static constexpr std::string_view PREFIX_RESOURCES_PATH = "Assets/AddressableResources/InApp/Resources/";
    static constexpr std::string_view STAGE_DATA_ADDRESSABLE_PATH = "Parameter/Aqudvn/StageData/AqudvnStageData";
    static constexpr std::string_view STADIUM_DATA_ADDRESSABLE_PATH = "Parameter/Aqudvn/StadiumData/AqudvnStadiumData";
    static constexpr std::string_view SAVE_AREA_L_ASSET_PATH = "Prefabs/Objects/o_aqudvn_safe_area_l";
    static constexpr std::string_view SAVE_AREA_R_ASSET_PATH = "Prefabs/Objects/o_aqudvn_safe_area_r";
    static constexpr std::string_view SAVE_AREA_U_ASSET_PATH = "Prefabs/Objects/o_aqudvn_safe_area_u";
    static constexpr std::string_view POOL_KEY_RING = "Ring";
    static constexpr std::string_view POOL_KEY_SPECIAL_RING = "SpericalRing";
    static constexpr std::string_view POOL_KEY_SPRING = "Spring";
    static constexpr std::string_view POOL_KEY_DUMMY_SPRING = "DummySpring";
    static constexpr std::string_view POOL_KEY_SWITCH = "Switch";
    static constexpr std::string_view POOL_KEY_RING_EFFECT = "RingEffect";
    static constexpr std::string_view POOL_KEY_SPECIAL_RING_EFFECT = "SpericalRingEffect";
    static constexpr std::string_view POOL_KEY_SWITCH_EFFECT = "SwitchEffect";
    static constexpr std::string_view POOL_KEY_SPRING_EFFECT = "SpringEffect";
    static constexpr std::string_view POOL_KEY_DUMMY_SPRING_EFFECT = "DummySpringEffect";

    static std::string GetStageDataPath(int stageId);
    static std::string GetStageDataFullPath(int stageId);
    static std::string GetStadiumDataPath(int stageId, int endIndex);
    static std::string GetStadiumDataFullPath(int stageId, int endIndex);

    /// Finds the board and the waters, and places the left, right and upper edges of the course.
    Task Init(AqudvnWork& work);
    /// A missing asset, or one without ends, plays one empty end.
    Task LoadStageDataAsync(int stageId);
    /// Creates, hidden, as many of each object and hit effect as the stage's fullest end needs.
    Task PoolObjects();
    /// Puts the objects of `endIndex` in their places, fresh; past the last end, none.
    void SetupStadium(int endIndex);
    /// Returns the placed objects to their pools.
    void Refresh();
    void UpdateStadium();
    /// Every ring of the end (not the special rings) turns between shown and hidden.
    void SwitchRingsVisiblity();
    /// The alpha multiplier that the hidden rings' look moves toward, a step each frame.
    void SetHiddenRingAlpha(float alpha) { m_HiddenRingAlphaTarget = alpha; }
    void ShowRingEffect(Vec3 pos) { ShowEffect(EffectTable::ID::SHINE, POOL_KEY_RING_EFFECT, pos); }
    void ShowSpecialRingEffect(Vec3 pos) {
        ShowEffect(EffectTable::ID::SUPER_SHINE, POOL_KEY_SPECIAL_RING_EFFECT, pos);
    }
    void ShowSwitchEffect(Vec3 pos) { ShowEffect(EffectTable::ID::SWITCH, POOL_KEY_SWITCH_EFFECT, pos); }
    void ShowSpringEffect(Vec3 pos, Quat rot) {
        ShowEffect(EffectTable::ID::AQUDVN_SPRING, POOL_KEY_SPRING_EFFECT, pos, rot);
    }
    void ShowDummySpringEffect(Vec3 pos, Quat rot) {
        ShowEffect(EffectTable::ID::AQUDVN_DUMMY_SPRING, POOL_KEY_DUMMY_SPRING_EFFECT, pos, rot);
    }
    /// Plays a pooled hit effect; when the kind's pool is used up, one more is made and plays once it exists.
    void ShowEffect(EffectTable::ID effectId, std::string_view poolKey, Vec3 pos, std::optional<Quat> rot = {});
    void Release();

    int GetMaxEndCount() const { return std::max<int>(1, std::ssize(m_StageData.StadiumDataList)); }
    /// The layout of an end; an empty one past the last end.
    AqudvnStadiumDataModel GetStudiumData(int endIndex) const;
    const AqudvnStageDataModel& stageData() const { return m_StageData; }
    Ref<AqudvnDivingBoard> divingBoard() const { return m_DivingBoard; }
    Ref<AqudvnWater> mainWater() const { return m_MainWater; }
    Ref<AqudvnWater> subWater() const { return m_SubWater; }
    /// The edges that the diver can meet.
    std::vector<Ref<AqudvnSafeArea>> safeAreas() const { return {m_SafeAreaL, m_SafeAreaR, m_SafeAreaU}; }
    /// The objects placed for the current end.
    std::vector<Ref<AqudvnItem>> activeItems() const;
    const std::vector<Ref<AqudvnRing>>& rings() const { return m_Rings; }
    float hiddenRingAlpha() const { return m_PrevHiddenRingAlphaTarget; }
    Ref<AqudvnItemPool> objectPool() const { return m_ObjectPool; }
    Ref<AqudvnEffectPool> effectPool() const { return m_EffectPool; }

private:
    using HandlePtr = Fwk::GameObjectOrganizer::HandlePtr;

    /// Makes `maxCount` objects of a kind, each hidden in the object pool under `poolKey`, then `additionalFunc`.
    template <class T>
    std::vector<HandlePtr> LoadPoolingObjects(std::string_view path, std::string_view poolKey, float scale,
                                              int maxCount, Callback<> additionalFunc = {});
    std::vector<HandlePtr> LoadPoolingEffects(EffectTable::ID id, std::string_view poolKey, int loadCount,
                                              Callback<> additionalFunc = {});
    template <class T, class Record>
    void PlaceItems(std::vector<Ref<T>>& into, std::string_view path, std::string_view poolKey, float scale,
                    const std::vector<Record>& records);
    template <class T, class Record>
    void PlaceItem(std::vector<Ref<T>>& into, const Ref<T>& item, const Record& record);
    template <class T>
    Task CreateSafeArea(std::string_view path, Vec3 position, Ref<T>& into);
    void UpdateRingAlpha();
    void UpdateItemRotation();
    void UpdateBotView();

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
    Ref<AqudvnItemPool> m_ObjectPool;
    Ref<AqudvnEffectPool> m_EffectPool;
    Ref<AqudvnSafeAreaLeft> m_SafeAreaL;
    Ref<AqudvnSafeAreaRight> m_SafeAreaR;
    Ref<AqudvnSafeAreaUp> m_SafeAreaU;
    /// Degrees.
    float m_RingAngle = 0, m_SpecialRingAngle = 0;
    float m_RingScale = 1, m_SpecialRingScale = 1, m_SpringScale = 1, m_DummySpringScale = 1, m_SwitchScale = 1;
    float m_HiddenRingAlphaTarget = 1, m_PrevHiddenRingAlphaTarget = 1;
    /// Counts the set-ups, so that an object made late for an end that is over stays in its pool.
    int m_SetupSerial = 0;
    /// What a watcher of the play reads: the middles of the rings that can be hit now (x 1 for a special ring), and
    /// of the springs (x 1 for a boingor).
    std::vector<Vec3> m_BotRings, m_BotSprings;
};

}  // namespace App::Sports::Aqudvn
