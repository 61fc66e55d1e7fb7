/*
 * Text is shaped and measured through HarfBuzz, and FreeType is brought in only to draw outlines.
 * Get hands out one shared face for each file, index and boldness, and the font is opened at the
 * first call that needs it. Shape joins runs of counter characters from glyphs kept in a table,
 * and gives all other runs to ShapeWhole. Advances, offsets and bounds are in ems, with the extra
 * boldness included, so that they agree with what Rasterize draws.
 */
#include "engine/canvas/text/font_face.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include "engine/core/fault.h"

namespace Engine {

namespace {

constexpr float FREETYPE_UNITS_PER_PIXEL = 64;
constexpr float FREETYPE_ONE = 65536;

/// Figures of equal width keep timers steady; without ligatures every character has a quad of its own.
constexpr hb_feature_t FEATURES[] = {
    {HB_TAG('t', 'n', 'u', 'm'), 1, 0, ~0u},
    {HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u},
};

/// What timers, scores and distances are written with. A HUD's clock changes every tick, and a run of these is
/// put together from glyphs shaped once when the face shapes each pair of them as the two alone: kerning and
/// substitutions that look at a neighbour would show in a pair.
constexpr std::u32string_view COUNTER_CHARACTERS = U"0123456789.:,-+/ ";

}  // namespace

// Owns the library handles of one font. The blob's bytes serve both the shaper and the outlines,
// so it has to outlive them.
struct FontFace::Opened {
    Opened(const std::filesystem::path& file, int index) : blob(hb_blob_create_from_file(file.c_str())) {
        hb_face_t* face = hb_face_create(blob, index);
        // HarfBuzz yields an empty face instead of an error for a file it cannot use, so the glyph
        // count is the test.
        if (hb_face_get_glyph_count(face) == 0) ReportFault("the font file {} cannot be read", file.string());
        unitsPerEm = static_cast<float>(hb_face_get_upem(face));
        shaper = hb_font_create(face);
        // The font holds its own reference to the face, so this one can be given up.
        hb_face_destroy(face);
    }

    ~Opened() {
        // Also frees the face opened from the library. It goes before the blob, whose memory that
        // face reads without a copy.
        FT_Done_FreeType(library);
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        hb_blob_destroy(blob);
    }

    /// Only drawing needs outlines, so measuring never pays for them.
    FT_Outline* LoadOutline(int index, uint32_t glyph) {
        // A library that started but could not open the face stays set, so the attempt is not
        // repeated and each call returns null.
        if (!library && FT_Init_FreeType(&library) == 0) {
            unsigned length = 0;
            const auto* data = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(blob, &length));
            FT_New_Memory_Face(library, data, length, index, &outlines);
        }
        // Unscaled outlines come in font units; Rasterize applies the size itself.
        return outlines && FT_Load_Glyph(outlines, glyph, FT_LOAD_NO_SCALE) == 0 ? &outlines->glyph->outline : nullptr;
    }

    hb_blob_t* blob = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    float unitsPerEm = 1000;
};

FontFace& FontFace::Get(const std::filesystem::path& file, int index, float embolden) {
    // Map nodes do not move, so the references handed out stay valid as more faces are added.
    static std::map<std::tuple<std::filesystem::path, int, float>, FontFace> s_Faces;
    return s_Faces.try_emplace({file, index, embolden}, file, index, embolden).first->second;
}

FontFace::FontFace(std::filesystem::path file, int index, float embolden)
    : m_File(std::move(file)), m_Index(index), m_Embolden(embolden) {}

// Defined here because Opened is a complete type only in this place.
FontFace::~FontFace() = default;

FontFace::Opened& FontFace::Open() {
    if (!m_Opened) m_Opened = std::make_unique<Opened>(m_File, m_Index);
    return *m_Opened;
}

bool FontFace::Has(char32_t character) {
    const auto lookUp = [&] {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(Open().shaper, character, &glyph) != 0;
    };
    if (character >= m_HasAscii.size()) return lookUp();
    // 0 means not looked up yet, 1 missing and 2 present. Characters beyond the array are looked
    // up each time.
    uint8_t& known = m_HasAscii[character];
    if (known == 0) known = lookUp() ? 2 : 1;
    return known == 2;
}

// For "12:30" the pairs 1-2, 2-:, :-3 and 3-0 must all shape like their characters alone. One
// other character, or one pair that does not, sends the whole run to ShapeWhole. An empty run
// gives no glyphs.
std::vector<FontFace::Glyph> FontFace::Shape(std::u32string_view run) {
    const CounterGlyphs& counter = Counter();
    std::vector<Glyph> glyphs;
    glyphs.reserve(run.size());
    for (size_t i = 0, previous = 0; i < run.size(); ++i) {
        const size_t index = COUNTER_CHARACTERS.find(run[i]);
        // The index of a character not found is larger than any table size, and an empty table
        // lets no character through, so one comparison covers both.
        if (index >= counter.alone.size() || (i > 0 && !counter.IsApart(previous, index))) return ShapeWhole(run);
        glyphs.push_back(counter.alone[index]);
        // The stored glyph was shaped at index 0; here it gets its place in this run.
        glyphs.back().character = static_cast<uint32_t>(i);
        previous = index;
    }
    return glyphs;
}

const FontFace::CounterGlyphs& FontFace::Counter() {
    if (m_Counter) return *m_Counter;
    CounterGlyphs& counter = m_Counter.emplace();
    for (const char32_t character : COUNTER_CHARACTERS) {
        const std::vector<Glyph> glyphs = ShapeWhole({&character, 1});
        // The table only works with one glyph for each character. Left empty but set, it makes
        // Shape take the long way without trying this again.
        if (glyphs.size() != 1) return counter = {};
        counter.alone.push_back(glyphs.front());
    }
    const size_t count = counter.alone.size();
    for (size_t first = 0; first < count; ++first) {
        for (size_t second = 0; second < count; ++second) {
            const char32_t pair[] = {COUNTER_CHARACTERS[first], COUNTER_CHARACTERS[second]};
            Glyph next = counter.alone[second];
            // In the pair the second glyph belongs to character 1, and the comparison below
            // includes that index.
            next.character = 1;
            counter.apart.push_back(ShapeWhole({pair, 2}) == std::vector{counter.alone[first], next});
        }
    }
    return counter;
}

bool FontFace::CounterGlyphs::IsApart(size_t first, size_t second) const {
    // The pairs lie row by row: with 17 characters, first 2 and second 3 are at 2 * 17 + 3 = 37.
    return apart.at(first * alone.size() + second);
}

std::vector<FontFace::Glyph> FontFace::ShapeWhole(std::u32string_view run) {
    Opened& face = Open();
    const int length = static_cast<int>(run.size());
    // Clearing keeps the buffer for reuse but drops its direction, language and script, so these
    // are set anew for each run.
    hb_buffer_clear_contents(face.buffer);
    hb_buffer_add_utf32(face.buffer, reinterpret_cast<const uint32_t*>(run.data()), length, 0, length);
    hb_buffer_set_direction(face.buffer, HB_DIRECTION_LTR);
    static const hb_language_t UNDETERMINED = hb_language_from_string("und", -1);
    hb_buffer_set_language(face.buffer, UNDETERMINED);
    // Fills in only what is still unset, here the script. Without the language above it would take
    // that of the process's locale, and shaping could differ between devices.
    hb_buffer_guess_segment_properties(face.buffer);
    hb_shape(face.shaper, face.buffer, FEATURES, std::size(FEATURES));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(face.buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(face.buffer, nullptr);
    std::vector<Glyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // Positions come in font units, as the font keeps its default scale. An advance of 600 in
        // 1000 with a boldness of 0.02 gives 0.62 em; glyphs with no advance, such as combining
        // marks, stay at zero and do not push the text on.
        const float advance = static_cast<float>(positions[i].x_advance) / face.unitsPerEm;
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, advance > 0 ? advance + m_Embolden : 0,
                     glm::vec2(positions[i].x_offset, positions[i].y_offset) / face.unitsPerEm};
    }
    return glyphs;
}

FontFace::Bounds FontFace::BoundsOf(uint32_t glyph) {
    Opened& face = Open();
    hb_glyph_extents_t extents{};
    if (!hb_font_get_glyph_extents(face.shaper, glyph, &extents) || extents.width == 0) return {};
    // HarfBuzz measures height downwards from the top bearing, as a negative number: 700 and -710
    // put the lower edge at -10.
    const glm::vec2 min = glm::vec2(extents.x_bearing, extents.y_bearing + extents.height) / face.unitsPerEm;
    const glm::vec2 max = glm::vec2(extents.x_bearing + extents.width, extents.y_bearing) / face.unitsPerEm;
    // Emboldening widens a glyph to the right only, and Rasterize centres its growth in height,
    // hence the halves.
    return {min - glm::vec2(0, m_Embolden / 2), max + glm::vec2(m_Embolden, m_Embolden / 2)};
}

// Draws the glyph with `origin`, in ems, at the lower left corner of the bitmap. `coverage` needs
// at least size.x * size.y bytes, and is left as it was if the glyph has no outline.
void FontFace::Rasterize(uint32_t glyph, float pixelsPerEm, glm::vec2 origin, glm::ivec2 size,
                         std::span<uint8_t> coverage) {
    Opened& face = Open();
    FT_Outline* outline = face.LoadOutline(m_Index, glyph);
    if (!outline) return;

    const float units = pixelsPerEm * FREETYPE_UNITS_PER_PIXEL;
    // A 16.16 factor from font units to 64ths of a pixel. At 48 pixels per em and 1000 units it is
    // 3.072, or 201327, so 500 units become 1536, which is 24 pixels.
    const FT_Fixed scale = std::lround(units / face.unitsPerEm * FREETYPE_ONE);
    const FT_Matrix matrix{scale, 0, 0, scale};
    // Changes the loaded glyph in place; the next LoadOutline loads it afresh, so scales do not
    // pile up.
    FT_Outline_Transform(outline, &matrix);
    FT_Outline_Embolden(outline, std::lround(m_Embolden * units));
    // Emboldening grows the outline upwards from its lower edge, so half of it is taken off here
    // to match BoundsOf.
    FT_Outline_Translate(outline, std::lround(-origin.x * units), std::lround(-(origin.y + m_Embolden / 2) * units));

    FT_Bitmap bitmap{};
    bitmap.width = size.x;
    bitmap.rows = size.y;
    // A positive pitch puts the top row first in memory.
    bitmap.pitch = size.x;
    bitmap.buffer = coverage.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Get_Bitmap(face.library, outline, &bitmap);
}

}  // namespace Engine
