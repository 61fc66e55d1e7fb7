#pragma once

#include <span>
#include <vector>

#include "engine/canvas/text/font_face.h"
#include "engine/canvas/text/styled_text.h"

namespace Engine {

/// Whether a line can end after a glyph.
enum class LineBreak : uint8_t { Never, Allowed, Required };

/// A glyph with all that does not depend on the font size or the room. Measures are in em.
struct ShapedGlyph : FontFace::Glyph {
    FontFace* face = nullptr;  ///< None for a control character.
    TextStyle style;
    LineBreak breakAfter = LineBreak::Never;
    bool blank = false;    ///< White space, which may hang over the end of a line.
    bool standIn = false;  ///< The question mark for a character that no face has.
};

/// A face, and the highest character that it is to draw.
struct FaceChoice {
    FontFace* face = nullptr;
    char32_t lastCharacter = 0x10FFFF;
};

/// How far bold text is grown on every side, in em.
inline constexpr float BOLD_GROWTH = 0.018f;

/// Each character is drawn by the first of `faces` that has it; one that none has becomes a question mark.
std::vector<ShapedGlyph> ShapeText(const StyledText& text, std::span<const FaceChoice> faces);

}  // namespace Engine
