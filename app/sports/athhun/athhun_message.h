#pragma once

#include "app/general/message_sender.h"

namespace App::Sports::Athhun {

namespace AthhunMessageId {

enum : int {
    StartInputStart = MessageId::UniqueMessageStart,
    PlayJumpNavi,
    PlayJumpSpecialNavi,
    PlayLongTouchNavi,
    PlayLongTouchSpecialNavi,
    PlayReleaseNavi,
    PlayRepeatedTapNavi,
    StopNavi,
    /// From a spring to the runner that touched it.
    SpringJump,
    SpringJump2,
    StartJumpSpringCamera,
    StartJumpSpringCamera2,
    EndJumpSpringCamera,
    EvaluationStart,
    EvaluationHurdleSuccessCombo,
    EvaluationHurdleLandSpActionDashCombo,
    StopComboUI,
    HurdleHit,
};

}  // namespace AthhunMessageId

/// The length of one of the user's two runs of successes.
template <int ID>
struct ComboData : MessageData {
    explicit ComboData(int count) : MessageData(ID), comboCount(count) {}

    int comboCount = 0;
};
using EvaluationHurdleSuccessComboData = ComboData<AthhunMessageId::EvaluationHurdleSuccessCombo>;
using EvaluationHurdleLandSpActionDashComboData = ComboData<AthhunMessageId::EvaluationHurdleLandSpActionDashCombo>;

/// From a hurdle to the runner that hit it.
struct HurdleHitData : MessageData {
    explicit HurdleHitData(int index) : MessageData(AthhunMessageId::HurdleHit), orderIndex(index) {}

    int orderIndex = 0;
};

}  // namespace App::Sports::Athhun
