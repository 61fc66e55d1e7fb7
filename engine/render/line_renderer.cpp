/*
 * Turns rows of points into textured bands of triangles. Lines submit the points they were given,
 * and trails record their object's positions as the tick steps them; both hand world-space points
 * to SubmitRibbon, which works out width, colour and texture coordinates by distance along the
 * row. Enabled trails stand in a shared list that the tick hook walks.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/camera.h"

namespace Engine {
namespace {

// Holds plain pointers, so a trail must leave in OnDisable before it is destroyed.
std::vector<TrailRenderer*> s_Trails;

void StepTrails() {
    for (TrailRenderer* trail : s_Trails) trail->Step(Time::deltaTime());
}

const TickHook TRAIL_HOOK(TickStep::Particles, StepTrails);

}  // namespace

REGISTER(RibbonRenderer);
REGISTER(LineRenderer);
REGISTER(TrailRenderer);

// With a clear length of 1 and a fade of 2, the share is 0 at 0.5 units, one half at 2 and full at
// 3.
float RibbonRenderer::FadeIn(float travelled) const {
    const float past = travelled - m_ClearLength;
    if (past < 0) return 0;
    return m_FadeInLength > 0 ? SmoothStep(0.0f, 1.0f, past / m_FadeInLength) : 1;
}

void RibbonRenderer::SubmitRibbon(DrawList& list, std::span<const Vec3> worldPoints) {
    const size_t count = worldPoints.size();
    float length = 0;
    for (size_t i = 1; i < count; ++i) length += Distance(worldPoints[i - 1], worldPoints[i]);
    // No points, a single point or points all in one place give no length to divide by below.
    if (length <= 0) return;

    // In perspective the direction to the eye differs from point to point, so each gets its own;
    // otherwise one axis serves the whole ribbon.
    const bool facesEye = m_Alignment == RibbonAlignment::View && list.camera() && !list.camera()->orthographic();
    const Vec3 axis =
        (m_Alignment == RibbonAlignment::View ? list.viewRotation() : transform()->rotation()) * VEC3_FORWARD;
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
    float travelled = 0;
    for (size_t i = 0; i < count; ++i) {
        const Vec3 point = worldPoints[i];
        const Vec3 before = worldPoints[i > 0 ? i - 1 : 0];
        travelled += Distance(before, point);
        const float t = travelled / length;
        const float width = m_WidthCurve.keys.empty() ? Lerp(m_StartWidth, m_EndWidth, t) : m_WidthCurve.Evaluate(t);
        // Runs from the previous point to the next, so a corner's cross-section lies between those
        // of its two segments. The ends use their one neighbour.
        const Vec3 along = Normalized(worldPoints[std::min(i + 1, count - 1)] - before);
        const Vec3 side = Normalized(Cross(facesEye ? point - list.viewPosition() : axis, along)) * (width / 2);
        // With a tile length of 2, a point 5 units along gets a u of 2.5.
        const float u = m_TileLength > 0 ? travelled / m_TileLength : t;
        Color color = m_ColorGradient.keys.empty() ? Lerp(m_StartColor, m_EndColor, t) : m_ColorGradient.Evaluate(t);
        color.a *= FadeIn(travelled);
        const auto first = uint32_t(vertices.size());
        vertices.push_back({point - side, {u, 0}, color});
        vertices.push_back({point + side, {u, 1}, color});
        // Joins this pair of vertices to the last one by two triangles: at i = 1, `first` is 2 and
        // the indices are 0, 1, 3 and 3, 2, 0.
        if (i > 0) indices.insert(indices.end(), {first - 2, first - 1, first + 1, first + 1, first, first - 2});
    }
    Batch batch = MakeBatch(list, worldPoints[count / 2]);
    batch.vertices = vertices;
    batch.indices = indices;
    list.Add(batch);
}

void LineRenderer::Submit(DrawList& list) {
    // A copy, since closing the loop and moving to world space must not change the stored
    // positions.
    std::vector<Vec3> points = m_Positions;
    if (m_Loop && !points.empty()) points.push_back(m_Positions.front());
    if (!m_WorldSpace) {
        for (Vec3& point : points) point = transform()->TransformPoint(point);
    }
    SubmitRibbon(list, points);
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    s_Trails.push_back(this);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    std::erase(s_Trails, this);
    // Otherwise a trail enabled again elsewhere would stretch from its old points.
    Clear();
}

void TrailRenderer::Step(float seconds) {
    // Every point ages by the same step, so the oldest stay at the back and removal can stop at
    // the first that is young enough.
    for (Point& point : m_Points) point.age += seconds;
    while (!m_Points.empty() && m_Points.back().age >= m_Time) m_Points.pop_back();
    // Comes after the ageing, so a trail that no longer emits still runs out.
    if (!m_Emitting || m_Time <= 0) return;
    const Vec3 position = transform()->position();
    if (m_Points.empty() || Distance(position, m_Points.front().position) > m_MinVertexDistance) {
        m_Points.push_front({position});
    }
}

void TrailRenderer::Submit(DrawList& list) {
    if (m_Points.empty()) return;
    std::vector<Vec3> points;
    const Vec3 head = transform()->position();
    // The newest recorded point can lag behind by up to the minimum distance, so the object's
    // present place leads the ribbon. It is left out when equal, which would add a segment without
    // length.
    if (m_Emitting && head != m_Points.front().position) points.push_back(head);
    for (const Point& point : m_Points) points.push_back(point.position);
    SubmitRibbon(list, points);
}

}  // namespace Engine
