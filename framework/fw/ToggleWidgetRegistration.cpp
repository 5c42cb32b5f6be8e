/*
 * Makes the toggle and view-switching widgets known to the engine by type, then binds the names
 * through which event lists can call their methods.
 */
#include "framework/fw/ToggleWidgetRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventList.h"
#include "framework/fw/IOSStyleToggle.h"
#include "framework/fw/LockedToggle.h"
#include "framework/fw/TabViewSwitcher.h"
#include "framework/fw/ToggleIndex.h"
#include "framework/fw/ViewSwitcher.h"

namespace OrvFramework::Fw {

void RegisterToggleWidgetComponents() {
    using engine::ComponentRegistry;
    using engine::Operations;
    ComponentRegistry::Register<IOSStyleToggle>();
    ComponentRegistry::Register<LockedToggle>();
    ComponentRegistry::Register<ToggleIndex>();
    ComponentRegistry::Register<ViewSwitcher>();
    ComponentRegistry::Register<TabViewSwitcher>();
    // The template arguments after the component are the method's parameter types and must match
    // its signature; OnTouchArea takes none, so it lists none.
    Operations::Register<LockedToggle, bool>("SetToggled", &LockedToggle::SetToggled);
    Operations::Register<LockedToggle, bool>("SetLocked", &LockedToggle::SetLocked);
    Operations::Register<LockedToggle>("OnTouchArea", &LockedToggle::OnTouchArea);
    Operations::Register<ToggleIndex, bool>("SetIsOn", &ToggleIndex::SetIsOn);
    Operations::Register<ViewSwitcher, int>("SelectView", &ViewSwitcher::SelectView);
    // The same name as ViewSwitcher's operation; the component type given with it tells the two
    // apart.
    Operations::Register<TabViewSwitcher, int>("SelectView", &TabViewSwitcher::SelectView);
    Operations::Register<TabViewSwitcher, int>("SelectTab", &TabViewSwitcher::SelectTab);
}

}  // namespace OrvFramework::Fw
