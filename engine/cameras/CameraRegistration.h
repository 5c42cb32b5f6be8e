#pragma once

namespace engine {

// Registers VirtualCamera and CameraBrain for scene and template files, and the operation
// event lists may call on them: VirtualCamera.SetPriority.
void RegisterCameraComponents();

}  // namespace engine
