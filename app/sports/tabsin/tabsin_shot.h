#pragma once

#include "app/sports/tabsin/tabsin_parameter.h"

namespace App::Sports::Tabsin {

/// What kind of plan the ball flies.
enum class TabsinOrbitType { None, Toss, Serve, Recieve };

/// A flight plan: up to three arcs, flown with one gravity value (larger is faster). Each player owns one and sends
/// it by reference, so a receiver reads it before that player's next shot.
struct ShotMessage : MessageData {
    ShotMessage() : MessageData(TabsinMessageId::Shot) {}
    void Reset();

    TabsinOrbitType orbitType = TabsinOrbitType::None;
    TabsinShotType shotType = TabsinShotType::None;
    int lineCount = 0;
    std::array<Vec3, 3> froms{};
    std::array<Vec3, 3> tos{};
    int playerIndex = 0;
    float speed = 0;
    std::array<float, 3> verticalAngles{};
    bool isHitBack = false;
    float hitBackDistance = 0;
    float hitBackDuration = 0;
    bool isClockwiseCurve = false;
    TabsinShotDirection direction = TabsinShotDirection::None;
    EvaluationType evaluationType = EvaluationType::Max;
    bool isSp = false;
};

/// What a return costs the player who made it: its stun, and the knock-back the returned ball deals.
struct RecieveResponse {
    void Reset() { *this = {}; }
    bool isHitBack = false;
    float hitbackDuration = 0;
    float hitbackDistance = 0;
    float shotStunDuration = 0;
    Vec3 hitBackDirection{0};
};

/// One shot as the input decided it.
struct ShotData {
    void Reset() { *this = {}; }
    TabsinShotType shotType = TabsinShotType::None;
    TabsinShotDirection direction = TabsinShotDirection::None;
    int shotMotionHash = 0;
    int power = 0;
    bool isLeftFlicked = false;
    EvaluationType evaluation = EvaluationType::Max;
    Vec3 lanchPos{0};
};

/// The grade of a receive tap.
struct EvaluationData {
    void Reset() {
        power = 0;
        evaluation = EvaluationType::Max;
    }
    std::string GetLog() const;
    int power = 0;
    EvaluationType evaluation = EvaluationType::Max;
    bool isInSmashArea = false;
};

}  // namespace App::Sports::Tabsin
