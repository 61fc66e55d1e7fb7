#pragma once

// The line-defence quest's contact tests: rectangles on the ground plane (world x and z), tested once a frame in the
// late update. Actors register their boxes with what the other side is told and what they want to hear; the callbacks
// only record, and the actors act on it in their next step.

#include "framework/core/singleton.h"

namespace App::Sequence::QuestLineDefense {

class CollisionManager : public Fwk::SingletonBehaviour<CollisionManager> {
    REFLECT(CollisionManager, Component)

public:
    enum class BoxType { EnemyHit = 0, EnemyHurt = 1, PlayerHit = 2, PlayerHurt = 3, PlayerSpace = 4 };
    static constexpr int BoxTypeCount = 5;

    /// What the other side of a contact receives: an attack's damage and hit stop, or a body's speed.
    class HitInfo {
    public:
        HitInfo(int hitPointDamage, float hitStopTime) : hitPointDamage(hitPointDamage), hitStopTime(hitStopTime) {}
        explicit HitInfo(float movingSpeed) : movingSpeed(movingSpeed) {}

        int hitPointDamage = 0;
        float hitStopTime = 0;
        float movingSpeed = 0;
    };

    /// The shape of a registration; `rect` is on the world's x-z plane.
    class IRectangle {
    public:
        virtual ~IRectangle() = default;
        virtual bool active() const = 0;
        virtual Vec3 position() const = 0;
        virtual Vec3 scale() const = 0;
        virtual Rect rect() const = 0;
    };

    /// Told with the other side's information, which may be null.
    using OnHit = std::function<void(const HitInfo*)>;

    struct Work {
        std::shared_ptr<const IRectangle> rectangle;
        std::shared_ptr<const HitInfo> hitInfo;
        OnHit onHit;
    };
    using Works = std::map<int, Work>;

    /// One registration. Ids count up for as long as the program runs and are never given out again. A handle that
    /// outlives its manager does nothing.
    class Handle {
    public:
        Handle(const std::shared_ptr<Works>& pairs, Work work);
        void Dispose();
        int id() const { return m_Id; }

    private:
        static inline int s_IdCounter = 0;
        int m_Id;
        std::weak_ptr<Works> m_Pairs;
    };

    CollisionManager();

    /// Makes the manager on an object "CollisionManager" under `parent`, unless there is one.
    static void Create(Ref<Transform> parent);
    static void Destroy();

    /// A body, tested against every other body.
    std::unique_ptr<Handle> AddBody(std::shared_ptr<const IRectangle> rectangle, std::shared_ptr<const HitInfo> hitInfo,
                                    OnHit onHit);
    std::unique_ptr<Handle> AddHitBox(BoxType boxType, std::shared_ptr<const IRectangle> rectangle,
                                      std::shared_ptr<const HitInfo> hitInfo, OnHit onHit);
    /// Dispose the registration and empty `handle`; an empty handle does nothing.
    void RemoveBody(std::unique_ptr<Handle>& handle);
    void RemoveHitBox(std::unique_ptr<Handle>& handle);

    /// The whole pass: bodies against bodies, then reach, attacks and line breaks.
    void Collide();

    /// Strictly overlapping on both axes; rectangles that only touch do not.
    static bool Overlaps(const Rect& a, const Rect& b);

private:
    /// Skipped while the game is paused, when no actor steps to take the contacts up.
    void OnLateUpdate() override;

    void CollideBodies();
    void CollideHitBoxes(BoxType attackers, BoxType defenders, bool attackerCallbacks, bool defenderCallbacks);

    std::shared_ptr<Works> m_BodyDictionary = std::make_shared<Works>();
    std::vector<Work> m_BodyWorks;
    std::array<std::shared_ptr<Works>, BoxTypeCount> m_HitBoxDictionary;
    bool m_Dirty = false;
};

/// A box of a target that follows its owner's position: its offset turns with the owner, the box stays aligned with
/// the world's axes and keeps its size.
class HitBox : public CollisionManager::IRectangle {
public:
    class ITarget {
    public:
        virtual ~ITarget() = default;
        virtual bool active() const = 0;
        /// On the target's ground plane: x along its local x axis, y along its local z axis.
        virtual Rect rect() const = 0;
        virtual const Transform& transform() const = 0;
        /// Where a point given in the transform's space stands in the world.
        virtual Vec3 TransformPoint(Vec3 local) const { return transform().TransformPoint(local); }
    };

    explicit HitBox(const ITarget& target) : m_Target(&target) {}

    bool active() const override { return m_Target->active(); }
    Vec3 position() const override;
    Vec3 scale() const override;
    Rect rect() const override;

private:
    const ITarget* m_Target;
};

}  // namespace App::Sequence::QuestLineDefense
