/*
 * Breaks shaped glyphs into lines and finds a font size at which they fit their box. SetAt lays
 * the whole text out at one size, taking its lines one by one from BreakLine and noting whether
 * anything overflows or a word was cut. TextLayout::Fit repeats that at smaller sizes while the
 * box allows it. TextFitter keeps the last result, and the reference it returns changes with the
 * next fit that cannot reuse it.
 */
#include "engine/canvas/text/text_layout.h"

#include <algorithm>

namespace Engine {

namespace {

/// Rounding must not wrap a text that was given exactly its preferred width.
constexpr float SLACK = 0.05f;
/// A line's box holds some air above and below its letters, which may stick out unseen. In font sizes.
constexpr float LEADING = 0.25f;

TextLayout::Line BreakLine(TextLayout& layout, std::span<const ShapedGlyph> glyphs, size_t first, float room) {
    TextLayout::Line line{first, first};
    // An end still equal to `first` means that no place to break has been seen yet.
    TextLayout::Line atLastBreak = line;
    for (float pen = 0; line.end < glyphs.size();) {
        const ShapedGlyph& glyph = glyphs[line.end];
        pen += layout.AdvanceOf(glyph);
        if (!glyph.blank) {
            const float width = pen - layout.letterSpacing;
            // A line takes at least one glyph, or SetAt would never get past it, and a glyph
            // without advance stays with the one before.
            if (width > room + SLACK && line.end > first && glyph.advance > 0) {
                layout.splitsWord |= atLastBreak.end == first;
                return atLastBreak.end == first ? line : atLastBreak;
            }
            // Blanks move the pen but not the width. With glyphs 30 wide and room for 100, "ab cd"
            // breaks when c reaches 120, and its first line is 60 wide.
            line.width = width;
        }
        ++line.end;
        if (glyph.breakAfter == LineBreak::Required) break;
        if (glyph.breakAfter == LineBreak::Allowed) atLastBreak = line;
    }
    return line;
}

TextLayout SetAt(std::span<const ShapedGlyph> glyphs, const TextBox& box, float fontSize) {
    TextLayout layout;
    layout.fontSize = fontSize;
    layout.shrink = box.fontSize > 0 ? fontSize / box.fontSize : 1;
    layout.letterSpacing = box.letterSpacing * layout.shrink;

    // Without a limit, only required breaks end a line.
    const float room = box.wrap && box.size.x > 0 ? box.size.x : TextBox::UNLIMITED;
    float top = 0;
    for (size_t first = 0; first < glyphs.size(); first = layout.lines.back().end) {
        TextLayout::Line line = BreakLine(layout, glyphs, first, room);
        float largest = 0;
        for (const ShapedGlyph& glyph : glyphs.subspan(first, line.end - first))
            largest = std::max(largest, layout.SizeOf(glyph));

        const float bottom = top + largest * TextLayout::LINE_HEIGHT;
        // At size 28 a line is 35 high, but its lowest 7 may stick out, so a box 28 high still
        // holds it.
        const bool tooLow = bottom - largest * LEADING > box.size.y + SLACK;
        if (first > 0 && ((tooLow && box.truncate) || box.lineSpacing >= TextLayout::OUT_OF_SIGHT_SPACING)) {
            // Dropped lines count as overflow, so Fit tries smaller sizes before it accepts the
            // loss.
            layout.overflows = true;
            break;
        }
        line.baseline = top + largest * TextLayout::ASCENT;
        layout.lines.push_back(line);
        layout.size = {std::max(layout.size.x, line.width), bottom};
        layout.overflows |= tooLow || line.width > box.size.x + SLACK;
        top += largest * TextLayout::LINE_HEIGHT * box.lineSpacing;
    }
    return layout;
}

}  // namespace

TextLayout TextLayout::Fit(std::span<const ShapedGlyph> glyphs, const TextBox& box) {
    TextLayout layout = SetAt(glyphs, box, box.fontSize);
    const float smallest = std::max(box.minFontSize, 1.0f);
    // From 28 down to a minimum of 20.5 the sizes tried are 27, 26 and so on to 21, then 20.5. An
    // infinite minimum ends the loop at once, and the last layout is returned even if it still
    // overflows.
    while ((layout.overflows || layout.splitsWord) && layout.fontSize > smallest)
        layout = SetAt(glyphs, box, std::max(layout.fontSize - 1, smallest));
    return layout;
}

float TextLayout::SizeOf(const ShapedGlyph& glyph) const {
    // Tagged sizes shrink in proportion: 40 becomes 30 when the label goes from 28 to 21.
    return glyph.style.size > 0 ? glyph.style.size * shrink : fontSize;
}

float TextLayout::AdvanceOf(const ShapedGlyph& glyph) const {
    return glyph.advance > 0 ? glyph.advance * SizeOf(glyph) + letterSpacing : 0;
}

const TextLayout& TextFitter::Fit(std::span<const ShapedGlyph> glyphs, const TextBox& box) {
    if (m_Layout && Fits(glyphs, box)) return *m_Layout;
    m_Box = box;
    m_Rooms.clear();
    for (const ShapedGlyph& glyph : glyphs)
        m_Rooms.push_back({glyph.advance, glyph.style.size, glyph.breakAfter, glyph.blank});
    return m_Layout.emplace(TextLayout::Fit(glyphs, box));
}

bool TextFitter::Fits(std::span<const ShapedGlyph> glyphs, const TextBox& box) const {
    if (!(box == m_Box) || glyphs.size() != m_Rooms.size()) return false;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const ShapedGlyph& glyph = glyphs[i];
        // Glyph ids, faces and colours are left out, as line breaking and sizes do not depend on
        // them.
        if (!(m_Rooms[i] == Room{glyph.advance, glyph.style.size, glyph.breakAfter, glyph.blank})) return false;
    }
    return true;
}

}  // namespace Engine
