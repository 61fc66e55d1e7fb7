#pragma once

#include "app/general/message_sender.h"

namespace App::Sports::Athjan {

namespace AthjanMessageId {

enum : int {
    Dummy = MessageId::UniqueMessageStart,
    /// The phase opens the start: the thrower holds and waits for the signal.
    StartInputStart,
    /// The hold was let go before the signal.
    StartMiss,
    RunUp,
    Throw,
    /// From a course object to the user's thrower, with an `AthjanHit`.
    HitObject = 6000,
    UIMessageHead = 11000,
    HideNavi,
    ShowLongTouchNavi,
    ShowReleaseNavi,
    UpdateRecordUI,
    ShowNpcRecordUI,
    HideNpcRecordUI,
    /// With an `AthjanCount`: the rings and red rings of the end, or its mini and full air-dash rings.
    UpdateRingCountUI,
    UpdateAirDashCountUI,
};

}  // namespace AthjanMessageId

struct AthjanCount : MessageData {
    AthjanCount(int messageId, int count) : MessageData(messageId), gotCount(count) {}

    int gotCount = 0;
};

/// The lessons of the javelin, sent as tutorial events.
namespace AthjanConstants {

inline constexpr int TutorialAtFirst = 1070;
inline constexpr int TutorialAim = 1071;
inline constexpr int TutorialThrow = 1072;
inline constexpr int TutorialLanded = 1073;
inline constexpr int TutorialSpAction = 1074;
inline constexpr int TutorialAirDashRing = 1075;
inline constexpr int TutorialEx = 1076;
inline constexpr int TutorialWind = 1077;
inline constexpr int TutorialAtSecond = 1078;

}  // namespace AthjanConstants

/// The start's grades, with the special start before the common ones; the run-up's speed and throw tables follow it.
enum class AthjanEvaluationType { Sp, Perfect, Great, Good, Miss, Max };

}  // namespace App::Sports::Athjan
