/*
 * Draws labels into memory with the SDL text rasterizer and checks the pixels that come out. A
 * test builds a request, Rasterize fills an RGBA bitmap placed within the label's box, and InkOf
 * reduces that bitmap to the bounds and counts of its visible pixels. Many expectations compare
 * two drawings made in the same test, so they do not depend on exact glyph shapes; one suite
 * compares the drawing with a separate text measurer instead. The whole fixture skips when the
 * rasterizer reports itself unavailable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlTextMeasurer.h"
#include "engine/backends/sdl/SdlTextRasterizer.h"
#include "engine/core/Log.h"
#include "engine/ui/TextLayout.h"

namespace {

using engine::Color;
using engine::SdlTextBitmap;
using engine::SdlTextRasterizer;
using engine::SdlTextRequest;
using engine::TextAlignment;

// Where the visible pixels of a drawn label lie, in the label's rectangle (y up).
struct Ink {
    // The bounds start inverted so that the first visible pixel replaces all four through min and
    // max. Without ink they stay inverted and Width() gives -2147483647, which still fits an int,
    // so look at pixels before relying on the bounds.
    int left = 1 << 30;
    int right = -(1 << 30);
    int bottom = 1 << 30;
    int top = -(1 << 30);
    int pixels = 0;
    int redPixels = 0;
    int darkPixels = 0;

    float CentreX() const { return (left + right) * 0.5f; }
    float CentreY() const { return (bottom + top) * 0.5f; }
    // Both bounds name pixels that hold ink, hence the + 1: left 3 and right 5 make a width of 3.
    int Width() const { return right - left + 1; }
    int Height() const { return top - bottom + 1; }
};

Ink InkOf(const SdlTextBitmap& bitmap) {
    Ink ink;
    for (int row = 0; row < bitmap.height; ++row) {
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint8_t* p =
                &bitmap.rgba[(static_cast<std::size_t>(row) * bitmap.width + x) * 4];
            // Pixels under about half alpha do not count as ink, so the faint rims of smoothed
            // glyphs neither widen the bounds nor add to the counts.
            if (p[3] < 128) {
                continue;
            }
            const int bx = bitmap.left + x;
            // Bitmap rows run down from the top while the box has y up. With bottom 10 and height
            // 20, row 0 lands at y 29 and row 19 at y 10.
            const int by = bitmap.bottom + (bitmap.height - 1 - row);
            ink.left = std::min(ink.left, bx);
            ink.right = std::max(ink.right, bx);
            ink.bottom = std::min(ink.bottom, by);
            ink.top = std::max(ink.top, by);
            ++ink.pixels;
            if (p[0] > 200 && p[1] < 60 && p[2] < 60) {
                ++ink.redPixels;
            }
            if (p[0] + p[1] + p[2] < 150) {
                ++ink.darkPixels;
            }
        }
    }
    return ink;
}

class TextRasterizerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!rasterizer_.Available()) {
            GTEST_SKIP() << rasterizer_.Error();
        }
    }

    // White text is part of the tests' logic: opaque white sums to 765 and has full green and
    // blue, so red or dark ink can only come from a tag, an outline or a shadow.
    SdlTextRequest Request(const char* text, TextAlignment alignment = TextAlignment::UpperLeft) {
        SdlTextRequest request;
        request.layout.text = text;
        request.color = Color::White();
        request.layout.fontSize = 24;
        request.alignment = alignment;
        request.layout.boxWidth = 400;
        request.boxHeight = 200;
        return request;
    }

    // The checks are EXPECT because a fatal ASSERT returns no value and does not compile in a
    // function that returns Ink. After a failed drawing the test therefore goes on with whatever
    // ink the bitmap holds.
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
    float y;
};

// The parameter comes through WithParamInterface because the fixture already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class TextSitsWhereItsAlignmentSays : public TextRasterizerTest,
                                      public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(TextSitsWhereItsAlignmentSays, InkInTheRectangle) {
    const AlignmentCase& c = GetParam();
    const Ink ink = Draw(Request("Money 42", c.alignment));
    ASSERT_GT(ink.pixels, 0);
    // The fractions 0, 0.5 and 1 are exact in a float, so == picks the branch reliably. 0 and 1
    // compare an edge of the ink with an edge of the 400 x 200 box; 0.5 compares the centres.
    if (c.x == 0.0f) {
        EXPECT_NEAR(ink.left, 0, 4);
    } else if (c.x == 1.0f) {
        EXPECT_NEAR(ink.right, 400, 4);
    } else {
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
    // A width of 0 turns wrapping off, which gives the one-line height that the wrapped drawing is
    // compared with.
    request.layout.boxWidth = 0;
    const Ink oneLine = Draw(request);
    EXPECT_GT(oneLine.Width(), 400) << "no width: one line";
    request.layout.boxWidth = 150;
    const Ink wrapped = Draw(request);
    EXPECT_LE(wrapped.Width(), 150);
    // One line wider than 400 needs at least three lines at a width of 150. The gaps between lines
    // push the ink beyond three times the height of one line's ink.
    EXPECT_GT(wrapped.Height(), 3 * oneLine.Height());
    request.layout.text = "Ab\nAb";
    request.layout.boxWidth = 400;
    // The multiplication comes first on purpose of integer arithmetic: a height of 17 gives 51 / 2
    // = 25, while a factor of (3 / 2) would be just 1.
    EXPECT_GT(Draw(request).Height(), Draw(Request("Ab Ab")).Height() * 3 / 2)
        << "a newline starts a line";
}

TEST_F(TextRasterizerTest, TagsColourSizeAndWeighTheirRuns) {
    const Ink plain = Draw(Request("Score"));
    EXPECT_EQ(plain.redPixels, 0);
    const Ink red = Draw(Request("<color=#ff0000>Score</color>"));
    // Half the plain ink is enough, since smoothed edge pixels may miss the red thresholds in
    // InkOf.
    EXPECT_GT(red.redPixels, plain.pixels / 2);
    const Ink big = Draw(Request("<size=48>Score</size>"));
    EXPECT_GT(big.Height(), plain.Height() * 3 / 2);
    const Ink bold = Draw(Request("<b>Score</b>"));
    EXPECT_GT(bold.pixels, plain.pixels);
    SdlTextRequest scaled = Request("Score");
    scaled.layout.pixelsPerUnit = 2.0f;
    EXPECT_GT(Draw(scaled).Height(), plain.Height() * 3 / 2) << "font sizes are canvas units";
}

TEST_F(TextRasterizerTest, OutlineAndShadowGrowDarkInkAroundTheGlyphs) {
    SdlTextRequest request = Request("Replay", TextAlignment::MiddleCenter);
    const Ink bare = Draw(request);
    request.outline = 2;
    request.outlineColor = Color::Black();
    request.shadowOffset = 3;
    // At 0.6 a solid shadow pixel has an alpha of about 153 and passes the cut of 128 in InkOf; a
    // shadow under half alpha would not be counted.
    request.shadowAlpha = 0.6f;
    const Ink decorated = Draw(request);
    EXPECT_GT(decorated.pixels, bare.pixels * 3 / 2);
    EXPECT_GT(decorated.darkPixels, bare.pixels / 2);
    // Bounds that grow by 3 on one side move their centre by 1.5, so a shadow's offset fits within
    // this tolerance.
    EXPECT_NEAR(decorated.CentreX(), bare.CentreX(), 3.0f) << "decoration does not move the text";
}

// Each face is described twice: the measurer takes bold and italic as flags, while the drawing
// gets them from the tags around the text. The two descriptions must match or the widths compared
// are of different faces.
struct MeasuredFace {
    const char* name;
    const char* font;
    bool bold;
    bool italic;
    // The same face asked for with tags.
    const char* open;
    const char* close;
};

class TextIsDrawnAsItIsMeasured : public TextRasterizerTest,
                                  public ::testing::WithParamInterface<MeasuredFace> {};

// The measurer is a fresh one, as the app installs beside the renderer's own: both measure in
// the system's DejaVu fonts, with no display.
TEST_P(TextIsDrawnAsItIsMeasured, WidthAndHeightOfAKnownString) {
    const MeasuredFace& c = GetParam();
    engine::SdlTextMeasurer measurer;
    ASSERT_TRUE(measurer.Available()) << measurer.Error();
    const auto metrics = measurer.Metrics({c.font, 24, c.bold, c.italic});
    ASSERT_TRUE(metrics.has_value());
    EXPECT_GT(metrics->Height(), 24);
    // Word by word, as every layout measures: a hand-made bold smears each word.
    const std::string text = std::string(c.open) + "Money 42" + c.close;
    // The final 0 leaves the text unwrapped, so this is the width of a single line.
    const int width = engine::TextLayout::Make({text, true, c.font, 24, 1.0f, 0}, measurer).Width();
    EXPECT_GT(width, 5 * 24 / 2) << "eight characters of a 24-pixel face";

    SdlTextRequest request = Request(text.c_str());
    request.layout.font = c.font;
    // Each call changes the alignment in the shared request and leaves the rest alone, so two
    // bitmaps differ by placement only.
    const auto placed = [&](TextAlignment alignment) {
        request.alignment = alignment;
        SdlTextBitmap bitmap;
        EXPECT_TRUE(rasterizer_.Rasterize(request, bitmap));
        return bitmap;
    };
    // Right-aligned text starts the text's width short of the box's right edge.
    const SdlTextBitmap left = placed(TextAlignment::UpperLeft);
    // Subtracting two positions cancels the space between the text's start and its first pixel. If
    // the left-aligned bitmap starts at 1 and the right-aligned one at 301, the text is 400 - 300
    // = 100 wide. The height below works the same way with bottoms.
    EXPECT_EQ(request.layout.boxWidth - (placed(TextAlignment::UpperRight).left - left.left),
              width);
    // Top-aligned text starts the text's height short of the box's top.
    EXPECT_EQ(request.boxHeight - (left.bottom - placed(TextAlignment::LowerLeft).bottom),
              metrics->Height());
    // And the ink spans the measured width, give or take the glyphs' side bearings.
    EXPECT_NEAR(InkOf(left).Width(), width, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, TextIsDrawnAsItIsMeasured,
    ::testing::Values(MeasuredFace{"defaultFace", "", false, false, "", ""},
                      MeasuredFace{"defaultFaceBoldByHand", "", true, false, "<b>", "</b>"},
                      MeasuredFace{"regularItalic", "fonts/DejaVuSans.ttf", false, true, "<i>",
                                   "</i>"},
                      MeasuredFace{"serifByFileName", "DejaVuSerif.ttf", false, false, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Rasterize reports false when there is nothing to show, even for spaces or an empty tag pair, and
// the bitmap shared by the three calls must stay without pixels.
TEST_F(TextRasterizerTest, NothingVisibleDrawsNothing) {
    SdlTextBitmap bitmap;
    EXPECT_FALSE(rasterizer_.Rasterize(Request(""), bitmap));
    EXPECT_FALSE(rasterizer_.Rasterize(Request("   "), bitmap));
    EXPECT_FALSE(rasterizer_.Rasterize(Request("<b></b>"), bitmap));
    EXPECT_TRUE(bitmap.rgba.empty());
}

TEST_F(TextRasterizerTest, FontsByFileNameAndAMissingFontFallsBackOnce) {
    SdlTextRequest request = Request("Score");
    request.layout.font = "fonts/DejaVuSans.ttf";
    const Ink regular = Draw(request);
    const Ink defaultBold = Draw(Request("Score"));
    EXPECT_LT(regular.pixels, defaultBold.pixels) << "the system's regular face, found by name";

    // Capturing starts after the earlier drawings, so their log lines are not counted.
    engine::LogCapture log;
    request.layout.font = "fonts/NoSuch.ttf";
    EXPECT_EQ(Draw(request).pixels, defaultBold.pixels);
    // This repeat with the same missing font is what tests "once": the count of lines naming the
    // font must still be 1 afterwards.
    Draw(request);
    const auto lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const engine::LogLine& line) {
                                return line.text.find("fonts/NoSuch.ttf") != std::string::npos;
                            }),
              1);
}

}  // namespace
