/*
 * Drives a tab controller over three toggles and three pages built from JSON. It has two
 * independent sides: toggles going on change the tab index and raise OnTabChanged, while
 * SelectView changes the page shown, either at once or by a slide. The tests read pages through
 * Shown and X and tab changes through changes_. After MakeController a frame must run before page
 * zero appears, so most tests begin with that pair. The last fixture uses a loaded scene to check
 * that the controller can close the scene it lives in.
 */
#include "framework/fw/TabViewController.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ToggleWidgetTest.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Subscription.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/fw/ItemDisplayView.h"
#include "framework/fw/SceneFlowTestSupport.h"
#include "framework/fw/TabPageRegistration.h"

namespace {

using OrvFramework::Fw::ItemDisplayView;
using OrvFramework::Fw::TabViewController;
using Change = std::pair<int, int>;

// Frames of an eighth of a second: four make a slide, and a slide-out's hide delay.
constexpr float kStep = 0.125f;
constexpr int kSlideFrames = 4;

// Three tabs (toggles in a group, tab 0 on) over three pages 1000 wide, as a scene gives them;
// `missingPage` leaves that child of the main view without a page component.
class TabPages : public widgettest::ToggleWidgetTest {
  protected:
    static constexpr int kCount = 3;

    // Build creates the controller and the pages by type name, so the types must be known before
    // it runs.
    TabPages() { OrvFramework::Fw::RegisterTabPageComponents(); }

    // The default -1 matches no index, so all three pages get their component. Call this once per
    // test, because tabs_ and pages_ are appended to and a second call would shift their indices.
    TabViewController& MakeController(int missingPage = -1) {
        nlohmann::json tabs = nlohmann::json::array();
        nlohmann::json pages = nlohmann::json::array();
        for (int i = 0; i < kCount; ++i) {
            tabs.push_back(
                {{"name", "Tab" + std::to_string(i)},
                 {"components", {{{"type", "Toggle"}, {"isOn", i == 0}, {"group", Ref(30)}}}}});
            // The width sets the slide distance: with pages 1000 wide, the slide cases expect a
            // page to start or end 1100 from its place.
            nlohmann::json components = {{{"type", "RectTransform"}, {"sizeDelta", {1000, 600}}}};
            if (i != missingPage) {
                components.push_back({{"type", "ItemDisplayView"}});
            }
            pages.push_back({{"name", "Page" + std::to_string(i)}, {"components", components}});
        }
        // The order of the three objects matters: below, roots[0] is taken as the tabs, roots[1]
        // as the pages and roots[2] as the controller.
        const auto roots =
            Build(nlohmann::json::array({{{"id", 31},
                                          {"name", "Tabs"},
                                          {"components", {{{"type", "ToggleGroup"}, {"id", 30}}}},
                                          {"children", tabs}},
                                         {{"id", 40}, {"name", "Pages"}, {"children", pages}},
                                         {{"name", "Controller"},
                                          {"components",
                                           {{{"type", "TabViewController"},
                                             {"_tabGroup", Ref(30)},
                                             {"_mainView", Ref(40)}}}}}}));
        // Children are collected in order, so index i here is the same tab or page that the
        // controller knows as i.
        for (engine::Transform* tab : roots[0]->GetTransform().Children()) {
            tabs_.push_back(tab->Owner().GetComponent<engine::Toggle>());
        }
        for (engine::Transform* page : roots[1]->GetTransform().Children()) {
            pages_.push_back(&page->Owner());
        }
        auto& controller = *roots[2]->GetComponent<TabViewController>();
        // Subscribed after the scene is built, so changes_ would not show a change raised during
        // creation.
        subscription_ =
            controller.OnTabChanged().Subscribe([this](const TabViewController::TabChange& change) {
                changes_.emplace_back(change.newIndex, change.previousIndex);
            });
        return controller;
    }

    // Not for the page left without a component, as there is nothing to dereference.
    ItemDisplayView& Page(int i) const {
        return *pages_[static_cast<std::size_t>(i)]->GetComponent<ItemDisplayView>();
    }
    float X(int i) const {
        return pages_[static_cast<std::size_t>(i)]->GetTransform().LocalPosition().x;
    }
    // Lists the indices in rising order by each page's own active flag. During a slide it holds
    // two pages, the old and the new.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int i = 0; i < kCount; ++i) {
            if (pages_[static_cast<std::size_t>(i)]->ActiveSelf()) {
                shown.push_back(i);
            }
        }
        return shown;
    }

    std::vector<engine::Toggle*> tabs_;
    std::vector<engine::SceneObject*> pages_;
    std::vector<Change> changes_;
    // Declared last and so destroyed first, before changes_, which its callback writes to.
    engine::Subscription subscription_;
};

TEST_F(TabPages, CollectsTabsAndPagesAndShowsPageZeroInPlaceAtTheStart) {
    TabViewController& controller = MakeController();
    ASSERT_EQ(controller.Toggles().size(), 3u);
    ASSERT_EQ(controller.ItemViews().size(), 3u);
    EXPECT_EQ(controller.ItemViews()[2].Get(), &Page(2));
    EXPECT_EQ(Shown(), std::vector<int>{}) << "pages hide themselves when created";

    // The controller shows its first page in the first frame, not while it is being created.
    Frame();
    EXPECT_EQ(Shown(), std::vector<int>{0});
    EXPECT_EQ(X(0), 0.0f);
    EXPECT_EQ(engine::TweenSystem::RunningCount(), 0u);
    EXPECT_TRUE(changes_.empty());
}

TEST_F(TabPages, TabChangesReportTheTabReportedLastAndTogglesGoingOffRaiseNothing) {
    TabViewController& controller = MakeController();
    Frame();
    tabs_[2]->SetIsOn(true);  // tab 0 goes off first: that raises nothing
    // Moves the page to 1 but leaves the tab index at 2. That is why the next change reads {1, 2}:
    // the previous index is the last reported tab, not the page shown.
    controller.SelectView(1, true);
    tabs_[1]->SetIsOn(true);
    EXPECT_EQ(changes_, (std::vector<Change>{{2, 0}, {1, 2}}));
    EXPECT_EQ(controller.CurrentTabIndex(), 1);

    // A group otherwise keeps its last toggle on; this allows tab 1 to go off with no other tab
    // taking its place.
    tabs_[1]->Group()->SetAllowSwitchOff(true);
    tabs_[1]->SetIsOn(false);
    // Passing false stands for a toggle going off, so calling the handler directly must raise
    // nothing either.
    controller.ChangeTab(false);
    EXPECT_EQ(changes_.size(), 2u);
    EXPECT_EQ(Shown(), std::vector<int>{1}) << "tabs move no page";
}

TEST_F(TabPages, SelectingThePageShownPutsItBackInPlaceWithoutASlide) {
    TabViewController& controller = MakeController();
    Frame();
    // Moved out of place by hand, so that the zero checked below proves a reset. A slide is asked
    // for, but none may start.
    pages_[0]->GetTransform().SetLocalPosition({77.0f, 0.0f, 0.0f});
    controller.SelectView(0, false);
    EXPECT_EQ(X(0), 0.0f);
    EXPECT_EQ(Shown(), std::vector<int>{0});
    EXPECT_EQ(engine::TweenSystem::RunningCount(), 0u);
    EXPECT_EQ(controller.CurrentViewIndex(), 0);
}

TEST_F(TabPages, AnImmediateSwapHidesTheOldPageAndShowsTheNewOneInTheSameCall) {
    TabViewController& controller = MakeController();
    Frame();
    // An arbitrary offset: an immediate swap has to put the new page at 0 itself, wherever it was
    // left.
    pages_[2]->GetTransform().SetLocalPosition({300.0f, 0.0f, 0.0f});
    controller.SelectView(2, true);
    EXPECT_EQ(Shown(), std::vector<int>{2});
    EXPECT_EQ(X(2), 0.0f);
    EXPECT_EQ(engine::TweenSystem::RunningCount(), 0u);
    EXPECT_EQ(controller.CurrentViewIndex(), 2);
}

// A higher page enters from the right and pushes the old one off to the left; a lower one the
// other way. The old page is hidden half a second later.
struct SlideCase {
    const char* name;
    int from;
    int to;
    // Position of the new page right after SelectView, before any frame.
    float enteringFrom;
    float oldLeavesTo;
};

void PrintTo(const SlideCase& c, std::ostream* out) {
    *out << c.name;
}

class TabSlides : public TabPages, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(TabSlides, SlideTheOldPageOutAndTheNewOneInOverHalfASecond) {
    const SlideCase& c = GetParam();
    TabViewController& controller = MakeController();
    Frame();
    // Brings up the starting page at once, so that the slide under test is the sole one running.
    controller.SelectView(c.from, true);
    controller.SelectView(c.to, false);
    EXPECT_EQ(X(c.to), c.enteringFrom);
    EXPECT_EQ(X(c.from), 0.0f);

    // After three frames, 0.375 s, both pages are still visible. The fourth reaches half a second,
    // ends both movements and hides the old page.
    Frames(kSlideFrames - 1, kStep);
    EXPECT_EQ(Shown().size(), 2u);
    Frame(kStep);
    EXPECT_EQ(X(c.to), 0.0f);
    EXPECT_EQ(X(c.from), c.oldLeavesTo);
    EXPECT_EQ(Shown(), std::vector<int>{c.to});
}

// Direction follows from comparing the indices, not from their distance. From 0 to 2, page 2
// starts at 1100 and page 0 ends at -1100, and page 1 takes no part.
INSTANTIATE_TEST_SUITE_P(TabViewController, TabSlides,
                         ::testing::Values(SlideCase{"HigherFromTheRight", 0, 2, 1100.0f, -1100.0f},
                                           SlideCase{"LowerFromTheLeft", 2, 1, -1100.0f, 1100.0f}),
                         [](const ::testing::TestParamInfo<SlideCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(TabPages, APageSelectedAgainWithinItsHideDelayStaysShown) {
    TabViewController& controller = MakeController();
    Frame();
    // Starts page 0 leaving, with its hide due in four frames.
    controller.SelectView(1, false);
    Frames(2, kStep);
    controller.SelectView(0, false);  // page 0's hide is 2 frames away

    // Twelve frames run well past both the old hide time and the new slide. Had the first hide
    // stayed pending, it would have hidden page 0 again. Page 1 ends at 1100 because the lower
    // page 0 pushes it off to the right.
    Frames(3 * kSlideFrames, kStep);
    EXPECT_EQ(Shown(), std::vector<int>{0});
    EXPECT_EQ(X(0), 0.0f);
    EXPECT_EQ(X(1), 1100.0f);
}

// Caller errors: one error line naming the controller's object and the index; nothing changes.
struct BadIndexCase {
    const char* name;
    int missingPage;
    int index;
    const char* says;
};

void PrintTo(const BadIndexCase& c, std::ostream* out) {
    *out << c.name;
}

class TabBadIndices : public TabPages, public ::testing::WithParamInterface<BadIndexCase> {};

TEST_P(TabBadIndices, AreRefusedWithOneErrorLine) {
    const BadIndexCase& c = GetParam();
    TabViewController& controller = MakeController(c.missingPage);
    Frame();
    const std::vector<int> shownBefore = Shown();
    engine::LogCapture log;
    // Both ways of selecting must refuse the index, which makes two error lines in all, one per
    // call.
    for (const bool immediate : {false, true}) {
        controller.SelectView(c.index, immediate);
    }
    ASSERT_EQ(log.ErrorCount(), 2);
    EXPECT_EQ(log.Errors()[0].context, "Controller");
    EXPECT_NE(log.Errors()[0].text.find(c.says), std::string::npos) << log.Errors()[0].text;
    EXPECT_EQ(controller.CurrentViewIndex(), 0);
    EXPECT_EQ(Shown(), shownBefore);
    EXPECT_EQ(X(0), 0.0f);
    EXPECT_EQ(engine::TweenSystem::RunningCount(), 0u);
}

// A page without a component keeps its slot: the count stays at 3, so index 2 is in range and gets
// its own message instead of the range error.
INSTANTIATE_TEST_SUITE_P(
    TabViewController, TabBadIndices,
    ::testing::Values(BadIndexCase{"Negative", -1, -1, "index -1 is outside the 3 pages"},
                      BadIndexCase{"PastTheEnd", -1, 3, "index 3 is outside the 3 pages"},
                      BadIndexCase{"NullPage", 2, 2, "page 2 has no ItemDisplayView"}),
    [](const ::testing::TestParamInfo<BadIndexCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(TabPages, AToggleOnInTheGroupThatIsNoTabIsRefusedAsIndexMinusOne) {
    TabViewController& controller = MakeController();
    Frame();
    engine::SceneObject& stray = Create("Stray");
    auto& toggle = stray.AddComponent<engine::Toggle>();
    // Joining the group first means that switching the stray on turns tab 0 off, which leaves no
    // tab on.
    toggle.SetGroup(tabs_[0]->Group());
    engine::LogCapture log;
    toggle.SetIsOn(true);
    // Looks for the tab that is on, finds none and gets -1. The refusal leaves the current tab
    // index at 0 and raises no change.
    controller.ChangeTab(true);
    // The stray's own raise does not reach the controller, which listens to its tabs only.
    ASSERT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(log.Errors()[0].context, "Controller");
    EXPECT_NE(log.Errors()[0].text.find("index -1"), std::string::npos);
    EXPECT_TRUE(changes_.empty());
    EXPECT_EQ(controller.CurrentTabIndex(), 0);
}

class TabSceneRemoval : public scene_flow_test::BootedContextTest {};

TEST_F(TabSceneRemoval, RemoveSceneClosesTheSceneThatHoldsTheController) {
    BootWithDummyCamera();
    engine::Task<bool> add = SceneFlow()->AddScene("Splash");
    Frames(3);
    ASSERT_TRUE(add.IsCompleted() && add.Result());
    engine::Scene* holding = engine::SceneSystem::FindScene("Splash");
    ASSERT_NE(holding, nullptr);
    engine::SceneObject& holder = holding->CreateObject("Tabs");
    // Kept inactive because this controller has neither a tab group nor a main view; RemoveScene
    // needs just the scene of its object.
    holder.SetActive(false);
    auto& controller = holder.AddComponent<TabViewController>();

    controller.RemoveScene();
    // The scene takes holder and controller with it, so neither reference may be used after these
    // frames.
    Frames(3);
    EXPECT_EQ(engine::SceneSystem::FindScene("Splash"), nullptr);
}

}  // namespace
