/*
 * Turns a loaded template into live objects: TreeBuilder::Build makes and fills the tree, then
 * BringToLife runs the create hooks, a step that Inspect leaves out.
 */
#include "engine/scene/template.h"

#include "engine/core/tick.h"
#include "engine/scene/tree_builder.h"

namespace Engine {

REGISTER(Template);

Ref<GameObject> Template::Instantiate(Ref<Transform> parent) const {
    GameObject* tree = TreeBuilder::Build(*this, parent.get());
    return tree ? TreeBuilder::BringToLife(*tree) : nullptr;
}

void Template::Inspect(const Callback<GameObject&>& inspect) const {
    const Ref<GameObject> tree = TreeBuilder::Build(*this, nullptr);
    if (tree) RunGuarded(tree.get(), [&] { inspect(*tree); });
    DestroyImmediate(tree);
}

Ref<GameObject> Instantiate(std::string_view address, Ref<Transform> parent) {
    const auto source = Assets::Load<Template>(address);
    return source ? source->Instantiate(parent) : nullptr;
}

void InstantiateAsync(std::string address, Ref<Transform> parent, Callback<Ref<GameObject>> onCreated) {
    // A parent that dies before the callback reads as empty, the same as none given; hadParent
    // tells the two apart, so that the object is not made as a root instead.
    Assets::Prefetch(address, Unowned([address, parent, hadParent = bool(parent), onCreated] {
                         if (!onCreated.orphaned())
                             onCreated(hadParent && !parent ? nullptr : Instantiate(address, parent));
                     }));
}

}  // namespace Engine
