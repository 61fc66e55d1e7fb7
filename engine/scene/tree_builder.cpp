/*
 * Builds object trees from templates or from other objects, in phases. Build first creates the
 * nodes and components, laying nested templates under the nodes that use them, and queues a
 * filling for each component description; the fields are filled after that. Clone likewise copies
 * the nodes first and the fields later. The create hooks wait for BringToLife, which settles
 * active states and parent hooks before it runs them. An error in the node structure discards the
 * tree, while one met in adding or filling a component is reported and skipped.
 */
#include "engine/scene/tree_builder.h"

#include "engine/core/fault.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// Deeper than this, a template must be containing itself.
constexpr int MAX_DEPTH = 100;

void ReportIn(const Template& source, std::string_view place, const std::exception& error) {
    const Assets::Entry* entry = Assets::Find(source.address());
    ReportFault("\"{}\" (from {}): {}: {}", source.address(), entry ? entry->source : "code", place, error.what());
}

}  // namespace

/// Resolves what one component's fields say of nodes, handlers and inline assets.
class TreeBuilder::Context : public ReadContext {
public:
    Context(const Filling& filling, Transform& root)
        : m_Node(*filling.component->transform()), m_Scope(*filling.scope), m_Root(root), m_Source(*filling.source) {}

    bool RejectsUnknownMembers() const override { return true; }

    Trackable& FindReferent(std::string_view path, Filter accepts, const std::type_info& wanted) override {
        GameObject& object = *FindNode(path).gameObject();
        if (accepts(object)) return object;
        for (const auto& component : object.componentList()) {
            if (accepts(*component)) return *component;
        }
        throw DataError(fmt::format("\"{}\" has no {}", path, TypeName(wanted)));
    }

    Handler FindHandler(const Value& description) override {
        const std::string& name = (description.IsString() ? description : description["method"]).AsString();
        Transform* node = description["target"].IsNull() ? &m_Node : &FindNode(description["target"].AsString());
        // Goes up from the node to the root of the tree being built and no further, so a handler
        // on the object that the tree hangs under is not found. The nearest node wins, and on it
        // the first component with such a method.
        for (; node; node = node == &m_Root ? nullptr : node->m_Parent) {
            for (const auto& component : node->gameObject()->componentList()) {
                const Members members = component->ListMembers();
                if (const Method* method = members.FindMethod(name)) {
                    return {component.get(), *method, description["argument"]};
                }
            }
        }
        throw DataError(fmt::format("unknown handler \"{}\"", name));
    }

    std::shared_ptr<Reflected> ReadShared(const Value& value, const ClassInfo& fallbackClass) override {
        auto& cache = m_Source.m_InlineAssets;
        // The key is the address of the description inside the template, so a second instance of
        // the same template finds the asset that the first one made.
        if (const auto found = cache.find(&value); found != cache.end()) return found->second;
        std::shared_ptr<Reflected> object = ReadContext::ReadShared(value, fallbackClass);
        // A DataAsset, or an object that is no Asset, is not kept here, so a further read goes
        // through the base reader again.
        const bool shareable = dynamic_cast<Asset*>(object.get()) && !dynamic_cast<DataAsset*>(object.get());
        if (shareable && !value.IsString()) cache[&value] = object;
        return object;
    }

private:
    /// The nearest match: below this node, then below each ancestor within its own template.
    Transform& FindNode(std::string_view path) const {
        if (path == ".") return m_Node;
        if (path == "/") return m_Scope;
        // At the root of the tree, ".." falls through to the search by name and does not lead out
        // of the tree.
        if (path == ".." && &m_Node != &m_Root) return *m_Node.m_Parent;
        // At each step a direct child is preferred to a deeper descendant, and both to the node
        // itself. The walk ends at m_Scope, so descriptions in a nested template do not reach
        // above its root.
        for (Transform* node = &m_Node; node; node = node == &m_Scope ? nullptr : node->m_Parent) {
            if (const Ref<Transform> found = node->Find(path)) return *found;
            if (const Ref<Transform> found = node->FindDescendant(path)) return *found;
            if (node->name() == path) return *node;
        }
        throw DataError(fmt::format("there is no node \"{}\"", path));
    }

    Transform& m_Node;
    Transform& m_Scope;
    Transform& m_Root;
    const Template& m_Source;
};

GameObject& TreeBuilder::AddNode(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    // The hierarchy owns the object from here on; World::Bury takes it back.
    auto& object = *new GameObject;
    object.m_Name = std::move(name);
    object.m_Scene = World::instance().activeScene;
    object.m_Transform = transform.get();
    object.Attach(std::move(transform));
    object.m_Transform->Link(parent);
    ++World::instance().objectCount;
    return object;
}

GameObject* TreeBuilder::Build(const Template& source, Transform* parent) {
    TreeBuilder builder;
    try {
        builder.BuildNode({&source.root, &source, nullptr}, parent, 0);
    } catch (const DataError& error) {
        ReportIn(source, "in its nodes", error);
        DestroyImmediate(builder.m_Root);
        return nullptr;
    }
    if (builder.m_Root->m_Name.empty()) builder.m_Root->m_Name = source.addressName();
    // Fields can refer to nodes anywhere in the tree, so filling waits until the last one exists.
    // Inner layers were queued before outer ones, so the outer values are written last and win.
    for (const Filling& filling : builder.m_Fillings) builder.Fill(filling);
    return builder.m_Root;
}

// Lists the descriptions that make up one node, innermost first: a node using template A, whose
// root uses B, gives B, A, node.
std::vector<TreeBuilder::Layer> TreeBuilder::Unfold(Layer outermost) {
    std::vector<Layer> layers{outermost};
    while (!(*layers.front().node)["template"].IsNull()) {
        const std::string& address = (*layers.front().node)["template"].AsString();
        const auto nested = std::dynamic_pointer_cast<Template>(Assets::Require(address));
        if (!nested) throw DataError(fmt::format("\"{}\" is no template", address));
        if (layers.size() > MAX_DEPTH) throw DataError(fmt::format("\"{}\" contains itself", address));
        // The fillings point into the nested template's values, so it is held for as long as the
        // builder lives.
        m_Nested.push_back(nested);
        layers.insert(layers.begin(), {&nested->root, nested.get(), nullptr});
    }
    return layers;
}

// The transform's class must be known before the node is made. The innermost layer whose first
// component is a transform decides it, and a trial instance tells whether a class is one.
std::unique_ptr<Transform> TreeBuilder::MakeTransform(const std::vector<Layer>& layers) {
    for (const Layer& layer : layers) {
        const std::vector<Value>& components = (*layer.node)["components"].items();
        const ClassInfo* first = components.empty() ? nullptr : ClassInfo::Find(components[0]["type"].AsString());
        if (first && dynamic_cast<Transform*>(first->Create().get())) return first->Create<Transform>();
    }
    return std::make_unique<Transform>();
}

GameObject& TreeBuilder::BuildNode(Layer description, Transform* parent, int depth) {
    // Catches a template used again among its own children; one whose root names itself is caught
    // in Unfold.
    if (depth > MAX_DEPTH) throw DataError("the template contains itself");
    std::vector<Layer> layers = Unfold(description);
    GameObject& object = AddNode({}, parent, MakeTransform(layers));
    // Kept from the first node on, so that Build can take down a half-built tree when a later node
    // throws.
    if (!m_Root) m_Root = &object;
    for (Layer& layer : layers) {
        // Layers added by Unfold have no scope yet, as this object is the root of their template.
        // The outermost layer brings its scope from the caller, except at the root of the tree.
        if (!layer.scope) layer.scope = object.m_Transform;
        ApplyNodeKeys(object, *layer.node);
        AddComponents(object, layer);
        // Children add up over the layers; those with the same name are not merged.
        for (const Value& child : (*layer.node)["children"].items()) {
            BuildNode({&child, layer.source, layer.scope}, object.m_Transform, depth + 1);
        }
    }
    return object;
}

void TreeBuilder::ApplyNodeKeys(GameObject& object, const Value& node) {
    // Poses go straight into the members: a new transform is stale already, and the setters would
    // run their hooks on a half-built tree.
    Transform& transform = *object.m_Transform;
    for (size_t i = 0; i < node.keys().size(); ++i) {
        const std::string& key = node.keys()[i];
        const Value& value = node.values()[i];
        if (key == "name")
            object.m_Name = value.AsString();
        else if (key == "tag")
            object.m_Tag = value.AsString();
        else if (key == "layer")
            object.m_Layer = Layers::Index(value.AsString());
        else if (key == "active")
            object.m_ActiveSelf = value.AsBool();
        else if (key == "position")
            Overlay(transform.m_LocalPosition, value);
        else if (key == "rotation")
            Overlay(transform.m_LocalRotation, value);
        else if (key == "scale")
            Overlay(transform.m_LocalScale, value);
        else if (key != "components" && key != "children" && key != "template") {
            throw DataError(fmt::format("{}: a node has no \"{}\"", object.Path(), key));
        }
    }
}

void TreeBuilder::AddComponents(GameObject& object, const Layer& layer) {
    // Each component that an inner layer made is overlaid by at most one description of this layer.
    std::vector<Component*> inherited;
    for (const auto& component : object.m_Components) inherited.push_back(component.get());

    for (const Value& fields : (*layer.node)["components"].items()) {
        try {
            const ClassInfo& type = ClassInfo::Get(fields["type"].AsString());
            // Matches go in order and by exact class: with two inherited components of a class and
            // three descriptions, the first two are overlaid and the third is attached as new. The
            // transform from AddNode counts as inherited, so its description overlays it.
            const auto same =
                std::ranges::find_if(inherited, [&](Component* old) { return old && &old->classInfo() == &type; });
            Component* component = same == inherited.end() ? nullptr : std::exchange(*same, nullptr);
            if (!component) {
                std::unique_ptr<Component> made = type.Create<Component>();
                if (dynamic_cast<Transform*>(made.get())) throw DataError("the transform must be the first component");
                component = &object.Attach(std::move(made));
            }
            m_Fillings.push_back({component, &fields, layer.source, layer.scope});
        } catch (const DataError& error) {
            ReportIn(*layer.source, object.Path(), error);
        }
    }
}

void TreeBuilder::Fill(const Filling& filling) {
    Component& component = *filling.component;
    Members members;
    members.AddFields("enabled", component.m_Enabled);
    component.Describe(members);
    Context context(filling, *m_Root->m_Transform);
    try {
        // A component described in two layers comes through here once for each. An error ends this
        // filling but not the others.
        ReadFields(members, *filling.fields, context);
        component.OnFieldsChanged();
    } catch (const std::exception& error) {
        ReportIn(*filling.source, component.DebugName(), error);
    }
}

Ref<GameObject> TreeBuilder::Clone(const GameObject& original, Transform* parent) {
    CloneMap clones;
    std::vector<std::pair<Component*, Component*>> pairs;
    // The copy joins its parent last, which may lie inside the original.
    GameObject& root = CopyNodes(original, nullptr, clones, pairs);
    // CopyNodes made the root without a parent, which put it on the world's root list; it has to
    // come off before it is linked again.
    root.m_Transform->Unlink();
    root.m_Transform->Link(parent);
    // Runs once the map holds the whole tree, so that a reference to a later part can find its
    // copy.
    for (const auto& [from, to] : pairs) Codec<Reflected>::Copy(*to, *from, clones);
    return BringToLife(root);
}

GameObject& TreeBuilder::CopyNodes(const GameObject& original, Transform* parent, CloneMap& clones,
                                   std::vector<std::pair<Component*, Component*>>& pairs) {
    const Transform& pose = *original.m_Transform;
    GameObject& copy = AddNode(original.m_Name, parent, pose.classInfo().Create<Transform>());
    copy.m_Tag = original.m_Tag;
    copy.m_Layer = original.m_Layer;
    copy.m_ActiveSelf = original.m_ActiveSelf;
    copy.m_Transform->m_LocalPosition = pose.m_LocalPosition;
    copy.m_Transform->m_LocalRotation = pose.m_LocalRotation;
    copy.m_Transform->m_LocalScale = pose.m_LocalScale;
    clones.Add(original, copy);
    for (const auto& from : original.m_Components) {
        Component& to = from.get() == &pose ? *copy.m_Transform : copy.Attach(from->classInfo().Create<Component>());
        to.m_Enabled = from->m_Enabled;
        clones.Add(*from, to);
        pairs.emplace_back(from.get(), &to);
    }
    for (const Transform* child : pose.m_Children) CopyNodes(*child->m_Object, copy.m_Transform, clones, pairs);
    return copy;
}

// The active state depends on the parent's, so it is worked out before the descent. Components are
// listed after the descent, which puts children first: a root with children A and B gives A, B,
// root.
void TreeBuilder::Settle(Transform& node, std::vector<Ref<Component>>& creationOrder) {
    GameObject& object = *node.m_Object;
    object.m_ActiveInHierarchy =
        object.m_ActiveSelf && (!node.m_Parent || node.m_Parent->m_Object->m_ActiveInHierarchy);
    node.OnParentChanged();
    for (Transform* child : node.m_Children) Settle(*child, creationOrder);
    for (const auto& component : object.m_Components) creationOrder.emplace_back(component.get());
}

Ref<GameObject> TreeBuilder::BringToLife(GameObject& root) {
    std::vector<Ref<Component>> creationOrder;
    Settle(*root.m_Transform, creationOrder);
    if (Transform* parent = root.m_Transform->m_Parent) parent->OnChildrenChanged();
    for (const Ref<Component>& component : creationOrder) {
        // A create hook may destroy components that are still waiting, hence the check.
        if (component) component->RunCreate();
    }
    return &root;
}

}  // namespace Engine
