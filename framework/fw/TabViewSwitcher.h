#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/fw/ViewSwitcher.h"

namespace OrvFramework::Fw {

class ToggleIndex;

// A ViewSwitcher driven by a row of tabs: the tab at position i selects view i.
//
// When it starts it runs the ViewSwitcher's start, turns the tab at _firstViewIndex on, and
// only then numbers every tab by its position and listens to it, so turning the first tab on
// selects nothing (its view is already shown). A tab index that names no tab is refused with
// one error line naming the object and the index, and nothing changes.
//
// File fields: those of ViewSwitcher, then "_tabs".
class TabViewSwitcher final : public ViewSwitcher {
    ORV_COMPONENT(TabViewSwitcher)

  public:
    TabViewSwitcher() = default;

    // Turns tab `index` on; when it was off, its toggle reports the change and view `index` is
    // selected. Callable from event lists as "SelectTab".
    void SelectTab(int index);
    // The listener on every tab's OnToggleEvent.
    void OnTabSelected(int index);

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnFirstFrame() override;

  private:
    // The tab at `index`, or null with one error line for `operation`.
    ToggleIndex* TabAt(int index, std::string_view operation) const;

    std::vector<engine::Ref<ToggleIndex>> _tabs;
};

}  // namespace OrvFramework::Fw
