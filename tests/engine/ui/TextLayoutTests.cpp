/*
 * Lays out short labels with a fixed-width measurer and compares the result with a one-line text
 * picture. A case's parameters go into TextLayout::Make, and Describe turns the words, block size
 * and baselines that come back into one string, so a mismatch shows all the numbers together. The
 * last test asks a finished layout for the faces of its words.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "support/FixedWidthMeasurer.h"

namespace {

using engine::TextLayout;

// "word x+width" per word, with "@pixels" when not the label's 20, lines split by "/"; then
// the block's size and each line's baseline.
std::string Describe(const TextLayout& layout) {
    std::string out;
    std::size_t line = 0;
    for (const TextLayout::Word& word : layout.Words()) {
        // Catches up to the word's line, one slash per line passed, so an empty line between two
        // words shows as "/ /". This relies on the words coming in line order.
        for (; line < word.line; ++line) {
            out += " /";
        }
        out += " " + word.text + " " + std::to_string(word.x) + "+" + std::to_string(word.width);
        if (word.pixels != 20) {
            out += "@" + std::to_string(word.pixels);
        }
    }
    // Lines after the last word hold no word to trigger the loop above, so their slashes are added
    // here. Writing line + 1 keeps the test right when there are no lines at all.
    for (; line + 1 < layout.Lines().size(); ++line) {
        out += " /";
    }
    out += " = " + std::to_string(layout.Width()) + "x" + std::to_string(layout.Height()) + " at";
    for (const TextLayout::Line& each : layout.Lines()) {
        out += " " + std::to_string(each.baseline);
    }
    // Every piece starts with a space, and the size is written even for an empty layout, so there
    // is a first character to drop.
    return out.substr(1);
}

struct LayoutCase {
    const char* name;
    const char* text;
    int boxWidth;
    const char* laidOut;
    const char* font = "";
    int fontSize = 20;
    float pixelsPerUnit = 1.0f;
};

class TextLayoutPlacesWords : public ::testing::TestWithParam<LayoutCase> {};

// The label's face is 20 pixels: 10 per byte, ascent 15, descent 5, 22 from line to line.
TEST_P(TextLayoutPlacesWords, AsTheMeasurerMeasures) {
    const LayoutCase& c = GetParam();
    testsupport::FixedWidthMeasurer measurer;
    const TextLayout layout =
        TextLayout::Make({c.text, true, c.font, c.fontSize, c.pixelsPerUnit, c.boxWidth}, measurer);
    EXPECT_EQ(Describe(layout), c.laidOut);
}

// In the wrapping case "cd" ends exactly at 50 and stays, while "ef" would end at 80 and moves
// down; the height is 22 + 20 = 42. With the size 40 run the first baseline drops to 30, the
// second follows 22 lower at 52, and 5 of descent gives 57. A run left out keeps the spaces on
// both sides, so "cd" starts at 20 + 10 + 10 = 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutPlacesWords,
    ::testing::Values(
        LayoutCase{"oneLine", "ab cd", 0, "ab 0+20 cd 30+20 = 50x20 at 15"},
        LayoutCase{"wrapsBeforeTheWordThatCrossesTheBox", "ab cd ef", 50,
                   "ab 0+20 cd 30+20 / ef 0+20 = 50x42 at 15 37"},
        LayoutCase{"aWordWiderThanTheBoxKeepsItsOwnLine", "abcdefgh ij", 30,
                   "abcdefgh 0+80 / ij 0+20 = 80x42 at 15 37"},
        LayoutCase{"spacesNeverWrap", "ab          ", 30, "ab 0+20 = 20x20 at 15"},
        LayoutCase{"newlinesStartLines", "ab\n\ncd", 0, "ab 0+20 / / cd 0+20 = 20x64 at 15 37 59"},
        LayoutCase{"aBiggerRunRaisesItsLineOnly", "ab <size=40>cd</size>\nef", 0,
                   "ab 0+20 cd 30+40@40 / ef 0+20 = 70x57 at 30 52"},
        LayoutCase{"aLineNoRunReachesTakesTheLabelsFace", "<size=40>ab\n</size>", 0,
                   "ab 0+40@40 / = 40x57 at 30 52"},
        LayoutCase{"runsJoinWhereTheOtherLeavesOff", "<b>ab</b> cd", 0,
                   "ab 0+21 cd 31+20 = 51x20 at 15"},
        LayoutCase{"aRunWhoseFaceCannotBeHadIsLeftOut", "ab <size=200>huge</size> cd", 0,
                   "ab 0+20 cd 40+20 = 60x20 at 15"},
        LayoutCase{"noLabelFaceNoWords", "ab cd", 0, "= 0x0 at", "none"},
        LayoutCase{"sizesAreCanvasUnits", "ab", 0, "ab 0+20 = 20x20 at 15", "", 10, 2.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, FaceOfAWordIsItsRunsWithTheLabelsFont) {
    testsupport::FixedWidthMeasurer measurer;
    std::string font = "fonts/Label.ttf";
    const TextLayout layout =
        TextLayout::Make({"<i>a</i> <b><size=30>b</size></b>", true, font, 20, 1.0f, 0}, measurer);
    font.clear();
    // Stops the test here on a wrong count, since the lines below index both words.
    ASSERT_EQ(layout.Words().size(), 2u);
    const engine::TextFace italic = layout.FaceOf(layout.Words()[0]);
    const engine::TextFace bold = layout.FaceOf(layout.Words()[1]);
    EXPECT_EQ(italic.font, "fonts/Label.ttf") << "the layout keeps its own copy";
    EXPECT_TRUE(italic.italic);
    EXPECT_FALSE(italic.bold);
    EXPECT_EQ(italic.pixels, 20);
    EXPECT_TRUE(bold.bold);
    EXPECT_EQ(bold.pixels, 30);
}

}  // namespace
