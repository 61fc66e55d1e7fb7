#pragma once

#include "app/data/alias/se_alias.h"
#include "app/data/alias/sports_alias.h"
#include "app/general/message_sender.h"

namespace App::Sports {

/// The sounds, messages and special action by which one track event differs from the other in what they share.
struct TrackEvent {
    static constexpr int SPEED_METER_LEVELS = 5;

    struct Sounds {
        SeAlias::Id ready, start, goal, cheer, charge, boost;
        std::array<SeAlias::Id, SPEED_METER_LEVELS> speedMeterSeTable;
    };
    struct Messages {
        int startInputStart, playLongTouchNavi, playLongTouchSpecialNavi, playReleaseNavi, playRepeatedTapNavi,
            stopNavi, evaluationStart;
    };

    Sounds sounds{};
    Messages messages{};
    /// The special start is this sport's main special action, or its second.
    SportsAlias::Id spActionSport = SportsAlias::Id::None;
    bool isStartSpActionSub = false;
};

/// The user's start: an `EvaluationType`, and the reaction in seconds.
struct EvaluationStartData : MessageData {
    EvaluationStartData(int messageId, int rating, float reaction)
        : MessageData(messageId), evaluation(rating), timer(reaction) {}

    int evaluation = 0;
    float timer = 0;
};

}  // namespace App::Sports
