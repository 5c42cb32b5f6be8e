#pragma once

namespace engine {

// Registers the UI components and the operations event lists may call on them: Button.Click,
// Button.SetInteractable, CanvasGroup.SetAlpha / SetInteractable / SetBlocksRaycasts,
// Text.SetText, Image.SetColor. Panels are shown and hidden with SceneObject.SetActive.
void RegisterUiComponents();

// Brings the process-wide UI and input state back to a fresh run: the screen, the host input,
// and the canvas and event-system registries. Belongs in ResetEngineState().
void ResetUiState();

}  // namespace engine
