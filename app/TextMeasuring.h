#pragma once

#include <memory>

#include "engine/ui/TextMeasurer.h"

namespace app {

// How every run, with a window or without, measures text: with SDL_ttf in the fonts the
// renderer draws with (it needs no display). Null when no font can be had.
std::shared_ptr<engine::TextMeasurer> SdlTextMeasuring();

}  // namespace app
