/*
 * Shapes text into glyphs, lays them out and builds their mesh. A change of text, font or rich
 * text drops the glyphs through Reshape, and glyphs() shapes them again when next asked. LayOut
 * fits them to a size for the mesh, the line count and hit testing, while Measure and
 * PreferredSize lay out without the fitter. In a build, OnPopulateMesh leaves the fitted font size
 * for OnFinishMesh.
 */
#include "engine/canvas/label.h"

#include "engine/canvas/text/glyph_atlas.h"
#include "engine/canvas/text/glyph_mesh.h"
#include "engine/core/encoding.h"

namespace Engine {
namespace {

/// In font sizes, from the baseline.
constexpr Vec2 CARET_MIN{-0.04f, -0.15f};
constexpr Vec2 CARET_MAX{0.04f, 0.9f};

}  // namespace

REGISTER(Label);

Label::Label() : m_Fitter(std::make_unique<TextFitter>()) {}
Label::~Label() = default;

void Label::SetText(std::string_view text) {
    if (text == m_Text) return;
    m_Text = text;
    Reshape();
}

void Label::SetFont(std::shared_ptr<Font> font) {
    if (font == m_Font) return;
    m_Font = std::move(font);
    Reshape();
}

void Label::SetRichText(bool richText) {
    if (std::exchange(m_RichText, richText) != richText) Reshape();
}

void Label::OnFieldsChanged() {
    // Reshape marks the node's rect transform, so it has to wait until there is a node.
    if (gameObject()) Reshape();
}

void Label::Reshape() {
    m_Shaped = false;
    MarkDirty();
    rectTransform().MarkLayoutChanged();
}

std::vector<ShapedGlyph> Label::Shape(std::string_view text) const {
    // Empty text needs no font, so the default one is not loaded for it.
    if (text.empty()) return {};
    return (m_Font ? m_Font : Font::Default())->Shape(text, m_RichText);
}

const std::vector<ShapedGlyph>& Label::glyphs() {
    // The glyphs are kept until Reshape clears the flag, so a new size alone shapes nothing again.
    if (!std::exchange(m_Shaped, true)) m_Glyphs = Shape(m_Text);
    return m_Glyphs;
}

TextBox Label::BoxOfWidth(std::optional<float> width) const {
    return {.size = {width.value_or(TextBox::UNLIMITED), TextBox::UNLIMITED},
            .fontSize = m_FontSize,
            .lineSpacing = m_LineSpacing,
            .letterSpacing = m_LetterSpacing};
}

const TextLayout& Label::LayOut(Vec2 size) {
    TextBox box = BoxOfWidth(size.x);
    box.size.y = size.y;
    box.wrap = m_Wrap;
    box.truncate = m_Truncate;
    if (m_BestFit) box.minFontSize = m_MinFontSize;
    // The call of glyphs() also brings m_Glyphs up to date; CharacterAt and OnPopulateMesh read
    // that field directly, and so must call LayOut first.
    return m_Fitter->Fit(glyphs(), box);
}

Vec2 Label::Measure(std::string_view text, std::optional<float> width) const {
    // Shapes afresh and leaves the label's own glyphs as they are.
    return TextLayout::Fit(Shape(text), BoxOfWidth(width)).size;
}

std::optional<float> Label::PreferredSize(Axis axis) {
    // Only the height depends on wrapping, and it uses the node's present width; the width is
    // asked without a limit.
    const bool wraps = axis == AXIS_Y && m_Wrap;
    const TextBox box = BoxOfWidth(wraps ? std::optional(rectTransform().size().x) : std::nullopt);
    return TextLayout::Fit(glyphs(), box).size[axis];
}

int Label::lineCount() {
    return static_cast<int>(LayOut(rectTransform().size()).lines.size());
}

bool Label::overflows() {
    return LayOut(rectTransform().size()).overflows;
}

float Label::fittedFontSize() {
    return LayOut(rectTransform().size()).fontSize;
}

std::string Label::plainText() const {
    return ToUtf8(StyledText::Parse(m_Text, m_RichText).characters);
}

size_t Label::CharacterAt(Vec2 localPoint) {
    const Rect rect = rectTransform().rect();
    const TextLayout& layout = LayOut(rect.size());
    if (layout.lines.empty()) return 0;

    float pen = LineOrigin(layout, layout.lines.front(), rect, PivotOf(m_Alignment)).x;
    for (const ShapedGlyph& glyph : m_Glyphs) {
        // The middle of a glyph decides: with advances of 10 from 0, a point at 4 gives the first
        // character and one at 6 the second.
        if (localPoint.x < pen + layout.AdvanceOf(glyph) / 2) return glyph.character;
        pen += layout.AdvanceOf(glyph);
    }
    return m_Glyphs.back().character + 1;
}

bool Label::IsMeshStale() const {
    // The atlas can move on while nothing on the label changes, so Refresh has to ask.
    return m_BuiltAtlasGeneration != GlyphAtlas::instance().generation();
}

void Label::OnPopulateMesh(CanvasMesh& mesh, const Rect& rect) {
    const TextLayout& layout = LayOut(rect.size());
    // Read before the glyphs are added: should that advance the generation, the mesh counts as
    // stale at the next Refresh.
    m_BuiltAtlasGeneration = GlyphAtlas::instance().generation();
    m_BuiltFontSize = layout.fontSize;
    AddGlyphs(mesh, m_Glyphs, layout, rect, {PivotOf(m_Alignment), m_OutlineWidth * layout.shrink, m_Italic});
    if (m_Caret) AddCaret(mesh, layout, rect);
}

void Label::AddCaret(CanvasMesh& mesh, const TextLayout& layout, const Rect& rect) {
    // A copy, because empty text has no line and the caret needs one to stand on.
    TextLayout placed = layout;
    if (placed.lines.empty()) {
        placed.lines.push_back({.baseline = layout.fontSize * TextLayout::ASCENT});
        placed.size.y = layout.fontSize * TextLayout::LINE_HEIGHT;
    }
    Vec2 pen = LineOrigin(placed, placed.lines.front(), rect, PivotOf(m_Alignment));
    for (const ShapedGlyph& glyph : m_Glyphs) {
        // A caret at 2 with advances of 10 passes characters 0 and 1, and so moves by 20.
        if (glyph.character < *m_Caret) pen.x += layout.AdvanceOf(glyph);
    }
    mesh.AddQuad(pen + CARET_MIN * layout.fontSize, pen + CARET_MAX * layout.fontSize, {0, 0}, {0, 0});
}

void Label::OnFinishMesh(CanvasMesh& mesh) {
    // Both divisions below need a positive font size.
    if (m_FontSize <= 0) return;
    // The shadow shrinks with the text: an offset of 4 at size 40, fitted to 20, becomes 2.
    AddOutline(mesh, m_OutlineWidth / m_FontSize, m_OutlineColor, m_ShadowOffset * (m_BuiltFontSize / m_FontSize));
}

}  // namespace Engine
