/*
 * Packs the distance fields of glyphs into one page and works out their pixels late. Find looks a
 * glyph up by face, id and resolution; on a miss it reserves a cell and queues the key, and
 * DrawPending later fills the queued cells and returns the band of rows that covers them. Cells
 * stand side by side on shelves. When neither a shelf nor the space below the last one has room,
 * the page is emptied and the generation goes up, so cells handed out earlier no longer hold.
 */
#include "engine/canvas/text/glyph_atlas.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/canvas/text/distance_field.h"

namespace Engine {

namespace {

constexpr float PIXELS_PER_EM = 44;
// Cell heights are rounded up to a multiple of this, 47 to 48 for one, so that glyphs of nearly
// equal height share a shelf.
constexpr int SHELF_STEP = 8;
constexpr int SOLID_ROWS = 4;
/// Glyphs are drawn at twice the cell's resolution, which keeps curves smooth when the field is magnified.
constexpr int OVERSAMPLING = 2;

}  // namespace

glm::vec2 GlyphAtlas::Cell::UvAt(glm::vec2 em) const {
    const glm::vec2 pixel = (em - origin) * pixelsPerEm;
    return (glm::vec2(position) + glm::vec2(pixel.x, static_cast<float>(size.y) - pixel.y)) / static_cast<float>(SIZE);
}

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    const auto& [face, glyph, fine] = key;
    const uint64_t mixed = (static_cast<uint64_t>(glyph) << 1 | static_cast<uint64_t>(fine)) * 0x9E3779B97F4A7C15u;
    return std::hash<uint64_t>()(reinterpret_cast<uintptr_t>(face) ^ mixed);
}

GlyphAtlas& GlyphAtlas::instance() {
    static GlyphAtlas s_Atlas;
    return s_Atlas;
}

GlyphAtlas::Cell GlyphAtlas::Find(FontFace& face, uint32_t glyph, bool fine) {
    const Key key{&face, glyph, fine};
    if (const auto found = m_Cells.find(key); found != m_Cells.end()) return found->second;

    Cell cell{.ink = face.BoundsOf(glyph), .pixelsPerEm = fine ? 2 * PIXELS_PER_EM : PIXELS_PER_EM};
    if (cell.ink.max.x > cell.ink.min.x) {
        // At 44 pixels per em the margin is 0.27 * 44 + 0.5 = 12.38 pixels, so ink 0.5 em wide
        // gets a cell of ceil(22 + 24.76) = 47 pixels.
        const float margin = SPREAD + 0.5f / cell.pixelsPerEm;
        cell.origin = cell.ink.min - margin;
        cell.size = glm::ceil((cell.ink.max + margin - cell.origin) * cell.pixelsPerEm);
        // Reserve may empty m_Cells and m_Pending, so this cell must enter them only afterwards.
        cell.position = Reserve(cell.size);
        m_Pending.push_back(key);
    }
    return m_Cells[key] = cell;
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    const int height = (size.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : m_Shelves) {
        if (shelf.height == height && shelf.used + size.x <= SIZE) {
            shelf.used += size.x;
            return {shelf.used - size.x, shelf.top};
        }
    }

    int top = m_Shelves.empty() ? SOLID_ROWS : m_Shelves.back().top + m_Shelves.back().height;
    if (top + height > SIZE) {
        // The pixels may stay: the solid rows are not handed out, and Draw overwrites each pixel
        // of a cell.
        m_Cells.clear();
        m_Pending.clear();
        m_Shelves.clear();
        ++m_Generation;
        top = SOLID_ROWS;
    }
    m_Shelves.push_back({top, height, size.x});
    return {0, top};
}

std::optional<GlyphAtlas::Band> GlyphAtlas::DrawPending() {
    int first = SIZE;
    int end = 0;
    if (m_Pixels.empty()) {
        m_Pixels.assign(SIZE * SOLID_ROWS, 255);
        m_Pixels.resize(SIZE * SIZE);
        first = 0;
        end = SOLID_ROWS;
    }
    for (const Key& key : m_Pending) {
        const Cell& cell = m_Cells.at(key);
        Draw(*std::get<0>(key), std::get<1>(key), cell);
        first = std::min(first, cell.position.y);
        end = std::max(end, cell.position.y + cell.size.y);
    }
    m_Pending.clear();
    // Cells start below the solid rows, so an end of 0 means that nothing was drawn.
    if (end == 0) return std::nullopt;
    return Band{first, end - first, std::span(m_Pixels).subspan(first * SIZE, (end - first) * SIZE)};
}

void GlyphAtlas::Draw(FontFace& face, uint32_t glyph, const Cell& cell) {
    const glm::ivec2 size = cell.size * OVERSAMPLING;
    const float pixelsPerEm = cell.pixelsPerEm * OVERSAMPLING;
    std::vector<uint8_t> coverage(size.x * size.y);
    face.Rasterize(glyph, pixelsPerEm, cell.origin, size, coverage);
    const std::vector<float> distances = SignedDistances(coverage, size);

    for (int y = 0; y < cell.size.y; ++y) {
        for (int x = 0; x < cell.size.x; ++x) {
            // The four samples that make up one pixel of the cell. A mean depth of 0 is stored as
            // 0.75 * 255, rounded to 191; from 0.09 em inside the edge it is 255.
            const float* block = &distances[(y * size.x + x) * OVERSAMPLING];
            const float depth = (block[0] + block[1] + block[size.x] + block[size.x + 1]) / 4 / pixelsPerEm;
            m_Pixels[(cell.position.y + y) * SIZE + cell.position.x + x] =
                static_cast<uint8_t>(std::clamp(Threshold(-depth), 0.0f, 1.0f) * 255 + 0.5f);
        }
    }
}

}  // namespace Engine
