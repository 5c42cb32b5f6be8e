/*
 * Keeps a row of toggles and a list of pages side by side without linking them. Toggle events run
 * through ChangeTab and ReportTab to the onTabChanged_ subscribers, while SelectView alone
 * switches pages. Each path has its own current index, so the two can differ until a subscriber
 * calls SelectView. Both lists are filled in OnCreate, before the first frame selects a page.
 */
#include "framework/fw/TabViewController.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/fw/IndexCheck.h"
#include "framework/fw/ItemDisplayView.h"
#include "framework/fw/RemoveOwnScene.h"

namespace OrvFramework::Fw {
namespace {

using Direction = ItemDisplayView::Direction;

}  // namespace

void TabViewController::Fields(engine::FieldVisitor& v) {
    v("_tabGroup", _tabGroup);
    v("_mainView", _mainView);
}

void TabViewController::OnCreate() {
    CollectToggles();
    CollectPages();
}

void TabViewController::OnFirstFrame() {
    // _currentViewIndex is already 0, so this takes the same-index branch and activates page 0
    // without a slide.
    SelectView(0, false);
}

void TabViewController::CollectToggles() {
    _toggles.clear();
    const engine::ToggleGroup* group = _tabGroup.Get();
    if (group == nullptr) {
        return;
    }
    const engine::Ref<TabViewController> self(this);
    for (engine::Toggle* toggle : group->Owner().GetComponentsInChildren<engine::Toggle>()) {
        toggle->OnValueChanged().AddListener([self](const bool& isOn) {
            if (TabViewController* controller = self.Get()) {
                controller->ChangeTab(isOn);
            }
        });
        _toggles.emplace_back(toggle);
    }
}

void TabViewController::CollectPages() {
    _itemViews.clear();
    const engine::SceneObject* mainView = _mainView.Get();
    if (mainView == nullptr) {
        return;
    }
    for (const engine::Transform* child : mainView->GetTransform().Children()) {
        // A child without a view still gets its null entry, so later pages keep their child
        // position: if child 1 has none, child 2 is still page 2.
        _itemViews.emplace_back(child->Owner().GetComponent<ItemDisplayView>());
    }
}

void TabViewController::SelectView(int index, bool immediate) {
    if (!CheckIndex(*this, index, _itemViews.size(), "SelectView", "pages")) {
        return;
    }
    // _currentViewIndex is in range here: it starts at 0, changes only to a checked index, and the
    // check above has ruled out an empty list.
    ItemDisplayView* old = _itemViews[static_cast<std::size_t>(_currentViewIndex)].Get();
    if (index == _currentViewIndex) {
        if (old != nullptr) {
            old->SetActive(true);
        }
        return;
    }
    // Looked up before the old page is touched, so a missing target leaves the current page
    // showing.
    ItemDisplayView* shown = PageToShow(index);
    if (shown == nullptr) {
        return;
    }
    if (immediate) {
        if (old != nullptr) {
            old->SetActive(false);
        }
        shown->SetActive(true);
    } else {
        // From page 0 to 2, the old page leaves to the left and the new one enters from the right;
        // from 2 to 0 both directions flip.
        const bool higher = _currentViewIndex < index;
        if (old != nullptr) {
            old->SlideOut(higher ? Direction::Left : Direction::Right);
        }
        shown->SlideIn(higher ? Direction::Right : Direction::Left);
    }
    _currentViewIndex = index;
}

ItemDisplayView* TabViewController::PageToShow(int index) const {
    ItemDisplayView* page = _itemViews[static_cast<std::size_t>(index)].Get();
    if (page == nullptr) {
        engine::Log::Error("TabViewController.SelectView: page " + std::to_string(index) +
                               " has no ItemDisplayView",
                           Owner().Name());
    }
    return page;
}

void TabViewController::ChangeTab(bool isOn) {
    const engine::ToggleGroup* group = _tabGroup.Get();
    if (!isOn || group == nullptr) {
        return;
    }
    // The event carries only a bool, so the group is asked which toggles are on. Events from
    // toggles turning off were dropped above.
    for (engine::Toggle* toggle : group->ActiveToggles()) {
        ReportTab(*toggle);
    }
}

void TabViewController::ReportTab(engine::Toggle& toggle) {
    const auto found = std::find(_toggles.begin(), _toggles.end(), engine::Ref(toggle));
    if (found == _toggles.end()) {
        engine::Log::Error("TabViewController.ChangeTab: toggle \"" + toggle.Owner().Name() +
                               "\" is on in the group but not a tab (index -1)",
                           Owner().Name());
        return;
    }
    const int index = static_cast<int>(found - _toggles.begin());
    // Sent before _currentTabIndex is updated, so going from tab 0 to 2 sends {2, 0} and a
    // subscriber reading CurrentTabIndex() still gets 0.
    onTabChanged_.OnNext({index, _currentTabIndex});
    _currentTabIndex = index;
}

void TabViewController::RemoveScene() {
    RemoveOwnScene(*this);
}

}  // namespace OrvFramework::Fw
