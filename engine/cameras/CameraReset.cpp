/*
 * Goes through CameraBrain::ResetAll, which also empties the virtual cameras' registry.
 */
#include "engine/cameras/CameraReset.h"

#include "engine/cameras/CameraBrain.h"

namespace engine {

void ResetCameraState() {
    CameraBrain::ResetAll();
}

}  // namespace engine
