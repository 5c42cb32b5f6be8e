/*
 * Switches between canvas groups by sending every visibility change through ShowView, which sets
 * alpha, interactability and raycast blocking together. OnFirstFrame runs StartViews to hide,
 * announce and pick the first view; later changes come through SelectView.
 */
#include "framework/fw/ViewSwitcher.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/fw/IndexCheck.h"

namespace OrvFramework::Fw {

void ViewSwitcher::SelectView(int index) {
    if (!CheckIndex(*this, index, _views.size(), "SelectView", "views")) {
        return;
    }
    // Hiding comes first so that reselecting the current view ends with it shown: its alpha goes
    // to 0, then back to 1.
    ShowView(_currentIndex, false);
    ShowView(index, true);
    // Stored before the event, so a listener that calls CurrentIndex already gets the new index.
    _currentIndex = index;
    OnChangedView.Invoke(index);
}

void ViewSwitcher::Fields(engine::FieldVisitor& v) {
    v("OnInitializeView", OnInitializeView);
    v("OnChangedView", OnChangedView);
    v("_firstViewIndex", _firstViewIndex);
    v("_views", _views);
}

void ViewSwitcher::OnFirstFrame() {
    StartViews();
}

bool ViewSwitcher::StartViews() {
    const engine::Ref<ViewSwitcher> self(this);
    for (std::size_t i = 0; i < _views.size() && self.Get() != nullptr; ++i) {
        ShowView(static_cast<int>(i), false);
        OnInitializeView.Invoke(static_cast<int>(i));
    }
    if (self.Get() == nullptr ||
        !CheckIndex(*this, _firstViewIndex, _views.size(), "_firstViewIndex", "views")) {
        return false;
    }
    // Set directly, not through SelectView, so the first view raises no OnChangedView.
    _currentIndex = _firstViewIndex;
    ShowView(_currentIndex, true);
    return true;
}

void ViewSwitcher::ShowView(int index, bool shown) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _views.size()) {
        return;
    }
    // An empty entry is skipped, yet its index still counts as valid and can become the current
    // one.
    if (engine::CanvasGroup* view = _views[static_cast<std::size_t>(index)].Get()) {
        view->SetAlpha(shown ? 1.0f : 0.0f);
        view->SetInteractable(shown);
        view->SetBlocksRaycasts(shown);
    }
}

}  // namespace OrvFramework::Fw
