#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/TextMeasurer.h"

namespace testsupport {

// Text measured without fonts: every byte advances half the face's size, and a bold run one
// pixel more in all (as a hand-made bold is wider). Faces of the font "none", or of more than
// 100 pixels, cannot be had.
class FixedWidthMeasurer final : public engine::TextMeasurer {
  public:
    static constexpr int kMaxPixels = 100;

    std::optional<engine::FontMetrics> Metrics(const engine::TextFace& face) override {
        if (face.font == "none" || face.pixels > kMaxPixels) {
            return std::nullopt;
        }
        return engine::FontMetrics{face.pixels * 3 / 4, face.pixels / 4, face.pixels + 2};
    }

    int Width(const engine::TextFace& face, std::string_view text) override {
        if (text.empty()) {
            return 0;
        }
        return static_cast<int>(text.size()) * face.pixels / 2 + (face.bold ? 1 : 0);
    }
};

}  // namespace testsupport
