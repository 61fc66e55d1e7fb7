/*
 * Turns one contact, together with what the body is doing and whether a contact has acted this
 * frame, into a single action. Neither function keeps state, so the answer rests on the arguments
 * alone.
 */
#include "app/quest/jump_hopper/jump_hopper_contacts.h"

namespace App::Sequence::QuestJumpHopper {

FootholdAction DecideFoothold(CollisionType type, BodyState bodyState, bool broken, bool alreadyActioned) {
    if (broken || alreadyActioned) return FootholdAction::None;
    if (type == CollisionType::Foot && bodyState == BodyState::Falling) return FootholdAction::Land;
    if (type == CollisionType::Body && bodyState == BodyState::Rising) return FootholdAction::PassUp;
    return FootholdAction::None;
}

EnemyAction DecideEnemy(CollisionType type, BodyState bodyState, bool invincible, bool dead, bool alreadyActioned) {
    if (invincible || dead) return EnemyAction::None;
    if (type == CollisionType::Foot && bodyState == BodyState::Falling && !alreadyActioned) return EnemyAction::Damage;
    // Either box counts here: a Foot contact while Rising defeats just as a Body contact does.
    if (bodyState == BodyState::Rising) return EnemyAction::Defeat;
    return EnemyAction::None;
}

}  // namespace App::Sequence::QuestJumpHopper
