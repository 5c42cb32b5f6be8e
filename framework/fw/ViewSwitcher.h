#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ValueEventList.h"

namespace engine {
class CanvasGroup;
}

namespace OrvFramework::Fw {

// Shows one of its views at a time. A view is a canvas group: shown, it has alpha 1 and is
// interactable and hit by the pointer; hidden, it has none of these. Views are never
// deactivated.
//
// When it starts it hides every view in list order, raising OnInitializeView with each index,
// then shows the view at _firstViewIndex. An index that names no view (_firstViewIndex, or one
// given to SelectView) is refused with one error line naming the object and the index, and
// nothing changes; at the start the views are still hidden and initialised, and none is shown.
//
// File fields: "OnInitializeView", "OnChangedView", "_firstViewIndex", "_views".
class ViewSwitcher : public engine::Behaviour {
    ORV_COMPONENT(ViewSwitcher)

  public:
    ViewSwitcher() = default;

    // Hides the current view and shows view `index`, which becomes the current one, then raises
    // OnChangedView with it; selecting the current view shows it again and raises it again.
    // Callable from event lists as "SelectView".
    void SelectView(int index);
    int CurrentIndex() const { return _currentIndex; }

    engine::ValueEventList<int> OnInitializeView;
    engine::ValueEventList<int> OnChangedView;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnFirstFrame() override;

    // The start above; false when _firstViewIndex names no view.
    bool StartViews();

    int _firstViewIndex = 0;

  private:
    void ShowView(int index, bool shown) const;

    std::vector<engine::Ref<engine::CanvasGroup>> _views;
    int _currentIndex = 0;
};

}  // namespace OrvFramework::Fw
