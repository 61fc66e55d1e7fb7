#pragma once

namespace App::Sports::Gymtrn {

/// What the performer, the phase and the input checker tell each other about a jump.
enum class GymtrnPlayerStatusBit {
    None,
    Ready,
    FlightEnd,
    InputWaitPlan,
    InputEndPlan,
    InputFailedPlan,
    InputPlanMiss,
    InputWaitBonusCommand,
    TimeOut,
    FinishActionEnd,
};
using GymtrnPlayerStatus = Flags<GymtrnPlayerStatusBit>;

/// The gestures of one tick.
enum class GymtrnInputStatusBit {
    None,
    Next,
    TouchUp,
    FlickR,
    FlickL,
    FlickU,
    FlickD,
    Tap,
    LongTap,
    LongTapEnable,
    FlickUR,
    FlickUL,
    FlickDR,
    FlickDL,
};
using GymtrnInputStatus = Flags<GymtrnInputStatusBit>;

}  // namespace App::Sports::Gymtrn
