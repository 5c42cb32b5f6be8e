#pragma once

#include <memory>

#include "engine/video/VideoDecoder.h"

namespace app {

// How every run, with a window or without, decodes video: with FFmpeg's libraries, so that a
// headless run reaches the end of a clip at the same frame as a window run.
std::shared_ptr<engine::VideoDecoder> VideoDecoding();

}  // namespace app
