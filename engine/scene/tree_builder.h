#pragma once

#include "engine/scene/template.h"

namespace Engine {

/// Makes trees of objects, from templates or from live objects. A tree is linked and filled first, with no hook
/// running, and then brought to life as a whole.
class TreeBuilder {
public:
    static GameObject& AddNode(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    /// Null, with a fault reported, when the template is too malformed to build.
    static GameObject* Build(const Template& source, Transform* parent);
    static Ref<GameObject> Clone(const GameObject& original, Transform* parent);
    /// Empty when a create hook destroyed the root.
    static Ref<GameObject> BringToLife(GameObject& root);

private:
    class Context;

    /// One description of a node. A node that names a nested template has several, innermost first.
    struct Layer {
        const Value* node = nullptr;
        const Template* source = nullptr;
        /// The root of the template that the description stands in; null when that is the node itself.
        Transform* scope = nullptr;
    };
    /// Fields to fill once the whole tree stands.
    struct Filling {
        Component* component = nullptr;
        const Value* fields = nullptr;
        const Template* source = nullptr;
        Transform* scope = nullptr;
    };

    std::vector<Layer> Unfold(Layer outermost);
    GameObject& BuildNode(Layer description, Transform* parent, int depth);
    static std::unique_ptr<Transform> MakeTransform(const std::vector<Layer>& layers);
    static void ApplyNodeKeys(GameObject& object, const Value& node);
    void AddComponents(GameObject& object, const Layer& layer);
    void Fill(const Filling& filling);
    static GameObject& CopyNodes(const GameObject& original, Transform* parent, CloneMap& clones,
                                 std::vector<std::pair<Component*, Component*>>& pairs);
    static void Settle(Transform& node, std::vector<Ref<Component>>& creationOrder);

    GameObject* m_Root = nullptr;
    std::vector<Filling> m_Fillings;
    /// Keeps alive the templates that the layers point into.
    std::vector<std::shared_ptr<Template>> m_Nested;
};

}  // namespace Engine
