#pragma once

#include "app/sports/common/action_data/action_data.h"

namespace Engine {
class Animator;
}

namespace App::ActionData {

class ActionExecutor;

/// Fires the events of whichever state an animator is in.
class Player {
public:
    Player();
    ~Player();

    /// The receiver must outlive the player, or call `Destroy` first.
    void Create(const DataModel& data, IReceiver& receiver) { Create(data.actionEvents, receiver); }
    void Create(std::span<const ActionEvent> actionEvents, IReceiver& receiver);
    /// Releases the volumes, and finishes the effects.
    void Destroy();

    /// Finishes the current timeline and starts that of a state. A state without one changes nothing.
    void Play(int nameHash, bool force);
    /// An earlier time than the last ends the pass, and begins the next.
    void Update(float normalizedTime);
    /// For the late update. Follows the target of a running fade.
    void PlayAndUpdate(const Animator& animator, int layerIndex);

private:
    std::map<int, std::unique_ptr<ActionExecutor>> m_ActionExecutorDictionary;
    ActionExecutor* m_CurrentActionExecutor = nullptr;
    float m_CurrentNormalizedTime = 0;
    int m_NameHash = 0;
};

}  // namespace App::ActionData
