/*
 * Lets a script look at and change the objects of the running world. Objects are named by path and
 * components by class name; both lookups prefer what is active, and the functions that change
 * something throw when their target is missing, while node and inspect give an empty value.
 * Placing a new object and placing an existing one share ApplyPlacement, so both take the same
 * table. Code elsewhere can extend what node reports by registering a describer, which runs after
 * the standard members are filled in.
 */
#include "tools/playtest/objects.h"

#include "engine/scene/world.h"

namespace Playtest {
namespace {

using namespace Engine;

// The static sits inside a function so that it is built on first use: AddNodeDescriber can then be
// called from another file's static initialiser, whichever file is initialised first. The multimap
// sorts by order, and describers of equal order run as they were added.
std::multimap<int, void (*)(GameObject&, Value&)>& Describers() {
    static std::multimap<int, void (*)(GameObject&, Value&)> describers;
    return describers;
}

// The first search settles the matter if it finds something; inactive objects are considered only
// when it comes back empty.
Ref<GameObject> FindObject(const Value& path) {
    const Ref<GameObject> active = GameObject::Find(path.AsString());
    return active ? active : GameObject::Find(path.AsString(), Inactive::Include);
}

/// Adds the components of exactly the class `wanted` on the nodes and everything below them, in hierarchy order.
/// A script asks this of the whole world many times a tick, so the others are passed over without a reference.
void CollectComponents(const std::vector<Transform*>& nodes, const ClassInfo& wanted,
                       std::vector<Ref<Component>>& found) {
    for (const Transform* node : nodes) {
        for (const std::unique_ptr<Component>& component : node->gameObject()->componentList()) {
            // Comparing the addresses of the class descriptions matches the exact class, so a
            // component of a derived class is not collected.
            if (&component->classInfo() == &wanted) found.emplace_back(component.get());
        }
        // A node's own components are added before those of its children, which gives the
        // hierarchy order that callers see among equally active objects.
        CollectComponents(node->childList(), wanted, found);
    }
}

/// The components of a class, or of the one object at `path`; those on active objects come first.
std::vector<Ref<Component>> FindComponents(const Value& className, const Value& path) {
    const ClassInfo& wanted = ClassInfo::Get(className.AsString());
    std::vector<Ref<Component>> found;
    if (path.IsNull()) {
        CollectComponents(World::instance().roots, wanted, found);
    } else {
        found = RequireObject(path)->GetComponents<Component>();
        // GetComponents<Component> is asked for the base class, so the list is narrowed here to
        // the same exact match that the search of the world uses.
        std::erase_if(found, [&](const Ref<Component>& component) { return &component->classInfo() != &wanted; });
    }
    // Two passes, first for the active and then for the inactive, keep the found order within each
    // group: A (inactive), B and C (active) become B, C, A. Inspect and SetFields rely on this
    // when they take the front one.
    std::vector<Ref<Component>> ordered;
    for (const bool active : {true, false}) {
        std::ranges::copy_if(found, std::back_inserter(ordered), [=](const Ref<Component>& each) {
            return each->gameObject()->activeInHierarchy() == active;
        });
    }
    return ordered;
}

// The component's own members come first, and path, position and active are filled in only where
// it has no such member or a null one. A component with its own "position" therefore shows that
// and not the transform's.
Value Describe(Component& component) {
    Value fields = WriteFields(component.ListMembers());
    if (fields["path"].IsNull()) fields.Set("path", component.gameObject()->Path());
    // Siblings may share a path; their places tell them apart.
    if (fields["position"].IsNull()) fields.Set("position", ToValue(component.transform()->position()));
    if (fields["active"].IsNull()) fields.Set("active", component.gameObject()->activeInHierarchy());
    return fields;
}

Value Node(const Arguments& arguments) {
    const Ref<GameObject> object = FindObject(arguments[0]);
    if (!object) return {};
    const Transform& transform = *object->transform();
    Value children(Value::Kind::Array);
    for (const Transform* child : transform.childList()) children.Append(child->name());
    Value node = Table({{"name", object->name()},
                        {"path", object->Path()},
                        {"active", object->activeInHierarchy()},
                        {"position", ToValue(transform.position())},
                        {"rotation", ToValue(transform.eulerAngles())},
                        {"scale", ToValue(transform.worldScale())},
                        {"children", children}});
    // The describers get the finished table by reference, so they can read or replace the members
    // above as well as add to them.
    for (const auto& [order, describe] : Describers()) describe(*object, node);
    return node;
}

Value Inspect(const Arguments& arguments) {
    const std::vector<Ref<Component>> found = FindComponents(arguments[0], arguments[1]);
    return found.empty() ? Value() : Describe(*found.front());
}

Value InspectAll(const Arguments& arguments) {
    Value all(Value::Kind::Array);
    for (const Ref<Component>& component : FindComponents(arguments[0], {})) all.Append(Describe(*component));
    return all;
}

void ApplyPlacement(GameObject& object, const Value& placement) {
    // A plain number makes the vector by itself, so a script can write scale = 2. Otherwise the
    // given value is laid over the vector passed in, which is {} in the calls below: nothing of
    // the object's present transform is carried over.
    const auto read = [&](std::string_view key, Vec3 vector) {
        if (placement[key].IsNumber()) return Vec3(placement[key].AsFloat());
        Overlay(vector, placement[key]);
        return vector;
    };
    Transform& transform = *object.transform();
    if (!placement["name"].IsNull()) object.SetName(placement["name"].AsString());
    if (!placement["position"].IsNull()) transform.SetLocalPosition(read("position", {}));
    if (!placement["rotation"].IsNull()) transform.SetLocalEulerAngles(read("rotation", {}));
    if (!placement["scale"].IsNull()) transform.SetLocalScale(read("scale", {}));
    // Activity changes last, when the name and transform already have their new values.
    if (!placement["active"].IsNull()) object.SetActive(placement["active"].AsBool());
}

Value InstantiateTemplate(const Arguments& arguments) {
    const Value& placement = arguments[1];
    // The parent is resolved before anything is made, so a wrong parent path throws without
    // leaving a new object behind.
    const Ref<Transform> parent =
        placement["parent"].IsNull() ? nullptr : RequireObject(placement["parent"])->transform();
    Ref<GameObject> object;
    // A string is instantiated by its address; anything else is taken as the description of the
    // root object of a template built on the spot.
    if (arguments[0].IsString()) {
        object = Instantiate(arguments[0].AsString(), parent);
    } else {
        Template described;
        described.root = arguments[0];
        object = described.Instantiate(parent);
    }
    if (!object) throw std::runtime_error("nothing was made");
    ApplyPlacement(*object, placement);
    // The path is read after the placement, so it already contains a name given there.
    return "/" + object->Path();
}

void Place(const Arguments& arguments) {
    ApplyPlacement(*RequireObject(arguments[0]), arguments[1]);
}

void DestroyObject(const Arguments& arguments) {
    DestroyImmediate(RequireObject(arguments[0]));
}

void Call(const Arguments& arguments) {
    if (!RequireObject(arguments[0])->SendMessage(arguments[1].AsString(), arguments[2])) {
        throw std::runtime_error(fmt::format("{} has no method {}", arguments[0].AsString(), arguments[1].AsString()));
    }
}

void SetFields(const Arguments& arguments) {
    // Strict asks the reader to reject members that the component does not have, so that a
    // misspelt field is not passed over in silence.
    struct Strict : ReadContext {
        bool RejectsUnknownMembers() const override { return true; }
    } context;
    // The script gives the path first and the class second, the reverse of what FindComponents
    // takes. If the object has several components of the class, only the first is changed.
    const std::vector<Ref<Component>> found = FindComponents(arguments[1], arguments[0]);
    if (found.empty())
        throw std::runtime_error(fmt::format("{} has no {}", arguments[0].AsString(), arguments[1].AsString()));
    ReadFields(*found.front(), arguments[2], context);
}

Value Addresses(const Arguments& arguments) {
    Value addresses(Value::Kind::Array);
    for (const Assets::Entry& entry : Assets::Catalog()) {
        // A null type lets entries of any type through, and an empty prefix matches each address,
        // so the two together list the whole catalog.
        const bool fitsType = arguments[1].IsNull() || entry.type == arguments[1].AsString();
        if (fitsType && entry.address.starts_with(arguments[0].AsString())) addresses.Append(entry.address);
    }
    return addresses;
}

const bool DEFINED = Define({{"node", Node},
                             {"inspect", Inspect},
                             {"inspect_all", InspectAll},
                             {"instantiate", InstantiateTemplate},
                             {"place", Place},
                             {"destroy", DestroyObject},
                             {"call", Call},
                             {"set_fields", SetFields},
                             {"addresses", Addresses}});

}  // namespace

Ref<GameObject> RequireObject(const Value& path) {
    const Ref<GameObject> object = FindObject(path);
    if (!object) throw std::runtime_error(fmt::format("there is no object \"{}\"", path.AsString()));
    return object;
}

bool AddNodeDescriber(void (*describe)(GameObject&, Value&), int order) {
    Describers().emplace(order, describe);
    return true;
}

}  // namespace Playtest
