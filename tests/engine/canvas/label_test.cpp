/*
 * Checks how text is broken into lines, shaped, styled by tags, fitted to a box and drawn. Some
 * tests call Font::Shape and TextLayout::Fit directly, while others set up the fixture's one label
 * and read its measurements, its mesh or a screenshot. Several compare a shortcut with the long
 * way round: reused breaks, counters joined from single glyphs and kept fits must equal a fresh
 * result. Changes that concern the mesh or the screen need a Step before they are read, whereas
 * line counts and measurements are read straight away.
 */
#include "engine/canvas/label.h"

#include "engine/canvas/text/glyph_atlas.h"
#include "engine/canvas/text/text_layout.h"
#include "engine/core/encoding.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "tests/support/canvas_fixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class LabelTest : public Testing::CanvasTest {
protected:
    /// The lines of a text in a room of that many font sizes.
    static std::vector<std::string> Wrap(std::string_view text, float width) {
        // The font size is 10 and the room is width * 10, so a width of 3 holds three full-width
        // characters. The height of 1000 is ample for these texts.
        const std::vector<ShapedGlyph> glyphs = Font::Default()->Shape(text, false);
        // Glyphs refer to characters by index, not by byte, so the text is cut as UTF-32 and
        // turned back.
        const std::u32string characters = ToUtf32(text);
        std::vector<std::string> lines;
        // The number of glyphs in a line is used as its number of characters, so this helper suits
        // only texts that shape to one glyph per character.
        for (const auto& line : TextLayout::Fit(glyphs, {.size = {width * 10, 1000}, .fontSize = 10}).lines)
            lines.push_back(ToUtf8(characters.substr(glyphs[line.first].character, line.end - line.first)));
        return lines;
    }

    Label& m_Label = *Show(Node("Label", Box(200, 40), R"({"type": "Label"})"))->GetComponent<Label>();
};

TEST_F(LabelTest, LinesBreakWhereEachScriptAllows) {
    // Spaces and line breaks stay at the end of the line they close.
    EXPECT_THAT(Wrap("wind the key\nnow", 5), ElementsAre("wind the ", "key\n", "now"));
    // A full stop may not begin a line, so "う" moves down with it although three characters would
    // have fit. The small "ょ" and the long-vowel mark "ー" in the next two cases hold on to the
    // character before them in the same way.
    EXPECT_THAT(Wrap("あいう。えお", 3), ElementsAre("あい", "う。え", "お"));
    EXPECT_THAT(Wrap("しましょう", 3), ElementsAre("しま", "しょう"));
    EXPECT_THAT(Wrap("あいコーヒー", 3), ElementsAre("あい", "コー", "ヒー"));
    // Korean breaks at the space, not between syllables.
    EXPECT_THAT(Wrap("일곱 구역의", 4.5f), ElementsAre("일곱 ", "구역의"));
    // A word wider than the room is the exception: it breaks wherever the room ends.
    EXPECT_THAT(Wrap("MMMMM", 2), ElementsAre("MM", "MM", "M"));
}

// A text that differs from the one shaped before it in figures alone keeps the breaks found for that one.
TEST_F(LabelTest, ATextBreaksAsItWouldAfterAnyOther) {
    // One letter per glyph, picked by the numeric value of breakAfter: "-" for no break, "a" where
    // a line may break, "r" where it must. Reordering that enum would break this table.
    const auto breaks = [](std::string_view text) {
        std::string kinds;
        for (const ShapedGlyph& glyph : Font::Default()->Shape(text, false))
            kinds += "-ar"[static_cast<int>(glyph.breakAfter)];
        return kinds;
    };
    // Text shaped first, text checked, breaks expected. Pairs such as "12 34" and "12a34" have the
    // same length but differ in more than figures, so the old breaks must not be reused.
    const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
        {"12 34", "98 76", "--a--"},  {"12 34", "12a34", "-----"},  {"12a34", "98 76", "--a--"},
        {"1 2 3", "1\n2 3", "-r-a-"}, {"1\n2 3", "1 2 3", "-a-a-"}, {"00:16.650", "01:17.651", "---------"},
        {"1 2", "1 2 3", "-a-a-"},    {"1 2 3", "1 2", "-a-"},
    };
    for (const auto& [before, text, expected] : cases) {
        breaks(before);
        EXPECT_EQ(breaks(text), expected) << before << " then " << text;
        // Shaping something unrelated displaces the earlier text, so the same answer must come out
        // with nothing fitting to reuse.
        breaks("x");
        EXPECT_EQ(breaks(text), expected) << text << " alone";
    }
}

TEST_F(LabelTest, EveryFontDrawsEveryLanguage) {
    for (const Assets::Entry& entry : Assets::Catalog()) {
        if (entry.type != "Font") continue;
        const auto font = Assets::Load<Font>(entry.address);
        // A character the font can't draw might come out as a question mark instead of glyph 0, so
        // both count as missing.
        const ShapedGlyph standIn = font->Shape("?", false).front();
        for (const ShapedGlyph& glyph : font->Shape("★☆▽×（）【】「」●…«»¡¿€œßãЁёЖя港ぜンー欢这歡鐘환", false)) {
            EXPECT_NE(glyph.id, 0u);
            // Glyph ids are only unique within a face, so face and id must both match to mean the
            // same glyph.
            EXPECT_FALSE(glyph.face == standIn.face && glyph.id == standIn.id)
                << entry.address << " " << glyph.character;
        }
    }
}

// Counters are put together from glyphs shaped alone, which must be what shaping the whole run gives.
TEST_F(LabelTest, EveryFaceShapesCountersAsItShapesTheWholeRun) {
    // Covers signs, separators, a space, a single digit and the empty run.
    const std::u32string_view counters[] = {U"00:16.650", U"-1,234.5", U"+12/3 4", U"7.:,", U"0123456789", U"1", U""};
    for (const Assets::Entry& entry : Assets::Catalog()) {
        if (entry.type != "Font") continue;
        FontFace& face = *Assets::Load<Font>(entry.address)->Shape("0", false).at(0).face;
        for (const std::u32string_view counter : counters)
            EXPECT_EQ(face.Shape(counter), face.ShapeWhole(counter)) << entry.address;
    }
}

TEST_F(LabelTest, TagsStyleTheTextAndWhatIsNoTagStays) {
    // Known tags vanish even when unclosed or stray, while unknown or malformed ones stay as text.
    // The lone \xFF and the cut-off \xE3\x81 each become one replacement character.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a</b><i>b</i><size=40>c</size>", "abc"},
        {"<color=#FF0000>unclosed", "unclosed"},
        {"stray</color>", "stray"},
        {"1 < 2 <wind> <size=big> <b", "1 < 2 <wind> <size=big> <b"},
        {"bad\xFF<b>\xE3\x81", "bad\uFFFD\uFFFD"},
    };
    for (const auto& [text, plain] : cases) {
        m_Label.SetText(text);
        EXPECT_THAT(m_Label.plainText(), testing::StartsWith(plain));
    }
    m_Label.SetText("a <color=#FF0000>b</color>");
    Step();
    // The space draws nothing, so only the two letters have quads and the last vertex belongs to
    // the red "b".
    ASSERT_EQ(m_Label.mesh().quadCount(), 2u);
    EXPECT_EQ(m_Label.mesh().vertices.back().color, COLOR_RED);
    // The largest size on a line sets its height: 80 * 1.25 = 100, as the label's own 28 gives 35.
    EXPECT_EQ(m_Label.Measure("a<size=80>b").y, 100);
}

TEST_F(LabelTest, ItIsMeasuredBeforeLayoutAndFitsExactlyThatSize) {
    // While inactive the label gets no layout, so the measurements must come from the text itself.
    m_Label.gameObject()->SetActive(false);
    m_Label.SetText("Seven district clocks");
    const float width = m_Label.preferredWidth();
    // Two lines of 35 at the width of 200, which is more than the height of 40.
    EXPECT_EQ(m_Label.preferredHeight(), 70);
    EXPECT_TRUE(m_Label.overflows());
    // Exactly the measured width and one line's height, with no slack, so a rounding difference
    // between measuring and fitting would wrap or overflow.
    m_Label.rectTransform().SetSizeDelta({width, 35});
    EXPECT_EQ(m_Label.lineCount(), 1);
    EXPECT_FALSE(m_Label.overflows());
}

TEST_F(LabelTest, BestFitShrinksRatherThanBreakAWord) {
    m_Label.rectTransform().SetSizeDelta({200, 200});
    m_Label.SetText("Stadtteiluhrwerk");
    EXPECT_EQ(m_Label.lineCount(), 2);
    // Two lines would fit the height of 200, yet the size must shrink until the word stays whole.
    m_Label.SetBestFit(true);
    EXPECT_EQ(m_Label.lineCount(), 1);
    // Far too long even at the smallest size, so the fit must give up and report an overflow.
    m_Label.SetText(std::string(2000, 'W'));
    EXPECT_TRUE(m_Label.overflows());
}

// A clock that ticks on keeps its last fit while its figures take the same room; a text of other widths, or a new
// room, is fitted afresh, and each comes out as a fresh fit of it would.
TEST_F(LabelTest, ABestFitClockIsSetAsAFreshFitWouldSetIt) {
    m_Label.SetBestFit(true);
    for (const float width : {60.0f, 140.0f}) {
        m_Label.rectTransform().SetSizeDelta({width, 40});
        // "WWWWWWW" has as many characters as the clock texts around it but is wider, so an equal
        // length alone must not keep the old fit.
        for (const char* text : {"0:09.98", "0:09.99", "0:10.00", "WWWWWWW", "0:10.01", "10:00.00", "1"}) {
            m_Label.SetText(text);
            // The reference bypasses the label and whatever it has kept. Its sizes, 28 down to 14,
            // must match the label's own.
            const TextLayout fresh = TextLayout::Fit(Font::Default()->Shape(text, true),
                                                     {.size = {width, 40}, .fontSize = 28, .minFontSize = 14});
            EXPECT_EQ(m_Label.fittedFontSize(), fresh.fontSize) << text << " in " << width;
            EXPECT_EQ(m_Label.lineCount(), int(fresh.lines.size())) << text << " in " << width;
        }
    }
}

TEST_F(LabelTest, BadInputIsDrawnAsWellAsItCanBe) {
    m_Label.SetOutlineWidth(50);
    // Malformed UTF-8, a NUL kept by the explicit length, extreme sizes and a combining mark with
    // no plain letter before it.
    for (const std::string& text : {std::string(), std::string("\xC0\x80\xED\xA0\x80\xF5"), std::string("\n\n\0\t", 4),
                                    std::string("<size=0>a<size=99999>\u0301😀"), std::string(3000, 'W')}) {
        for (const Vec2& size : {Vec2(0, 0), Vec2(-5, 1), Vec2(1, 1000)}) {
            m_Label.SetText(text);
            // Flips every round, so each text meets both modes within its three sizes.
            m_Label.SetBestFit(!m_Label.bestFit());
            m_Label.rectTransform().SetSizeDelta(size);
            Step();
            // One NaN or infinity in any term makes the sum non-finite, so a single check covers
            // all of them.
            for (const CanvasVertex& vertex : m_Label.mesh().vertices)
                ASSERT_TRUE(std::isfinite(vertex.position.x + vertex.position.y + vertex.uv.x + vertex.edge));
        }
    }
}

TEST_F(LabelTest, ItsGlyphsComeBackWhenTheAtlasHasStartedAfresh) {
    m_Label.SetText("A");
    Step();
    GlyphAtlas& atlas = GlyphAtlas::instance();
    const ShapedGlyph letter = Font::Default()->Shape("A", false).front();
    uint32_t glyph = 1000;
    // Asks for one new glyph id after another, from 1001 up, until the atlas is full and its
    // generation changes. The place the label's mesh had for "A" is then out of date.
    for (const int generation = atlas.generation(); atlas.generation() == generation;)
        atlas.Find(*letter.face, ++glyph, true);
    Step();
    const CanvasVertex& corner = m_Label.mesh().vertices.front();
    const GlyphAtlas::Cell cell = atlas.Find(*letter.face, letter.id, false);
    // Multiplying by SIZE turns the distance into atlas pixels. A few are allowed because the quad
    // may reach a little beyond the ink.
    EXPECT_LT(Distance(corner.uv, cell.UvAt(cell.ink.min)) * GlyphAtlas::SIZE, 5);
}

TEST_F(LabelTest, AnOutlinedLabelFadesAsOnePiece) {
    m_Label.SetText("WAVE");
    m_Label.SetFontSize(36);
    m_Label.SetOutlineWidth(5);
    m_Label.SetOutlineColor(COLOR_RED);
    // Only alpha differs between the three pictures: 0 gives the background, 1 the full label and
    // 0.5 the case under test.
    const auto draw = [&](float alpha) {
        m_Label.SetAlpha(alpha);
        Step();
        return Texture::FromImage(Rendering::CaptureScreenshot())->GetPixels();
    };
    const std::vector<uint8_t> behind = draw(0);
    const std::vector<uint8_t> whole = draw(1);
    const std::vector<uint8_t> half = draw(0.5f);
    ASSERT_EQ(half.size(), whole.size());
    int worst = 0;
    // A true half is the mean of the other two, so 2 * half - whole - behind should be 0. With
    // behind 0 and whole 200, a half of 100 gives 0, but two overlapping glyphs faded separately
    // would reach 150 and give 100. Every fourth byte, the alpha, is left out.
    for (size_t i = 0; i < half.size(); ++i)
        if (i % 4 != 3) worst = std::max(worst, std::abs(2 * half[i] - whole[i] - behind[i]));
    EXPECT_LE(worst, 6) << "where glyphs overlap, the half-faded label is not the whole one at half strength";
}

}  // namespace
}  // namespace Engine
