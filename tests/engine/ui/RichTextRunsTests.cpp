/*
 * Checks how RichTextRuns cuts a marked-up string into runs of equally styled text. One table
 * compares the text and style of the runs in order; two further tests cover colour parsing on its
 * own and the link number that each run carries. Tags that are understood vanish from the text,
 * while unknown or incomplete ones stay in it as plain characters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/RichTextRuns.h"

namespace {

using engine::Color;
using engine::RichTextRuns;

// The constructor lets a case name just the leading fields that differ from plain text, so {"b",
// true} is a bold run with everything else at its default.
struct RunExpectation {
    RunExpectation(std::string text, bool bold = false, bool italic = false,
                   std::optional<Color> color = std::nullopt, float sizeScale = 1.0f,
                   std::optional<float> size = std::nullopt)
        : text(std::move(text)),
          bold(bold),
          italic(italic),
          color(color),
          sizeScale(sizeScale),
          size(size) {}

    std::string text;
    bool bold = false;
    bool italic = false;
    // Empty when no valid colour tag covers the run, which is different from any actual colour.
    std::optional<Color> color;
    // A percentage size goes here and an absolute one goes into size: 150% gives a scale of 1.5
    // with size empty, while 40 gives size 40 with the scale left at 1.
    float sizeScale = 1.0f;
    std::optional<float> size;
};

struct RunsCase {
    const char* name;
    const char* text;
    bool rich;
    std::vector<RunExpectation> runs;
};

class RichTextTagsStyleRuns : public ::testing::TestWithParam<RunsCase> {};

const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

TEST_P(RichTextTagsStyleRuns, RunsAndStyles) {
    const RunsCase& c = GetParam();
    const auto& runs = RichTextRuns::Parse(c.text, c.rich).Runs();
    // A differing count must end the test here, since the loop indexes both lists with the same i.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        EXPECT_EQ(runs[i].text, c.runs[i].text);
        EXPECT_EQ(runs[i].bold, c.runs[i].bold);
        EXPECT_EQ(runs[i].italic, c.runs[i].italic);
        EXPECT_EQ(runs[i].color, c.runs[i].color);
        EXPECT_FLOAT_EQ(runs[i].sizeScale, c.runs[i].sizeScale);
        EXPECT_EQ(runs[i].size, c.runs[i].size);
    }
}

// In closedOutOfOrder, </b> ends bold although <i> was opened later, so y stays italic: a closing
// tag ends its own style, not the latest one. Tags left open, as in quotedValue, apply to the end
// of the text. A bad colour value still removes the tag, unlike an unknown tag name.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextTagsStyleRuns,
    ::testing::Values(
        RunsCase{"plain", "$ 120", true, {{"$ 120"}}},
        RunsCase{"bold", "<b>Clear!</b> x", true, {{"Clear!", true}, {" x"}}},
        RunsCase{"nested", "<b><i>bi</i>b</b>", true, {{"bi", true, true}, {"b", true}}},
        RunsCase{"closedOutOfOrder",
                 "<b><i>x</b>y</i>z",
                 true,
                 {{"x", true, true}, {"y", false, true}, {"z"}}},
        RunsCase{"namedColour", "<color=red>r</color>", true, {{"r", false, false, kRed}}},
        RunsCase{"hexColour",
                 "<color=#FF000080>r</color>",
                 true,
                 {{"r", false, false, Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}}}},
        RunsCase{"quotedValue", "<color=\"#f00\">r", true, {{"r", false, false, kRed}}},
        RunsCase{"absoluteSize",
                 "<size=40>big</size>",
                 true,
                 {{"big", false, false, std::nullopt, 1.0f, 40.0f}}},
        RunsCase{
            "relativeSize", "<size=150%>big", true, {{"big", false, false, std::nullopt, 1.5f}}},
        RunsCase{"linkAndUnderlineKeepTheText", "<link=a><u>go</u></link>", true, {{"go"}}},
        RunsCase{"unknownTagShows", "<foo>x", true, {{"<foo>x"}}},
        RunsCase{"unclosedBracketShows", "a < b", true, {{"a < b"}}},
        RunsCase{"strayCloseIsDropped", "</b>x", true, {{"x"}}},
        RunsCase{"badColourKeepsTheLabelColour", "<color=nope>x</color>", true, {{"x"}}},
        RunsCase{"richTextOff", "<b>x</b>", false, {{"<b>x</b>"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// This shares the table's suite name without clashing, because the table's tests are registered
// under the Cases/ prefix.
TEST(RichTextTagsStyleRuns, ColourNamesAndHexForms) {
    EXPECT_EQ(RichTextRuns::ParseColor("#f00"), kRed);
    EXPECT_EQ(RichTextRuns::ParseColor("#FF0000"), kRed);
    EXPECT_EQ(RichTextRuns::ParseColor("RED"), kRed);
    // Four digits are red, green, blue and alpha, each standing for a doubled digit, so the final
    // 0 makes this yellow fully transparent. The extra parentheses keep the macro from splitting
    // the braces at their commas.
    EXPECT_EQ(RichTextRuns::ParseColor("#ff00"), (Color{1.0f, 1.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(RichTextRuns::ParseColor("#12345").has_value());
    EXPECT_FALSE(RichTextRuns::ParseColor("#gg0000").has_value());
    EXPECT_FALSE(RichTextRuns::ParseColor("chartreuse").has_value());
}

// Links are numbered as their tags open; nested, the inner one holds its text, and closing it
// gives the rest back to the outer one.
TEST(RichTextTagsStyleRuns, LinkRegionsSplitRunsAndKeepTheirIds) {
    const RichTextRuns parsed = RichTextRuns::Parse("a<link=x>b<link='y'>c</link>d</link>e", true);
    // Joining each run's text and link number into one string checks the order, the splits and the
    // numbers in a single comparison; -1 marks text outside any link.
    std::string regions;
    for (const RichTextRuns::Run& run : parsed.Runs()) {
        regions += run.text + std::to_string(run.link) + " ";
    }
    EXPECT_EQ(regions, "a-1 b0 c1 d0 e-1 ");
    EXPECT_EQ(parsed.LinkIds(), (std::vector<std::string>{"x", "y"}));
}

}  // namespace
