/*
 * Keeps a list of timed wire shapes and draws them as thin quads that face the camera. A request
 * stores a matrix, a size and the current colour. `Draw`, hooked to render collection at creation,
 * has `Outline` build each shape's segments in its own frame, moves them into the world and sends
 * them through `LineMesh` as one batch. `OnUpdate` ages the shapes ahead of new requests, so even
 * a shape with no time left is drawn once.
 */
#include "debug/kit/primitive_render_organizer.h"

#include "debug/kit/wire_shapes.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"

namespace Fwk {
namespace {

/// As a share of the view's height.
constexpr float LINE_WIDTH = 0.0018f;

/// Collects lines as strips that face the camera and are equally wide on screen.
struct LineMesh {
    // The strip is widened at right angles to both the line and the sight. An orthographic camera
    // sees along one direction everywhere, while a perspective one needs the direction from the
    // eye to the line.
    void Add(Vec3 from, Vec3 to, Color color) {
        const Vec3 sight = camera.orthographic() ? camera.transform()->forward() : from - list.viewPosition();
        const Vec3 side = Normalized(Cross(Normalized(to - from), Normalized(sight)));
        const auto first = static_cast<uint32_t>(vertices.size());
        for (const Vec3& end : {from, to}) {
            // Half the view's height on either side makes the full width a share of the whole
            // height: 0.0018 of a view 1000 pixels high is 1.8 pixels.
            const Vec3 offset = side * HalfViewHeightAt(end) * LINE_WIDTH;
            vertices.push_back({.position = end - offset, .color = color});
            vertices.push_back({.position = end + offset, .color = color});
        }
        // Corners 0 and 1 lie at `from`, 2 and 3 at `to`; the two triangles share the edge between
        // 1 and 2.
        for (const uint32_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(first + corner);
    }

    float HalfViewHeightAt(Vec3 point) const {
        if (camera.orthographic()) return camera.orthographicSize();
        return list.DepthOf(point) * std::tan(camera.fieldOfView() / 2 * DEG_TO_RAD);
    }

    const DrawList& list;
    const Camera& camera;
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace

REGISTER(PrimitiveRenderOrganizer);

void PrimitiveRenderOrganizer::OnCreateSingleton() {
    Rendering::onCollect() += Bind(this, &PrimitiveRenderOrganizer::Draw);
}

void PrimitiveRenderOrganizer::OnUpdate() {
    for (Element& element : m_elements) element.validTime -= Time::deltaTime();
    // With steps of 0.02 s, a time of 0.05 goes to 0.03, 0.01 and -0.01, so the third update
    // removes the shape. A time of 0 goes at the first update, even if no game time has passed.
    std::erase_if(m_elements, [](const Element& element) { return element.validTime <= 0.0f; });
}

void PrimitiveRenderOrganizer::Add(PrimitiveType type, Vec3 center, Vec3 size, Quat rotation, float validTime) {
    // The matrix has no scale, as `Outline` works from the size itself; scaling here would apply
    // it twice.
    m_elements.push_back({type, ComposeMatrix(center, rotation, VEC3_ONE), size, validTime, m_lineColor});
}

WireShapes PrimitiveRenderOrganizer::Outline(const Element& element, const Camera& camera) {
    const Vec3 size = glm::abs(element.size);
    const float radius = std::max(size.x, size.z);
    WireShapes shapes;
    switch (element.type) {
        case PrimitiveType::SPHERE: {
            const float sphereRadius = std::max({radius, size.y, 0.00001f});
            // The segments are later moved by the world matrix, so the view has to be brought into
            // the shape's frame first. A w of 0 turns a direction without shifting it; a w of 1
            // shifts a position too.
            const Mat4 toLocal = glm::inverse(element.worldMatrix);
            if (camera.orthographic()) {
                shapes.OrthographicSphere(sphereRadius, toLocal * Vec4(camera.transform()->forward(), 0));
            } else {
                shapes.Sphere(sphereRadius, -(toLocal * Vec4(camera.transform()->position(), 1)));
            }
            break;
        }
        case PrimitiveType::BOX: shapes.Box(size); break;
        // The height covers both caps and can't be less than two radii, or the cap centres would
        // cross. A size of (2, 1, 1) gives radius 2 and height 4, which is a sphere.
        case PrimitiveType::CAPSULE: shapes.Capsule(radius, std::max(size.y, 2 * radius)); break;
        case PrimitiveType::CYLINDER: shapes.Cylinder(radius, size.y); break;
        case PrimitiveType::LINE: shapes.Line(VEC3_ZERO, element.size); break;
    }
    return shapes;
}

void PrimitiveRenderOrganizer::Draw(DrawList& list) const {
    if (m_elements.empty() || !list.camera() || !list.camera()->cullingMask().Contains(gameObject()->layer())) return;
    LineMesh mesh{list, *list.camera()};
    for (const Element& element : m_elements) {
        const Color backColor = element.color.WithAlpha(element.color.a * m_alphaBackLine);
        const WireShapes shapes = Outline(element, *list.camera());
        for (const WireShapes::Segment& segment : shapes.segments()) {
            mesh.Add(element.worldMatrix * Vec4(segment.from, 1), element.worldMatrix * Vec4(segment.to, 1),
                     segment.isBack ? backColor : element.color);
        }
    }
    list.Add(Batch{.vertices = mesh.vertices, .indices = mesh.indices, .placement = {.depthTest = m_ZTest}});
}

}  // namespace Fwk
