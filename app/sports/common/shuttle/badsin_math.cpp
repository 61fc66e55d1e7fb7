/*
 * Evaluates a spline through given points and measures it, so that distance along it can be turned
 * into its parameter. `Initialize` must come first: it stores the points, then samples them
 * through `Evaluate` to fill the length table that `ToNormalizedRate` searches. The end segments
 * have formulas of their own, as they lack an outer neighbour.
 */
#include "app/sports/common/shuttle/badsin_math.h"

#include <stdexcept>

namespace App::Sports {

void CatmullRom::Initialize(std::vector<Vec3> points) {
    if (points.size() < 2) throw std::invalid_argument("A spline needs two points at least");
    m_Points = std::move(points);
    m_Length = 0;
    m_NormalizedSectionLength[0] = 0;
    Vec3 previous = Evaluate(0);
    for (int k = 1; k <= SampleCount; ++k) {
        const Vec3 next = Evaluate(float(k) / SampleCount);
        m_Length += Distance(next, previous);
        m_NormalizedSectionLength[k] = m_Length;
        previous = next;
    }
    // A curve of no length is walked evenly in its parameter.
    for (int k = 0; k <= SampleCount; ++k) {
        m_NormalizedSectionLength[k] = m_Length > 0 ? m_NormalizedSectionLength[k] / m_Length : float(k) / SampleCount;
    }
}

Vec3 CatmullRom::Evaluate(float u) const {
    const int n = int(m_Points.size());
    if (n < 2) throw std::logic_error("A spline is evaluated before it has points");
    const float s = float(n - 1) * u;
    int i = FloorToInt(s);
    float f = s - float(i);
    // The end belongs to the last segment: with 5 points, u = 1 gives s = 4, so i = 4 and f = 0
    // become 3 and 1.
    if (Approximately(f, 0) && i > n - 2) {
        i = n - 2;
        f = 1;
    }
    i = Clamp(i, 0, n - 2);
    const auto& p = m_Points;
    if (n == 2) return Engine::Lerp(p[0], p[1], f);
    if (i == 0) return CutmullRomHead(p[0], p[1], p[2], f);
    if (i == n - 2) return CutmullRomTail(p[n - 3], p[n - 2], p[n - 1], f);
    return CutmullRom(p[i - 1], p[i], p[i + 1], p[i + 2], f);
}

float CatmullRom::ToNormalizedRate(float r) const {
    const auto& n = m_NormalizedSectionLength;
    for (int k = 0; k < SampleCount; ++k) {
        if (n[k] <= r && r <= n[k + 1]) {
            // Halfway between entries 4 and 5, w is 0.5 and the result 4.5 / 16; the lower bound
            // keeps equal entries from dividing by 0.
            const float w = (r - n[k]) / std::max(n[k + 1] - n[k], BadsinMath::Epsilon);
            return (float(k) + w) / SampleCount;
        }
    }
    return 1;
}

// The parabola that meets b, c and d at u = 0, 1 and 2.
Vec3 CatmullRom::CutmullRomHead(Vec3 b, Vec3 c, Vec3 d, float u) {
    return 0.5f * ((b - 2.0f * c + d) * u * u + (-3.0f * b + 4.0f * c - d) * u + 2.0f * b);
}

Vec3 CatmullRom::CutmullRomTail(Vec3 a, Vec3 b, Vec3 c, float u) {
    return 0.5f * ((a - 2.0f * b + c) * u * u + (-a + c) * u + 2.0f * b);
}

Vec3 CatmullRom::CutmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float u) {
    return 0.5f * ((-a + 3.0f * b - 3.0f * c + d) * u * u * u + (2.0f * a - 5.0f * b + 4.0f * c - d) * u * u +
                   (-a + c) * u + 2.0f * b);
}

}  // namespace App::Sports
