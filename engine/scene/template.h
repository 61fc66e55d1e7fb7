#pragma once

#include <unordered_map>

#include "engine/core/asset.h"
#include "engine/scene/game_object.h"

namespace Engine {

/// The description of a tree of objects. Its format is in docs/content.md.
class Template : public Asset {
    REFLECT(Template, Asset, FIELDS(root))

public:
    /// Builds the whole tree under `parent` and fills every field, then runs the create hooks. The root keeps its
    /// authored local pose. A bad class, field or reference is reported as a fault and skipped.
    Ref<GameObject> Instantiate(Ref<Transform> parent = {}) const;
    /// Builds the tree, runs no hook at all, and hands it to `inspect` before taking it down: for checking content.
    void Inspect(const Callback<GameObject&>& inspect) const;

    Value root;

private:
    friend class TreeBuilder;
    /// The shared assets written inline, by their description, so that all instances use the same ones.
    mutable std::unordered_map<const Value*, std::shared_ptr<Reflected>> m_InlineAssets;
};

/// Loads and instantiates at once. Empty, with a fault reported, when there is no such template.
Ref<GameObject> Instantiate(std::string_view address, Ref<Transform> parent = {});

/// Instantiates in the next tick; the callback comes after the create hooks and before the start hooks. It gets an
/// empty reference when the load failed or `parent` has died. Nothing is made when the callback's owner has died.
void InstantiateAsync(std::string address, Ref<Transform> parent, Callback<Ref<GameObject>> onCreated);

}  // namespace Engine
