/*
 * Checks text drawing at two stages: markup parsed into styled runs, and runs drawn into a pixel
 * bitmap. The parsing tests compare runs field by field against a table. The drawing tests go
 * through Draw, which rasterizes a request and reduces the bitmap to an Ink summary, so they
 * assert where the visible pixels lie and how many there are instead of comparing images. Glyph
 * shapes depend on the installed fonts, which is why the checks use tolerances or compare one
 * drawing with another. Tests built on the rasterizer fixture are skipped when it reports that it
 * is not available.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlTextRasterizer.h"
#include "engine/backends/sdl/SdlTextRuns.h"
#include "engine/core/Log.h"

namespace {

using engine::Color;
using engine::SdlTextBitmap;
using engine::SdlTextRasterizer;
using engine::SdlTextRequest;
using engine::SdlTextRuns;
using engine::TextAlignment;

// The constructor's defaults let a table row stop after the last field that differs from plain
// text. Arguments are positional, so a row that sets a later field must spell out the earlier
// ones: an absolute size of 40 is written {"big", false, false, std::nullopt, 1.0f, 40.0f}.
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
    // Empty means the run names no colour of its own; a tag with an unreadable colour is expected
    // to give this too.
    std::optional<Color> color;
    // A percentage size lands here as a factor, so 150% is 1.5, while a plain number such as 40
    // goes into size and leaves the factor at 1.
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
    const auto& runs = SdlTextRuns::Parse(c.text, c.rich).Runs();
    // This has to stop the test on a mismatch, because the loop below indexes both lists with the
    // same i.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        EXPECT_EQ(runs[i].text, c.runs[i].text);
        EXPECT_EQ(runs[i].bold, c.runs[i].bold);
        EXPECT_EQ(runs[i].italic, c.runs[i].italic);
        // The colours are compared exactly, so an expected channel must be computed as a byte over
        // 255: the hex alpha 80 is 128, hence 128.0f / 255.0f in the table.
        EXPECT_EQ(runs[i].color, c.runs[i].color);
        EXPECT_FLOAT_EQ(runs[i].sizeScale, c.runs[i].sizeScale);
        EXPECT_EQ(runs[i].size, c.runs[i].size);
    }
}

// Closing tags need not nest: in "<b><i>x</b>y</i>z" the first close ends bold but leaves italic
// on, giving x bold italic, y italic and z plain. The lambda turns the row's name into part of the
// test's name, so names must be unique and made of letters, digits or underscores.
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

TEST(RichTextTagsStyleRuns, ColourNamesAndHexForms) {
    EXPECT_EQ(SdlTextRuns::ParseColor("#f00"), kRed);
    EXPECT_EQ(SdlTextRuns::ParseColor("#FF0000"), kRed);
    EXPECT_EQ(SdlTextRuns::ParseColor("RED"), kRed);
    // Four digits are red, green, blue and alpha, one digit each, so the last 0 makes this yellow
    // fully transparent.
    EXPECT_EQ(SdlTextRuns::ParseColor("#ff00"), (Color{1.0f, 1.0f, 0.0f, 0.0f}));
    // Five digits fit no accepted form, and neither a non-hex digit nor an unknown name is
    // replaced by a default colour: the result is empty.
    EXPECT_FALSE(SdlTextRuns::ParseColor("#12345").has_value());
    EXPECT_FALSE(SdlTextRuns::ParseColor("#gg0000").has_value());
    EXPECT_FALSE(SdlTextRuns::ParseColor("chartreuse").has_value());
}

// Where the visible pixels of a drawn label lie, in the label's rectangle (y up).
struct Ink {
    // The bounds start inside out so that the first visible pixel replaces all four through min
    // and max. With no ink they keep these values and both centres come out as 0, which looks like
    // a real position, so check pixels before trusting them.
    int left = 1 << 30;
    int right = -(1 << 30);
    int bottom = 1 << 30;
    int top = -(1 << 30);
    int pixels = 0;
    int redPixels = 0;
    int darkPixels = 0;

    float CentreX() const { return (left + right) * 0.5f; }
    float CentreY() const { return (bottom + top) * 0.5f; }
    // Both bounds are inclusive: ink in columns 3 to 5 is 5 - 3 + 1 = 3 wide.
    int Width() const { return right - left + 1; }
    int Height() const { return top - bottom + 1; }
};

// Scans the RGBA bitmap once, gathering the bounding box and the colour counts together. The
// bitmap's left and bottom shift its pixels into label coordinates, so results from bitmaps of
// different sizes can be compared.
Ink InkOf(const SdlTextBitmap& bitmap) {
    Ink ink;
    for (int row = 0; row < bitmap.height; ++row) {
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint8_t* p =
                &bitmap.rgba[(static_cast<std::size_t>(row) * bitmap.width + x) * 4];
            // Pixels less than about half opaque do not count, which keeps faint smoothed edges
            // from widening the box.
            if (p[3] < 128) {
                continue;
            }
            const int bx = bitmap.left + x;
            // Rows are stored top first while label coordinates grow upward. With bottom 5 and
            // height 10, row 0 lands at 14 and row 9 at 5.
            const int by = bitmap.bottom + (bitmap.height - 1 - row);
            ink.left = std::min(ink.left, bx);
            ink.right = std::max(ink.right, bx);
            ink.bottom = std::min(ink.bottom, by);
            ink.top = std::max(ink.top, by);
            ++ink.pixels;
            if (p[0] > 200 && p[1] < 60 && p[2] < 60) {
                ++ink.redPixels;
            }
            // A pixel cannot be both red and dark, since red needs a first channel above 200 and
            // this sum must stay below 150. White text counts as neither.
            if (p[0] + p[1] + p[2] < 150) {
                ++ink.darkPixels;
            }
        }
    }
    return ink;
}

class TextRasterizerTest : public ::testing::Test {
  protected:
    // A skip raised in SetUp also keeps the test body from running, so the tests may use
    // rasterizer_ without asking again.
    void SetUp() override {
        if (!rasterizer_.Available()) {
            GTEST_SKIP() << rasterizer_.Error();
        }
    }

    SdlTextRequest Request(const char* text, TextAlignment alignment = TextAlignment::UpperLeft) {
        SdlTextRequest request;
        request.text = text;
        request.color = Color::White();
        request.fontSize = 24;
        request.alignment = alignment;
        request.boxWidth = 400;
        request.boxHeight = 200;
        return request;
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The size check
    // matters to InkOf, which indexes the buffer from width and height alone.
    Ink Draw(const SdlTextRequest& request) {
        SdlTextBitmap bitmap;
        EXPECT_TRUE(rasterizer_.Rasterize(request, bitmap));
        EXPECT_EQ(bitmap.rgba.size(), static_cast<std::size_t>(bitmap.width * bitmap.height * 4));
        return InkOf(bitmap);
    }

    SdlTextRasterizer rasterizer_;
};

struct AlignmentCase {
    TextAlignment alignment;
    // Where the ink's centre is expected, as fractions of the rectangle (-1: at an edge).
    float x;
    // 0 is the bottom and 1 the top, as label coordinates grow upward. The test compares these
    // values exactly, and anything other than 0 or 1 is treated as centred.
    float y;
};

class TextSitsWhereItsAlignmentSays : public TextRasterizerTest,
                                      public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(TextSitsWhereItsAlignmentSays, InkInTheRectangle) {
    const AlignmentCase& c = GetParam();
    const Ink ink = Draw(Request("Money 42", c.alignment));
    // Without ink the bounds mean nothing, so the position checks below would be misleading.
    ASSERT_GT(ink.pixels, 0);
    if (c.x == 0.0f) {
        EXPECT_NEAR(ink.left, 0, 4);
    } else if (c.x == 1.0f) {
        EXPECT_NEAR(ink.right, 400, 4);
    } else {
        // 200 is half of the 400 wide box that Request sets up; the vertical checks use its height
        // of 200 in the same way.
        EXPECT_NEAR(ink.CentreX(), 200.0f, 4.0f);
    }
    if (c.y == 0.0f) {
        EXPECT_NEAR(ink.bottom, 0, 8) << "descender room below the baseline";
    } else if (c.y == 1.0f) {
        EXPECT_NEAR(ink.top, 200, 8) << "ascender room above the capitals";
    } else {
        EXPECT_NEAR(ink.CentreY(), 100.0f, 6.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(All, TextSitsWhereItsAlignmentSays,
                         ::testing::Values(AlignmentCase{TextAlignment::UpperLeft, 0, 1},
                                           AlignmentCase{TextAlignment::UpperCenter, 0.5f, 1},
                                           AlignmentCase{TextAlignment::UpperRight, 1, 1},
                                           AlignmentCase{TextAlignment::MiddleLeft, 0, 0.5f},
                                           AlignmentCase{TextAlignment::MiddleCenter, 0.5f, 0.5f},
                                           AlignmentCase{TextAlignment::MiddleRight, 1, 0.5f},
                                           AlignmentCase{TextAlignment::LowerLeft, 0, 0},
                                           AlignmentCase{TextAlignment::LowerCenter, 0.5f, 0},
                                           AlignmentCase{TextAlignment::LowerRight, 1, 0}));

TEST_F(TextRasterizerTest, LongTextWrapsAtSpacesWithinTheWidth) {
    SdlTextRequest request = Request("Clean the water and collect every piece of litter");
    request.boxWidth = 0;
    const Ink oneLine = Draw(request);
    // This also proves the text is long enough for the next step: more than 400 of ink cannot fit
    // a width of 150 in fewer than three lines.
    EXPECT_GT(oneLine.Width(), 400) << "no width: one line";
    request.boxWidth = 150;
    const Ink wrapped = Draw(request);
    EXPECT_LE(wrapped.Width(), 150);
    EXPECT_GT(wrapped.Height(), 3 * oneLine.Height());
    request.text = "Ab\nAb";
    request.boxWidth = 400;
    // The same letters on one line serve as the yardstick, so the extra height can only come from
    // the line break.
    EXPECT_GT(Draw(request).Height(), Draw(Request("Ab Ab")).Height() * 3 / 2)
        << "a newline starts a line";
}

TEST_F(TextRasterizerTest, TagsColourSizeAndWeighTheirRuns) {
    const Ink plain = Draw(Request("Score"));
    EXPECT_EQ(plain.redPixels, 0);
    const Ink red = Draw(Request("<color=#ff0000>Score</color>"));
    EXPECT_GT(red.redPixels, plain.pixels / 2);
    const Ink big = Draw(Request("<size=48>Score</size>"));
    EXPECT_GT(big.Height(), plain.Height() * 3 / 2);
    // Weight is judged by ink: the same word at the same size must cover more pixels when bold.
    const Ink bold = Draw(Request("<b>Score</b>"));
    EXPECT_GT(bold.pixels, plain.pixels);
    SdlTextRequest scaled = Request("Score");
    // Two pixels per canvas unit should about double the glyph height; asking for more than 1.5
    // times leaves room for rounding.
    scaled.pixelsPerUnit = 2.0f;
    EXPECT_GT(Draw(scaled).Height(), plain.Height() * 3 / 2) << "font sizes are canvas units";
}

TEST_F(TextRasterizerTest, OutlineAndShadowGrowDarkInkAroundTheGlyphs) {
    SdlTextRequest request = Request("Replay", TextAlignment::MiddleCenter);
    const Ink bare = Draw(request);
    request.outline = 2;
    request.outlineColor = Color::Black();
    request.shadowOffset = 3;
    // 0.6 of 255 is 153, above InkOf's cutoff of 128, so a shadow of this strength can count as
    // ink.
    request.shadowAlpha = 0.6f;
    const Ink decorated = Draw(request);
    EXPECT_GT(decorated.pixels, bare.pixels * 3 / 2);
    // The label is white and adds no dark pixels itself, so these must come from the outline and
    // the shadow.
    EXPECT_GT(decorated.darkPixels, bare.pixels / 2);
    // An outline grows the box equally on both sides. A shadow reaching 3 pixels further on one
    // side moves the centre by 1.5, within the tolerance.
    EXPECT_NEAR(decorated.CentreX(), bare.CentreX(), 3.0f) << "decoration does not move the text";
}

TEST_F(TextRasterizerTest, NothingVisibleDrawsNothing) {
    SdlTextBitmap bitmap;
    EXPECT_FALSE(rasterizer_.Rasterize(Request(""), bitmap));
    EXPECT_FALSE(rasterizer_.Rasterize(Request("   "), bitmap));
    // Tags with no text between them count as empty too, so the markup must be parsed before
    // deciding whether there is anything to draw.
    EXPECT_FALSE(rasterizer_.Rasterize(Request("<b></b>"), bitmap));
    EXPECT_TRUE(bitmap.rgba.empty());
}

TEST_F(TextRasterizerTest, FontsByFileNameAndAMissingFontFallsBackOnce) {
    SdlTextRequest request = Request("Score");
    request.font = "fonts/DejaVuSans.ttf";
    const Ink regular = Draw(request);
    const Ink defaultBold = Draw(Request("Score"));
    EXPECT_LT(regular.pixels, defaultBold.pixels) << "the system's regular face, found by name";

    // Capturing starts before the first request for the missing font, as that is the draw expected
    // to log.
    engine::LogCapture log;
    request.font = "fonts/NoSuch.ttf";
    EXPECT_EQ(Draw(request).pixels, defaultBold.pixels);
    // The result is ignored on purpose: this draw gives the rasterizer a chance to report the
    // missing font again, which the count of 1 below rules out.
    Draw(request);
    const auto lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const engine::LogLine& line) {
                                return line.text.find("fonts/NoSuch.ttf") != std::string::npos;
                            }),
              1);
}

}  // namespace
