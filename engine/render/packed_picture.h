#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The cook's picture files, which it writes with this same code. Flat-coloured art is mostly runs of one colour, and
// these unpack as fast as memory is filled; a map as a PNG would hold up a frame for a quarter of a second.
//
// A file is "KPIC", the width and the height (16 bits each, low byte first), and the rows from the bottom up. A row is
// a series of runs, each led by a byte n: below 128, n + 1 pixels follow; else one follows that stands n - 126 times.
namespace Engine {

/// Red, green, blue and alpha.
using PicturePixel = std::array<uint8_t, 4>;

inline std::span<PicturePixel> AsPixels(std::span<uint8_t> rgba) {
    return {reinterpret_cast<PicturePixel*>(rgba.data()), rgba.size() / sizeof(PicturePixel)};
}

/// `pixels` are the rows from the bottom up.
std::string PackPicture(std::span<const PicturePixel> pixels, int width);

/// Unpacks a file row by row. Throws std::runtime_error where it is damaged.
class PictureReader {
public:
    static bool IsPicture(std::string_view file);

    explicit PictureReader(std::string_view file);

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    /// Fills whole rows, going on from the last call.
    void Read(std::span<PicturePixel> rows, bool premultiply = false);

private:
    std::string_view Take(size_t count);
    int TakeSize();

    std::string_view m_Rest;
    int m_Width = 0;
    int m_Height = 0;
};

/// Filtering premultiplied colours leaves no dark fringe round a picture's clear parts.
void Premultiply(std::span<PicturePixel> pixels);

}  // namespace Engine
