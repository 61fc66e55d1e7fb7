/*
 * Packs pictures into runs of equal or differing pixels and unpacks them again. Packing writes the
 * header and then each row by itself, so no run crosses from one row to the next. The reader takes
 * the header off in its constructor, and each Read goes on from the bytes that are left. All input
 * passes through Take, which throws when too few bytes remain.
 */
#include "engine/render/packed_picture.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Engine {
namespace {

constexpr std::string_view MAGIC = "KPIC";
constexpr size_t LARGEST_SIDE = 0xFFFF;
constexpr size_t LONGEST_RUN = 128;
/// A run of two is led by 128.
constexpr size_t REPEAT_BIAS = 126;

bool Same(const PicturePixel& a, const PicturePixel& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A run of differing pixels stops just before two equal ones. A row A A A B C becomes 129 and A,
// then 1 and B C.
void PackRow(std::span<const PicturePixel> row, std::string& file) {
    while (!row.empty()) {
        const size_t most = std::min(row.size(), LONGEST_RUN);
        const auto startsRepeat = [&](size_t i) { return i + 1 < row.size() && Same(row[i], row[i + 1]); };
        const bool repeats = startsRepeat(0);
        size_t length = 1;
        while (length < most && (repeats ? Same(row[length], row[0]) : !startsRepeat(length))) ++length;
        file += char(repeats ? length + REPEAT_BIAS : length - 1);
        file.append(reinterpret_cast<const char*>(row.data()), (repeats ? 1 : length) * sizeof(PicturePixel));
        row = row.subspan(length);
    }
}

}  // namespace

// The width must be above zero and divide the number of pixels, since whole rows are taken off the
// front.
std::string PackPicture(std::span<const PicturePixel> pixels, int width) {
    std::string file(MAGIC);
    for (const size_t side : {size_t(width), pixels.size() / width}) {
        if (side > LARGEST_SIDE) throw std::runtime_error("the picture is too large");
        file += {char(side), char(side >> 8)};
    }
    for (; !pixels.empty(); pixels = pixels.subspan(width)) PackRow(pixels.first(width), file);
    return file;
}

bool PictureReader::IsPicture(std::string_view file) {
    return file.starts_with(MAGIC);
}

PictureReader::PictureReader(std::string_view file) : m_Rest(file) {
    const bool isPicture = Take(MAGIC.size()) == MAGIC;
    m_Width = TakeSize();
    m_Height = TakeSize();
    if (!isPicture || m_Width == 0 || m_Height == 0) throw std::runtime_error("the file is not a picture");
}

std::string_view PictureReader::Take(size_t count) {
    if (count > m_Rest.size()) throw std::runtime_error("the picture is cut short");
    const std::string_view taken = m_Rest.substr(0, count);
    m_Rest.remove_prefix(count);
    return taken;
}

int PictureReader::TakeSize() {
    const std::string_view bytes = Take(2);
    // Without the casts a signed char of 128 or more would turn negative. Bytes 44 and 1 give 300.
    return uint8_t(bytes[0]) | uint8_t(bytes[1]) << 8;
}

void PictureReader::Read(std::span<PicturePixel> rows, bool premultiply) {
    while (!rows.empty()) {
        const size_t lead = uint8_t(Take(1)[0]);
        const bool repeats = lead >= LONGEST_RUN;
        const size_t length = repeats ? lead - REPEAT_BIAS : lead + 1;
        // A run must end inside the given span, which is why callers pass whole rows.
        if (length > rows.size()) throw std::runtime_error("the picture is damaged");

        const std::span<PicturePixel> stored = rows.first(repeats ? 1 : length);
        std::memcpy(stored.data(), Take(stored.size_bytes()).data(), stored.size_bytes());
        // Done before the fill, so a repeated pixel is multiplied once for its whole run.
        if (premultiply) Premultiply(stored);
        if (repeats) std::fill_n(rows.data(), length, PicturePixel(rows[0]));
        rows = rows.subspan(length);
    }
}

void Premultiply(std::span<PicturePixel> pixels) {
    for (auto& [red, green, blue, alpha] : pixels) {
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 100. A second pass would darken
        // the pixel again.
        for (uint8_t* channel : {&red, &green, &blue}) *channel = uint8_t((*channel * alpha + 127) / 255);
    }
}

}  // namespace Engine
