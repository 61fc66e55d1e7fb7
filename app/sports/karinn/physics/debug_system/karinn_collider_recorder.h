#pragma once

#include <map>

#include "framework/core/singleton.h"

namespace Engine {
class Collider;
}

/// Records the pose and size of registered volumes every drawn frame, so that a paused game can be stepped back and
/// forth through them with the shapes drawn in place. Everything stays in memory. Nothing in the game registers a
/// volume; a development build does, through the static calls.
namespace App::Sports::Karinn::Physics::DebugSystem::ColliderRecord {

enum class ColliderType { Capsule, Cube, Sphere };

/// The unit shapes that a record scales: a cube of side 1, a sphere of diameter 1 and an upright capsule of
/// diameter 1 and length 2.
enum class PrimitiveMesh { Capsule, Cube, Sphere };

/// One shape of one frame.
class Record {
public:
    Record(Color color, PrimitiveMesh mesh, Vec3 position, Quat rotation, Vec3 scale)
        : m_Color(color), m_Mesh(mesh), m_Position(position), m_Rotation(rotation), m_Scale(scale) {}

    /// Draws the shape as wires in its colour.
    void OnDrawGizmos() const;

    Color m_Color;
    PrimitiveMesh m_Mesh;
    Vec3 m_Position;
    Quat m_Rotation;
    Vec3 m_Scale;
};

/// From volumes and shapes to records.
class Convert {
public:
    static constexpr PrimitiveMesh s_CapsuleMesh = PrimitiveMesh::Capsule;
    static constexpr PrimitiveMesh s_CubeMesh = PrimitiveMesh::Cube;
    static constexpr PrimitiveMesh s_SphereMesh = PrimitiveMesh::Sphere;

    /// None for a missing volume, or one that is not a box, a capsule or a sphere.
    static std::optional<Record> ToRecord(Color color, const Ref<Collider>& collider);
    static std::optional<Record> ToRecord(Color color, ColliderType colliderType, Vec3 position, Quat rotation,
                                          Vec3 scale);
    /// The turn from an upright capsule to one along `direction` (0 x, 1 y, 2 z).
    static Quat GetCapsuleDirection(int direction);
    /// Fills `scale` and `mesh` for a capsule; returns whether it is longer than it is thick, else it is a sphere.
    static bool GetCapsuleScale(Vec3& scale, PrimitiveMesh& mesh, float radius, float height, int direction,
                                Vec3 worldScale);
    static float GetSphereScale(float radius, Vec3 worldScale);
};

class ColliderRecorder : public Fwk::SingletonBehaviour<ColliderRecorder> {
    REFLECT(ColliderRecorder, Component, FIELDS(m_Mode, m_BeginFrameCount, m_EndFrameCount, m_CurrentFrameCount))

public:
    enum class Mode { None, Playback, Recording };

    /// Each makes the recorder on its own object when there is none, except the removal.
    static void AddCollider(const Ref<Collider>& collider);
    static void RemoveCollider(const Ref<Collider>& collider);
    /// Adds a shape to this frame's records, in any mode.
    static void AddRecord(Color color, ColliderType colliderType, Vec3 position, Quat rotation, Vec3 scale);
    /// By the volume's physics layer, at 0.4 alpha: 22 red, 23 green, 24 cyan, 25 magenta, any other white.
    static Color GetColor(const Ref<Collider>& collider);
    static Color GetColor(int layer);

    // The control panel's buttons.
    /// Pauses the game and shows the last recorded frame.
    void Play();
    /// Forgets the old recording and records from this frame.
    void StartRecording(int frame = CurrentFrame());
    /// Ends a recording at the frame before this one, or a playback, letting the game run again.
    void Stop(int frame = CurrentFrame());
    void First() { m_CurrentFrameCount = m_BeginFrameCount; }
    void Back() { m_CurrentFrameCount = std::max(m_CurrentFrameCount - 1, m_BeginFrameCount); }
    void Forward() { m_CurrentFrameCount = std::min(m_CurrentFrameCount + 1, m_EndFrameCount); }
    void Last() { m_CurrentFrameCount = m_EndFrameCount; }
    /// What the panel reads over its buttons; empty while idle.
    std::string label() const;

    /// Records every enabled volume for `frame`, while recording.
    void RecordFrame(int frame);
    /// The records that the drawing pass shows now.
    const std::vector<Record>* shownRecords() const;
    const std::vector<Record>* records(int frame) const;
    Mode mode() const { return m_Mode; }
    int beginFrameCount() const { return m_BeginFrameCount; }
    int endFrameCount() const { return m_EndFrameCount; }
    int currentFrameCount() const { return m_CurrentFrameCount; }

    static int CurrentFrame();

    /// Makes the recorder and its page of the debug menu, whose buttons work it; only a development build does.
    static void AddDebugMenu();
    /// Takes the page away and lets the game run again.
    static void RemoveDebugMenu();

private:
    static ColliderRecorder& Ensure();
    std::vector<Record>& FrameRecords(int frame);
    void OnLateUpdate() override;
    void OnDestroySingleton() override;
    void AddPanel();
    void UpdateStateLine();

    std::vector<Ref<Collider>> m_Colliders;
    std::map<int, std::vector<Record>> m_RecordsDictionary;
    Mode m_Mode = Mode::None;
    int m_BeginFrameCount = 0;
    int m_EndFrameCount = 0;
    int m_CurrentFrameCount = 0;
    bool m_PanelAdded = false;
    Ref<GameObject> m_StateLine;
};

}  // namespace App::Sports::Karinn::Physics::DebugSystem::ColliderRecord
