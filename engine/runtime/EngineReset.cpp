/*
 * Runs the modules' reset functions in a fixed sequence, core first. Runtime calls it both on
 * construction and on destruction, so with one runtime after another each reset runs twice in a
 * row and has to cope with state that is already fresh.
 */
#include "engine/runtime/EngineReset.h"

#include "engine/application/ApplicationReset.h"
#include "engine/assets/AssetsReset.h"
#include "engine/async/AsyncReset.h"
#include "engine/audio/AudioReset.h"
#include "engine/cameras/CameraReset.h"
#include "engine/core/CoreReset.h"
#include "engine/input/InputReset.h"
#include "engine/physics/PhysicsReset.h"
#include "engine/render/RenderReset.h"
#include "engine/rx/RxReset.h"
#include "engine/time/TimeReset.h"
#include "engine/tween/TweenReset.h"
#include "engine/ui/UiReset.h"
#include "engine/video/VideoReset.h"

namespace engine {

void ResetEngineState() {
    ResetCoreState();
    ResetPhysicsState();
    ResetCameraState();
    ResetAsyncState();
    ResetRxState();
    ResetAudioState();
    ResetAssetsState();
    ResetApplicationState();
    ResetTimeState();
    ResetTweenState();
    ResetUiState();
    ResetVideoState();
    ResetInputState();
    ResetRenderState();
}

}  // namespace engine
