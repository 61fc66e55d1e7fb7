/*
 * Helpers for hierarchies, layers and vectors that keep no state of their own.
 */
#include "framework/core/utilities.h"

namespace Fwk {

Ref<Transform> TransformExtensions::FindRecursively(Ref<Transform> self, std::string_view name) {
    return self->name() == name ? self : self->FindDescendant(name);
}

void TransformExtensions::ToListRecursively(Ref<Transform> self, std::vector<Ref<Transform>>& list) {
    std::ranges::copy(self->GetComponentsInChildren<Transform>(Inactive::Include), std::back_inserter(list));
}

namespace Core::Utilities {

void Destroy(Ref<GameObject> obj) {
    if (!obj) return;
    // Destruction waits for the end of the tick, so detaching first keeps the object out of its
    // old parent's children until then.
    obj->transform()->SetParent(nullptr);
    Engine::Destroy(obj);
}

void SetLayerAll(Ref<Transform> transform, int layer) {
    // The explicit argument picks the template; without it this function would call itself without
    // end.
    SetLayerAll<Transform>(transform, layer);
}

bool IsEqualVector3(Vec3 lhs, Vec3 rhs) {
    return Approximately(lhs.x, rhs.x) && Approximately(lhs.y, rhs.y) && Approximately(lhs.z, rhs.z);
}

bool GetLineSegmentAndPlaneIntersection(Vec3 linePoint1, Vec3 linePoint2, Vec3 planeNormal, Vec3 planePoint,
                                        Vec3& intersection) {
    const auto heightOf = [&](Vec3 point) {
        const float height = Dot(point - planePoint, planeNormal);
        return std::abs(height) < 1e-6f ? 0.0f : height;
    };
    const float first = heightOf(linePoint1);
    const float second = heightOf(linePoint2);
    intersection = VEC3_ZERO;
    if (first * second > 0.0f || (first == 0.0f && second == 0.0f)) return false;
    // Heights of 3 and -1 give 3 / (3 + 1) = 0.75 of the way. The test above rules out a zero
    // divisor.
    intersection = Lerp(linePoint1, linePoint2, std::abs(first) / (std::abs(first) + std::abs(second)));
    return true;
}

}  // namespace Core::Utilities
}  // namespace Fwk
