#pragma once

namespace engine {

// Registers the UI components and the operations event lists may call on them: Button.Click,
// Button.SetInteractable, CanvasGroup.SetAlpha / SetInteractable / SetBlocksRaycasts,
// Text.SetText, Image.SetColor, Toggle.SetIsOn / SetInteractable, ToggleGroup.SetAllTogglesOff /
// SetAllowSwitchOff, Slider.SetValue / SetInteractable. Panels are shown and hidden with
// SceneObject.SetActive.
void RegisterUiComponents();

}  // namespace engine
