#pragma once

#include "framework/core/singleton.h"

namespace Engine {
class Camera;
class DrawList;
}  // namespace Engine

namespace Fwk {

class WireShapes;

/// Draws wire shapes into every camera that sees its object's layer. It exists only in development.
/// A shape stays for `validTime` seconds of game time; with 0 it lasts for the frame in which it was asked for.
class PrimitiveRenderOrganizer : public SingletonBehaviour<PrimitiveRenderOrganizer> {
    REFLECT(PrimitiveRenderOrganizer, Component)

public:
    enum class PrimitiveType { SPHERE, BOX, CAPSULE, CYLINDER, LINE };

    /// The radius is the largest part of `size`.
    void Sphere(Vec3 center, Vec3 size, Quat rotation, float validTime = 0) {
        Add(PrimitiveType::SPHERE, center, size, rotation, validTime);
    }
    void Sphere(Vec3 center, Vec3 size, float validTime = 0) { Sphere(center, size, QUAT_IDENTITY, validTime); }
    void Box(Vec3 center, Vec3 size, Quat rotation, float validTime = 0) {
        Add(PrimitiveType::BOX, center, size, rotation, validTime);
    }
    void Box(Vec3 center, Vec3 size, float validTime = 0) { Box(center, size, QUAT_IDENTITY, validTime); }
    /// For both, the radius is the larger of x and z, and the height is y.
    void Capsule(Vec3 center, Vec3 size, Quat rotation, float validTime = 0) {
        Add(PrimitiveType::CAPSULE, center, size, rotation, validTime);
    }
    void Capsule(Vec3 center, Vec3 size, float validTime = 0) { Capsule(center, size, QUAT_IDENTITY, validTime); }
    void Cylinder(Vec3 center, Vec3 size, Quat rotation, float validTime = 0) {
        Add(PrimitiveType::CYLINDER, center, size, rotation, validTime);
    }
    void Cylinder(Vec3 center, Vec3 size, float validTime = 0) { Cylinder(center, size, QUAT_IDENTITY, validTime); }
    void Line(Vec3 from, Vec3 to, float validTime = 0) {
        Add(PrimitiveType::LINE, from, to - from, QUAT_IDENTITY, validTime);
    }

    /// The colour of the shapes asked for from now on.
    Color lineColor() const { return m_lineColor; }
    void SetLineColor(Color color) { m_lineColor = color; }
    /// How much fainter the far side of a sphere is.
    float alphaBackLine() const { return m_alphaBackLine; }
    void SetAlphaBackLine(float alpha) { m_alphaBackLine = Clamp01(alpha); }
    /// The shapes asked for that are still drawn.
    size_t shapeCount() const { return m_elements.size(); }

    /// Whether solid things hide the lines.
    bool zTest() const { return m_ZTest; }
    void SetZTest(bool zTest) { m_ZTest = zTest; }

private:
    struct Element {
        PrimitiveType type = PrimitiveType::LINE;
        Mat4 worldMatrix{1};
        /// For a line, the way to its other end.
        Vec3 size{0};
        float validTime = 0.0f;
        /// The line colour when it was asked for.
        Color color{COLOR_WHITE};
    };

    void OnCreateSingleton() override;
    /// Shapes are counted down before anything can ask for new ones.
    int updatePriority() const override { return PRIORITY_INPUT; }
    void OnUpdate() override;

    void Add(PrimitiveType type, Vec3 center, Vec3 size, Quat rotation, float validTime);
    static WireShapes Outline(const Element& element, const Camera& camera);
    void Draw(DrawList& list) const;

    float m_alphaBackLine = 0.2f;
    Color m_lineColor{0.56f, 1.0f, 0.588f, 0.702f};
    bool m_ZTest = true;
    std::vector<Element> m_elements;
};

}  // namespace Fwk
