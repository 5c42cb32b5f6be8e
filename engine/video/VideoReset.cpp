/*
 * Installs a null decoder, after which Play fails with an error line.
 */
#include "engine/video/VideoReset.h"

#include "engine/video/VideoDecoder.h"

namespace engine {

void ResetVideoState() {
    VideoDecoder::Install(nullptr);
}

}  // namespace engine
