/*
 * Returns the static render settings to their starting values, letting go of the skybox.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Material.h"

namespace engine {

void RenderSettings::Reset() {
    ambientRefreshCount_ = 0;
    skybox_.reset();
    ambientColor_ = kDefaultAmbientColor;
}

}  // namespace engine
