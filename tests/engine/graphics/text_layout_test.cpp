/*
 * Checks how text becomes placed glyphs: reading UTF-8 and tags, breaking lines, shrinking to a
 * box, and then colour, outline, kerning and alignment. Each test lays out short texts and reads
 * the glyphs, their origins or the overall extent. Widths are mostly compared with each other,
 * which keeps the tests from depending on exact font measures.
 */
#include "engine/graphics/text_layout.h"

#include "support/engine_test.h"

namespace {

using TextLayoutTest = EngineTest;

// Blanks and line breaks place no glyph, so "one two" comes back as "onetwo".
std::u32string Shown(const TextLayout& layout) {
    std::u32string shown;
    for (const PlacedGlyph& glyph : layout.glyphs) shown += glyph.character;
    return shown;
}

TEST_F(TextLayoutTest, ReadsBreaksAndShrinks) {
    struct Case {
        const char* text;
        bool wrap;
        Vec2 box;
        std::u32string shown;
        int lines;
        bool shrinks;
    };
    // A UTF-8 sequence that is cut short becomes U+FFFD, and a tag that cannot be read stays as
    // text. "one two three" in a width of 90 shrinks on one line without wrapping but keeps its
    // size on two lines with it. A single word too wide for its box shrinks instead of being
    // split.
    const Case cases[] = {
        {"Café", false, {}, U"Café", 1, false},
        {"cut \xc3", false, {}, U"cut\ufffd", 1, false},
        {"<b>a</b><color=red>b</color>", false, {}, U"ab", 1, false},
        {"1 <2> <color=#12>", false, {}, U"1<2><color=#12>", 1, false},
        {"Game 1\nCompleted", false, {200, 60}, U"Game1Completed", 2, false},
        {"Game 1\nCompleted", false, {200, 30}, U"Game1Completed", 2, true},
        {"one two three", false, {90, 100}, U"onetwothree", 1, true},
        {"one two three", true, {90, 100}, U"onetwothree", 2, false},
        {"one two three", true, {60, 36}, U"onetwothree", 2, true},
        {"unbreakable", true, {50, 100}, U"unbreakable", 1, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.text << " in " << test.box.x << "x" << test.box.y);
        const TextLayout layout = LayOutText(test.text, {.size = 20, .wrap = test.wrap}, test.box);
        EXPECT_TRUE(Shown(layout) == test.shown);
        EXPECT_EQ(layout.lineCount, test.lines);
        EXPECT_EQ(layout.size < 20, test.shrinks);
        // A box of zero sets no limit, so there is nothing to hold the extent against.
        if (test.box == Vec2(0)) continue;
        EXPECT_LE(layout.extent.x, test.box.x + 0.01f);
        EXPECT_LE(layout.extent.y, test.box.y + 0.01f);
    }
}

TEST_F(TextLayoutTest, NestedColoursUnwind) {
    // Each closing tag brings back the colour around it: a has 0x102030, b is white, c has
    // 0x102030 again, and d has no colour of its own.
    const auto glyphs = LayOutText("<color=#102030>a<color=white><b>b</b></color>c</color>d", {}, {}).glyphs;
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[0].color, Rgb(0x102030));
    EXPECT_EQ(glyphs[1].color, Colors::White);
    EXPECT_EQ(glyphs[2].color, Rgb(0x102030));
    EXPECT_FALSE(glyphs[3].color);
    EXPECT_GT(glyphs[1].weight, glyphs[2].weight);
}

TEST_F(TextLayoutTest, AnOutlineWidensOnlyBlanks) {
    // Measures from the first glyph's origin to the last one's, so the width of the last glyph
    // does not count.
    const auto span = [](const char* text, float outline) {
        const auto glyphs = LayOutText(text, {.size = 20, .outline = outline}, {}).glyphs;
        return glyphs.back().origin.x - glyphs.front().origin.x;
    };
    // An outline of 0.1 at size 20 adds 2 to the one blank, while letters side by side stay where
    // they were.
    EXPECT_NEAR(span("a b", 0.1f), span("a b", 0) + 2, 0.01f);
    EXPECT_NEAR(span("ab", 0.1f), span("ab", 0), 0.01f);
}

TEST_F(TextLayoutTest, KernsAndAligns) {
    const auto width = [](const char* text) { return LayOutText(text, {}, {}).extent.x; };
    const auto start = [](TextAlign align) { return LayOutText("AV", {.align = align}, {200, 50}).glyphs[0].origin.x; };
    EXPECT_LT(width("AV"), width("A") + width("V") - 0.5f);
    // The box is centred on the origin, so a width of 200 runs from -100 to 100.
    EXPECT_NEAR(start(TextAlign::Left), -100, 0.01f);
    EXPECT_NEAR(start(TextAlign::Center), -width("AV") / 2, 0.01f);
    EXPECT_NEAR(start(TextAlign::Right), 100 - width("AV"), 0.01f);
}

}  // namespace
