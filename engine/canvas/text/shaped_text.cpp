#include "engine/canvas/text/shaped_text.h"

#include <linebreak.h>

namespace Engine {

namespace {

constexpr char32_t IDEOGRAPHIC_SPACE = 0x3000;

bool IsInvisible(char32_t character) {
    const bool zeroWidth = (character >= 0x200B && character <= 0x200F) || character == 0x2060 || character == 0xFEFF;
    const bool variationSelector = character >= 0xFE00 && character <= 0xFE0F;
    return character < ' ' || (character >= 0x7F && character < 0xA0) || zeroWidth || variationSelector;
}

bool IsHangul(char32_t character) {
    return character >= 0xAC00 && character <= 0xD7A3;
}

/// Small kana and the long-vowel mark, which Japanese never starts a line with.
bool IsSmallKana(char32_t character) {
    static constexpr std::u32string_view SMALL = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー";
    const bool phonetic = character >= 0x31F0 && character <= 0x31FF;
    const bool halfWidth = character >= 0xFF67 && character <= 0xFF70;
    return phonetic || halfWidth || SMALL.find(character) != std::u32string_view::npos;
}

/// Replaces `character` by a stand-in when it cannot be drawn as it is.
FontFace* ChooseFace(char32_t& character, std::span<const FaceChoice> faces) {
    if (character == '\t') character = ' ';
    if (character == 0x202F)  // The narrow no-break space of French punctuation.
        character = 0xA0;
    if (IsInvisible(character) || faces.empty()) return nullptr;
    for (const auto& [face, lastCharacter] : faces) {
        if (character <= lastCharacter && face->Has(character)) return face;
    }
    character = '?';
    return faces.front().face;
}

bool IsFigure(char32_t character) {
    return character >= '0' && character <= '9';
}

/// Valid until the next call. Where a line may end depends on the classes of the characters alone, and the ten figures
/// are of one class with no rule of their own, here or in the library: so a text that differs from the last one in
/// figures only, as a running clock's does on every tick, breaks where the last one did, which is kept.
const std::vector<LineBreak>& FindBreaks(std::u32string_view text) {
    [[maybe_unused]] static const bool s_Ready = (init_linebreak(), true);
    thread_local std::u32string s_Text;
    thread_local std::vector<char> s_Found;
    thread_local std::vector<LineBreak> s_Breaks;
    const auto alike = [](char32_t a, char32_t b) { return a == b || (IsFigure(a) && IsFigure(b)); };
    if (std::ranges::equal(text, s_Text, alike)) return s_Breaks;

    std::vector<char>& found = s_Found;
    found.assign(text.size(), 0);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, found.data());

    std::vector<LineBreak>& breaks = s_Breaks;
    breaks.assign(text.size(), LineBreak::Never);
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        // Korean is written with spaces, and reads best when its words stay whole.
        const bool insideKoreanWord = text[i] != ' ' && IsHangul(text[i + 1]);
        if (found[i] == LINEBREAK_MUSTBREAK)
            breaks[i] = LineBreak::Required;
        else if (found[i] == LINEBREAK_ALLOWBREAK && !insideKoreanWord && !IsSmallKana(text[i + 1]))
            breaks[i] = LineBreak::Allowed;
    }
    s_Text = text;
    return breaks;
}

}  // namespace

std::vector<ShapedGlyph> ShapeText(const StyledText& text, std::span<const FaceChoice> faces) {
    std::u32string characters = text.characters;
    if (characters.empty()) return {};
    const std::vector<LineBreak>& breaks = FindBreaks(characters);
    std::vector<FontFace*> faceOf;
    faceOf.reserve(characters.size());
    for (char32_t& character : characters) faceOf.push_back(ChooseFace(character, faces));

    // A glyph for each character, but for ligatures: a counter's label is shaped again each time that it changes.
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(characters.size());
    for (size_t start = 0, end = 0; start < characters.size(); start = end) {
        FontFace* const face = faceOf[start];
        const TextStyle& style = text.styles[start];
        for (end = start + 1; face && end < characters.size() && faceOf[end] == face && text.styles[end] == style;)
            ++end;

        const std::u32string_view run = std::u32string_view(characters).substr(start, end - start);
        for (FontFace::Glyph glyph : face ? face->Shape(run) : std::vector<FontFace::Glyph>(1)) {
            const bool blank = !face || run[glyph.character] == ' ' || run[glyph.character] == IDEOGRAPHIC_SPACE;
            glyph.character += start;
            glyph.advance += style.bold && face ? 2 * BOLD_GROWTH : 0;
            const bool standIn = characters[glyph.character] == '?' && text.characters[glyph.character] != '?';
            glyphs.push_back({glyph, face, style, LineBreak::Never, blank, standIn});
        }
    }

    for (size_t i = 0; i + 1 < glyphs.size(); ++i) {
        if (glyphs[i + 1].character > glyphs[i].character) glyphs[i].breakAfter = breaks[glyphs[i + 1].character - 1];
    }
    return glyphs;
}

}  // namespace Engine
