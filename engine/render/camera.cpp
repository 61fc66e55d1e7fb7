/*
 * Keeps the list of enabled cameras and converts points between world, viewport and logical
 * screen. `HalfSizeAt` and `aspect` define the lens for the projection matrix, the inverse
 * conversions and the rays alike. `Frustum` takes its planes from a combined matrix and tests
 * boxes against them.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/ordered_float.h"
#include "engine/platform/screen.h"

namespace Engine {
namespace {

// In the order of enabling; a camera that is disabled and enabled again moves to the end, which
// can change what `Main` finds.
std::vector<Camera*> s_Enabled;

}  // namespace

REGISTER(Camera);

Ref<Camera> Camera::Main() {
    for (Camera* camera : s_Enabled) {
        if (camera->gameObject()->tag() == "MainCamera") return camera;
    }
    return {};
}

// Inserting at the upper bound keeps cameras of equal depth in enabling order: A, B, C with depths
// 1, 0, 1 come out as B, A, C.
std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras;
    const auto depthOf = [](const Ref<Camera>& camera) { return OrderedFloat{camera->depth()}; };
    for (Camera* camera : s_Enabled)
        cameras.insert(std::ranges::upper_bound(cameras, OrderedFloat{camera->depth()}, {}, depthOf), camera);
    return cameras;
}

void Camera::OnEnable() {
    s_Enabled.push_back(this);
}

void Camera::OnDisable() {
    std::erase(s_Enabled, this);
}

float Camera::aspect() const {
    const Vec2 target = m_TargetTexture ? Vec2(m_TargetTexture->width(), m_TargetTexture->height())
                                        : Vec2(Screen::WIDTH, Screen::HEIGHT);
    const Vec2 size = target * m_Viewport.size();
    // A view without height gets 1 instead of a division by zero.
    return size.y > 0 ? size.x / size.y : 1.0f;
}

Rect Camera::pixelRect() const {
    return {m_Viewport.x * Screen::WIDTH, m_Viewport.y * Screen::HEIGHT, m_Viewport.width * Screen::WIDTH,
            m_Viewport.height * Screen::HEIGHT};
}

Mat4 Camera::viewMatrix() const {
    const Quat back = Inverse(transform()->rotation());
    // Inverts "rotate, then move": back * (p - eye) equals back * p + back * -eye. The object's
    // scale is left out.
    return ComposeMatrix(back * -transform()->position(), back, VEC3_ONE);
}

Mat4 Camera::projectionMatrix() const {
    const Vec2 half = HalfSizeAt(m_NearClip);
    return m_Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_NearClip, m_FarClip)
                          : glm::perspectiveLH_NO(m_FieldOfView * DEG_TO_RAD, aspect(), m_NearClip, m_FarClip);
}

Vec2 Camera::HalfSizeAt(float distance) const {
    // With a 90 degree field of view the tangent of the half angle is 1, so at distance 2 the half
    // height is 2.
    const float height = m_Orthographic ? m_OrthographicSize : distance * std::tan(m_FieldOfView * DEG_TO_RAD / 2);
    return {height * aspect(), height};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    Vec3 viewport;
    WorldToViewportPoints({&point, 1}, {&viewport, 1});
    return viewport;
}

void Camera::WorldToViewportPoints(std::span<const Vec3> points, std::span<Vec3> viewport) const {
    const Quat back = Inverse(transform()->rotation());
    const Vec3 eye = transform()->position();
    // The same lens as `HalfSizeAt`, with the tangent and aspect worked out once for all points.
    const float rise = m_Orthographic ? 0.0f : std::tan(m_FieldOfView * DEG_TO_RAD / 2);
    const float across = aspect();
    for (size_t index = 0; index < points.size(); ++index) {
        const Vec3 local = back * (points[index] - eye);
        const float height = m_Orthographic ? m_OrthographicSize : local.z * rise;
        const Vec2 half(height * across, height);
        // Maps -half..half to 0..1: local x 1 with half width 2 gives 0.75. A perspective point
        // level with the eye has no height to divide by and gets the centre. Behind the camera
        // `half` is negative and x and y come out mirrored, so callers must look at the sign of z.
        viewport[index] = {half.y == 0 ? Vec2(0.5f) : Vec2(local) / half * 0.5f + 0.5f, local.z};
    }
}

std::vector<Vec3> Camera::WorldToScreenPoints(std::span<const Vec3> points) const {
    std::vector<Vec3> screen(points.size());
    WorldToViewportPoints(points, screen);
    const Rect rect = pixelRect();
    for (Vec3& point : screen) point = {rect.min() + Vec2(point) * rect.size(), point.z};
    return screen;
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    // The point's z is the distance along the camera's forward axis, not along the line of sight.
    const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z);
    return transform()->position() + transform()->rotation() * local;
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const {
    const Rect rect = pixelRect();
    return {rect.min() + Vec2(point) * rect.size(), point.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 point) const {
    const Rect rect = pixelRect();
    return {(Vec2(point) - rect.min()) / rect.size(), point.z};
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    // Orthographic rays are parallel; perspective ones pass through the point's place on the plane
    // at distance 1.
    const Vec3 direction = m_Orthographic ? VEC3_FORWARD : Vec3((point * 2.0f - 1.0f) * HalfSizeAt(1), 1);
    return {ViewportToWorldPoint({point, m_NearClip}), transform()->rotation() * Normalized(direction)};
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside when -w <= x <= w, and likewise for y and z, so row 3 plus or minus an
        // axis row gives a plane whose normal points inward. The planes stay unnormalized, as only
        // the sign of the result is used.
        m_Planes[axis * 2] = rows[3] + rows[axis];
        m_Planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    return TouchesSwept(bounds, Vec3(0));
}

bool Frustum::TouchesSwept(const Bounds& bounds, Vec3 sweep) const {
    // The swept box lies outside a plane only when it does at both ends of the sweep.
    return std::ranges::all_of(m_Planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        // The sweep counts only where it leads inward. For normal (1, 0, 0) and w 0, a box at x -3
        // with extent 1 gives -2 and is outside; a sweep of 5 along x makes it 3.
        const float reach = Dot(glm::abs(normal), bounds.extents) + std::max(Dot(normal, sweep), 0.0f);
        return Dot(normal, bounds.center) + reach + plane.w >= 0;
    });
}

}  // namespace Engine
