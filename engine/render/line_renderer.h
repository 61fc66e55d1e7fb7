#pragma once

#include <deque>

#include "engine/render/renderer.h"

namespace Engine {

/// `View` turns a ribbon's face to the camera; `TransformZ` keeps it square to its object's z axis.
enum class RibbonAlignment { View, TransformZ };

/// A band through a row of points, with a width and a colour that change from its start to its end.
class RibbonRenderer : public Renderer {
    REFLECT(RibbonRenderer, Renderer,
            FIELDS(m_StartWidth, m_EndWidth, m_WidthCurve, m_StartColor, m_EndColor, m_ColorGradient, m_Alignment,
                   m_TileLength, m_ClearLength, m_FadeInLength))

public:
    float startWidth() const { return m_StartWidth; }
    void SetStartWidth(float width) { m_StartWidth = width; }
    float endWidth() const { return m_EndWidth; }
    void SetEndWidth(float width) { m_EndWidth = width; }
    /// The width from start (0) to end (1). A curve with keys holds over the two widths.
    void SetWidthCurve(Curve curve) { m_WidthCurve = std::move(curve); }
    Color startColor() const { return m_StartColor; }
    void SetStartColor(Color color) { m_StartColor = color; }
    Color endColor() const { return m_EndColor; }
    void SetEndColor(Color color) { m_EndColor = color; }
    /// The colour and alpha from start (0) to end (1), by the share of the length. A gradient with keys holds over
    /// the two colours.
    const Gradient& colorGradient() const { return m_ColorGradient; }
    void SetColorGradient(Gradient gradient) { m_ColorGradient = std::move(gradient); }
    /// The length from the start, in world units, that is left clear, and the length after it over which the alpha
    /// grows from nothing to the colour's own: a trail that begins a little behind what draws it.
    float clearLength() const { return m_ClearLength; }
    void SetClearLength(float length) { m_ClearLength = length; }
    float fadeInLength() const { return m_FadeInLength; }
    void SetFadeInLength(float length) { m_FadeInLength = length; }

protected:
    void SubmitRibbon(DrawList& list, std::span<const Vec3> worldPoints);

private:
    /// The share of the colour's alpha that shows `travelled` world units from the start.
    float FadeIn(float travelled) const;

    float m_StartWidth = 0.01f;
    float m_EndWidth = 0.01f;
    Curve m_WidthCurve;
    Color m_StartColor;
    Color m_EndColor;
    Gradient m_ColorGradient;
    RibbonAlignment m_Alignment = RibbonAlignment::View;
    /// The length over which u grows by 1; with 0 it runs from 0 to 1 over the whole ribbon.
    float m_TileLength = 0.0f;
    float m_ClearLength = 0.0f;
    float m_FadeInLength = 0.0f;
};

/// A ribbon through given points.
class LineRenderer : public RibbonRenderer {
    REFLECT(LineRenderer, RibbonRenderer, FIELDS(m_Positions, m_WorldSpace, m_Loop))

public:
    const std::vector<Vec3>& positions() const { return m_Positions; }
    void SetPositions(std::span<const Vec3> positions) { m_Positions.assign(positions.begin(), positions.end()); }
    int positionCount() const { return int(m_Positions.size()); }
    void SetPositionCount(int count) { m_Positions.resize(std::max(count, 0), VEC3_ZERO); }
    void SetPosition(int index, Vec3 position) { m_Positions.at(index) = position; }

    void Submit(DrawList& list) override;

private:
    std::vector<Vec3> m_Positions;
    bool m_WorldSpace = true;
    bool m_Loop = false;
};

/// A ribbon from its object back along the way that it came in the last `time` scaled seconds.
class TrailRenderer : public RibbonRenderer {
    REFLECT(TrailRenderer, RibbonRenderer, FIELDS(m_Time, m_MinVertexDistance, m_Emitting))

public:
    float time() const { return m_Time; }
    void SetTime(float seconds) { m_Time = seconds; }
    float minVertexDistance() const { return m_MinVertexDistance; }
    void SetMinVertexDistance(float distance) { m_MinVertexDistance = distance; }
    int positionCount() const { return int(m_Points.size()); }
    void Clear() { m_Points.clear(); }

    /// Ages the trail and extends it to the object; the tick calls it.
    void Step(float seconds);
    void Submit(DrawList& list) override;

private:
    struct Point {
        Vec3 position{0};
        float age = 0.0f;
    };

    void OnEnable() override;
    void OnDisable() override;

    float m_Time = 0.3f;
    float m_MinVertexDistance = 0.01f;
    bool m_Emitting = true;
    /// Newest first.
    std::deque<Point> m_Points;
};

}  // namespace Engine
