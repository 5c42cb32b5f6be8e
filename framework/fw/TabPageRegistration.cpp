/*
 * Registers the tab controller and its pages, each followed by the methods that can be called by
 * name.
 */
#include "framework/fw/TabPageRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventList.h"
#include "framework/fw/ItemDisplayView.h"
#include "framework/fw/TabViewController.h"

namespace OrvFramework::Fw {

void RegisterTabPageComponents() {
    engine::ComponentRegistry::Register<TabViewController>();
    engine::Operations::Register<TabViewController>("RemoveScene", &TabViewController::RemoveScene);
    engine::ComponentRegistry::Register<ItemDisplayView>();
    // The template arguments after the component give the operation's parameter type: a bool here,
    // a Direction for the slides, and none for RemoveScene above.
    engine::Operations::Register<ItemDisplayView, bool>("SetActive", &ItemDisplayView::SetActive);
    engine::Operations::Register<ItemDisplayView, ItemDisplayView::Direction>(
        "SlideIn", &ItemDisplayView::SlideIn);
    engine::Operations::Register<ItemDisplayView, ItemDisplayView::Direction>(
        "SlideOut", &ItemDisplayView::SlideOut);
}

}  // namespace OrvFramework::Fw
