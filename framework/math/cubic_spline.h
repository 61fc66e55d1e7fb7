#pragma once

#include "framework/prelude.h"

namespace Fwk {

/// A curve through a list of points.
class ILine {
public:
    virtual ~ILine() = default;

    virtual void RegisterNodes(std::span<const Vec3> nodes) = 0;
    /// The point at `rate`, 0 at the first node and 1 at the last.
    virtual Vec3 Evaluate(float rate) const = 0;
    /// The point reached by travelling along the curve at a constant speed.
    virtual Vec3 EvaluateNonuniform(bool& isEnd, float speed, float elapsedTime) const = 0;
    virtual float length() const = 0;
    /// How many straight pieces the curve is measured with.
    virtual int nonuniformAccuracy() const = 0;
    virtual void SetNonuniformAccuracy(int accuracy) = 0;
};

/// Measures a curve, so that it can be travelled by distance.
class BaseLine : public ILine {
public:
    void RegisterNodes(std::span<const Vec3> nodes) override;
    Vec3 EvaluateNonuniform(bool& isEnd, float speed, float elapsedTime) const override;
    float length() const override { return m_Length; }
    int nonuniformAccuracy() const override { return m_NonuniformAccuracy; }
    void SetNonuniformAccuracy(int accuracy) override;

protected:
    virtual void OnRegisterNodes(std::span<const Vec3> nodes) = 0;

private:
    void Measure();
    int FindPiece(float distance) const;
    float RateAt(float distance) const;

    float m_Length = 0.0f;
    std::vector<float> m_NodeDistances;
    int m_NonuniformAccuracy = 20;
};

/// A natural cubic spline that gives each pair of nodes the same share of the rate.
class CubicSpline : public BaseLine {
public:
    Vec3 Evaluate(float rate) const override;

private:
    void OnRegisterNodes(std::span<const Vec3> nodes) override;

    std::vector<Vec3> m_As;
    std::vector<Vec3> m_Bs;
    std::vector<Vec3> m_Cs;
    std::vector<Vec3> m_Ds;
    int m_NodeNum = 0;
};

}  // namespace Fwk
