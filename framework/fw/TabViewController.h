#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

namespace engine {
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace OrvFramework::Fw {

class ItemDisplayView;

// A row of tab toggles over sliding pages. When it is created it takes the toggles on the tab
// group's object and below (those whose object is active then, in hierarchy order; a toggle's
// place is its tab index) and listens to each, and takes one page entry per direct child of
// _mainView (null when the child has no ItemDisplayView). When it starts it shows page 0.
//
// A tab that turns on is reported through OnTabChanged as (its index, the tab reported last);
// it moves no page: the owner answers with SelectView, which shows a page at once or slides a
// higher page in from the right (the old one out to the left) and a lower one the other way.
//
// Caller errors change nothing and write one error line naming the object and the index: a
// page index outside the pages, a page entry that is null (or destroyed) where a page is to be
// shown, and a toggle on in the group that is not among the tabs (index -1). A null entry that
// is only to be hidden is skipped, so the controller can always leave it.
//
// File fields: "_tabGroup" (a toggle group), "_mainView" (an object whose children are pages).
class TabViewController final : public engine::Behaviour {
    ORV_COMPONENT(TabViewController)

  public:
    struct TabChange {
        int newIndex;
        int previousIndex;
    };

    TabViewController() = default;

    void SelectView(int index, bool immediate);
    // The listener on every tab toggle's value-changed event.
    void ChangeTab(bool isOn);
    // Subscribe to hear each change of tab; dispose of the subscription to stop.
    engine::Observable<TabChange> OnTabChanged() const { return onTabChanged_.AsObservable(); }
    // Closes the scene that holds the controller, fire and forget.
    void RemoveScene();

    int CurrentTabIndex() const { return _currentTabIndex; }
    int CurrentViewIndex() const { return _currentViewIndex; }
    const std::vector<engine::Ref<engine::Toggle>>& Toggles() const { return _toggles; }
    const std::vector<engine::Ref<ItemDisplayView>>& ItemViews() const { return _itemViews; }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;

  private:
    void CollectToggles();
    void CollectPages();
    // The page at a checked index, or null with one error line.
    ItemDisplayView* PageToShow(int index) const;
    void ReportTab(engine::Toggle& toggle);

    engine::Ref<engine::ToggleGroup> _tabGroup;
    std::vector<engine::Ref<engine::Toggle>> _toggles;
    engine::Ref<engine::SceneObject> _mainView;
    std::vector<engine::Ref<ItemDisplayView>> _itemViews;
    int _currentTabIndex = 0;
    int _currentViewIndex = 0;
    engine::Subject<TabChange> onTabChanged_;
};

}  // namespace OrvFramework::Fw
