/*
 * Checks how the jumper's contacts of one frame are settled, using plain data and no engine.
 * HandleCollisions passes the queued contacts to a handler one after another, and tells it whether
 * an earlier contact has already acted. The handler asks the decision function for that kind of
 * structure and returns whether this contact acted. The first test follows whole queues through
 * this path; the second checks the decisions for single contacts.
 */
#include "app/quest/jump_hopper/jump_hopper_contacts.h"

#include <gtest/gtest.h>

#include <string>

namespace App::Sequence::QuestJumpHopper {
namespace {

using Type = CollisionType;
using Body = BodyState;

/// A frame's contact as the jumper queues it: the kind of structure and the box that met it.
struct Contact {
    // The start of the name picks the rule: "foothold" and "bumper" have their own, and other
    // names are treated as enemies.
    std::string structure;
    Type type;
};

/// Runs a frame's queue with the jumper's rules and lists what happened.
std::vector<std::string> HandleFrame(std::vector<Contact> queue, Body body, bool invincible = false) {
    std::vector<std::string> happened;
    // The returned flag decides what later contacts in the frame see as actioned. Landing,
    // springing and being hurt return true; passing up through a foothold and defeating an enemy
    // return false, so they do not block what follows.
    HandleCollisions<Contact>(queue, [&](const Contact& contact, bool actioned) {
        if (contact.structure.starts_with("foothold")) {
            const FootholdAction action = DecideFoothold(contact.type, body, false, actioned);
            if (action == FootholdAction::Land) happened.push_back("land on " + contact.structure);
            if (action == FootholdAction::PassUp) happened.push_back("through " + contact.structure);
            return action == FootholdAction::Land;
        }
        if (contact.structure.starts_with("bumper")) {
            if (!DecideBumper(actioned)) return false;
            happened.push_back("spring " + contact.structure);
            return true;
        }
        // The constant false says that the enemy is not dead yet; the dead case is checked
        // directly in the second test.
        const EnemyAction action = DecideEnemy(contact.type, body, invincible, false, actioned);
        if (action == EnemyAction::Damage) happened.push_back("hurt by " + contact.structure);
        if (action == EnemyAction::Defeat) happened.push_back("defeat " + contact.structure);
        return action == EnemyAction::Damage;
    });
    // The queue must be left empty, or its contacts would be handled again in the next frame.
    EXPECT_TRUE(queue.empty());
    return happened;
}

using List = std::vector<std::string>;

TEST(JumpHopperContactsTest, TheFirstContactToActInAFrameIsTheOnlyLandingOrSpring) {
    EXPECT_EQ(HandleFrame({{"foothold a", Type::Foot}, {"foothold b", Type::Foot}}, Body::Falling),
              List{"land on foothold a"});
    EXPECT_EQ(HandleFrame({{"foothold a", Type::Foot}, {"bumper", Type::Body}}, Body::Falling),
              List{"land on foothold a"});
    EXPECT_EQ(HandleFrame({{"bumper", Type::Foot}, {"foothold a", Type::Foot}}, Body::Falling), List{"spring bumper"});
    // A foot on an enemy while falling would hurt, but the bumper acted first, so the jumper takes
    // no damage in this frame.
    EXPECT_EQ(HandleFrame({{"bumper", Type::Body}, {"enemy", Type::Foot}}, Body::Falling), List{"spring bumper"});
    EXPECT_EQ(HandleFrame({{"foothold a", Type::Body}, {"bumper", Type::Body}}, Body::Rising),
              (List{"through foothold a", "spring bumper"}))
        << "rising through a cloud does not act";
    EXPECT_EQ(HandleFrame({{"bumper", Type::Body}, {"enemy", Type::Body}}, Body::Rising),
              (List{"spring bumper", "defeat enemy"}))
        << "a rising hit defeats, whatever acted before";
}

TEST(JumpHopperContactsTest, EachStructureActsOnlyInItsBodyState) {
    struct Case {
        Type type;
        Body body;
        FootholdAction foothold;
        EnemyAction enemy;
    };
    // Falling, only the foot box acts: it lands on footholds and is hurt by enemies. Rising, both
    // boxes defeat enemies, while only the body box passes up through a foothold. In the None and
    // Damaging states a foot contact does nothing.
    for (const Case c : {Case{Type::Foot, Body::Falling, FootholdAction::Land, EnemyAction::Damage},
                         Case{Type::Body, Body::Falling, FootholdAction::None, EnemyAction::None},
                         Case{Type::Foot, Body::Rising, FootholdAction::None, EnemyAction::Defeat},
                         Case{Type::Body, Body::Rising, FootholdAction::PassUp, EnemyAction::Defeat},
                         Case{Type::Foot, Body::None, FootholdAction::None, EnemyAction::None},
                         Case{Type::Foot, Body::Damaging, FootholdAction::None, EnemyAction::None}}) {
        // Joins both enum values into one number for the failure message: type 1 with body 2 shows
        // as 12.
        SCOPED_TRACE(int(c.type) * 10 + int(c.body));
        // The two false arguments mean an unbroken foothold and no earlier action in the frame, so
        // the result depends on box and body state alone.
        EXPECT_EQ(DecideFoothold(c.type, c.body, false, false), c.foothold);
        EXPECT_EQ(DecideEnemy(c.type, c.body, false, false, false), c.enemy);
    }
    EXPECT_EQ(DecideFoothold(Type::Foot, Body::Falling, true, false), FootholdAction::None) << "a broken cloud";
    EXPECT_EQ(DecideEnemy(Type::Foot, Body::Falling, false, true, false), EnemyAction::None) << "a dead enemy";
    EXPECT_EQ(HandleFrame({{"enemy", Type::Foot}}, Body::Falling, true), List{}) << "invincible: no damage";
    EXPECT_EQ(HandleFrame({{"enemy", Type::Body}}, Body::Rising, true), List{}) << "invincible: no defeat either";
}

}  // namespace
}  // namespace App::Sequence::QuestJumpHopper
