#include "engine/physics/internal/segment_box.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Engine::Physics {
namespace {

/// Shorter than this, in metres, an axis has no direction.
constexpr btScalar NO_LENGTH = 1e-12;

btScalar DistanceSquared(const btVector3& point, const btVector3& half) {
    btScalar sum = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar beyond = std::max<btScalar>(std::abs(point[axis]) - half[axis], 0);
        sum += beyond * beyond;
    }
    return sum;
}

/// Where along the segment from `from` by `way`, in the box's own axes, the box is nearest, as a share of the way. The
/// squared distance adds, for each axis on which the point lies beyond a face, its square distance from that face's
/// plane: between the places where the point crosses those planes it is a quadratic, and it is convex, so the least of
/// the least of each stretch is the least of all.
btScalar NearestAlong(const btVector3& from, const btVector3& way, const btVector3& half) {
    std::array<btScalar, 8> cuts{0, 1};
    int count = 2;
    for (int axis = 0; axis < 3; ++axis) {
        if (way[axis] == 0) continue;
        for (const btScalar face : {-half[axis], half[axis]}) {
            const btScalar at = (face - from[axis]) / way[axis];
            if (at > 0 && at < 1) cuts[count++] = at;
        }
    }
    std::sort(cuts.begin(), cuts.begin() + count);

    btScalar nearest = 0, least = std::numeric_limits<btScalar>::max();
    for (int i = 0; i + 1 < count; ++i) {
        const btScalar low = cuts[i], high = cuts[i + 1], middle = (low + high) / 2;
        // The stretch's quadratic, as the sums of its terms in the square of the share and in the share.
        btScalar curvature = 0, slope = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const btScalar at = from[axis] + way[axis] * middle;
            if (std::abs(at) <= half[axis]) continue;
            const btScalar face = at > 0 ? half[axis] : -half[axis];
            curvature += way[axis] * way[axis];
            slope += way[axis] * (from[axis] - face);
        }
        const btScalar share = curvature > 0 ? std::clamp(-slope / curvature, low, high) : low;
        const btScalar distance = DistanceSquared(from + way * share, half);
        if (distance < least) {
            least = distance;
            nearest = share;
        }
    }
    return nearest;
}

/// For a capsule whose segment meets the box: the least move of the segment that parts the two, tried along the box's
/// axes and across each of them and the segment, which are the faces of the set of moves that keep them touching.
CapsuleGap Separate(const Capsule& capsule, const Box& box, btScalar margin) {
    const btVector3 start = box.transform.invXform(capsule.start), end = box.transform.invXform(capsule.end);
    std::array<btVector3, 6> axes;
    int count = 0;
    const auto consider = [&](const btVector3& axis) {
        const btScalar length = axis.length();
        if (length > NO_LENGTH) axes[count++] = axis / length;
    };
    const std::array<btVector3, 3> sides{btVector3(1, 0, 0), btVector3(0, 1, 0), btVector3(0, 0, 1)};
    for (const btVector3& side : sides) consider(side);
    for (const btVector3& side : sides) consider(side.cross(end - start));

    btScalar least = std::numeric_limits<btScalar>::max();
    btVector3 normal{0, 1, 0}, deepest = start;
    for (int i = 0; i < count; ++i) {
        for (const btScalar sign : {btScalar(1), btScalar(-1)}) {
            const btVector3 axis = axes[i] * sign;
            const btScalar top = axis.absolute().dot(box.halfExtents);
            const btScalar fromStart = axis.dot(start), fromEnd = axis.dot(end);
            const btScalar push = top - std::min(fromStart, fromEnd);
            if (push < least) {
                least = push;
                normal = axis;
                deepest = fromStart <= fromEnd ? start : end;
            }
        }
    }
    const btVector3 worldNormal = box.transform.getBasis() * normal;
    return {box.transform(deepest) + worldNormal * (least + margin), worldNormal, -(least + capsule.radius + margin)};
}

}  // namespace

Box Box::Of(const btBoxShape& shape, const btTransform& transform) {
    return {transform, shape.getHalfExtentsWithoutMargin()};
}

SegmentClosest ClosestPoints(const btVector3& start, const btVector3& end, const Box& box) {
    const btVector3 from = box.transform.invXform(start), way = box.transform.invXform(end) - from;
    const btVector3 onSegment = from + way * NearestAlong(from, way, box.halfExtents);
    btVector3 onBox = onSegment;
    onBox.setMax(-box.halfExtents);
    onBox.setMin(box.halfExtents);
    return {box.transform(onSegment), box.transform(onBox), (onSegment - onBox).length2()};
}

CapsuleGap Measure(const Capsule& capsule, const Box& box, btScalar margin) {
    const auto gap = GapOfClosest(capsule, ClosestPoints(capsule.start, capsule.end, box), margin);
    return gap ? *gap : Separate(capsule, box, margin);
}

}  // namespace Engine::Physics
