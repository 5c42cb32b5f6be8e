/*
 * Drives one toggle through start, scripted switching, a touch and unlocking, once for each
 * combination of on and locked. The fixture builds the toggle from a JSON document with two canvas
 * groups and a button beside it, and the test body reads the outcome from the groups' alphas, the
 * toggle's flags and the list that the OnTouch listener fills. The steps build on each other: each
 * expected value in a case assumes that the steps before it have run.
 */
#include "framework/fw/LockedToggle.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ToggleWidgetTest.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using OrvFramework::Fw::LockedToggle;

struct Case {
    const char* name;
    bool on, locked;
    // After the start.
    float toggledAlpha, lockedAlpha;
    // After one touch, then after unlocking.
    bool onAfterTouch;
    float toggledAfterTouch, toggledAfterUnlock;
};

class LockedToggleStates : public widgettest::ToggleWidgetTest,
                           public ::testing::WithParamInterface<Case> {
  protected:
    // The refs name component ids, not object ids: 2 and 4 are the canvas groups, 6 is the button.
    // The lookups below rely on the roots coming back in document order.
    LockedToggleStates() {
        const Case& c = GetParam();
        const auto roots = Build(nlohmann::json::array({
            {{"id", 1},
             {"name", "Toggled"},
             {"components", {{{"type", "CanvasGroup"}, {"id", 2}}}}},
            {{"id", 3}, {"name", "Locked"}, {"components", {{{"type", "CanvasGroup"}, {"id", 4}}}}},
            {{"id", 5}, {"name", "Touch"}, {"components", {{{"type", "Button"}, {"id", 6}}}}},
            {{"id", 7},
             {"name", "Sound"},
             {"components",
              {{{"type", "LockedToggle"},
                {"_toggledCanvasGroup", Ref(2)},
                {"_lockedCanvasGroup", Ref(4)},
                {"_touchArea", Ref(6)},
                {"_isOn", c.on},
                {"_isLocked", c.locked}}}}},
        }));
        toggled_ = roots[0]->GetComponent<engine::CanvasGroup>();
        locked_ = roots[1]->GetComponent<engine::CanvasGroup>();
        touch_ = roots[2]->GetComponent<engine::Button>();
        toggle_ = roots[3]->GetComponent<LockedToggle>();
        toggle_->OnTouch.AddListener(
            [this](const engine::Ref<LockedToggle>& from) { touchedBy_.push_back(from.Get()); });
        // The start values in Case hold only after this frame, and the listener is already in
        // place by then.
        Frame();
    }

    engine::CanvasGroup* toggled_ = nullptr;
    engine::CanvasGroup* locked_ = nullptr;
    engine::Button* touch_ = nullptr;
    LockedToggle* toggle_ = nullptr;
    std::vector<LockedToggle*> touchedBy_;
};

TEST_P(LockedToggleStates, StartTouchAndUnlock) {
    const Case& c = GetParam();
    EXPECT_FLOAT_EQ(toggled_->Alpha(), c.toggledAlpha);
    EXPECT_FLOAT_EQ(locked_->Alpha(), c.lockedAlpha);

    // The two SetToggled calls cancel out, so the touch starts from c.on whether or not the toggle
    // is locked.
    toggle_->SetToggled(!c.on);
    EXPECT_EQ(toggle_->IsOn(), c.locked ? c.on : !c.on) << "a locked state is frozen";
    toggle_->SetToggled(c.on);
    touch_->Click();
    EXPECT_EQ(toggle_->IsOn(), c.onAfterTouch);
    EXPECT_FLOAT_EQ(toggled_->Alpha(), c.toggledAfterTouch);
    // A single entry also shows that the SetToggled calls above raise no OnTouch.
    EXPECT_EQ(touchedBy_, (std::vector<LockedToggle*>{toggle_})) << "every touch is reported";

    toggle_->SetLocked(false);
    EXPECT_FALSE(toggle_->IsLocked());
    EXPECT_FLOAT_EQ(toggled_->Alpha(), c.toggledAfterUnlock);
    EXPECT_FLOAT_EQ(locked_->Alpha(), 0.0f);
}

// In OnLocked the alphas start at 0 and 1, a touch leaves the toggle on but still hidden, and
// unlocking brings the toggled alpha from 0 to 1.
INSTANTIATE_TEST_SUITE_P(Cases, LockedToggleStates,
                         ::testing::Values(Case{"OffUnlocked", false, false, 0, 0, true, 1, 1},
                                           Case{"OnUnlocked", true, false, 1, 0, false, 0, 0},
                                           Case{"OffLocked", false, true, 0, 1, false, 0, 0},
                                           Case{"OnLocked", true, true, 0, 1, true, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
