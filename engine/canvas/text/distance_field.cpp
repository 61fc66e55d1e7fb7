/*
 * Two squared distance fields are built from the coverage, one to the shape and one to the ground
 * around it, and the difference of their roots is the signed distance. Each field starts from seed
 * values at the pixels and is spread by one pass over the columns and one over the rows.
 */
#include "engine/canvas/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Marks a pixel without a seed. A line with no seeds at all is left at this value.
constexpr float FAR = 1e9f;

/// The squared distance transform of one row or column: the lower envelope of a parabola rooted at each pixel.
class Envelope {
public:
    explicit Envelope(int longest) : m_Parabolas(longest) {}

    void Transform(float* line, int stride, int length) {
        Parabola* const parabolas = m_Parabolas.data();
        int count = 0;
        for (int i = 0; i < length; ++i) {
            Parabola next{static_cast<float>(i), line[i * stride], -FAR};
            if (next.height >= FAR) continue;
            // A new parabola that overtakes the last one before that one's own start hides it
            // entirely, so it is dropped and the one before is tried.
            while (count > 0 && (next.start = Crossing(parabolas[count - 1], next)) <= parabolas[count - 1].start)
                --count;
            parabolas[count++] = next;
        }
        // The heights were copied into the parabolas above, so the line can be overwritten in
        // place.
        for (int i = 0, lowest = 0; i < length && count > 0; ++i) {
            const auto x = static_cast<float>(i);
            while (lowest + 1 < count && parabolas[lowest + 1].start < x) ++lowest;
            const float along = x - parabolas[lowest].root;
            line[i * stride] = parabolas[lowest].height + along * along;
        }
    }

private:
    struct Parabola {
        float root = 0;
        float height = 0;
        float start = 0;  ///< From where it is the lowest.
    };

    static float Crossing(const Parabola& a, const Parabola& b) {
        // Level parabolas at 0 and 4 cross at 16 / 8 = 2. Roots rise along the line, so the
        // divisor is never zero.
        return (b.height - a.height + b.root * b.root - a.root * a.root) / (2 * (b.root - a.root));
    }

    std::vector<Parabola> m_Parabolas;
};

void Spread(std::vector<float>& squares, glm::ivec2 size) {
    Envelope envelope(std::max(size.x, size.y));
    for (int x = 0; x < size.x; ++x) envelope.Transform(&squares[x], size.x, size.y);
    // Works on the column results, which adds the squared horizontal distance to the vertical one.
    for (int y = 0; y < size.y; ++y) envelope.Transform(&squares[y * size.x], 1, size.x);
}

}  // namespace

std::vector<float> SignedDistances(std::span<const uint8_t> coverage, glm::ivec2 size) {
    std::vector<float> toShape(coverage.size());
    std::vector<float> toGround(coverage.size());
    for (size_t i = 0; i < coverage.size(); ++i) {
        // Coverage stands in for the edge's distance from the pixel's centre: 64 gives about
        // -0.25, an edge a quarter of a pixel away.
        const float depth = static_cast<float>(coverage[i]) / 255 - 0.5f;
        toShape[i] = coverage[i] == 0 ? FAR : depth < 0 ? depth * depth : 0;
        toGround[i] = coverage[i] == 255 ? FAR : depth > 0 ? depth * depth : 0;
    }
    Spread(toShape, size);
    Spread(toGround, size);
    for (size_t i = 0; i < coverage.size(); ++i) toGround[i] = std::sqrt(toGround[i]) - std::sqrt(toShape[i]);
    return toGround;
}

}  // namespace Engine
