#pragma once

#include "app/sports/athhun/athhun_parameter.h"
#include "app/sports/common/track/track_player_control.h"

namespace App::Sports::Athhun {

class AthhunPlayer;

/// Adds the computer's jumps. It never lets go, so each is as high as it can be.
class AthhunPlayerControl : public TrackPlayerControl {
public:
    AthhunPlayerControl(AthhunPlayer& player, const AthhunParameter::Com& com);

    /// Decides what to do about the hurdle that is next.
    void ReflectCheckComJumpInfo();

private:
    enum class Plan { Run, CheckComJump, CheckComJumpLandSpring };

    void UpdateComRun() override;
    float GetTargetJumpLandSpringDistance() const;
    bool IsAtTakeOff() const;
    void StateLandSpActionDashEnter();
    void StateLandSpActionDashUpdate();

    AthhunPlayer& m_Hurdler;
    const AthhunParameter::Com& m_Com;
    Plan m_Plan = Plan::Run;
    int m_TargetSpringIndex = -1;
};

}  // namespace App::Sports::Athhun
