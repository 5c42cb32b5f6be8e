#pragma once

namespace OrvFramework::Fw {

// Registers the toggle widgets and view switchers (IOSStyleToggle, LockedToggle, ToggleIndex,
// ViewSwitcher, TabViewSwitcher) and the operations scenes wire to them: LockedToggle.SetToggled /
// SetLocked / OnTouchArea, ToggleIndex.SetIsOn, ViewSwitcher.SelectView, TabViewSwitcher.SelectView
// / SelectTab.
void RegisterToggleWidgetComponents();

}  // namespace OrvFramework::Fw
