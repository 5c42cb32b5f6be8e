/*
 * Hands each file to a new FfmpegVideoStream, which does the decoding.
 */
#include "engine/backends/ffmpeg/FfmpegVideoDecoder.h"

extern "C" {
#include <libavutil/log.h>
}

#include "engine/backends/ffmpeg/FfmpegVideoStream.h"

namespace engine {

FfmpegVideoDecoder::FfmpegVideoDecoder() {
    // The level is global to libavutil, so this silences other FFmpeg use in the process too.
    av_log_set_level(AV_LOG_QUIET);
}

std::unique_ptr<VideoStream> FfmpegVideoDecoder::Open(const std::filesystem::path& file,
                                                      std::string& error) {
    return FfmpegVideoStream::Open(file, error);
}

}  // namespace engine
