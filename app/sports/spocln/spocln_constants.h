#pragma once

#include "app/data/alias/se_alias.h"
#include "app/data/alias/voice_alias.h"
#include "app/general/message_sender.h"
#include "app/sports/common/effect/effect_table.h"

namespace App::Sports::Spocln {

class SpoclnHold;

/// The climbing wall's frame: it is the plane x = `WallPositionX`, y runs up it and z across it (+z is the screen's
/// left as the wall is watched along +x). Wall objects are placed by a (height, across) pair.
struct SpoclnConstants {
    static constexpr float WallPositionX = 4.507f;

    /// The wall's height class: its goal is (value + 1) x 2.5 units up.
    enum class WallType { H025, H050, H075, H100 };
    /// The kinds of wall object; a layout file stores them as numbers.
    enum class ObjectType { Big, Small, Recovery, Goal, CircleR, CircleL, Flitvane, BigY, SmallY, BigB, SmallB };
    static constexpr int OBJECT_TYPE_COUNT = 11;
    static constexpr int WALL_TYPE_COUNT = 4;

    static float GoalHeight(WallType type) { return static_cast<float>(ToInt(type) + 1) * 25 * 0.1f; }
    static bool IsObjectType(int value) { return value >= 0 && value < OBJECT_TYPE_COUNT; }
};

using WallType = SpoclnConstants::WallType;
using ObjectType = SpoclnConstants::ObjectType;

namespace SpoclnMessageId {

enum : int {
    StartJumpEnd = MessageId::UniqueMessageStart,
    WarmupSkip,
    Hold,
    FoulFadeOutEnd,
    /// Declared with the others, and sent by nothing.
    FoulEnd,
    HitFlitvane,
    /// Declared with the others, and sent by nothing.
    PlayTargetNavi,
    PlayTouchNaviRace0,
    PlayTouchNaviRace1,
    PlayTouchNaviRace2,
    PlayTouchNaviSp,
    StopNavi,
    PlayStartTargetNavi,
    StopStartTargetNavi,
};

}  // namespace SpoclnMessageId

/// The payload of `Hold`: the hold that the climber's capsule is inside.
struct HoldData : MessageData {
    explicit HoldData(Ref<SpoclnHold> hold) : MessageData(SpoclnMessageId::Hold), holdScript(hold) {}

    Ref<SpoclnHold> holdScript;
};

/// The effects that a race keeps one of ready before the climber first plays it.
struct SpoclnEffectCache {
    static const std::vector<EffectTable::ID>& Table();
};

}  // namespace App::Sports::Spocln
