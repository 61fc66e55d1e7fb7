/*
 * Runs the input pass of a player controller and passes trigger contacts on to handlers. Actions
 * and gestures are registered by name; each pass polls touch slot 0 for the actions first and then
 * updates the gestures. Both maps are walked in name order, not in order of registration.
 */
#include "app/quest/jump_hopper/jump_hopper_player.h"

#include "framework/input/input_organizer.h"

namespace App::Sequence::QuestJumpHopper {

REGISTER(BasePlayerCharacterController);
REGISTER(ColliderEvent);

void BasePlayerCharacterController::BaseController::Register(InputScreenAction action) {
    // The name is copied out first, because the action that holds it is moved in the next call.
    std::string name = action.name;
    m_InputScreenActionDictionary.insert_or_assign(std::move(name), std::move(action));
}

void BasePlayerCharacterController::BaseController::Register(std::unique_ptr<BaseGesture> gesture) {
    // The reference is taken before the pointer moves into the map. A refused gesture may already
    // be destroyed, so the error text reads the name from the entry that was there.
    BaseGesture& added = *gesture;
    const auto [at, inserted] = m_GestureDictionary.emplace(added.name(), std::move(gesture));
    if (!inserted) throw std::logic_error("a gesture named " + at->first + " is registered already");
    if (m_Enable) {
        added.OnEnable();
    } else {
        added.OnDisable();
    }
}

void BasePlayerCharacterController::BaseController::setEnable(bool value) {
    // Setting the same value again returns here, so gestures hear only real changes.
    if (value == m_Enable) return;
    m_Enable = value;
    for (auto& [name, gesture] : m_GestureDictionary) {
        if (value) {
            gesture->OnEnable();
        } else {
            gesture->OnDisable();
        }
    }
}

void BasePlayerCharacterController::BaseController::Update() {
    // Checked once per pass: an action that disables the dispatcher does not stop the remaining
    // actions or gestures of this frame.
    if (!m_Enable) return;
    using Type = Fwk::InputOrganizer::Type;
    const Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    for (const auto& [name, action] : m_InputScreenActionDictionary) {
        bool fires = false;
        switch (action.touchState) {
            case TouchState::None: break;
            case TouchState::Down: fires = input.Is(Type::TouchDown, 0); break;
            case TouchState::Pressed: fires = input.Is(Type::Touch, 0); break;
            case TouchState::Up: fires = input.Is(Type::TouchUp, 0); break;
        }
        if (fires && action.onAction) action.onAction();
    }
    for (auto& [name, gesture] : m_GestureDictionary) gesture->Update();
}

void ColliderEvent::OnTriggerEnter(Ref<Collider> other) {
    // The box's own object goes along, so one handler can serve several boxes and tell them apart.
    if (onTriggerEnter) onTriggerEnter(gameObject(), other);
}

void ColliderEvent::OnTriggerStay(Ref<Collider> other) {
    if (onTriggerStay) onTriggerStay(gameObject(), other);
}

}  // namespace App::Sequence::QuestJumpHopper
