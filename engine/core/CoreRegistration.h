#pragma once

namespace engine {

// Registers what core offers to event lists: SceneObject.SetActive, which shows and hides
// panels and objects.
void RegisterCoreComponents();

}  // namespace engine
