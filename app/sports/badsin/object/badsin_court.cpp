/*
 * Holds the court's areas as flat rectangles and answers where players stand, where shots land and
 * whether a straight path meets the net. Initialize reads the stadium's marker objects, builds the
 * net collider and stores the areas for one half; the other half is reached by negating x and z,
 * so the geometry has to be centred on the world origin. Landing points start from
 * CalculateReceiveOrigin: the user's follow the flick and the player's place, while the computer's
 * rally shots are scattered at random. Tuning is read through parameter(), which throws while none
 * is set.
 */
#include "app/sports/badsin/object/badsin_court.h"

#include "app/sports/badsin/badsin_debug_menu.h"

#include "app/sports/badsin/badsin_parameter.h"
#include "app/sports/badsin/object/badsin_stadium_root.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace App::Sports::Badsin {

namespace {

constexpr float EDGE = 0.00001f;

/// Whether the level segments a-b and c-d cross, and where.
bool SegmentsCross(Vec2& point, Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // Solves a + t * r = c + u * s with 2D cross products; t and u must both lie in 0..1, ends
    // included. For (0, 0)-(2, 0) and (1, -1)-(1, 1) the denominator is 4, t and u are 0.5 and the
    // point is (1, 0).
    const Vec2 r = b - a, s = d - c;
    const float denominator = r.x * s.y - r.y * s.x;
    // Parallel segments count as not crossing, even when they overlap; the test also guards the
    // divisions below.
    if (std::abs(denominator) < 1e-12f) return false;
    const Vec2 ac = c - a;
    const float t = (ac.x * s.y - ac.y * s.x) / denominator;
    const float u = (ac.x * r.y - ac.y * r.x) / denominator;
    if (t < 0 || t > 1 || u < 0 || u > 1) return false;
    point = a + t * r;
    return true;
}

}  // namespace

// Takes two opposite corners in either order. World z becomes the rectangle's y, and the corners'
// height is ignored.
BadsinCourt::Rect BadsinCourt::Rect::Span(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.z, b.z), std::max(a.z, b.z)};
}

bool BadsinCourt::Rect::Contains(Vec3 position) const {
    return xMin <= position.x && position.x <= xMax && yMin <= position.z && position.z <= yMax;
}

// The std::max matters for an area narrower than two EDGE: it stops the upper bound from falling
// below the lower one, which std::clamp does not allow. Height passes through untouched.
Vec3 BadsinCourt::Rect::Clamp(Vec3 position) const {
    // Clamped onto the area's inside, so that the tests above hold for the result.
    return {std::clamp(position.x, xMin + EDGE, std::max(xMin + EDGE, xMax - EDGE)), position.y,
            std::clamp(position.z, yMin + EDGE, std::max(yMin + EDGE, yMax - EDGE))};
}

void BadsinCourt::Initialize(const BadsinStadiumRoot& root, LayerMask layerMaskForNet, float missShotRate,
                             float outShotRate, float smashRate, Ref<Transform> netParent) {
    m_LayerMaskForNet = layerMaskForNet;
    Transform& foot = *root.netPost02()->transform();
    const Vec3 footPosition = foot.position();
    // The post is lowered to the ground first, so that the difference below measures from y = 0:
    // with the other post at y 1.5, m_NetHeight is 1.5 and the box is centred at 0.75.
    foot.SetPosition({footPosition.x, 0, footPosition.z});
    const Vec3 size = root.netPost01()->transform()->position() - foot.position();
    const Ref<GameObject> net = GameObject::Create("NetCollider", netParent);
    net->transform()->SetPosition(Vec3(0));
    net->SetLayer(Layers::DEFAULT);
    const Ref<BoxCollider> box = net->AddComponent<BoxCollider>();
    // The posts may share one z, so the depth has a floor of 0.002 to keep the collider from being
    // flat.
    box->SetSize({std::abs(size.x), std::abs(size.y), std::max(std::abs(size.z), 0.002f)});
    box->SetCenter({0, size.y / 2, 0});
    m_NetHeight = size.y;
    const auto at = [](const Ref<GameObject>& object) { return object->transform()->position(); };
    InitializeAreas(at(root.receiveArea01()), at(root.receiveArea02()), at(root.pointArea01()), at(root.pointArea02()),
                    at(root.courtCenter()), at(root.start()), root.start()->transform()->forward(), missShotRate,
                    outShotRate, smashRate);
}

void BadsinCourt::InitializeAreas(Vec3 receiveArea01, Vec3 receiveArea02, Vec3 pointArea01, Vec3 pointArea02,
                                  Vec3 courtCenter, Vec3 start, Vec3 startForward, float missShotRate,
                                  float outShotRate, float smashRate) {
    // These two rectangles have to be set before the rates: SetMissShotRate and SetSmashRate cut
    // from m_CourtRect, SetOutShotRate from m_MovableRect.
    m_MovableRect = Rect::Span(receiveArea01, receiveArea02);
    m_CourtRect = Rect::Span(pointArea01, pointArea02);
    m_PointArea01X = pointArea01.x;
    m_PointArea02X = pointArea02.x;
    m_LeftServiceRect = Rect::Span(courtCenter, {m_CourtRect.xMax, 0, m_CourtRect.yMax});
    m_RightServiceRect = Rect::Span(courtCenter, {m_CourtRect.xMin, 0, m_CourtRect.yMax});
    SetMissShotRate(missShotRate);
    SetOutShotRate(outShotRate);
    SetSmashRate(smashRate);
    m_PlayerPosition = start;
    m_PlayerForward = startForward;
}

BadsinCourt::Rect BadsinCourt::BackArea(float rate) const {
    Rect rect = m_CourtRect;
    rect.yMin = rect.yMax - rate * m_CourtRect.height();
    return rect;
}

void BadsinCourt::SetMissShotRate(float rate) {
    m_MissShotRate = rate;
    m_MissShotRect = BackArea(rate);
}

void BadsinCourt::SetSmashRate(float rate) {
    m_SmashRate = rate;
    m_SmashRect = BackArea(rate);
}

void BadsinCourt::SetOutShotRate(float rate) {
    m_OutShotRate = rate;
    // Half the rate goes to each side, so both strips together cover that share of the width: 8
    // wide at 0.25 gives two strips of 1.
    const float strip = rate / 2 * m_MovableRect.width();
    m_LeftOutShotRect = m_MovableRect;
    m_LeftOutShotRect.xMin = m_MovableRect.xMax - strip;
    m_RightOutShotRect = m_MovableRect;
    m_RightOutShotRect.xMax = m_MovableRect.xMin + strip;
}

const BadsinParameter& BadsinCourt::parameter() const {
    if (!m_Parameter) throw std::logic_error("the badminton court has no tuning");
    return *m_Parameter;
}

BadsinCourt::Rect BadsinCourt::GetAreaRect(Area area) const {
    switch (area) {
        case Area::Movable: return m_MovableRect;
        case Area::Court: return m_CourtRect;
        case Area::LeftService: return m_LeftServiceRect;
        case Area::RightService: return m_RightServiceRect;
        case Area::MissShot: return m_MissShotRect;
        case Area::LeftOutShot: return m_LeftOutShotRect;
        case Area::RightOutShot: return m_RightOutShotRect;
        case Area::Smash: return m_SmashRect;
    }
    return {};
}

// Turns the area half a circle about the origin. Negation reverses order, so each minimum comes
// from the old maximum: x 1..3 becomes -3..-1.
BadsinCourt::Rect BadsinCourt::Mirror(Rect rect) {
    return {-rect.xMax, -rect.xMin, -rect.yMax, -rect.yMin};
}

bool BadsinCourt::Inbounds(Area area, bool isMirror, Vec3 position) const {
    const Rect rect = GetAreaRect(area);
    return (isMirror ? Mirror(rect) : rect).Contains(position);
}

// The front line is the area's yMin edge, and negating both its ends gives the other half's line.
// Touching it counts as crossing; without a crossing the output is zero.
bool BadsinCourt::IsMissShotFrontLineIntersection(Vec3& intersect, Vec3 from, Vec3 to, bool isMirror) const {
    const float sign = isMirror ? -1.0f : 1.0f;
    const Vec2 a = sign * Vec2(m_MissShotRect.xMin, m_MissShotRect.yMin);
    const Vec2 b = sign * Vec2(m_MissShotRect.xMax, m_MissShotRect.yMin);
    Vec2 point{0};
    intersect = Vec3(0);
    if (!SegmentsCross(point, a, b, {from.x, from.z}, {to.x, to.z})) return false;
    intersect = {point.x, 0, point.y};
    return true;
}

bool BadsinCourt::IsHitNet(Vec3 from, Vec3 to) const {
    // A straight path with both ends above the net stays above it, so the raycast can be skipped.
    if (from.y > m_NetHeight && to.y > m_NetHeight) return false;
    const float distance = Distance(from, to);
    if (distance <= 0) return false;
    return Physics::Raycast({from, (to - from) / distance}, distance, {m_LayerMaskForNet, Physics::Triggers::Ignore})
        .has_value();
}

// The stored start serves as the left place; right flips x, and mirroring flips both x and z. From
// (1, 0, 3), right is (-1, 0, 3), mirrored left (-1, 0, -3) and mirrored right (1, 0, -3).
void BadsinCourt::GetServePosition(Vec3& position, Vec3& forward, bool isLeft, bool isMirror) const {
    const Vec3 p = m_PlayerPosition;
    if (!isMirror) {
        position = {isLeft ? p.x : -p.x, p.y, p.z};
        forward = m_PlayerForward;
    } else {
        position = {isLeft ? -p.x : p.x, p.y, -p.z};
        forward = -m_PlayerForward;
    }
}

void BadsinCourt::ApplyServePosition(Transform& applyTo, bool isLeft, bool isMirror) const {
    Vec3 position{0}, forward{0};
    GetServePosition(position, forward, isLeft, isMirror);
    applyTo.SetPosition(position);
    if (Length(forward) > 0) applyTo.SetRotation(LookRotation(forward, VEC3_UP));
}

// Direction components from -1 to 1 span the area edge to edge. The negative factor makes a
// mirrored result the negation of the plain one: if (1, 1) gives (3, 0, 6), mirrored it gives (-3,
// 0, -6).
Vec3 BadsinCourt::CalculatePosition(Vec2 direction, bool isMirror) const {
    const Rect rect = isMirror ? Mirror(m_CourtRect) : m_CourtRect;
    const float k = isMirror ? -0.5f : 0.5f;
    const Vec2 c = rect.center();
    return {c.x + direction.x * k * rect.width(), 0, c.y + direction.y * k * rect.height()};
}

Vec3 BadsinCourt::CalculatePositionOnOutShot(Vec2 direction, bool isMirror) const {
    const Rect rect = isMirror ? Mirror(m_MovableRect) : m_MovableRect;
    const float k = isMirror ? -0.5f : 0.5f;
    const Vec2 c = rect.center();
    return {c.x + direction.x * k * rect.width(), 0, c.y + direction.y * k * rect.height()};
}

Vec3 BadsinCourt::ClampPositionByMovableArea(Vec3 to, bool isMirror) const {
    return (isMirror ? Mirror(m_MovableRect) : m_MovableRect).Clamp(to);
}

Vec3 BadsinCourt::ClampPositionByMissShot(Vec3 to, bool isMirror) const {
    return (isMirror ? Mirror(m_MissShotRect) : m_MissShotRect).Clamp(to);
}

Vec3 BadsinCourt::GetCenterPosition(bool /*isMirrorX*/) const {
    const Vec2 c = m_CourtRect.center();
    return {c.x, 0, c.y};
}

Vec3 BadsinCourt::CalculateReceiveOrigin(Area area, bool isMirror, BadsinShotDirection direction,
                                         BadsinShotDistance distance) const {
    const Rect rect = GetAreaRect(area);
    // An enum value of 0, 1 or 2 lands at 0.167, 0.5 or 0.833 of the side: on a side from -3 to 3,
    // value 2 gives about 2.
    Vec3 point{rect.xMin + std::abs(rect.width()) * (0.5f + 0.333f * float(ToInt(direction) - 1)), 0,
               rect.yMin + std::abs(rect.height()) * (0.5f + 0.333f * float(ToInt(distance) - 1))};
    // Added before the negation, so one set of offsets, tuned for the plain half, serves both
    // halves.
    point += GetReceiveOriginOffset(area, direction, distance);
    return isMirror ? -point : point;
}

namespace {

const BadsinParameter::ReceivePoint* PointsOf(const BadsinParameter& parameter, BadsinCourt::Area area) {
    switch (area) {
        case BadsinCourt::Area::Court: return &parameter.court.CourtReceiveSettings;
        // Both service areas read the left table; GetReceiveOriginOffset flips x for the right
        // one.
        case BadsinCourt::Area::LeftService:
        case BadsinCourt::Area::RightService: return &parameter.court.LeftServeReceiveSettings;
        case BadsinCourt::Area::MissShot: return &parameter.court.MissReceiveSettings;
        case BadsinCourt::Area::Smash: return &parameter.court.SmashReceiveSettings;
        default: return nullptr;
    }
}

}  // namespace

Vec3 BadsinCourt::GetReceiveOriginOffset(Area area, BadsinShotDirection direction, BadsinShotDistance distance) const {
    const auto* points = PointsOf(parameter(), area);
    if (!points) return Vec3(0);
    const bool right = area == Area::RightService;
    const size_t index = size_t(BadsinParameter::GetReceivePointIndex(direction, distance, right));
    Vec3 offset = points->Offsets.at(index);
    offset.y = 0;
    offset *= 0.1f;
    if (right) offset.x = -offset.x;
    return offset;
}

float BadsinCourt::GetReceiveOriginRadius(Area area, BadsinShotDirection direction, BadsinShotDistance distance) const {
    const auto* points = PointsOf(parameter(), area);
    if (!points) return 0;
    const size_t index = size_t(BadsinParameter::GetReceivePointIndex(direction, distance, area == Area::RightService));
    return 0.1f * points->Radiuses.at(index);
}

// The scatter is a square, not a circle: x and z each move by up to r, so with r = 0.5 a corner
// lies about 0.71 from the origin point. The result is not clamped to the area.
Vec3 BadsinCourt::CalculateShotPointByComAi(Area area, bool isMirror, BadsinShotDirection direction,
                                            BadsinShotDistance distance, bool disableBlur) const {
    Vec3 point = CalculateReceiveOrigin(area, isMirror, direction, distance);
    if (disableBlur) return point;
    const float r = GetReceiveOriginRadius(area, direction, distance);
    const float a = Random::Range(-r, r);
    const float b = Random::Range(-r, r);
    return point + Vec3(a, 0, b);
}

Vec3 BadsinCourt::CalculateShotPointByUser(Area area, bool isMirror, CharacterAlias::Id characterId,
                                           Vec3 playerPosition, Vec2 direction, BadsinShotDistance distance,
                                           bool serve) const {
    const Vec3 center = CalculateReceiveOrigin(area, isMirror, BadsinShotDirection::Center, distance);
    Vec3 right = CalculateReceiveOrigin(area, isMirror, BadsinShotDirection::Right, distance);
    Vec3 left = CalculateReceiveOrigin(area, isMirror, BadsinShotDirection::Left, distance);
    const float px = playerPosition.x;
    if (!serve) {
        const float w = area == Area::Smash ? 1.0f : parameter().GetFlickReceivePointWideRate(characterId);
        const float a = parameter().input.FlickShotLRAdjustRate;
        if (px >= 0) {
            // The share grows from a at the middle to 1 at the line. With a = 0.5, w = 1 and px
            // halfway there, adjusted is 0.75, so left.x is scaled by 0.75 and right.x by 1.75;
            // for negative px the two roles swap. This has to precede the shift by px below, since
            // it scales about x = 0.
            const float adjusted = a + (1 - a) * px / m_PointArea01X;
            left.x *= w * adjusted;
            right.x *= w * (adjusted + 1);
        } else {
            const float adjusted = a + (1 - a) * px / m_PointArea02X;
            left.x *= w * (adjusted + 1);
            right.x *= w * adjusted;
        }
    }
    Vec3 point = center;
    if (direction != Vec2(0)) {
        const float limit = parameter().input.LimitFlickAngle;
        // The absolute value makes up and down flicks equal: +x is 0 degrees, straight is 90 and
        // -x is 180. With a limit of 60, an angle of 60 gives t = -0.5, halfway from centre to
        // right, and 30 or less gives t = -1, the right point itself.
        const float theta = std::abs(std::atan2(direction.y, direction.x) * RAD_TO_DEG);
        const float t = std::clamp(theta - 90, -limit, limit) / limit;
        point = t <= 0 ? center * (1 + t) - right * t : center * (1 - t) + left * t;
    }
    // A serve keeps the blended point; the shift by the player's x and the clamp apply to rally
    // shots.
    if (serve) return point;
    point.x += px;
    return (isMirror ? Mirror(GetAreaRect(area)) : GetAreaRect(area)).Clamp(point);
}

Vec3 BadsinCourt::CalculateServePoint(Area area, bool isMirror, CharacterAlias::Id characterId, Vec3 playerPosition,
                                      Vec2 direction, BadsinShotDirection shotDirection, BadsinShotDistance distance,
                                      bool isUser) const {
    if (isUser) return CalculateShotPointByUser(area, isMirror, characterId, playerPosition, direction, distance, true);
    // The last argument turns the scatter off, so a computer's serve lands exactly on its receive
    // origin, unlike its returns.
    return CalculateShotPointByComAi(area, isMirror, shotDirection, distance, true);
}

Vec3 BadsinCourt::CalculateReceivePoint(Area area, bool isMirror, CharacterAlias::Id characterId, Vec3 playerPosition,
                                        Vec2 direction, BadsinShotDirection shotDirection, BadsinShotDistance distance,
                                        bool isUser) const {
    if (isUser)
        return CalculateShotPointByUser(area, isMirror, characterId, playerPosition, direction, distance, false);
    return CalculateShotPointByComAi(area, isMirror, shotDirection, distance, false);
}

void BadsinCourt::GetBoomerangMinMaxXOffset(float& minX, float& maxX, bool isMirrorX) const {
    const auto& settings = parameter().boomerangOrbitSettings;
    const float offset = BadsinMath::ToMeter(settings.LandingXOffset);
    // The range is centred to one side of the court's middle, then each end is cut at the side
    // lines: for x -3..3, an offset of 2 and a blur of 1.5, the centre is 2 and the range 0.5..3.
    const float c = m_CourtRect.xMin + m_CourtRect.width() / 2 + (isMirrorX ? -offset : offset);
    const float blur = BadsinMath::ToMeter(settings.LandingXBlurRadius);
    minX = std::clamp(c - blur, m_CourtRect.xMin, m_CourtRect.xMax);
    maxX = std::clamp(c + blur, m_CourtRect.xMin, m_CourtRect.xMax);
}

float BadsinCourt::GetBoomerangXOffset(bool isMirrorX) const {
    float minX = 0, maxX = 0;
    GetBoomerangMinMaxXOffset(minX, maxX, isMirrorX);
    return Random::Range(minX, maxX);
}

void BadsinCourt::DebugDraw() const {
    if (BadsinDebugMenu::visibleCourtArea()) {
        for (const Area area : {Area::Movable, Area::Court, Area::LeftService, Area::RightService, Area::MissShot,
                                Area::LeftOutShot, Area::RightOutShot, Area::Smash}) {
            for (const bool mirror : {false, true}) {
                const Rect rect = mirror ? Mirror(GetAreaRect(area)) : GetAreaRect(area);
                // Centring the 0.01 thick box at 0.005 rests its underside on the ground.
                BadsinDebug::Box(Vec3((rect.xMin + rect.xMax) / 2, 0.005f, (rect.yMin + rect.yMax) / 2),
                                 Vec3(rect.width(), 0.01f, rect.height()));
            }
        }
    }
    // Testing canDraw first skips the loops and their tuning lookups, which throw without tuning,
    // when nothing can be drawn.
    if (BadsinDebugMenu::visibleReceiveArea() && BadsinDebug::canDraw()) {
        const Area area = BadsinDebugMenu::visibleReceiveAreaType();
        for (int d = 0; d < ToInt(BadsinShotDirection::Max); ++d) {
            for (int r = 0; r < ToInt(BadsinShotDistance::Max); ++r) {
                const auto direction = BadsinShotDirection(d);
                const auto distance = BadsinShotDistance(r);
                const float radius = GetReceiveOriginRadius(area, direction, distance);
                for (const bool mirror : {false, true}) {
                    BadsinDebug::Cylinder(CalculateReceiveOrigin(area, mirror, direction, distance) + Vec3(0, 0.01f, 0),
                                          Vec3(radius, 0.002f, radius));
                }
            }
        }
    }
}

}  // namespace App::Sports::Badsin
