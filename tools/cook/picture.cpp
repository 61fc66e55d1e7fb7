/*
 * Turns SVG drawings into packed pictures and describes them as textures, sprites or atlases. A
 * lone sprite gets a texture of its own, while an atlas draws its sprites separately, places them
 * on pages and emits a sprite for each. GatherAtlases works earlier, on the assets of one source,
 * and builds the recipes that ConvertAtlas reads. A Bitmap has its top row first; Pack and Unpack
 * turn it over on the way out and in.
 */
#include "tools/cook/picture.h"

#include <fmt/format.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <span>

#include "engine/render/packed_picture.h"
#include "tools/cook/kind.h"

namespace Cook {
namespace {

constexpr double SPRITE_DENSITY = 1.5;
constexpr int PAGE_SIZE = 2048;
/// Edge pixels are repeated this far round each sprite of an atlas, so that filtering never reaches a neighbour.
constexpr int PADDING = 4;

using Pixel = Engine::PicturePixel;

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    // Coordinates outside the bitmap read its nearest edge pixel, so Clamped(-3, 5) gives the
    // pixel at (0, 5). The bitmap must not be empty.
    const Pixel& Clamped(int x, int y) const {
        return pixels[static_cast<size_t>(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)];
    }
};

Bitmap Decode(const std::string& png) {
    Bitmap bitmap;
    // Asking for 4 channels gives RGBA whatever the PNG holds, which the copy below needs to match
    // Pixel.
    const std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &bitmap.width,
                              &bitmap.height, nullptr, 4),
        stbi_image_free);
    if (!data) throw std::runtime_error("rsvg-convert made no picture");
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    std::memcpy(bitmap.pixels.data(), data.get(), bitmap.pixels.size() * sizeof(Pixel));
    return bitmap;
}

/// A bitmap's rows run down, and a packed picture's up.
void Flip(Bitmap& bitmap) {
    // With an odd height the middle row stays where it is.
    for (int y = 0; y < bitmap.height / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width, &bitmap.At(0, bitmap.height - 1 - y));
    }
}

std::string Pack(Bitmap bitmap) {
    Flip(bitmap);
    return Engine::PackPicture(bitmap.pixels, bitmap.width);
}

Bitmap Unpack(const std::string& file) {
    Engine::PictureReader reader(file);
    Bitmap bitmap{reader.width(), reader.height()};
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    reader.Read(bitmap.pixels);
    Flip(bitmap);
    return bitmap;
}

/// Gives clear pixels the colour of the nearest drawn one along their row or column: filtering would else mix black in.
void Bleed(Bitmap& bitmap) {
    // Reading from a copy keeps colours that were just filled in from spreading on beyond PADDING
    // pixels.
    const Bitmap drawn = bitmap;
    const auto nearest = [&](int x, int y) {
        for (int reach = 1; reach <= PADDING; ++reach) {
            for (const auto [dx, dy] : {std::pair(reach, 0), {-reach, 0}, {0, reach}, {0, -reach}}) {
                const Pixel& near = drawn.Clamped(x + dx, y + dy);
                // Alpha stays 0, so the pixel remains invisible and lends just its colour to
                // filtering.
                if (near[3] != 0) return Pixel{near[0], near[1], near[2], 0};
            }
        }
        return Pixel{};
    };
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y)[3] == 0) bitmap.At(x, y) = nearest(x, y);
        }
    }
}

bool IsDrawn(const Json& recipe) {
    return recipe.contains("svg") || recipe.contains("file");
}

/// The packed picture of a recipe's `svg` text or `file`.
std::string Draw(Job& job, const Json& recipe, double density) {
    const std::string svg = recipe.contains("svg") ? recipe.at("svg").get<std::string>() : job.Read(recipe.at("file"));
    const std::string zoom = fmt::format("{}", density);
    // The key holds the drawing's text, not its path, so an edited file is drawn anew. Its first
    // part must change when the steps below do, or pictures made the old way would come back.
    return job.Cached({"drawing 2", svg, zoom}, [&] {
        Bitmap bitmap = Decode(Run({"rsvg-convert", "--zoom", zoom}, svg));
        Bleed(bitmap);
        return Pack(std::move(bitmap));
    });
}

double SpriteDensity(const Json& recipe) {
    return recipe.value("density", SPRITE_DENSITY);
}

Json SpriteFields(const Json& recipe, const std::string& texture) {
    // Pixels per unit and borders grow with the density, so that a sharper drawing keeps its size:
    // at 1.5, a drawing 200 wide becomes 300 pixels at 150 per unit, still 2 units, and a border
    // of 10 becomes 15.
    const double density = SpriteDensity(recipe);
    Json fields = {{"type", "Sprite"}, {"m_Texture", texture}, {"m_PixelsPerUnit", 100 * density}};
    for (const double side : recipe.value("border", Json::array())) fields["m_Border"].push_back(side * density);
    return fields;
}

void ConvertTexture(Job& job, const std::string& address, const Json& recipe) {
    if (IsDrawn(recipe)) return job.Emit(address, "Texture", "pic", Draw(job, recipe, recipe.value("density", 1.0)));
    job.Emit(address, "Texture", "cbor", ToCbor(recipe));
}

void ConvertSprite(Job& job, const std::string& address, const Json& recipe) {
    if (!IsDrawn(recipe)) return job.Emit(address, "Sprite", "cbor", ToCbor(recipe));
    const std::string texture = address + ".png";
    job.Emit(texture, "Texture", "pic", Draw(job, recipe, SpriteDensity(recipe)));
    job.Emit(address, "Sprite", "cbor", ToCbor(SpriteFields(recipe, texture)));
}

struct Placement {
    std::string address;
    Bitmap bitmap;
    int x = 0;
    int y = 0;
};

/// Places sprites on shelves, tallest first, until the page is full; returns those that found room.
std::span<Placement> FillPage(std::span<Placement> sprites) {
    int x = 0, shelfTop = 0, shelfBottom = 0;
    size_t placed = 0;
    for (Placement& sprite : sprites) {
        // The padding counts as part of the sprite's room: 2040 pixels plus 8 just fit a page, and
        // 2041 throw.
        const int width = sprite.bitmap.width + 2 * PADDING, height = sprite.bitmap.height + 2 * PADDING;
        if (std::max(width, height) > PAGE_SIZE)
            throw std::runtime_error(sprite.address + " is too large for an atlas");
        if (x + width > PAGE_SIZE) x = 0, shelfTop = shelfBottom;
        // Stopping at the first sprite without room keeps the placed ones at the front, as the
        // returned span needs. An empty page takes at least one, so the loop in ConvertAtlas ends.
        if (shelfTop + height > PAGE_SIZE) break;
        sprite.x = x + PADDING;
        sprite.y = shelfTop + PADDING;
        x += width;
        shelfBottom = std::max(shelfBottom, shelfTop + height);
        ++placed;
    }
    return sprites.first(placed);
}

Bitmap ComposePage(std::span<const Placement> sprites) {
    Bitmap page;
    for (const Placement& sprite : sprites) {
        // The position already includes the left and top padding, so a sprite 100 wide at x 4
        // needs a page 108 wide.
        page.width = std::max(page.width, sprite.x + sprite.bitmap.width + PADDING);
        page.height = std::max(page.height, sprite.y + sprite.bitmap.height + PADDING);
    }
    page.pixels.resize(static_cast<size_t>(page.width) * page.height);
    for (const Placement& sprite : sprites) {
        // Starting at -PADDING and running past the far edge fills the margin, where Clamped
        // repeats the edge pixels.
        for (int y = -PADDING; y < sprite.bitmap.height + PADDING; ++y) {
            for (int x = -PADDING; x < sprite.bitmap.width + PADDING; ++x)
                page.At(sprite.x + x, sprite.y + y) = sprite.bitmap.Clamped(x, y);
        }
    }
    return page;
}

void ConvertAtlas(Job& job, const std::string& address, const Json& recipe) {
    const Json& recipes = recipe.at("sprites");
    std::vector<Placement> sprites;
    for (const auto& [name, sprite] : recipes.items())
        sprites.push_back({name, Unpack(Draw(job, sprite, SpriteDensity(sprite)))});
    // The address settles ties in height, so the same sprites give the same pages.
    std::ranges::sort(sprites, std::greater(),
                      [](const Placement& sprite) { return std::tie(sprite.bitmap.height, sprite.address); });

    std::span<Placement> rest = sprites;
    for (int number = 1; !rest.empty(); ++number) {
        const std::span<Placement> placed = FillPage(rest);
        rest = rest.subspan(placed.size());

        const std::string texture = number == 1 ? address : fmt::format("{}_{}", address, number);
        job.Emit(texture, "Texture", "pic", Pack(ComposePage(placed)));
        for (const Placement& sprite : placed) {
            Json fields = SpriteFields(recipes.at(sprite.address), texture);
            // The margin is left out, and y counts down from the page's top row.
            fields["m_Rect"] = {sprite.x, sprite.y, sprite.bitmap.width, sprite.bitmap.height};
            job.Emit(sprite.address, "Sprite", "cbor", ToCbor(fields));
        }
    }
}

const bool REGISTERED = Register(Converter{"Texture", ConvertTexture}) &&
                        Register(Converter{"Sprite", ConvertSprite}) && Register(Converter{"Atlas", ConvertAtlas});

}  // namespace

void GatherAtlases(Json& assets) {
    Json gathered = Json::object();
    for (auto& [address, asset] : assets.items()) {
        if (asset.contains("atlas") && asset.value("type", "") == "Sprite") {
            // The first sprite of an atlas creates its recipe and later ones join it, still under
            // their own addresses.
            Json& atlas = gathered["Atlases/" + asset.at("atlas").get<std::string>()];
            atlas["type"] = "Atlas";
            atlas["sprites"][address] = std::move(asset);
        } else {
            gathered[address] = std::move(asset);
        }
    }
    assets = std::move(gathered);
}

}  // namespace Cook
