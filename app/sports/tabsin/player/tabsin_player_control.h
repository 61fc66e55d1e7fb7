#pragma once

#include "app/data/timer.h"
#include "app/sports/tabsin/player/tabsin_player.h"
#include "engine/core/random.h"

namespace App::Sports::Tabsin {

/// Decides each frame which input bits its player sees: from the HUD's pad and SP button for the user, from its own
/// choices for the computer. The bits live for one frame.
class TabsinPlayerControl {
public:
    enum class Control { User, Com };
    enum class ComAi { None, Start };

    /// One of the computer's reasons to fire its special; it rolls once until the special mode ends.
    struct FireSpecialCondition {
        void Reset() { evaluated = false; }
        bool RandomCondition() const { return m_Probability >= Random::Range(0, 101); }
        bool Judge();

        int m_Probability = 0;
        std::function<bool()> m_Predicater;
        bool evaluated = false;
        std::string name;
    };

    explicit TabsinPlayerControl(TabsinPlayer& player);

    void Update();
    void RecieveMessage(MessageData& message);
    Flags<TabsinInputStatus>& inputStatusBit() { return m_InputStatusBit; }
    Control control() const { return m_Control; }
    const std::array<FireSpecialCondition, 4>& specialConditions() const { return m_SpecialConditions; }

private:
    void UpdateUser();
    void UpdateCom();
    void BuildSpecialConditions();

    Control m_Control = Control::User;
    ComAi m_ComAi = ComAi::None;
    Vec2 m_LatestTouchPos{0};
    Timer m_ServeTossWaitTimer;
    float m_TimeAfterFullSP = 0;
    std::array<FireSpecialCondition, 4> m_SpecialConditions;
    TabsinPlayer& m_Player;
    Flags<TabsinInputStatus> m_InputStatusBit;
};

}  // namespace App::Sports::Tabsin
