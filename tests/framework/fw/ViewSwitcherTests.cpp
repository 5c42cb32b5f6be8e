/*
 * Tests switching between four views, directly by index and through a row of tabs. The fixture
 * writes a scene document, builds it and records the raised events in lists, so tests can compare
 * both what is shown and which events arrived in what order. The switchers do their setup on the
 * first frame, not when built, which is why tests call Frame before selecting and why log captures
 * for start errors are opened earlier. Direct selection and tab selection differ on a repeat: the
 * first raises the change event again, the second does nothing.
 */
#include "framework/fw/ViewSwitcher.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ToggleWidgetTest.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "framework/fw/TabViewSwitcher.h"
#include "framework/fw/ToggleIndex.h"

namespace {

using OrvFramework::Fw::TabViewSwitcher;
using OrvFramework::Fw::ToggleIndex;
using OrvFramework::Fw::ViewSwitcher;

// Four views (canvas groups, ids 11..14) under a switcher "Views"; with tabs, a toggle group
// holding four tabs (toggles with a ToggleIndex whose scene Index is 9, ids 21..24).
class Switchers : public widgettest::ToggleWidgetTest {
  protected:
    static constexpr int kViews = 4;

    // Builds the whole scene for either switcher type and hooks up the recorders. The lists are
    // appended to and not cleared, so a test calls this once. The root order is fixed: the four
    // views, then the tab row if asked for, then the switcher.
    template <class Switcher>
    Switcher& MakeSwitcher(int firstViewIndex, bool withTabs) {
        nlohmann::json objects = nlohmann::json::array();
        nlohmann::json views = nlohmann::json::array();
        nlohmann::json tabs = nlohmann::json::array();
        for (int i = 0; i < kViews; ++i) {
            objects.push_back({{"id", 100 + i},
                               {"name", "View" + std::to_string(i)},
                               {"components", {{{"type", "CanvasGroup"}, {"id", 11 + i}}}}});
            // The switcher refers to the view's component id (11 to 14), not to its object id (100
            // to 103).
            views.push_back(Ref(11 + i));
        }
        if (withTabs) {
            nlohmann::json row = nlohmann::json::array();
            for (int i = 0; i < kViews; ++i) {
                // Each toggle joins group 30, which keeps one tab on at a time. The Index of 9 is
                // deliberately different from every tab position, so a test can see when the
                // switcher overwrites it.
                row.push_back({{"id", 200 + i},
                               {"name", "Tab" + std::to_string(i)},
                               {"components",
                                {{{"type", "Toggle"}, {"group", Ref(30)}},
                                 {{"type", "ToggleIndex"}, {"id", 21 + i}, {"Index", 9}}}}});
                tabs.push_back(Ref(21 + i));
            }
            objects.push_back({{"id", 31},
                               {"name", "Tabs"},
                               {"components", {{{"type", "ToggleGroup"}, {"id", 30}}}},
                               {"children", row}});
        }
        nlohmann::json switcher = {{"type", std::string(Switcher::kTypeName)},
                                   {"_firstViewIndex", firstViewIndex},
                                   {"_views", views}};
        // The plain switcher is given no tabs field.
        if (withTabs) {
            switcher["_tabs"] = tabs;
        }
        objects.push_back({{"id", 1}, {"name", "Views"}, {"components", {switcher}}});
        const auto roots = Build(objects);
        for (int i = 0; i < kViews; ++i) {
            views_.push_back(
                roots[static_cast<std::size_t>(i)]->GetComponent<engine::CanvasGroup>());
        }
        if (withTabs) {
            // The tab row was added right after the views, so it is the root at position kViews;
            // its children are in tab order.
            for (engine::Transform* tab : roots[kViews]->GetTransform().Children()) {
                tabs_.push_back(tab->Owner().GetComponent<ToggleIndex>());
                // Listeners are attached before the first frame, so events raised during the start
                // are recorded too.
                tabs_.back()->OnToggleEvent.AddListener(
                    [this](const int& index) { tabEvents_.push_back(index); });
            }
        }
        // The switcher was pushed last, with or without tabs.
        auto& made = *roots.back()->GetComponent<Switcher>();
        made.OnInitializeView.AddListener(
            [this](const int& index) { initialized_.push_back(index); });
        made.OnChangedView.AddListener([this](const int& index) { changed_.push_back(index); });
        return made;
    }

    // The index of each view shown, checking that a view is either wholly shown or hidden.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int i = 0; i < kViews; ++i) {
            const engine::CanvasGroup& view = *views_[static_cast<std::size_t>(i)];
            // Alpha decides whether a view counts as shown; the interaction flags must agree with
            // it, and a half-faded view fails the check.
            const bool on = view.Alpha() == 1.0f;
            EXPECT_EQ(view.Interactable(), on) << "view " << i;
            EXPECT_EQ(view.BlocksRaycasts(), on) << "view " << i;
            EXPECT_TRUE(on || view.Alpha() == 0.0f) << "view " << i;
            if (on) {
                shown.push_back(i);
            }
        }
        return shown;
    }

    std::vector<engine::CanvasGroup*> views_;
    std::vector<ToggleIndex*> tabs_;
    std::vector<int> initialized_;
    std::vector<int> changed_;
    std::vector<int> tabEvents_;
};

TEST_F(Switchers, FirstIndexTwoThenSelectingViews) {
    // Before the first frame all four views still have their default full alpha. The start then
    // initialises each view once, in order, and leaves only view 2 showing.
    ViewSwitcher& switcher = MakeSwitcher<ViewSwitcher>(2, false);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3})) << "nothing happens before the start";
    Frame();
    EXPECT_EQ(initialized_, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Shown(), (std::vector<int>{2}));
    EXPECT_TRUE(changed_.empty()) << "the start raises no change";

    switcher.SelectView(0);
    EXPECT_EQ(Shown(), (std::vector<int>{0}));
    // Selecting the current view is not filtered out, so the change list holds 0 twice.
    switcher.SelectView(0);
    EXPECT_EQ(Shown(), (std::vector<int>{0})) << "the current view shown again";
    EXPECT_EQ(changed_, (std::vector<int>{0, 0}));
    EXPECT_EQ(switcher.CurrentIndex(), 0);
}

// A start index and an optional selection, with the views left showing and the exact error line.
struct BadIndexCase {
    const char* name;
    int firstViewIndex;
    int select;  // -100: no SelectView call
    std::vector<int> shown;
    const char* error;
};

class SwitcherBadIndices : public Switchers, public ::testing::WithParamInterface<BadIndexCase> {};

TEST_P(SwitcherBadIndices, OneErrorLineAndNothingChanges) {
    const BadIndexCase& c = GetParam();
    ViewSwitcher& switcher = MakeSwitcher<ViewSwitcher>(c.firstViewIndex, false);
    // Opened before the first frame because a bad first index is reported during the start, not by
    // SelectView.
    engine::LogCapture log;
    Frame();
    if (c.select != -100) {
        switcher.SelectView(c.select);
    }
    // Stops the test here if the count is wrong, since the next lines read the first error.
    ASSERT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(log.Errors()[0].text, c.error);
    EXPECT_EQ(log.Errors()[0].context, "Views");
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_TRUE(changed_.empty());
    EXPECT_EQ(initialized_, (std::vector<int>{0, 1, 2, 3}));
}

// Index 4 is the first one past the end of four views, and -1 the last one before the start; both
// leave view 1 showing. A first index of 7 is reported at the start, after which no view is shown,
// yet all four are still initialised.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwitcherBadIndices,
    ::testing::Values(BadIndexCase{"SelectPastTheEnd",
                                   1,
                                   4,
                                   {1},
                                   "ViewSwitcher.SelectView: index 4 is outside the 4 views"},
                      BadIndexCase{"SelectNegative",
                                   1,
                                   -1,
                                   {1},
                                   "ViewSwitcher.SelectView: index -1 is outside the 4 views"},
                      BadIndexCase{"FirstViewIndexOutside",
                                   7,
                                   -100,
                                   {},
                                   "ViewSwitcher._firstViewIndex: index 7 is outside the 4 views"}),
    [](const auto& info) { return std::string(info.param.name); });

// At the start the switcher turns tab 1 on before it numbers the tabs, so that event still carries
// 9. Afterwards each Index equals the tab's position, and later events select the matching view.
TEST_F(Switchers, TabSwitcherStartsOnItsFirstTabWithoutSelectingAgain) {
    TabViewSwitcher& switcher = MakeSwitcher<TabViewSwitcher>(1, true);
    Frame();
    EXPECT_EQ(Shown(), (std::vector<int>{1}));
    EXPECT_TRUE(tabs_[1]->isOn());
    EXPECT_EQ(tabEvents_, (std::vector<int>{9})) << "the first tab's event has the scene's Index";
    EXPECT_TRUE(changed_.empty()) << "turning the first tab on is not forwarded";
    for (int i = 0; i < kViews; ++i) {
        EXPECT_EQ(tabs_[static_cast<std::size_t>(i)]->Index, i);
    }

    switcher.SelectTab(3);
    EXPECT_EQ(Shown(), (std::vector<int>{3}));
    EXPECT_FALSE(tabs_[1]->isOn()) << "the group turned the old tab off";
    // Tab 3 is already on, so nothing is raised. Turning tab 0 on directly takes the same path as
    // SelectTab, and the change list ends as 3, 0.
    switcher.SelectTab(3);
    tabs_[0]->SetIsOn(true);
    EXPECT_EQ(Shown(), (std::vector<int>{0}));
    EXPECT_EQ(changed_, (std::vector<int>{3, 0})) << "a tab already on selects nothing";
}

// The refusal happens before any toggle is touched, so both the view and the tab that was on stay
// as they were.
TEST_F(Switchers, TabIndexOutsideIsRefused) {
    TabViewSwitcher& switcher = MakeSwitcher<TabViewSwitcher>(1, true);
    Frame();
    engine::LogCapture log;
    switcher.SelectTab(4);
    ASSERT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(log.Errors()[0].text, "TabViewSwitcher.SelectTab: index 4 is outside the 4 tabs");
    EXPECT_EQ(Shown(), (std::vector<int>{1}));
    EXPECT_TRUE(tabs_[1]->isOn());
}

// Of the three changes on, off and on, only the two that turn the toggle on raise the event, each
// with Index 5. The last one is made on the toggle itself, so the event follows the toggle's state
// and not just calls to this component.
TEST_F(Switchers, ToggleIndexReportsTurningOnOnly) {
    auto& holder = Create("Tab");
    auto& toggle = holder.AddComponent<engine::Toggle>();
    auto& index = holder.AddComponent<ToggleIndex>();
    index.Index = 5;
    std::vector<int> raised;
    index.OnToggleEvent.AddListener([&raised](const int& i) { raised.push_back(i); });
    index.SetIsOn(true);
    EXPECT_TRUE(toggle.IsOn());
    index.SetIsOn(false);
    toggle.SetIsOn(true);
    EXPECT_EQ(raised, (std::vector<int>{5, 5}));
    EXPECT_TRUE(index.isOn());
}

}  // namespace
