#pragma once

namespace engine {

// Registers Animator for scene and template files, and the operations event lists may call
// on it: Animator.Play, Stop, Resume and SetSpeed.
void RegisterAnimationComponents();

}  // namespace engine
