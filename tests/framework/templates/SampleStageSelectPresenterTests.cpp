/*
 * Runs the shipped stage-select scene, where a group page leads through its button to a list page
 * of stage icons. The list is created only when it is first opened, so tests that look at it first
 * click the button and let the slide finish. The checks cover the group's progress display, the
 * grid of icons with its padding, and the way back to the group page through the tabs.
 */
#include "framework/templates/stageselect/SampleStageSelectPresenter.h"

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SampleScreenTest.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/templates/stageselect/StageGroup.h"
#include "framework/templates/stageselect/StageIcon.h"

namespace {

using Presenter = SampleStageSelectPresenter;
constexpr float kStep = 0.125f;  // four of them make a slide and the hide delay
constexpr int kSlideFrames = 4;

// The stage-select scene as shipped, its group page filled at the start.
class StageSelectScreen : public sampletest::SampleScreenTest {
  protected:
    StageSelectScreen() : SampleScreenTest("StageSelect") {}

    StageGroup& Group() const {
        return *PageContent(Presenter::kGroupPage).GetComponentInChildren<StageGroup>();
    }
    // Clicks the real button and then runs 4 x 0.125 s = 0.5 s, after which the slide is over and
    // the group page is hidden. The list's rows can be inspected from then on.
    void OpenListAndWait() {
        ClickOn(Group().Button()->Owner());
        Frames(kSlideFrames, kStep);
    }
};

TEST_F(StageSelectScreen, TheGroupPageShowsItsCaptionAndProgressFourOfTen) {
    StageGroup& group = Group();
    EXPECT_EQ(group.StageGroupText(), Presenter::kGroupCaption);
    // The template's bar has a maximum of 1: a value set before the maximum would be cut to it.
    EXPECT_EQ(group.ProgressSlider()->MaxValue(), 10.0f);
    // The slider keeps 4 only because its maximum was raised to 10 first; with the maximum still
    // at 1 it would read 1.
    EXPECT_EQ(group.ProgressSlider()->Value(), 4.0f);
    EXPECT_EQ(group.SliderText(), "4" + std::string(StageGroup::kProgressSeparator) + "10");
    EXPECT_EQ(PageContent(Presenter::kListPage).GetTransform().ChildCount(), 0u)
        << "the list is filled only when first shown";
}

TEST_F(StageSelectScreen, TheListHoldsThirtyIconsInRowsOfFourAndTwoFillersOfIconSize) {
    OpenListAndWait();
    const std::vector<engine::SceneObject*> rows = Rows(PageContent(Presenter::kListPage));
    // Thirty icons fill seven rows of four, which is 28, and the last two go in an eighth row. Two
    // fillers bring that row to four as well, so 8 x 4 = 32 children in all.
    ASSERT_EQ(rows.size(), 8u);

    std::vector<std::string> ids;
    std::vector<engine::SceneObject*> fillers;
    for (engine::SceneObject* row : rows) {
        EXPECT_EQ(row->Name(), Presenter::kRowName);
        EXPECT_EQ(row->GetTransform().ChildCount(), 4u);
        for (engine::Transform* child : row->GetTransform().Children()) {
            // Fillers are told apart by having no StageIcon, so an icon without its component
            // would be counted as a filler and fail the checks below.
            if (const StageIcon* icon = child->Owner().GetComponent<StageIcon>()) {
                ids.push_back(icon->StageId());
            } else {
                fillers.push_back(&child->Owner());
            }
        }
    }
    std::vector<std::string> expected;
    for (int id = 1; id <= 30; ++id) {
        expected.push_back(std::to_string(id));
    }
    EXPECT_EQ(ids, expected);

    ASSERT_EQ(fillers.size(), 2u);
    // The first icon of the first row serves as the measure, since that row is full and holds no
    // filler.
    const engine::Vector2 iconSize = rows.front()
                                         ->GetTransform()
                                         .GetChild(0)
                                         ->Owner()
                                         .GetComponent<engine::RectTransform>()
                                         ->Size();
    for (const engine::SceneObject* filler : fillers) {
        EXPECT_EQ(filler->Name(), Presenter::kFillerName);
        // Both fillers must sit in the last row; one in an earlier row would push icons out of
        // their places.
        EXPECT_EQ(filler->GetTransform().Parent(), &rows.back()->GetTransform());
        EXPECT_EQ(filler->GetComponent<engine::RectTransform>()->Size(), iconSize);
        EXPECT_EQ(filler->Components().size(), 2u) << "a filler is a bare rectangle";
        EXPECT_EQ(filler->GetTransform().ChildCount(), 0u);
    }
    EXPECT_EQ(rows.back()->GetComponent<engine::RectTransform>()->Size(),
              rows.front()->GetComponent<engine::RectTransform>()->Size())
        << "the fillers give the last row a full row's size";
}

TEST_F(StageSelectScreen, TheGroupButtonSlidesToTheListAndAnyTabBringsTheGroupPageBackAtOnce) {
    ClickOn(Group().Button()->Owner());
    // Checked before any frame runs: the click alone activates the list page, and the group page
    // stays active while it slides out.
    EXPECT_EQ(ShownPages(), (std::vector<int>{0, 1}));
    EXPECT_GT(PageX(Presenter::kListPage), 0.0f) << "the list enters from the right";
    Frames(kSlideFrames, kStep);
    ASSERT_EQ(ShownPages(), std::vector<int>{Presenter::kListPage});

    // Each pass turns on a different tab from the pass before, so the toggle call is a real change
    // of choice between passes.
    for (int tab : {1, 2, 0}) {
        SCOPED_TRACE(tab);
        controller_->Toggles()[static_cast<std::size_t>(tab)]->SetIsOn(true);
        // Tab indices are not page indices on this screen: tabs 1 and 2 lead to the group page
        // too. No frame runs before these checks, so the page must be in place at once with no
        // tween left.
        EXPECT_EQ(ShownPages(), std::vector<int>{Presenter::kGroupPage});
        EXPECT_EQ(PageX(Presenter::kGroupPage), 0.0f);
        EXPECT_EQ(engine::TweenSystem::RunningCount(), 0u);
        Presenter* presenter = controller_->Owner().GetComponent<Presenter>();
        // Opens the list again so that the next pass also starts from it. Waiting out the slide
        // keeps its tweens from being counted in that pass.
        presenter->OpenStageList();
        Frames(kSlideFrames, kStep);
    }
}

}  // namespace
