#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/canvas/text/shaped_text.h"

namespace Engine {

/// The room that a text has, and how it is to be set there. Measures are in canvas units.
struct TextBox {
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

    glm::vec2 size{UNLIMITED};
    float fontSize = 28;
    float minFontSize = UNLIMITED;  ///< Below `fontSize`, the text shrinks that far to fit.
    float lineSpacing = 1;
    float letterSpacing = 0;
    bool wrap = true;
    bool truncate = false;  ///< Drops the lines that do not fit, but never the first.

    bool operator==(const TextBox&) const = default;
};

/// A shaped text broken into lines.
struct TextLayout {
    /// In font sizes. The same for every face, so that a change of language moves nothing.
    static constexpr float LINE_HEIGHT = 1.25f;
    static constexpr float ASCENT = 0.995f;
    /// From this line spacing on, the lines after the first are out of sight and take no room.
    static constexpr float OUT_OF_SIGHT_SPACING = 100;

    struct Line {
        size_t first = 0;  ///< Index of its first glyph.
        size_t end = 0;
        float width = 0;     ///< Without trailing white space.
        float baseline = 0;  ///< Down from the top of the text.
    };

    static TextLayout Fit(std::span<const ShapedGlyph> glyphs, const TextBox& box);

    float SizeOf(const ShapedGlyph& glyph) const;
    float AdvanceOf(const ShapedGlyph& glyph) const;

    std::vector<Line> lines;
    glm::vec2 size{0};
    float fontSize = 0;
    float shrink = 1;  ///< What best fit has made of every size.
    float letterSpacing = 0;
    bool overflows = false;
    bool splitsWord = false;
};

/// Fits texts into boxes, keeping the last fit: a text whose glyphs take the same room as the last one's, as a clock's
/// figures of equal width do when it ticks on, is set as that one was without being fitted again.
class TextFitter {
public:
    const TextLayout& Fit(std::span<const ShapedGlyph> glyphs, const TextBox& box);

private:
    /// All that fitting reads of a glyph.
    struct Room {
        float advance = 0;
        float size = 0;
        LineBreak breakAfter = LineBreak::Never;
        bool blank = false;

        bool operator==(const Room&) const = default;
    };

    bool Fits(std::span<const ShapedGlyph> glyphs, const TextBox& box) const;

    std::vector<Room> m_Rooms;
    TextBox m_Box;
    std::optional<TextLayout> m_Layout;
};

}  // namespace Engine
