/*
 * Packs a picture, reads it back plain and premultiplied, and checks each result against the
 * source pixels.
 */
#include "engine/render/packed_picture.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(PackedPicture, KeepsRunsOfEveryLengthAndRefusesAFileCutShort) {
    constexpr int WIDTH = 300;
    std::vector<PicturePixel> pixels;
    for (const int run : {1, 2, 3, 127, 128, 129, 299, WIDTH}) {
        // One row for each run length: the pixel changes after that many columns, so the last row
        // is a single run of 300.
        for (int x = 0; x < WIDTH; ++x) pixels.push_back({uint8_t(x / run), uint8_t(run), 200, uint8_t(255 - x / run)});
    }
    const std::string file = PackPicture(pixels, WIDTH);

    PictureReader reader(file);
    std::vector<PicturePixel> read(size_t(reader.width()) * reader.height());
    // The first row alone, then the rest: the reader must go on where the last Read stopped.
    reader.Read(std::span(read).first(WIDTH));
    reader.Read(std::span(read).subspan(WIDTH));
    EXPECT_EQ(read, pixels);

    PictureReader(file).Read(read, true);
    Premultiply(pixels);
    EXPECT_EQ(read, pixels);

    EXPECT_THROW(PictureReader(std::string_view(file).substr(0, file.size() - 1)).Read(read), std::runtime_error);
}

}  // namespace
}  // namespace Engine
