/*
 * Declares the command source of one fencer. An outer state machine picks user or computer, and an
 * inner one, updated only from the computer's state, picks debug commands or the behaviour tree.
 * Both ways end in the same input bits, so a reader of `inputStatusBit` need not know who is
 * playing. The object starts disabled and needs a Start message before it yields commands.
 */
#pragma once

#include "app/data/timer.h"
#include "app/general/message_sender.h"
#include "app/sports/common/behavior_tree/node.h"
#include "app/sports/fenein/fenein_parameter.h"
#include "app/sports/fenein/player/fenein_status.h"
#include "framework/core/state_machine.h"

namespace App::UI::Sports::Parts {
class UISportsFeneinCharacterControllerController;
}

namespace App::Sports::Fenein {
class FeneinWork;
}

namespace App::Sports::Fenein::Player {

class FeneinPlayer;

/// The input side of a fencer: each frame it clears the input bits and sets them again, from the user's touches and
/// the SP button, or from the computer's tree. A bout's Start enables it; a point disables it.
class FeneinPlayerControl {
public:
    enum class Control { User, Com };
    enum class ComAi { None, Active };
    // The swipe being held. It outlives the gesture's own frame and falls back to None when the
    // finger lifts.
    enum class InputHold { None, Guard, WalkBack, WalkForward };
    enum class CommandExecuteType { None, OneShot, Multiple, Duration, Distance };

    explicit FeneinPlayerControl(FeneinPlayer& player);
    ~FeneinPlayerControl();

    void Update();
    void RecieveMessage(MessageData& data);
    // Takes ownership and destroys the tree set before. Null is allowed and leaves the computer
    // without commands of its own.
    void SetComAI(std::unique_ptr<BehaviorTree::Node> root) { m_ComAIRootNode = std::move(root); }

    // Bits set through this reference last until the next `Update` clears them.
    FeneinInputStatus& inputStatusBit() { return m_InputStatusBit; }
    const FeneinInputStatus& inputStatusBit() const { return m_InputStatusBit; }
    FeneinAIStatus& aiStatus() { return m_AIStatusBit; }
    // The control keeps ownership. The pointer is null before `SetComAI` and dangles once another
    // tree is set.
    BehaviorTree::Node* comAIRootNode() const { return m_ComAIRootNode.get(); }
    ComAi currentComAi() const { return m_ComAi.currentState(); }
    const FeneinParameter::FeneinInputParameter& inputParameter() const;
    Ref<UI::Sports::Parts::UISportsFeneinCharacterControllerController> ui() const;

private:
    void StateUserEnter();
    void StateUserUpdate();
    void StateComEnter();
    void StateComUpdate();
    void StateNoneUpdate();
    void StateActiveUpdate();
    void ReadGestures();
    void UpdateCensor();

    Fwk::StateMachine<Control> m_Control;
    Fwk::StateMachine<ComAi> m_ComAi;
    // True from the start, so nothing is read before the Start message.
    bool m_DisabledControl = true;
    InputHold m_InputHold = InputHold::None;
    float m_TouchDownTime = 0;
    // Sum of the frame times in which gestures were read. Only differences from `m_TouchDownTime`
    // matter.
    float m_Time = 0;
    Vec2 m_TouchDownPos{0};
    Timer m_ThinkWaitTimer;
    Timer m_CensorTimer;
    Timer m_GuardInputTimer;
    std::unique_ptr<BehaviorTree::Node> m_ComAIRootNode;
    // Not owned. The player must outlive this control, which reads its state and AI parameters.
    FeneinPlayer* m_Player;
    Ref<FeneinWork> m_Work;
    FeneinInputStatus m_InputStatusBit;
    FeneinAIStatus m_AIStatusBit;
};

}  // namespace App::Sports::Fenein::Player
