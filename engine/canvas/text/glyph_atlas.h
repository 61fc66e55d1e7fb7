#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/canvas/text/font_face.h"

namespace Engine {

/// The distance fields of all glyphs in use, on one single-channel page. Asking for a glyph only reserves its cell;
/// the pixels are worked out when something is drawn, so a headless run never pays for them.
class GlyphAtlas {
public:
    static constexpr int SIZE = 2048;
    /// The field's value on a glyph's edge. It falls to 0 over SPREAD em outwards.
    static constexpr float EDGE = 0.75f;
    static constexpr float SPREAD = 0.27f;

    /// A spot that is always deep inside, so that plain colour can be drawn as a glyph and needs no texture of its own.
    static constexpr glm::vec2 SOLID_UV{2.0f / SIZE};

    struct Cell {
        FontFace::Bounds ink;  ///< Empty for a glyph that draws nothing.
        glm::vec2 origin{0};   ///< The cell's bottom-left corner, in em.
        glm::ivec2 position{0};
        glm::ivec2 size{0};
        float pixelsPerEm = 0;

        bool empty() const { return size.x == 0; }
        /// The texture coordinate of a point of the glyph; v grows with the rows, downwards.
        glm::vec2 UvAt(glm::vec2 em) const;
    };

    /// Whole rows of the page that have changed.
    struct Band {
        int firstRow = 0;
        int rowCount = 0;
        std::span<const uint8_t> pixels;
    };

    static GlyphAtlas& instance();

    /// The threshold that draws a glyph grown by `em` on every side.
    static constexpr float Threshold(float em) { return EDGE * (1 - em / SPREAD); }

    /// Large text asks for a `fine` cell of twice the resolution. A full page starts afresh.
    Cell Find(FontFace& face, uint32_t glyph, bool fine);

    /// Changes whenever the page starts afresh: meshes built before are then out of date.
    int generation() const { return m_Generation; }

    /// Works out the cells reserved since the last call.
    std::optional<Band> DrawPending();

private:
    using Key = std::tuple<FontFace*, uint32_t, bool>;
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    glm::ivec2 Reserve(glm::ivec2 size);
    void Draw(FontFace& face, uint32_t glyph, const Cell& cell);

    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    /// Hashed: a label whose text changes looks up each of its glyphs, and a tree of all the glyphs in use took a trip
    /// through several scattered nodes for each.
    std::unordered_map<Key, Cell, KeyHash> m_Cells;
    std::vector<Key> m_Pending;
    std::vector<Shelf> m_Shelves;
    std::vector<uint8_t> m_Pixels;
    int m_Generation = 0;
};

}  // namespace Engine
