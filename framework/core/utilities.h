#pragma once

#include "framework/prelude.h"

namespace Fwk {

namespace DelegateExtensions {

/// An empty callback is always safe to call; this is for one whose answer should then be other than zero.
template <class R, class... Params, class... Args>
R Call(const Delegate<R(Params...)>& callback, std::type_identity_t<R> result, Args&&... args) {
    return callback ? callback(std::forward<Args>(args)...) : result;
}

}  // namespace DelegateExtensions

namespace GameObjectExtensions {

inline void SetActiveFast(Ref<GameObject> self, bool active) {
    self->SetActive(active);
}

template <class T>
Ref<T> SafeAddComponent(Ref<GameObject> self) {
    return self->GetOrAddComponent<T>();
}

/// Both do nothing when the object has no such component.
template <class T>
void RemoveComponent(Ref<GameObject> self) {
    Destroy(Ref<Component>(self->GetComponent<T>()));
}
template <class T>
void SafeRemoveComponent(Ref<GameObject> self) {
    RemoveComponent<T>(self);
}

template <class T>
std::vector<Ref<T>> GetComponentsInChildrenWithoutSelf(Ref<GameObject> self) {
    std::vector<Ref<T>> found = self->GetComponentsInChildren<T>();
    std::erase_if(found, [&](const Ref<T>& component) { return component->gameObject() == self; });
    return found;
}

}  // namespace GameObjectExtensions

namespace TransformExtensions {

/// The first of that name in hierarchy order, starting with `self`.
Ref<Transform> FindRecursively(Ref<Transform> self, std::string_view name);
/// Appends `self` and all below it, in hierarchy order.
void ToListRecursively(Ref<Transform> self, std::vector<Ref<Transform>>& list);
inline std::string GetPath(Ref<Transform> self) {
    return self->gameObject()->Path();
}

}  // namespace TransformExtensions

namespace Core::Utilities {

template <class Pointer>
bool IsNull(const Pointer& obj) {
    return !obj;
}
template <class Pointer>
bool IsNotNull(const Pointer& obj) {
    return !IsNull(obj);
}

/// Takes the object from its parent at once, and destroys it at the end of the tick.
void Destroy(Ref<GameObject> obj);

/// Destroys the object, or the component's whole object, and clears the reference.
inline void SafeDestroy(Ref<GameObject>& gameObject) {
    Utilities::Destroy(std::exchange(gameObject, nullptr));
}
template <std::derived_from<Component> T>
void SafeDestroy(Ref<T>& component) {
    if (const Ref<T> doomed = std::exchange(component, nullptr)) Utilities::Destroy(doomed->gameObject());
}

/// Empties a container and gives its memory back.
template <class Container>
void SafeClear(Container& container) {
    container = Container();
}

void SetLayerAll(Ref<Transform> transform, int layer);
/// Only on the objects that carry a `T`.
template <class T>
void SetLayerAll(Ref<Transform> transform, int layer) {
    for (const Ref<T>& component : transform->GetComponentsInChildren<T>(Inactive::Include)) {
        component->gameObject()->SetLayer(layer);
    }
}

inline bool IsPrefab(Ref<GameObject> go) {
    return !go->transform()->parent();
}

bool IsEqualVector3(Vec3 lhs, Vec3 rhs);
inline bool IsZeroVector3(Vec3 v) {
    return IsEqualVector3(v, VEC3_ZERO);
}

/// False, with a zero `intersection`, when the segment misses the plane or lies in it.
bool GetLineSegmentAndPlaneIntersection(Vec3 linePoint1, Vec3 linePoint2, Vec3 planeNormal, Vec3 planePoint,
                                        Vec3& intersection);

}  // namespace Core::Utilities
}  // namespace Fwk
