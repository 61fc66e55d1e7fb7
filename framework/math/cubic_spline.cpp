/*
 * Builds one cubic per pair of neighbouring nodes and measures the whole curve with straight
 * pieces, so that a travelled distance can be turned back into a rate. Registering nodes first
 * computes the coefficients and then the table of running distances, because measuring samples the
 * finished curve. A change of accuracy rebuilds only the table.
 */
#include "framework/math/cubic_spline.h"

namespace Fwk {

void BaseLine::RegisterNodes(std::span<const Vec3> nodes) {
    OnRegisterNodes(nodes);
    Measure();
}

Vec3 BaseLine::EvaluateNonuniform(bool& isEnd, float speed, float elapsedTime) const {
    const float distance = speed * elapsedTime;
    // A curve of length 0, as with no nodes or an accuracy of 0, ends at any positive distance, so
    // RateAt never divides by a zero accuracy.
    isEnd = distance > 0.0f && distance >= m_Length;
    if (distance <= 0.0f) {
        return Evaluate(0.0f);
    }
    return Evaluate(isEnd ? 1.0f : RateAt(distance));
}

void BaseLine::SetNonuniformAccuracy(int accuracy) {
    accuracy = std::max(accuracy, 0);
    if (accuracy != m_NonuniformAccuracy) {
        m_NonuniformAccuracy = accuracy;
        Measure();
    }
}

void BaseLine::Measure() {
    m_Length = 0.0f;
    m_NodeDistances.assign(m_NonuniformAccuracy + 1, 0.0f);
    Vec3 previous = Evaluate(0.0f);
    for (int i = 1; i <= m_NonuniformAccuracy; ++i) {
        const Vec3 point = Evaluate(static_cast<float>(i) / static_cast<float>(m_NonuniformAccuracy));
        m_Length += Distance(point, previous);
        m_NodeDistances[i] = m_Length;
        previous = point;
    }
}

/// The piece that holds the distance, or the one after it.
int BaseLine::FindPiece(float distance) const {
    int low = 0;
    int high = m_NonuniformAccuracy;
    while (true) {
        // The middle stays below the accuracy, so the entry after the returned piece exists. With
        // distances 0, 1, 2, 3, 4, looking for 1.5 returns piece 1, but 2.5 returns piece 3.
        const int middle = low + (high - low) / 2;
        if (m_NodeDistances[middle] < distance) {
            low = middle + 1;
            if (low >= high) {
                return middle;
            }
        } else if (middle == low) {
            return middle;
        } else {
            high = middle;
        }
    }
}

float BaseLine::RateAt(float distance) const {
    const auto pieceLength = [this](int piece) { return m_NodeDistances[piece + 1] - m_NodeDistances[piece]; };
    const int piece = FindPiece(distance);
    // Negative when the search returned the piece after. In the case of 2.5 above, -0.5 from piece
    // 3 still leads to a rate of 2.5 / 4.
    const float offset = distance - m_NodeDistances[piece];
    float span = pieceLength(piece);
    if (piece > 0 && offset < 0.5f) {
        span = Lerp(pieceLength(piece - 1), span, 2.0f * offset);
    } else if (offset > 0.5f && piece < m_NonuniformAccuracy - 1) {
        span = Lerp(span, pieceLength(piece + 1), 2.0f * offset);
    }
    const float fraction = span > 0.0f ? offset / span : 0.0f;
    return (fraction + static_cast<float>(piece)) / static_cast<float>(m_NonuniformAccuracy);
}

Vec3 CubicSpline::Evaluate(float rate) const {
    if (m_NodeNum == 0) {
        return Vec3(0.0f);
    }
    const float x = Clamp01(rate) * static_cast<float>(m_NodeNum - 1);
    // With 5 nodes, a rate of 0.4 gives x = 1.6: piece 1 at u = 0.6. At rate 1, u is 0 and the
    // last node itself is returned.
    const int i = std::clamp(static_cast<int>(x), 0, m_NodeNum - 1);
    const float u = x - static_cast<float>(i);
    return m_As[i] + (m_Bs[i] + (m_Cs[i] + m_Ds[i] * u) * u) * u;
}

void CubicSpline::OnRegisterNodes(std::span<const Vec3> nodes) {
    m_NodeNum = static_cast<int>(nodes.size());
    m_As.assign(nodes.begin(), nodes.end());
    m_Bs = m_Cs = m_Ds = std::vector<Vec3>(nodes.size(), Vec3(0.0f));

    std::vector<float> weights(nodes.size(), 0.0f);
    // Forward pass of a tridiagonal system that makes slope and curvature continuous at the inner
    // nodes. The end entries of m_Cs stay zero; with two nodes both passes are skipped and the
    // curve is a straight line. For node values 0, 1, 0 the middle entry is 3 * (0 - 2 + 0) / 4 =
    // -1.5.
    for (int i = 1; i < m_NodeNum - 1; ++i) {
        const float pivot = 4.0f - weights[i - 1];
        m_Cs[i] = (3.0f * (m_As[i - 1] - 2.0f * m_As[i] + m_As[i + 1]) - m_Cs[i - 1]) / pivot;
        weights[i] = 1.0f / pivot;
    }
    // Runs backwards because each entry needs the finished one after it.
    for (int i = m_NodeNum - 2; i > 0; --i) {
        m_Cs[i] -= m_Cs[i + 1] * weights[i];
    }
    for (int i = 0; i < m_NodeNum - 1; ++i) {
        // These make each piece reach the next node at u = 1; for 0, 1, 0 the first piece has d =
        // -0.5 and b = 1.5, which add up to 1.
        m_Ds[i] = (m_Cs[i + 1] - m_Cs[i]) / 3.0f;
        m_Bs[i] = m_As[i + 1] - m_As[i] - m_Cs[i] - m_Ds[i];
    }
}

}  // namespace Fwk
