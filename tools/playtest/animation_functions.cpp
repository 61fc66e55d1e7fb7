/*
 * Lets a playtest script drive an object's animator with `animate`, and adds the current animation
 * state to the description of objects that have one.
 */
#include "engine/animation/animator.h"
#include "tools/playtest/objects.h"

namespace Playtest {
namespace {

using namespace Engine;

void Animate(const Arguments& arguments) {
    const Ref<Animator> animator = RequireObject(arguments[0])->GetComponent<Animator>();
    const Value& how = arguments[1];
    // The controller is set first, so that the floats and the state that follow apply to the new
    // one. Settings that are left out stay as they are.
    if (!how["controller"].IsNull())
        animator->SetController(Assets::Load<AnimatorController>(how["controller"].AsString()));
    if (!how["speed"].IsNull()) animator->SetSpeed(how["speed"].AsFloat());
    const Value& floats = how["floats"];
    for (size_t i = 0; i < floats.keys().size(); ++i)
        animator->SetFloat(floats.keys()[i], floats.values()[i].AsFloat());
    // `time` and `layer` count only together with `state`, and both default to 0.
    if (!how["state"].IsNull()) {
        animator->Play(how["state"].AsString(), how["time"].IsNull() ? 0.0f : how["time"].AsFloat(),
                       how["layer"].IsNull() ? 0 : how["layer"].AsInt());
    }
    // Steps by no time at all, after every setting has been made.
    animator->Advance(0.0f);
}

void DescribeAnimation(GameObject& object, Value& node) {
    const Ref<Animator> animator = object.GetComponent<Animator>();
    if (!animator || !animator->controller()) return;
    node.Set("state", animator->GetCurrentState().name);
    node.Set("state_time", animator->GetCurrentState().normalizedTime);
    node.Set("state_length", animator->GetCurrentState().length);
    // Present only during a transition, so a script can tell one by this key.
    if (animator->IsInTransition()) node.Set("next_state", animator->GetNextState().name);
}

const bool DEFINED = Define({{"animate", Animate}}) && AddNodeDescriber(DescribeAnimation);

}  // namespace
}  // namespace Playtest
