/*
 * Makes the SDL text measurer and hands it out only when it reports itself available.
 */
#include "app/TextMeasuring.h"

#include "engine/backends/sdl/SdlTextMeasurer.h"

namespace app {

std::shared_ptr<engine::TextMeasurer> SdlTextMeasuring() {
    auto measurer = std::make_shared<engine::SdlTextMeasurer>();
    if (!measurer->Available()) {
        return nullptr;
    }
    return measurer;
}

}  // namespace app
