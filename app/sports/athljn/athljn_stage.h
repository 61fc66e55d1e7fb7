#pragma once

#include "app/data/timer.h"
#include "app/sports/athljn/athljn_organizer_base.h"
#include "framework/core/game_object_organizer.h"

namespace Engine {
class Collider;
class Renderer;
class SphereCollider;
}  // namespace Engine

namespace App::Sports::Athljn {

/// What a ring gives the jumper that flies through it: a push along `direction` of `v0` units a second, then up to
/// `accelMax` more each second for `time` seconds, shaped by the tuning's `airDushAccelCurve`.
struct AirDashParameter {
    REFLECT_RECORD(FIELDS(v0, time, accelMax, direction))
    float v0 = 0.5f;
    float time = 0.3f;
    float accelMax = 1;
    /// The ring's own forward axis replaces it as the jumper enters the ring.
    Vec3 direction{1, 0, 0};
};

/// How a flying robot moves about where it was placed, until the jump lands and it flees upwards.
struct FlitvaneParameter {
    REFLECT_RECORD(FIELDS(moveType, speed, radius, direction, distance))
    enum class MoveType { None, Circle, PingPong, Escape };

    MoveType moveType = MoveType::None;
    /// Degrees a second round its circle, or of its swing.
    float speed = 90;
    float radius = 0.1f;
    /// The swing's axis, not normalised: its length scales the swing.
    Vec3 direction{0, 1, 0};
    float distance = 0.1f;
};

/// One thing in the air over the pit, in world units and degrees (z, then x, then y).
struct StageObjectData {
    REFLECT_RECORD(FIELDS(id, objectType, position, rotation, scale, colliderRadius, airDashParameter, enemyParameter))
    enum class ObjectType { AirDashRing, Flitvane };

    int id = 0;
    ObjectType objectType = ObjectType::AirDashRing;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    float colliderRadius = 0.05f;
    AirDashParameter airDashParameter;
    FlitvaneParameter enemyParameter;
};

/// One variation's air objects, at "Parameter/Athljn/StageDataModel/DataModel_<variation>", created in list order.
class AthljnStageSettingDataModel : public DataAsset {
    REFLECT(AthljnStageSettingDataModel, DataAsset, FIELDS(objectDatas))

public:
    std::vector<StageObjectData> objectDatas;
};

using ObjectType = StageObjectData::ObjectType;

/// A thing in the air that the jumper's capsule meets through the sphere `hitCollider`.
class AthljnStageObject : public Component {
    REFLECT(AthljnStageObject, Component, FIELDS(objectType))

public:
    void Initialize(ObjectType type, Ref<SphereCollider> collider);
    /// Every renderer of the object and its children, inactive ones too.
    void SetupMeshRenderer();
    void EnableHit(bool hit);
    void Activate();
    void DeActivate();
    void Hide();
    void Reset();
    Ref<SphereCollider> hitCollider() const { return m_Collider; }

    ObjectType objectType = ObjectType::AirDashRing;

protected:
    virtual void OnReset() { EnableHit(true); }
    /// Shown on the first renderer only, which is the object's own mesh.
    void SetFirstRendererFloat(std::string_view name, float value);

    Ref<SphereCollider> m_Collider;
    std::vector<Ref<Renderer>> m_RendererArray;
};

/// A paper hoop that sends the jumper along its axis, once an attempt; it pales as it is used.
class AthljnAirDashRing : public AthljnStageObject {
    REFLECT(AthljnAirDashRing, AthljnStageObject, FIELDS(m_UseRequest))

public:
    void Initialize(ObjectType type, Ref<SphereCollider> collider, const AirDashParameter& parameter);
    void Use();
    const AirDashParameter& param() const { return m_Param; }

private:
    void OnUpdate() override;
    void OnReset() override;

    AirDashParameter m_Param;
    bool m_UseRequest = false;
    Timer m_UseTimer;
};

/// The stray tin robot: it circles or swings where it was placed, bursts when the jumper meets it, and flees upwards
/// once the jump has landed. Its move type is its own, so the stage's data stays as loaded for the next match.
class AthljnFlitvane : public AthljnStageObject, public MessageReciever {
    REFLECT(AthljnFlitvane, AthljnStageObject, FIELDS(m_Angular, m_MoveType))

public:
    using MoveType = FlitvaneParameter::MoveType;
    /// Units a second at which it flees.
    static constexpr float ESCAPE_SPEED = 2;

    void Initialize(ObjectType type, Ref<SphereCollider> collider, const FlitvaneParameter& parameter);
    void Clash();
    const FlitvaneParameter& flitvaneParameter() const { return m_FlitvaneParameter; }
    MoveType moveType() const { return m_MoveType; }
    void RecieveMessage(MessageData& data) override;

private:
    void OnUpdate() override;
    void OnReset() override { Activate(); }
    void UpdateCircleMove(float delta);
    void UpdatePingPongMove(float delta);
    void UpdateEscapeMove(float delta);

    float m_Angular = 0;
    Vec3 m_Origin{0};
    FlitvaneParameter m_FlitvaneParameter;
    MoveType m_MoveType = MoveType::None;
};

/// Places the variation's rings and robots over the pit, answers what the jumper touched, and turns their hit areas
/// off at the landing and hides them for the result. A variation without air objects leaves it idle.
class AthljnStageOrganizer : public AthljnOrganizerBase {
    REFLECT(AthljnStageOrganizer, AthljnOrganizerBase, FIELDS(m_Initialized))

public:
    static constexpr std::string_view SETTING_FILE_FULL_PATH =
        "Assets/AddressableResources/InApp/Resources/Parameter/Athljn/StageDataModel/DataModel_";
    static constexpr std::string_view SETTING_FILE_RESOURCE_PATH = "Parameter/Athljn/StageDataModel/DataModel_";
    static constexpr std::string_view SETTING_DUMMY_PATH = "Parameter/Athljn/StageDataModel/DummyDataModel";
    static constexpr std::string_view AIR_DASH_RING_PATH = "Prefabs/Objects/o_athljn_ring";
    static constexpr std::string_view FLITVANE_PATH = "Prefabs/Objects/o_flitvane";
    static constexpr std::string_view ROOT_NAME = "StageObjectRoot";

    Task Initialize(int variation);
    void Reset();
    void Release();
    void RecieveMessage(MessageData& data) override;

    /// AirDashRing also for a collider that no object owns.
    ObjectType GetType(const Ref<Collider>& collider) const;
    Ref<AthljnFlitvane> GetFlitvane(const Ref<Collider>& collider) const;
    Ref<AthljnAirDashRing> GetAirDashRing(const Ref<Collider>& collider) const;
    const std::vector<Ref<AthljnStageObject>>& objects() const { return m_StageObjectList; }
    bool initialized() const { return m_Initialized; }

    std::string GetSettingFileResourcePath(int variation) const override;
    std::string GetSettingFileFullPath(int variation) const override;
    std::string GetSettingDummyFilePath() const override { return std::string(SETTING_DUMMY_PATH); }

private:
    Ref<AthljnStageObject> Find(const Ref<Collider>& collider) const;
    Ref<AthljnStageObject> SetupAirDashRing(const Ref<GameObject>& object, const StageObjectData& data);
    Ref<AthljnStageObject> SetupFlitvane(const Ref<GameObject>& object, const StageObjectData& data);
    /// Places the object and gives it its trigger sphere on the layer "Object".
    Ref<SphereCollider> Place(const Ref<GameObject>& object, const StageObjectData& data);

    std::shared_ptr<AthljnStageSettingDataModel> m_DataModel;
    Fwk::GameObjectOrganizer::HandlePtr m_StageRootHandle;
    std::vector<Fwk::GameObjectOrganizer::HandlePtr> m_ObjectHandles;
    std::vector<Ref<AthljnStageObject>> m_StageObjectList;
    bool m_Initialized = false;
};

}  // namespace App::Sports::Athljn
