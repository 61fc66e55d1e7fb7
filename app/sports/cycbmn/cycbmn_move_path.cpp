/*
 * Turns placed ramps and mud patches into waypoints for computer riders, then answers a rider's
 * questions about what lies ahead. The build steps give each point its progress along the course
 * and sort the lists by it, and `Find` relies on that order to stop early. The mud quadrilaterals
 * are shared: they bar links while points are joined, bar routes during a search and tell whether
 * mud lies on the rider's line. Links are plain pointers to points owned by the path data, so they
 * are good only while that data lives.
 */
#include "app/sports/cycbmn/cycbmn_move_path.h"

#include "app/sports/common/sports_utility.h"
#include "app/sports/cycbmn/cycbmn_course.h"
#include "app/sports/cycbmn/cycbmn_debug_menu.h"
#include "app/sports/cycbmn/cycbmn_math.h"
#include "app/sports/cycbmn/cycbmn_stage_object.h"
#include "app/sports/cycbmn/cycbmn_work.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "framework/math/collision_utilities.h"

namespace App::Sports::Cycbmn {
namespace {

constexpr float PROBE_RADIUS = CycbmnMath::ToMeter(1);
constexpr int MUD_HIT_BUFFER = 10;
/// More than a probe's bounds may stand out beyond its box.
constexpr float MUD_NEAR_MARGIN = 0.01f;

// A progress of 0.25 becomes the key 25000. Points less than 0.00001 apart may share a key, and
// tied points come in no set order.
int SortKey(const PointInfo& point) {
    return static_cast<int>(point.progress * 100000);
}

Vec2 XZ(Vec3 point) {
    return CycbmnMath::ToXZ2D(point);
}

}  // namespace

float CycbmnMovePathData::ClosestProgress(Vec3 point) const {
    float progress = 0;
    // Only the progress written to the last argument is wanted here; the returned position is
    // dropped.
    m_Course.GetClosestPoint(0, point, progress);
    return progress;
}

Vec3 CycbmnMovePathData::CourseDirection(float progress) const {
    return CycbmnMath::CourseDirection(m_Course.GetParam(0, progress).Rotate);
}

float CycbmnMovePathData::SignedSqrLength(Vec3 point, Vec3 closest, float progress) const {
    const Vec3 d = point - closest;
    // The path's local -X runs along the course, so its local forward points across it.
    const Vec3 across = m_Course.GetParam(0, progress).Rotate * VEC3_FORWARD;
    // Squaring keeps the order of distances and the sign keeps the side: 3 units off to one side
    // gives 9, to the other -9. A point with no offset across counts as positive.
    return LengthSquared(d) * (Dot(d, across) >= 0 ? 1.0f : -1.0f);
}

PointInfo* CycbmnMovePathData::MakePoint(Vec3 position) {
    auto point = std::make_unique<PointInfo>();
    point->point = position;
    point->progress = ClosestProgress(position);
    // Each point has its own allocation, so the returned pointer stays good while the vector grows
    // and while sorting moves the owners about. `BuildJumpRamp` needs this to link two points made
    // one after the other.
    m_JumpRampPoints.push_back(std::move(point));
    return m_JumpRampPoints.back().get();
}

void CycbmnMovePathData::SortByProgress(std::vector<std::unique_ptr<PointInfo>>& points) {
    std::ranges::sort(points, {}, [](const std::unique_ptr<PointInfo>& point) { return SortKey(*point); });
}

void CycbmnMovePathData::BuildJumpRamp(const std::vector<Ref<CycbmnJumpRamp>>& ramps) {
    for (const Ref<CycbmnJumpRamp>& ramp : ramps) {
        if (!ramp) continue;
        const std::vector<Ref<MeshRenderer>> renderers = ramp->GetComponentsInChildren<MeshRenderer>(Inactive::Include);
        // The search for the longest renderer starts from the first one, so a ramp whose first
        // entry is empty is left out altogether.
        if (renderers.empty() || !renderers.front()) continue;
        Ref<MeshRenderer> longest = renderers.front();
        const auto extentZ = [](const Ref<MeshRenderer>& renderer) {
            const std::optional<Bounds> bounds = renderer->GetBounds();
            return bounds ? bounds->extents.z : 0.0f;
        };
        for (const Ref<MeshRenderer>& renderer : renderers) {
            // The strict comparison keeps the earlier renderer on a tie, and a renderer without
            // bounds counts as having no length.
            if (renderer && extentZ(renderer) > extentZ(longest)) longest = renderer;
        }
        const Transform& frame = *longest->transform();
        const float e = extentZ(longest);
        const float s = frame.localScale().z;
        PointInfo* entry = MakePoint(frame.TransformPoint({0, 0, -s * e}));
        // The take-off point sits 0.1 short of the far end: with a scale of 1 and an extent of 2,
        // the entry is at local z -2 and the take-off at 1.9.
        PointInfo* takeOff = MakePoint(frame.TransformPoint({0, 0, s * (e - CycbmnMath::ToMeter(1))}));
        entry->next = takeOff;
    }
    SortByProgress(m_JumpRampPoints);
}

// Takes the four corners of the box's top face. p0 and p1 share the -x side, p0 and p2 the +z
// side, so p0 and p3 are opposite corners; `IsThroughSegmentXZ` depends on this layout when it
// picks the sides to test.
CycbmnMovePathData::Quad CycbmnMovePathData::ToQuad(const Mat4& matrix, Vec3 e) const {
    Quad quad;
    const auto corner = [&](Vec3 local, Vec3& point, float& progress) {
        point = Vec3(matrix * Vec4(local, 1));
        progress = ClosestProgress(point);
    };
    corner({-e.x, e.y, e.z}, quad.p0, quad.p0Progress);
    corner({-e.x, e.y, -e.z}, quad.p1, quad.p1Progress);
    corner({e.x, e.y, e.z}, quad.p2, quad.p2Progress);
    corner({e.x, e.y, -e.z}, quad.p3, quad.p3Progress);
    const std::array progress{quad.p0Progress, quad.p1Progress, quad.p2Progress, quad.p3Progress};
    const std::array points{quad.p0, quad.p1, quad.p2, quad.p3};
    quad.minProgress = *std::ranges::min_element(progress);
    quad.maxProgress = *std::ranges::max_element(progress);
    // The extremes start inverted, so the first corner replaces both.
    quad.signedMinSqrLength = std::numeric_limits<float>::max();
    quad.signedMaxSqrLength = std::numeric_limits<float>::lowest();
    for (size_t i = 0; i < points.size(); ++i) {
        float t = 0;
        const Vec3 closest = m_Course.GetClosestPoint(0, points[i], t);
        const float signedLength = SignedSqrLength(points[i], closest, t);
        quad.signedMinSqrLength = std::min(quad.signedMinSqrLength, signedLength);
        quad.signedMaxSqrLength = std::max(quad.signedMaxSqrLength, signedLength);
    }
    return quad;
}

// Drops a sphere from above the corner and takes the point only if the first solid thing met is
// the course itself; a corner covered by another object gives none. `point` may be filled even
// when the result is false, so go by the result.
bool CycbmnMovePathData::TryCreatePoint(Vec3 corner, float radius, std::unique_ptr<PointInfo>& point) const {
    const Physics::Probe probe = Physics::Probe::Sphere({corner.x, corner.y + HeightOffset, corner.z}, radius);
    const auto hit = Physics::Cast(probe, -VEC3_UP, Physics::UNLIMITED,
                                   {CycbmnConstants::IgnoreEventLayerMask(), Physics::Triggers::Ignore});
    if (!hit || !hit->collider || hit->collider->gameObject()->name() != CourseObjectName) return false;
    point = std::make_unique<PointInfo>();
    point->point = hit->point;
    point->progress = ClosestProgress(hit->point);
    return point->progress >= 0;
}

void CycbmnMovePathData::BuildMuds(const std::vector<Ref<CycbmnMud>>& muds) {
    for (const Ref<CycbmnMud>& mud : muds) {
        if (!mud) continue;
        const Ref<BoxCollider> box = mud->GetComponentInChildren<BoxCollider>(Inactive::Include);
        if (!box) continue;
        const Vec3 e = box->bounds().extents;
        const Mat4& matrix = mud->transform()->localToWorld();
        m_MudQuads.push_back(ToQuad(matrix, e));
        // The waypoints come from a box widened by the probe's radius of 0.1, which puts them
        // outside the patch, while the crossing tests use the unwidened one stored above.
        const Quad wide = ToQuad(matrix, e + Vec3(PROBE_RADIUS));
        for (const Vec3& corner : {wide.p0, wide.p1, wide.p2, wide.p3}) {
            std::unique_ptr<PointInfo> point;
            if (TryCreatePoint(corner, PROBE_RADIUS, point)) m_MudAvoidPoints.push_back(std::move(point));
        }
    }
    SortByProgress(m_MudAvoidPoints);
    // Linking waits until the loop is over because a link is tested against every patch, including
    // those added last. The limits come to 10 degrees and 1 unit.
    ConnectLink(m_MudAvoidPoints, {.angleThreshold = 10, .maxLength = CycbmnMath::ToMeter(10)});
}

// Returns true when the way is clear, which includes an empty list. The four pairs are the sides
// of each quadrilateral; the diagonals p0-p3 and p1-p2 are not tested.
bool CycbmnMovePathData::IsThroughSegmentXZ(Vec3 from, Vec3 to, const std::vector<Quad>& checkTargets) {
    using Fwk::CollisionUtilities::LineIentersected;
    const Vec2 a = XZ(from), b = XZ(to);
    for (const Quad& quad : checkTargets) {
        const Vec2 p0 = XZ(quad.p0), p1 = XZ(quad.p1), p2 = XZ(quad.p2), p3 = XZ(quad.p3);
        if (LineIentersected(a, b, p0, p1) || LineIentersected(a, b, p0, p2) || LineIentersected(a, b, p3, p1) ||
            LineIentersected(a, b, p3, p2))
            return false;
    }
    return true;
}

// Gives each point the successor that lies straightest along the course as it runs at that point,
// not the nearest one. With a threshold of 10 degrees the dot product must reach about 0.985, so
// points behind or well to the side never qualify.
void CycbmnMovePathData::ConnectLink(std::vector<std::unique_ptr<PointInfo>>& points, LinkCondition condition) const {
    const float cosThreshold = std::cos(condition.angleThreshold * DEG_TO_RAD);
    for (const std::unique_ptr<PointInfo>& a : points) {
        float best = std::numeric_limits<float>::lowest();
        PointInfo* kept = nullptr;
        const Vec3 course = CourseDirection(a->progress);
        for (const std::unique_ptr<PointInfo>& b : points) {
            if (a == b) continue;
            // The cheap distance test comes first and spares most pairs the crossing test against
            // all the patches.
            if (LengthSquared(b->point - a->point) > condition.maxLength * condition.maxLength) continue;
            if (!IsThroughSegmentXZ(a->point, b->point, m_MudQuads)) continue;
            const float dot = Dot(course, Normalized(b->point - a->point));
            if (dot < cosThreshold) continue;
            // On an equal dot product the later point wins, which in the sorted list is the one
            // further along.
            if (dot >= best) {
                best = dot;
                kept = b.get();
            }
        }
        // With no candidate left this stores null, which ends the chain.
        a->next = kept;
    }
}

void CycbmnMovePathData::DrawPoints(float time) const {
    for (const auto* list : {&m_JumpRampPoints, &m_MudAvoidPoints}) {
        for (const std::unique_ptr<PointInfo>& point : *list) {
            CycbmnDebugMenu::DrawSphere(point->point, Vec3(0.1f), time);
            if (point->next) CycbmnDebugMenu::DrawLine(point->point, point->next->point, time);
        }
    }
}

// Picks the point nearest in a straight line among those inside the progress window that pass the
// requested checks. `destination` is null whenever the result is false.
bool CycbmnMovePath::Find(const std::vector<std::unique_ptr<PointInfo>>& points, const CycbmnPlayer& player,
                          float nearOffset, float farOffset, const PointInfo*& destination, bool checkThrough,
                          bool checkAngle) const {
    destination = nullptr;
    const Vec3 x = player.RootPosition();
    const float progress = player.courseProgressRate();
    const float near = std::clamp(progress + nearOffset, 0.0f, 1.0f);
    // The window stops at the end of the course and does not wrap: at progress 0.95 an offset of
    // 0.1 gives 1, not 0.05.
    const float far = std::clamp(progress + farOffset, 0.0f, 1.0f);
    const auto& npc = player.parameter().npc;
    const float angle = SportsUtility::GetComParameter(player.GetComAiLevel(), npc.SearchAngleLv0, npc.SearchAngleLv99);
    const float cosAngle = std::cos(angle * DEG_TO_RAD);
    float bestDistance = std::numeric_limits<float>::max();
    for (const std::unique_ptr<PointInfo>& point : points) {
        if (point->progress < near) continue;
        // The list is sorted by progress, so nothing after this point can fall inside the window.
        // An unsorted list would lose candidates here.
        if (point->progress > far) break;
        if (checkThrough && !m_PathData->mudQuads().empty() &&
            !CycbmnMovePathData::IsThroughSegmentXZ(x, point->point, m_PathData->mudQuads()))
            continue;
        // The bearing from the rider is measured against the course's direction at the point, not
        // against the way the rider faces.
        if (checkAngle && Dot(m_PathData->CourseDirection(point->progress), Normalized(point->point - x)) <= cosAngle)
            continue;
        const float distance = LengthSquared(point->point - x);
        if (distance < bestDistance) {
            bestDistance = distance;
            destination = point.get();
        }
    }
    return destination != nullptr;
}

bool CycbmnMovePath::FindJumpRamp(const CycbmnPlayer& player, float nearOffset, float farOffset,
                                  const PointInfo*& destination, bool ignoreCheckAngle) const {
    destination = nullptr;
    if (!m_PathData) return false;
    // Ramps are searched without the mud test, so a ramp can be chosen even if a patch lies
    // between.
    return Find(m_PathData->jumpRampPoints(), player, nearOffset, farOffset, destination, false, !ignoreCheckAngle);
}

bool CycbmnMovePath::FindDestination(const CycbmnPlayer& player, float nearOffset, float farOffset,
                                     const PointInfo*& destination, bool ignoreCheckThrough,
                                     bool ignoreCheckAngle) const {
    destination = nullptr;
    if (!m_PathData) return false;
    return Find(m_PathData->mudAvoidPoints(), player, nearOffset, farOffset, destination, !ignoreCheckThrough,
                !ignoreCheckAngle);
}

bool CycbmnMovePath::ExistMudOnForward(const CycbmnPlayer& player, float checkLength) const {
    const Vec3 root = player.RootPosition();
    // The box is centred on world height 0 with a half height of 10, so it covers -10 to 10
    // whatever the rider's own height.
    const Physics::Probe box = Physics::Probe::Box({root.x, 0, root.z}, {player.radius(), 10, CycbmnMath::ToMeter(1)});
    const Vec3 forward = player.transform()->forward();
    const Vec3 direction = Normalized(Vec3(forward.x, 0, forward.z));
    // Only mud counts, and the cast meets nothing that lies clear of the box's whole way: most of the course has no
    // patch near.
    const Vec3 way = direction * checkLength;
    // This box encloses the whole sweep: for 4 units along +z the centre moves 2 ahead and the
    // half depth becomes 0.1 + 0.01 + 2 = 2.11.
    if (!CycbmnMud::AnyTaggedColliderMeets(
            {box.center + way / 2.0f, *box.halfExtents + MUD_NEAR_MARGIN + glm::abs(way) / 2.0f}))
        return false;
    const std::vector<RaycastHit> hits =
        Physics::CastAll(box, direction, checkLength, {CycbmnConstants::ObjectLayerMask(), Physics::Triggers::Hit});
    const size_t count = std::min(hits.size(), static_cast<size_t>(MUD_HIT_BUFFER));
    for (size_t i = 0; i < count; ++i) {
        if (hits[i].collider && hits[i].collider->gameObject()->tag() == "Cycbmn_mud") return true;
    }
    return false;
}

bool CycbmnMovePath::ExistMudOnBankForward(const CycbmnPlayer& player, float checkLength) const {
    if (!m_PathData || m_PathData->mudQuads().empty()) return false;
    const float progress = player.courseProgressRate();
    const Ref<CycbmnWork> work = CycbmnWork::instance();
    if (!work) return false;
    CycbmnCourseController& course = work->courseController();
    const float length = course.GetLength(0);
    const float from = std::clamp(progress, 0.0f, 1.0f);
    // Dividing by the course's length turns units into progress: 5 units on a course of 500 look
    // 0.01 ahead.
    const float to = std::clamp(progress + checkLength / length, 0.0f, 1.0f);
    const Vec3 root = player.RootPosition();
    const Vec3 sample = course.GetParam(0, from).Position;
    const float s = m_PathData->SignedSqrLength(root, sample, from);
    for (const CycbmnMovePathData::Quad& quad : m_PathData->mudQuads()) {
        if (quad.maxProgress < from) continue;
        if (quad.minProgress > to) return false;
        // Signed squares compare in the same order as signed distances. A patch spanning -4 to 9
        // catches a rider from 2 units on one side to 3 on the other.
        if (quad.signedMinSqrLength <= s && s <= quad.signedMaxSqrLength) return true;
    }
    return false;
}

}  // namespace App::Sports::Cycbmn
