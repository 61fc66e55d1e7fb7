#pragma once

#include "engine/canvas/alignment.h"
#include "engine/canvas/font.h"
#include "engine/canvas/graphic.h"

namespace Engine {

struct ShapedGlyph;
struct TextBox;
struct TextLayout;
class TextFitter;

/// Shows a UTF-8 text. Glyphs are distance fields, so they stay sharp at any scale. Sizes are in canvas units.
class Label : public Graphic {
    REFLECT(Label, Graphic,
            FIELDS(m_Text, m_Font, m_FontSize, m_Alignment, m_Wrap, m_Truncate, m_LineSpacing, m_LetterSpacing,
                   m_BestFit, m_MinFontSize, m_RichText, m_Italic, m_OutlineWidth, m_OutlineColor, m_ShadowOffset))

public:
    Label();
    ~Label() override;

    const std::string& text() const { return m_Text; }
    void SetText(std::string_view text);
    /// A label without a font is drawn in Font::Default.
    const std::shared_ptr<Font>& font() const { return m_Font; }
    void SetFont(std::shared_ptr<Font> font);
    float fontSize() const { return m_FontSize; }
    void SetFontSize(float size) { SetLayoutInput(m_FontSize, size); }
    Alignment alignment() const { return m_Alignment; }
    void SetAlignment(Alignment alignment) { SetMeshInput(m_Alignment, alignment); }
    bool wrap() const { return m_Wrap; }
    void SetWrap(bool wrap) { SetLayoutInput(m_Wrap, wrap); }
    float lineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing) { SetLayoutInput(m_LineSpacing, spacing); }
    /// Shrinks the text, down to the minimum size, until it fits without breaking a word.
    bool bestFit() const { return m_BestFit; }
    void SetBestFit(bool bestFit) { SetMeshInput(m_BestFit, bestFit); }
    void SetRichText(bool richText);
    Color outlineColor() const { return m_OutlineColor; }
    void SetOutlineColor(Color color) { SetMeshInput(m_OutlineColor, color); }
    void SetOutlineWidth(float width) { SetMeshInput(m_OutlineWidth, width); }
    bool OverlapsItself() const override { return m_OutlineWidth > 0 || m_ShadowOffset != Vec2(0); }
    /// Draws a text cursor before the character of this index.
    void SetCaret(std::optional<size_t> character) { SetMeshInput(m_Caret, character); }

    /// The size that any text would take in this label's style at its full font size, wrapped at `width` if given.
    /// Like all the measures below, it is right at once, and on an inactive label too.
    Vec2 Measure(std::string_view text, std::optional<float> width = std::nullopt) const;
    /// Without wrapping.
    float preferredWidth() { return *PreferredSize(AXIS_X); }
    /// At its present width.
    float preferredHeight() { return *PreferredSize(AXIS_Y); }
    std::optional<float> PreferredSize(Axis axis) override;
    int lineCount();
    /// Whether the text sticks out of the rectangle, or has lost lines.
    bool overflows();
    /// The font size that the text is set at in its rectangle, after any shrinking to fit.
    float fittedFontSize();
    /// The text as it is read: without its tags.
    std::string plainText() const;
    /// The index of the character before which a touch at this point of the first line would put the caret.
    size_t CharacterAt(Vec2 localPoint);

private:
    void OnPopulateMesh(CanvasMesh& mesh, const Rect& rect) override;
    void OnFinishMesh(CanvasMesh& mesh) override;
    bool IsMeshStale() const override;
    void OnFieldsChanged() override;

    template <class T>
    void SetLayoutInput(T& field, T value) {
        if (field != value) rectTransform().MarkLayoutChanged();
        SetMeshInput(field, value);
    }
    void Reshape();
    std::vector<ShapedGlyph> Shape(std::string_view text) const;
    const std::vector<ShapedGlyph>& glyphs();
    TextBox BoxOfWidth(std::optional<float> width) const;
    /// The fitter's own layout, valid until the label is laid out again.
    const TextLayout& LayOut(Vec2 size);
    void AddCaret(CanvasMesh& mesh, const TextLayout& layout, const Rect& rect);

    std::string m_Text;
    std::shared_ptr<Font> m_Font;
    float m_FontSize = 28;
    Alignment m_Alignment = Alignment::MiddleCenter;
    bool m_Wrap = true;
    bool m_Truncate = false;
    float m_LineSpacing = 1;
    float m_LetterSpacing = 0;
    bool m_BestFit = false;
    float m_MinFontSize = 14;
    bool m_RichText = true;
    bool m_Italic = false;
    float m_OutlineWidth = 0;
    Color m_OutlineColor = COLOR_BLACK;
    Vec2 m_ShadowOffset{0};

    std::optional<size_t> m_Caret;
    std::vector<ShapedGlyph> m_Glyphs;
    bool m_Shaped = false;
    std::unique_ptr<TextFitter> m_Fitter;
    int m_BuiltAtlasGeneration = 0;
    float m_BuiltFontSize = 0;
};

}  // namespace Engine
