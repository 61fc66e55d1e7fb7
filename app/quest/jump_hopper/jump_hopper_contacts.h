#pragma once

// The jumper's contact rules: contacts queue as they begin and are handled once a frame, in the order met, and the
// first that acts in a frame keeps the others from landing or springing.

#include <functional>
#include <vector>

namespace App::Sequence::QuestJumpHopper {

/// Which of the player's boxes met a structure; shared with the structures.
enum class CollisionType { None = 0, Foot = 1, Body = 2 };
/// What the jumper's body is doing, which decides the contacts that act.
enum class BodyState { None = 0, Damaging = 1, Rising = 2, Falling = 3 };

enum class FootholdAction { None, Land, PassUp };
/// Landing takes the feet while falling; the body rising through a cloud only shows it. A broken foothold, or a frame
/// in which a contact has acted, does nothing.
FootholdAction DecideFoothold(CollisionType type, BodyState bodyState, bool broken, bool alreadyActioned);

/// A spring throws on any contact, unless one has acted this frame.
inline bool DecideBumper(bool alreadyActioned) {
    return !alreadyActioned;
}

enum class EnemyAction { None, Damage, Defeat };
/// Landing on an enemy hurts, unless a contact has acted this frame; rising into one defeats it, whatever acted.
/// Invincibility and a dead enemy leave both undone.
EnemyAction DecideEnemy(CollisionType type, BodyState bodyState, bool invincible, bool dead, bool alreadyActioned);

/// Walks the frame's contacts in the order met and empties the queue; `handle(contact, alreadyActioned)` says whether
/// it acted, and once one has, every later one is told so.
template <class Contact>
void HandleCollisions(std::vector<Contact>& queue, const std::function<bool(const Contact&, bool)>& handle) {
    bool actioned = false;
    for (const Contact& contact : queue) {
        if (handle(contact, actioned)) actioned = true;
    }
    queue.clear();
}

}  // namespace App::Sequence::QuestJumpHopper
