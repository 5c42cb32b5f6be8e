/*
 * Makes a separate FFmpeg decoder for each call, behind the engine's interface.
 */
#include "app/VideoDecoding.h"

#include "engine/backends/ffmpeg/FfmpegVideoDecoder.h"

namespace app {

std::shared_ptr<engine::VideoDecoder> VideoDecoding() {
    return std::make_shared<engine::FfmpegVideoDecoder>();
}

}  // namespace app
