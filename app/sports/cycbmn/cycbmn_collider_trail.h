#pragma once

#include "framework/prelude.h"

namespace Engine {
class CapsuleCollider;
}

namespace App::Sports::Cycbmn {

/// Queues a wire drawing of a collider's shape.
class ColliderDrawer {
public:
    virtual ~ColliderDrawer() = default;
    /// The shape placed at `position` (world) and turned by `rotation`, shown for `time` seconds.
    virtual void Draw(Vec3 position, Quat rotation, float time) = 0;
};

/// Draws a capsule of the size of `m_Collider`, scaled as its object is.
class CapsuleColliderDrawer : public ColliderDrawer {
public:
    /// The drawn capsule's centre, and its size as the wire shapes take it: radius in x and z, height in y.
    struct Placed {
        Vec3 center{0};
        Vec3 size{0};
    };

    explicit CapsuleColliderDrawer(Ref<CapsuleCollider> collider) : m_Collider(std::move(collider)) {}
    void Draw(Vec3 position, Quat rotation, float time) override;
    /// Where the capsule lies when its object stands at `position` turned by `rotation`; nothing without a collider.
    std::optional<Placed> Place(Vec3 position, Quat rotation) const;

private:
    Ref<CapsuleCollider> m_Collider;
};

/// While the debug drawing is on, draws its object's capsule each frame and keeps each drawing `drawTime` seconds,
/// so that the last seconds' places stay on screen as a trail.
class PastColliderDrawer : public Component {
    REFLECT(PastColliderDrawer, Component, FIELDS(m_DrawTime))

public:
    float drawTime() const { return m_DrawTime; }
    void SetDrawTime(float seconds) { m_DrawTime = seconds; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::unique_ptr<ColliderDrawer> m_Drawer;
    float m_DrawTime = 10;
};

}  // namespace App::Sports::Cycbmn
