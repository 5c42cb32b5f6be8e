/*
 * Connects tabs to the views of the ViewSwitcher base. SelectTab only turns a toggle on; the view
 * follows through the tab's event, OnTabSelected and SelectView. OnFirstFrame sets up that chain,
 * so before it has run a tab selects no view.
 */
#include "framework/fw/TabViewSwitcher.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/fw/IndexCheck.h"
#include "framework/fw/ToggleIndex.h"

namespace OrvFramework::Fw {

void TabViewSwitcher::SelectTab(int index) {
    if (ToggleIndex* tab = TabAt(index, "SelectTab")) {
        tab->SetIsOn(true);
    }
}

void TabViewSwitcher::OnTabSelected(int index) {
    SelectView(index);
}

void TabViewSwitcher::Fields(engine::FieldVisitor& v) {
    ViewSwitcher::Fields(v);
    v("_tabs", _tabs);
}

void TabViewSwitcher::OnFirstFrame() {
    const engine::Ref<TabViewSwitcher> self(this);
    if (StartViews()) {
        if (ToggleIndex* first = TabAt(_firstViewIndex, "_firstViewIndex")) {
            first->SetIsOn(true);
        }
    }
    // Starting the views or turning on the first tab may run handlers that destroy this object, so
    // the Ref is checked before _tabs is touched.
    if (self.Get() == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        ToggleIndex* tab = _tabs[i].Get();
        if (tab == nullptr) {
            continue;
        }
        // Empty entries are skipped but still counted: with entry 1 empty, the tab in entry 2 gets
        // Index 2 and selects view 2.
        tab->Index = static_cast<int>(i);
        tab->OnToggleEvent.AddListener([self](const int& index) {
            if (TabViewSwitcher* alive = self.Get()) {
                alive->OnTabSelected(index);
            }
        });
    }
}

ToggleIndex* TabViewSwitcher::TabAt(int index, std::string_view operation) const {
    if (!CheckIndex(*this, index, _tabs.size(), operation, "tabs")) {
        return nullptr;
    }
    ToggleIndex* tab = _tabs[static_cast<std::size_t>(index)].Get();
    if (tab == nullptr) {
        engine::Log::Error("TabViewSwitcher." + std::string(operation) + ": no tab at index " +
                               std::to_string(index),
                           Owner().Name());
    }
    return tab;
}

}  // namespace OrvFramework::Fw
