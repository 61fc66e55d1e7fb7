#pragma once

#include "framework/prelude.h"

/// Timed events of a character's animation states: hit volumes, effects, sounds and named values.
namespace App::ActionData {

enum class ColliderType { Sphere, Capsule };
enum class BoxType { Hit, Hunt, ThrowHit, ThrowHunt };
enum class SoundType { SE, Voice };

namespace Curve {

Vec3 Hermite(Vec3 p0, Vec3 t0, Vec3 p1, Vec3 t1, float t);
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

}  // namespace Curve

/// A volume, local to the bone or child `parentName`.
struct ColliderParameter {
    REFLECT_RECORD(FIELDS(colliderType, boxType, parentName, position, rotation, center, size))
    bool operator==(const ColliderParameter&) const = default;

    ColliderType colliderType = ColliderType::Sphere;
    BoxType boxType = BoxType::Hit;
    std::string parentName;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 center{0};
    Vec3 size{0};
};

/// An effect that travels along a Hermite curve, local to `parentName`.
struct EffectParameter {
    REFLECT_RECORD(FIELDS(id, parentName, speed, position0, tangent0, position1, tangent1))
    bool operator==(const EffectParameter&) const = default;

    /// Where it is after `ratio` of its way, facing its direction of travel.
    void GetPositionAndRotation(Vec3& position, Quat& rotation, float ratio) const;

    int id = 0;
    std::string parentName;
    float speed = 1;
    Vec3 position0{0}, tangent0{0}, position1{0}, tangent1{0};
};

/// Times are the state's: 0 at its start and 1 at its end.
struct BaseEvent {
    REFLECT_RECORD(FIELDS(beginNormalizedTime, endNormalizedTime))
    float beginNormalizedTime = 0;
    float endNormalizedTime = 0;
};

namespace Events {

struct ColliderEvent : BaseEvent, ColliderParameter {
    REFLECT_RECORD(BASE(BaseEvent), BASE(ColliderParameter))
};

struct EffectEvent : BaseEvent, EffectParameter {
    REFLECT_RECORD(BASE(BaseEvent), BASE(EffectParameter), FIELDS(effectId))
    /// The name of `id`, for whoever reads the data.
    std::string effectId;
};

struct FloatEvent : BaseEvent {
    REFLECT_RECORD(BASE(BaseEvent), FIELDS(name, value))
    std::string name;
    float value = 0;
};

struct IntEvent : BaseEvent {
    REFLECT_RECORD(BASE(BaseEvent), FIELDS(name, value))
    std::string name;
    int value = 0;
};

struct SoundEvent : BaseEvent {
    REFLECT_RECORD(BASE(BaseEvent), FIELDS(type, id))
    SoundType type = SoundType::SE;
    int id = 0;
};

struct StringEvent : BaseEvent {
    REFLECT_RECORD(BASE(BaseEvent), FIELDS(name))
    std::string name;
};

}  // namespace Events

/// The timeline of one animation state.
struct ActionEvent {
    REFLECT_RECORD(FIELDS(name, nameHash, colliderEvents, effectEvents, floatEvents, intEvents, soundEvents,
                          stringEvents))
    std::string name;
    /// The state's hash; 0 stands for that of `name`.
    int nameHash = 0;
    std::vector<Events::ColliderEvent> colliderEvents;
    std::vector<Events::EffectEvent> effectEvents;
    std::vector<Events::FloatEvent> floatEvents;
    std::vector<Events::IntEvent> intEvents;
    std::vector<Events::SoundEvent> soundEvents;
    std::vector<Events::StringEvent> stringEvents;
};

/// How many volumes the receiver should prepare.
struct ColliderInfo {
    REFLECT_RECORD(FIELDS(sphereCount, capsuleCount))
    int sphereCount = 0;
    int capsuleCount = 0;
};

/// In content, `type = "ActionData::DataModel"`.
class DataModel : public DataAsset {
    REFLECT(DataModel, DataAsset, FIELDS(actionEvents, colliderInfo))

public:
    std::vector<ActionEvent> actionEvents;
    ColliderInfo colliderInfo;
};

/// The character that plays the data.
class IReceiver {
public:
    virtual ~IReceiver() = default;

    /// Volumes exist from the player's creation to its destruction, and are only switched on and off between.
    virtual int NotifyColliderCreate(const ColliderParameter& parameter) = 0;
    virtual void NotifyColliderDestroy(int id) = 0;
    virtual void NotifyColliderStart(int id) = 0;
    virtual void NotifyColliderFinish(int id) = 0;
    virtual void NotifyEffectStart(const EffectParameter& parameter) = 0;
    /// `normalizedTime` runs from 0 to 1 within the event.
    virtual void NotifyEffectUpdate(const EffectParameter& parameter, float normalizedTime) = 0;
    virtual void NotifyEffectFinish(const EffectParameter& parameter) = 0;
    virtual void NotifyPlaySound(SoundType type, int id) = 0;
    virtual void NotifyFloat(const std::string& name, float value) = 0;
    virtual void NotifyInteger(const std::string& name, int value) = 0;
    virtual void NotifyString(const std::string& name) = 0;
};

/// Edits an effect's curve during development.
class PointSetter : public Component {
    REFLECT(PointSetter, Component)

public:
    void SetParent(Ref<Transform> parent) { m_Parent = parent; }
    void SetHermiteCurve(Vec3 p0, Vec3 t0, Vec3 p1, Vec3 t1);
    /// Gets the four points after each Save.
    void SetSaveCallback(Callback<Vec3, Vec3, Vec3, Vec3> callback) { m_Callback = std::move(callback); }
    /// Positions are given in world space, tangents in the parent's.
    void SavePosition0(Vec3 world) { Save(m_Position0, m_Parent->InverseTransformPoint(world)); }
    void SavePosition1(Vec3 world) { Save(m_Position1, m_Parent->InverseTransformPoint(world)); }
    void SaveTangent0(Vec3 tangent) { Save(m_Tangent0, tangent); }
    void SaveTangent1(Vec3 tangent) { Save(m_Tangent1, tangent); }

private:
    void Save(Vec3& point, Vec3 value);

    Vec3 m_Position0{0}, m_Tangent0{0}, m_Position1{0}, m_Tangent1{0};
    Callback<Vec3, Vec3, Vec3, Vec3> m_Callback;
    Ref<Transform> m_Parent;
};

}  // namespace App::ActionData
