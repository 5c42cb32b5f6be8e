#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "engine/backends/sdl/SdlTextMeasurer.h"
#include "engine/backends/sdl/SdlTextRasterizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextLinkHit.h"
#include "engine/ui/UiTest.h"

namespace {

// How many ink pixels of one colour the hit test put in the expected link.
struct Agreement {
    int pixels = 0;
    int agreed = 0;
};

using TextLinkHitAgreesWithTheDrawing = uitest::UiTest;

// Draws a wrapped, centred label with a red link and a blue one in the shipped fonts, and asks
// the hit test about the centre of every inked pixel: red ink lies in the first link, blue in
// the second, black in none.
TEST_F(TextLinkHitAgreesWithTheDrawing, OverEveryInkedPixel) {
    engine::SdlTextMeasurer measurer;
    engine::SdlTextRasterizer rasterizer;
    if (!measurer.Available() || !rasterizer.Available()) {
        GTEST_SKIP() << measurer.Error();
    }
    engine::Canvas& canvas = MakeCanvas();
    engine::SceneObject& object =
        MakeRect(canvas.Owner(), "Label", engine::Vector2{0.0f}, {300.0f, 400.0f}, {400.0f, 200.0f})
            .Owner();
    auto& label = object.AddComponent<engine::Text>();
    label.SetFontSize(24);
    label.SetAlignment(engine::TextAlignment::MiddleCenter);
    label.SetText(
        "Read the <color=red><link=terms>terms of use</link></color> and then the "
        "<color=blue><link=policy>privacy policy</link></color> today.");
    canvas.UpdateLayout();

    engine::SdlTextRequest request;
    request.layout.text = label.GetText();
    request.layout.fontSize = label.FontSize();
    request.alignment = label.Alignment();
    request.layout.boxWidth = 400;
    request.boxHeight = 200;
    engine::SdlTextBitmap bitmap;
    ASSERT_TRUE(rasterizer.Rasterize(request, bitmap));

    Agreement red, blue, black;
    for (int row = 0; row < bitmap.height; ++row) {
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint8_t* p =
                &bitmap.rgba[(static_cast<std::size_t>(row) * bitmap.width + x) * 4];
            if (p[3] < 200) {
                continue;
            }
            // The label's rectangle has its lower-left corner at (100, 300) on the screen.
            const engine::Vector2 screen{100.0f + bitmap.left + x + 0.5f,
                                         300.0f + bitmap.bottom + (bitmap.height - 1 - row) + 0.5f};
            const int index = engine::FindLinkAt(label, screen, nullptr, measurer).index;
            Agreement* colour = p[0] > 200 && p[2] < 60   ? &red
                                : p[2] > 200 && p[0] < 60 ? &blue
                                : p[0] + p[1] + p[2] < 90 ? &black
                                                          : nullptr;
            if (colour != nullptr) {
                ++colour->pixels;
                colour->agreed += index == (colour == &red ? 0 : colour == &blue ? 1 : -1);
            }
        }
    }
    const std::size_t lines =
        engine::TextLayout::Make({request.layout.text, true, "", 24, 1.0f, 400}, measurer)
            .Lines()
            .size();
    EXPECT_GE(lines, 2u) << "the label wraps";
    for (const auto& [name, agreement] :
         {std::pair{"red", red}, std::pair{"blue", blue}, std::pair{"black", black}}) {
        SCOPED_TRACE(name);
        EXPECT_GT(agreement.pixels, 100);
        EXPECT_EQ(agreement.agreed, agreement.pixels);
    }
}

}  // namespace
