#pragma once

#include <memory>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

class Material;

// The scene-wide lighting state a renderer reads: the skybox, the ambient colour and the
// requests to refresh the ambient environment lighting. Headless it is plain state; a refresh
// request is only counted, and a renderer recomputes the ambient light from the skybox in use
// at the next frame it draws.
class RenderSettings {
  public:
    RenderSettings() = delete;

    // Asks for the ambient environment lighting to be computed again.
    static void RequestAmbientRefresh() { ++ambientRefreshCount_; }
    // Requests made since the start of the run (or the last Reset).
    static int AmbientRefreshCount() { return ambientRefreshCount_; }

    // Null: no skybox.
    static const std::shared_ptr<Material>& Skybox() { return skybox_; }
    static void SetSkybox(std::shared_ptr<Material> skybox) { skybox_ = std::move(skybox); }

    static Color AmbientColor() { return ambientColor_; }
    static void SetAmbientColor(Color color) { ambientColor_ = color; }

    // Back to a fresh run: no skybox, the default ambient colour, no refresh requested.
    static void Reset();

    static constexpr Color kDefaultAmbientColor{0.212f, 0.227f, 0.259f, 1.0f};

  private:
    static inline int ambientRefreshCount_ = 0;
    static inline std::shared_ptr<Material> skybox_;
    static inline Color ambientColor_ = kDefaultAmbientColor;
};

}  // namespace engine
