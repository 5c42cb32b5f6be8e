/*
 * Checks when a layout is worked out again: at the next read after a change, not in frames where
 * nothing changed, and once more before drawing if a late update changed something. The fixture
 * builds one fitted row of three boxes, and the tests watch the row's width and how far C sits
 * from its left edge. A table applies one change per case and reads both numbers straight away.
 * The later tests swap in a counting measurer, a recording renderer or a component that changes
 * sizes in its late update, to see work that the sizes alone would not show.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "LayoutTest.h"
#include "engine/core/Lifecycle.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace {

using engine::HorizontalLayoutGroup;
using engine::RectTransform;
using engine::Vector2;

// A fitted row, spacing 10, of A (50 wide), B (70) and C (25): 165 wide, C 140 in.
class LayoutChange : public uitest::LayoutTest {
  protected:
    // The sum is 50 + 10 + 70 + 10 + 25 = 165, and C starts after 50 + 10 + 70 + 10 = 140. With
    // the default alignment and no padding, A starts right at the row's edge.
    LayoutChange() : row_(MakeBox(canvas_.Owner(), "Row", {1, 1})) {
        group_ = &AddGroup<HorizontalLayoutGroup>(row_, 10);
        AddFitter(row_);
        a_ = &MakeBox(row_, "A", {50, 10});
        b_ = &MakeBox(row_, "B", {70, 10});
        c_ = &MakeBox(row_, "C", {25, 10});
    }

  public:
    // For the changes of a table.
    RectTransform& A() { return *a_; }
    // These accessors are public because the table's lambdas are not members of the fixture and
    // could not reach its protected fields.
    RectTransform& B() { return *b_; }
    RectTransform& C() { return *c_; }
    HorizontalLayoutGroup& Group() { return *group_; }
    engine::Canvas& TheCanvas() { return canvas_; }
    RectTransform& AddToRow(Vector2 size) { return MakeBox(row_, "D", size); }
    void NextFrame() { Frame(); }

  protected:
    RectTransform& row_;
    HorizontalLayoutGroup* group_ = nullptr;
    RectTransform* a_ = nullptr;
    RectTransform* b_ = nullptr;
    RectTransform* c_ = nullptr;
};

// The change runs on the finished row; the two numbers are the row's width and C's inset expected
// afterwards.
struct ChangeCase {
    const char* name;
    std::function<void(LayoutChange&)> change;
    float rowWidth;
    float cInset;
};

void PrintTo(const ChangeCase& c, std::ostream* out) {
    *out << c.name;
}

class LayoutReadAfterChange : public LayoutChange,
                              public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(LayoutReadAfterChange, TheNextReadSeesTheNewLayoutWithoutAFrame) {
    const ChangeCase& c = GetParam();
    // These checks do more than guard the starting values: they make the layout resolve before the
    // change, so the reads afterwards succeed only if the change marked it as out of date.
    ASSERT_FLOAT_EQ(row_.Size().x, 165.0f);
    ASSERT_FLOAT_EQ(LeftInset(*c_), 140.0f);
    c.change(*this);
    EXPECT_FLOAT_EQ(row_.Size().x, c.rowWidth);
    EXPECT_FLOAT_EQ(LeftInset(*c_), c.cInset);
}

using Fixture = LayoutChange;

// Resizing B to 100 adds 30 to both numbers. Spacing 30 gives 145 + 2 * 30 = 205 and 50 + 30 + 70
// + 30 = 180. Padding of 12 and 3 adds 15 to the width but only 12 to the inset. A child added
// last widens the row by 10 + 40 and leaves C where it was.
INSTANTIATE_TEST_SUITE_P(
    LayoutTiming, LayoutReadAfterChange,
    ::testing::Values(
        ChangeCase{"ChildResized",
                   [](Fixture& f) {
                       f.B().SetSizeDelta({100, 10});
                   },
                   195, 170},
        ChangeCase{"SpacingChanged", [](Fixture& f) { f.Group().SetSpacing(30); }, 205, 180},
        ChangeCase{"PaddingChanged",
                   [](Fixture& f) {
                       f.Group().SetPadding({12, 3, 0, 0});
                   },
                   180, 152},
        ChangeCase{"ChildDeactivated", [](Fixture& f) { f.B().Owner().SetActive(false); }, 85, 60},
        ChangeCase{"ChildAdded",
                   [](Fixture& f) {
                       f.AddToRow({40, 10});
                   },
                   215, 140},
        ChangeCase{"ChildMovedOut",
                   [](Fixture& f) {
                       f.A().GetTransform().SetParent(&f.TheCanvas().GetTransform(), false);
                   },
                   105, 80},
        ChangeCase{"ChildMovedThroughItsTransform",
                   [](Fixture& f) {
                       // The group owns the place of its children, so a position written by hand
                       // is overwritten at the next read and both numbers stay as they were.
                       f.C().GetTransform().SetLocalPosition({0, 0, 0});
                   },
                   165, 140},
        ChangeCase{"SiblingOrderChanged",
                   [](Fixture& f) { f.C().GetTransform().SetSiblingIndex(0); }, 165, 0},
        ChangeCase{"ChildDestroyedAtTheEndOfTheFrame",
                   [](Fixture& f) {
                       // The destruction takes effect within the frame, so this case needs one
                       // before it reads; the other cases run none.
                       engine::Destroy(&f.B().Owner());
                       f.NextFrame();
                   },
                   85, 60}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

TEST_F(LayoutChange, AReactivatedChildTakesItsPlaceAgain) {
    b_->Owner().SetActive(false);
    // This read settles the row without B, so that the return to 140 shows the reactivation alone
    // causing a new layout.
    ASSERT_FLOAT_EQ(LeftInset(*c_), 60.0f);
    b_->Owner().SetActive(true);
    EXPECT_FLOAT_EQ(LeftInset(*c_), 140.0f);
    EXPECT_FLOAT_EQ(row_.Size().x, 165.0f);
}

TEST_F(LayoutChange, ARowStretchedWithItsParentFollowsTheParentsSize) {
    RectTransform& panel = MakeBox(canvas_.Owner(), "Panel", {300, 100});
    row_.GetTransform().SetParent(&panel.GetTransform(), false);
    // The fitter would hold the row at its content's 165, so it is turned off before the anchors
    // stretch the row across the panel.
    row_.Owner().GetComponent<engine::ContentSizeFitter>()->SetEnabled(false);
    row_.SetAnchorMin({0, 0});
    row_.SetAnchorMax({1, 1});
    row_.SetSizeDelta({0, 0});
    group_->SetChildAlignment(engine::TextAlignment::UpperRight);
    // The contents stay 165 wide and are pushed to the right edge, so A's inset is what the row
    // has left over: 135 in a panel of 300 and 235 in one of 400.
    ASSERT_FLOAT_EQ(LeftInset(*a_), 300.0f - 165.0f);

    panel.SetSizeDelta({400, 100});
    EXPECT_FLOAT_EQ(LeftInset(*a_), 400.0f - 165.0f);
}

// Counts what the layout asks of the measurer.
class CountingMeasurer final : public engine::TextMeasurer {
  public:
    // Both queries add to one count and pass on to the fixed width measurer, so counting changes
    // no result.
    std::optional<engine::FontMetrics> Metrics(const engine::TextFace& face) override {
        ++calls;
        return inner_.Metrics(face);
    }
    int Width(const engine::TextFace& face, std::string_view text) override {
        ++calls;
        return inner_.Width(face, text);
    }

    int calls = 0;

  private:
    testsupport::FixedWidthMeasurer inner_;
};

TEST_F(LayoutChange, FramesWithoutAChangeLeaveTheLayoutAlone) {
    // The test keeps its own shared pointer so that it can read the count after handing the
    // measurer over.
    auto measurer = std::make_shared<CountingMeasurer>();
    engine::TextMeasurer::Install(measurer);
    // With width control on, the label's width comes from its text: 3 letters make 30 units, and 6
    // make 60 later on.
    group_->SetControlChildWidth(true);
    RectTransform& label = MakeLabel(row_, "Label", {10, 10}, "abc");
    Frames(2);
    ASSERT_EQ(label.Size().x, 30.0f);
    const int measured = measurer->calls;
    // The two counters catch different work: the measurer's calls show a layout computed again,
    // the transform's change count shows a place written again even if the values were equal.
    const std::uint64_t placed = c_->GetTransform().ChangeCount();

    Frames(3);
    EXPECT_FLOAT_EQ(label.Size().x, 30.0f);
    EXPECT_EQ(measurer->calls, measured) << "nothing was laid out again";
    EXPECT_EQ(c_->GetTransform().ChangeCount(), placed) << "nothing was placed again";

    label.Owner().GetComponent<engine::Text>()->SetText("abcdef");
    Frame();
    EXPECT_GT(measurer->calls, measured);
    EXPECT_FLOAT_EQ(label.Size().x, 60.0f);
}

// Where the third child's transform is when the frame is drawn, read from the transform
// alone so that the reading itself resolves nothing.
class PlaceRecorder final : public engine::Renderer {
  public:
    bool Initialize(std::string&) override { return true; }
    bool ReadPixels(int, int, std::vector<std::uint8_t>&) override { return false; }
    void Shutdown() override {}
    void RenderFrame(int, int) override { drawnX = watched->LocalPosition().x; }

    // Has to be set before the first frame is drawn, since RenderFrame() reads through it without
    // a check.
    const engine::Transform* watched = nullptr;
    float drawnX = 0.0f;
};

// Widens a child by 40 in each late update, after the canvases have synced their trees.
class LateWidener final : public engine::Behaviour {
    ORV_COMPONENT(LateWidener)

  public:
    RectTransform* target = nullptr;

  protected:
    // The target has to be set before the first late update runs; the test does so in the
    // statement that creates the component.
    void OnLateUpdate() override { target->SetSizeDelta(target->SizeDelta() + Vector2{40, 0}); }
};

TEST_F(LayoutChange, AChangeInTheLateUpdateIsLaidOutBeforeTheFrameIsDrawn) {
    PlaceRecorder renderer;
    renderer.watched = &c_->GetTransform();
    runtime_.SetRenderer(&renderer);
    Frame();
    const float before = renderer.drawnX;

    Create("Widener").AddComponent<LateWidener>().target = a_;
    Frames(2);
    // The renderer lives on this test's stack, so the runtime has to let go of it before the
    // function returns.
    runtime_.SetRenderer(nullptr);
    // Each frame the row grew by 40 about its centre and C moved 40 right within it: the
    // second frame's drawing already shows the second widening.
    EXPECT_FLOAT_EQ(renderer.drawnX, before + 40.0f);
}

}  // namespace
