#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "backends/gl/GlTestWindow.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/backends/gl/GlRenderer.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/EngineRegistration.h"
#include "support/EngineTest.h"

namespace glsupport {

struct Rgb {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};

inline float Distance(Rgb a, Rgb b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                     (a.b - b.b) * (a.b - b.b));
}

// The colour's hue and saturation without its brightness: lighting scales a surface's
// colour, so a lit pixel is recognised by its proportions.
inline Rgb Proportions(Rgb c) {
    const float sum = c.r + c.g + c.b;
    return sum > 0.0f ? Rgb{c.r / sum, c.g / sum, c.b / sum} : Rgb{1.0f / 3, 1.0f / 3, 1.0f / 3};
}

inline std::ostream& operator<<(std::ostream& out, Rgb c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Sets the screen to the window's size and starts a GL renderer drawing into the window that is
// open; false with the reason when it cannot start.
inline bool StartGlRenderer(int width, int height, std::unique_ptr<engine::GlRenderer>& renderer,
                            std::string& error) {
    engine::Screen::SetSize(width, height);
    renderer = std::make_unique<engine::GlRenderer>();
    return renderer->Initialize(error);
}

// Shuts the renderer down (when it was made), closes the window and resets the screen.
inline void StopGlRenderer(GlTestWindow& window, std::unique_ptr<engine::GlRenderer>& renderer) {
    if (renderer != nullptr) {
        renderer->Shutdown();
        renderer.reset();
    }
    window.Close();
    engine::Screen::Reset();
}

// A fresh engine, the renderer's fixtures, and the GL renderer drawing into a hidden window
// of the screen's size. Skips where there is no display.
class GlRendererTest : public testsupport::EngineTest {
  protected:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 320;

    void SetUp() override {
        std::string reason;
        if (!window_.Open(kWidth, kHeight, reason)) {
            GTEST_SKIP() << reason;
        }
        engine::RegisterEngineComponents();
        engine::AssetDatabase::SetRoot(std::string(ORV_TEST_FIXTURES_DIR) +
                                       "/backends/gl/fixtures");
        std::string error;
        ASSERT_TRUE(StartGlRenderer(kWidth, kHeight, renderer_, error)) << error;
    }

    void TearDown() override { StopGlRenderer(window_, renderer_); }

    engine::Scene& LoadScene(const char* name = "RenderCheck") {
        engine::Scene* scene = engine::AssetDatabase::LoadSceneNow(name);
        EXPECT_NE(scene, nullptr) << name;
        return *scene;
    }

    // Runs frames of the engine, drawing each.
    void Draw(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            renderer_->RenderFrame(kWidth, kHeight);
        }
        ASSERT_TRUE(renderer_->ReadPixels(kWidth, kHeight, pixels_));
    }

    // The last drawn frame at a screen point (pixels from the bottom-left, y up).
    Rgb At(engine::Vector2 point) const {
        const int x = std::clamp(static_cast<int>(point.x), 0, kWidth - 1);
        const int row = std::clamp(kHeight - 1 - static_cast<int>(point.y), 0, kHeight - 1);
        const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(row) * kWidth + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
    }

  public:
    static engine::SceneObject& Find(engine::Scene& scene, const std::string& name) {
        for (const auto& object : scene.Objects()) {
            if (object != nullptr && object->Name() == name) {
                return *object;
            }
        }
        throw std::runtime_error("no object " + name);
    }

    // Where the main camera shows a world point.
    static engine::Vector2 Projected(engine::Scene& scene, engine::Vector3 world) {
        const auto* camera = Find(scene, "Main Camera").GetComponent<engine::Camera>();
        return engine::Vector2(camera->WorldToScreenPoint(world, {kWidth, kHeight}));
    }

  protected:
    Rgb AtObject(engine::Scene& scene, const std::string& name) const {
        const engine::Vector3 centre = Find(scene, name).GetTransform().Position();
        return At(Projected(scene, centre));
    }

    GlTestWindow window_;
    std::unique_ptr<engine::GlRenderer> renderer_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace glsupport
