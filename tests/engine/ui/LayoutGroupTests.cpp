/*
 * Checks where layout groups put their children and how content size fitters size rectangles
 * around them, with text measured at 10 units a letter. A table of arrangements runs one group of
 * three labels through direction, alignment and size control, and compares local rectangles. The
 * nesting fixture puts fitted rows in a fitted column, so sizes have to travel from the items up
 * to the rows and on to the column before a read returns. No test here runs a frame: reading a
 * size or rectangle is enough to bring the layout up to date.
 */
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <ostream>

#include "LayoutTest.h"
#include "engine/core/ObjectFile.h"

namespace {

using engine::ContentSizeFitter;
using engine::HorizontalLayoutGroup;
using engine::LayoutGroup;
using engine::Rect;
using engine::RectTransform;
using engine::TextAlignment;
using engine::Vector2;
using engine::VerticalLayoutGroup;

enum class Direction { Row, Column };

// One row of the table. The name becomes part of the test's name, so it has to be unique and made
// of letters, digits or underscores. The expected rectangles give the lower left corner and the
// size, with y growing upwards.
struct ArrangementCase {
    const char* name;
    Direction direction;
    TextAlignment alignment;
    bool controlWidth;
    bool controlHeight;
    // Where the three live children land in the group's local space.
    std::array<Rect, 3> expected;
};

// GoogleTest finds this function through the argument's type and prints the case's name instead of
// the bytes of the struct.
void PrintTo(const ArrangementCase& c, std::ostream* out) {
    *out << c.name;
}

// A 400 x 200 group (its local rectangle from (-200, -100) to (200, 100)), spacing 10, padding
// left 5, right 15, top 7, bottom 3, over three labels whose sizes differ from their texts'
// (50 x 30 holding 40 x 20, 70 x 10 holding 20 x 20, 25 x 45 holding 60 x 20), with an inactive
// child between the second and the third.
class LayoutArrangement : public uitest::LayoutTest,
                          public ::testing::WithParamInterface<ArrangementCase> {
  protected:
    LayoutGroup& MakeGroup(const ArrangementCase& c) {
        RectTransform& rect = MakeBox(canvas_.Owner(), "Group", {400, 200});
        LayoutGroup& group =
            c.direction == Direction::Row
                ? static_cast<LayoutGroup&>(AddGroup<HorizontalLayoutGroup>(rect, 10))
                : static_cast<LayoutGroup&>(AddGroup<VerticalLayoutGroup>(rect, 10));
        group.SetPadding({5, 15, 7, 3});
        group.SetChildAlignment(c.alignment);
        group.SetControlChildWidth(c.controlWidth);
        group.SetControlChildHeight(c.controlHeight);
        children_[0] = &MakeLabel(rect, "A", {50, 30}, "abcd");
        children_[1] = &MakeLabel(rect, "B", {70, 10}, "ab");
        // This box is far larger than the group, so counting it by mistake would push C well out
        // of its expected place.
        MakeBox(rect, "Hidden", {500, 500}).Owner().SetActive(false);
        children_[2] = &MakeLabel(rect, "C", {25, 45}, "abcdef");
        return group;
    }

    // Filled by MakeGroup(), so the pointers are null until a test has called it. The inactive box
    // is left out, and the indices match those of the expected rectangles.
    std::array<RectTransform*, 3> children_{};
};

TEST_P(LayoutArrangement, PlacesLiveChildrenBySpacingPaddingAlignmentAndControl) {
    const ArrangementCase& c = GetParam();
    MakeGroup(c);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // No frame has run since the group was built, so this read has to resolve the layout
        // itself.
        const Rect rect = children_[i]->RectInParent();
        const Rect& expected = c.expected[i];
        EXPECT_FLOAT_EQ(rect.x, expected.x) << "child " << i;
        EXPECT_FLOAT_EQ(rect.y, expected.y) << "child " << i;
        EXPECT_FLOAT_EQ(rect.width, expected.width) << "child " << i;
        EXPECT_FLOAT_EQ(rect.height, expected.height) << "child " << i;
    }
}

// Padding leaves x from -195 to 185 and y from -97 to 93. Upper left row: A's top is at 93, so its
// y is 93 - 30 = 63, and B starts at -195 + 50 + 10 = -135. With controlled widths the row takes
// 40 + 20 + 60 + 2 * 10 = 140 of 380; centred it starts at -195 + 120 = -75, right aligned at 185
// - 140 = 45. Lower centre column: C rests on -97, B starts 20 + 10 higher at -67 and A at -37.
INSTANTIATE_TEST_SUITE_P(
    LayoutGroup, LayoutArrangement,
    ::testing::Values(
        ArrangementCase{"RowUpperLeftKeepsSizes",
                        Direction::Row,
                        TextAlignment::UpperLeft,
                        false,
                        false,
                        {Rect{-195, 63, 50, 30}, Rect{-135, 83, 70, 10}, Rect{-55, 48, 25, 45}}},
        ArrangementCase{"RowMiddleCenterControlsBoth",
                        Direction::Row,
                        TextAlignment::MiddleCenter,
                        true,
                        true,
                        {Rect{-75, -12, 40, 20}, Rect{-25, -12, 20, 20}, Rect{5, -12, 60, 20}}},
        ArrangementCase{"RowLowerRightControlsWidth",
                        Direction::Row,
                        TextAlignment::LowerRight,
                        true,
                        false,
                        {Rect{45, -97, 40, 30}, Rect{95, -97, 20, 10}, Rect{125, -97, 60, 45}}},
        ArrangementCase{"ColumnUpperLeftKeepsSizes",
                        Direction::Column,
                        TextAlignment::UpperLeft,
                        false,
                        false,
                        {Rect{-195, 63, 50, 30}, Rect{-195, 43, 70, 10}, Rect{-195, -12, 25, 45}}},
        ArrangementCase{"ColumnMiddleRightControlsHeight",
                        Direction::Column,
                        TextAlignment::MiddleRight,
                        false,
                        true,
                        {Rect{135, 18, 50, 20}, Rect{115, -12, 70, 20}, Rect{160, -42, 25, 20}}},
        ArrangementCase{"ColumnLowerCenterControlsBoth",
                        Direction::Column,
                        TextAlignment::LowerCenter,
                        true,
                        true,
                        {Rect{-25, -37, 40, 20}, Rect{-15, -67, 20, 20}, Rect{-35, -97, 60, 20}}}),
    [](const ::testing::TestParamInfo<ArrangementCase>& info) { return info.param.name; });

// The boxes start at 1 x 1, a size that fits none of the expectations, so a fitter that did
// nothing would show at once.
class LayoutNesting : public uitest::LayoutTest {
  protected:
    // A column (spacing 5, padding 10) fitted to its rows; each row a fitted line of items,
    // spacing 20, that keeps their sizes: three of 100 x 50, then two of 80 x 70.
    LayoutNesting() : column_(MakeBox(canvas_.Owner(), "Column", {1, 1})) {
        AddGroup<VerticalLayoutGroup>(column_, 5).SetPadding({10, 10, 10, 10});
        AddFitter(column_);
        rows_[0] = &MakeRow(3, {100, 50});
        rows_[1] = &MakeRow(2, {80, 70});
    }

    // The fitter is added before the items, so the row has to follow children that arrive later.
    RectTransform& MakeRow(int items, Vector2 size) {
        RectTransform& row = MakeBox(column_, "Row", {1, 1});
        AddGroup<HorizontalLayoutGroup>(row, 20);
        AddFitter(row);
        for (int i = 0; i < items; ++i) {
            MakeBox(row, "Item", size);
        }
        return row;
    }

    RectTransform& column_;
    std::array<RectTransform*, 2> rows_{};
};

TEST_F(LayoutNesting, FittersSizeRowsToTheirItemsAndTheColumnToItsRows) {
    // First row: 3 * 100 + 2 * 20 = 340. Second row: 2 * 80 + 20 = 180. Column: 340 + 20 = 360
    // wide and 10 + 50 + 5 + 70 + 10 = 145 high.
    EXPECT_EQ(rows_[0]->Size(), Vector2(340, 50));
    EXPECT_EQ(rows_[1]->Size(), Vector2(180, 70));
    EXPECT_EQ(column_.Size(), Vector2(360, 145)) << "padding + widest row, padding + rows + gap";

    const Rect second = rows_[1]->RectInParent();
    // The column is 360 wide and centred on its origin, so its left edge is at -180 and the row
    // starts 10 further in.
    EXPECT_FLOAT_EQ(second.x, -170.0f) << "in by the left padding";
    EXPECT_FLOAT_EQ(second.YMax(), 72.5f - 10.0f - 50.0f - 5.0f) << "below the first row and gap";
    const RectTransform* lastItem =
        rows_[1]->GetTransform().GetChild(1)->Owner().GetComponent<RectTransform>();
    // One item of 80 and one gap of 20 come before it.
    EXPECT_FLOAT_EQ(LeftInset(*lastItem), 100.0f);
}

TEST_F(LayoutNesting, AnItemAddedDeepDownGrowsEveryFittedLevelAtTheNextRead) {
    MakeBox(*rows_[1], "Item", {80, 90});
    MakeBox(*rows_[1], "Item", {80, 70});
    // Four items and three gaps make 4 * 80 + 3 * 20 = 380, and the tallest item sets the height
    // of 90. This row is now the widest, so the column becomes 380 + 20 = 400 by 10 + 50 + 5 + 90
    // + 10 = 165.
    EXPECT_EQ(rows_[1]->Size(), Vector2(380, 90));
    EXPECT_EQ(column_.Size(), Vector2(400, 165));
}

TEST_F(LayoutNesting, ALabelFitsItsTextAndWrapsAtTheWidthItIsGiven) {
    RectTransform& fitted = MakeLabel(column_, "Fitted", {1, 1}, "abc de");
    AddFitter(fitted);
    EXPECT_EQ(fitted.Size(), Vector2(60, 20)) << "one unwrapped line";

    // The whole text needs 60 units and wraps at 45 into "abc" and "de". With the horizontal fit
    // off, the width stays as given and only the height follows the text.
    RectTransform& narrow = MakeLabel(column_, "Narrow", {45, 1}, "abc de");
    AddFitter(narrow).SetHorizontalFit(ContentSizeFitter::FitMode::Unconstrained);
    EXPECT_EQ(narrow.Size(), Vector2(45, 42)) << "two lines at 45 wide";

    narrow.Owner().GetComponent<engine::Text>()->SetText("abc");
    // "abc" needs 30 units and fits on one line, so the height drops back to 20 while the width
    // stays at 45.
    EXPECT_EQ(narrow.Size(), Vector2(45, 20));
}

TEST_F(LayoutNesting, WithoutAMeasurerALabelKeepsItsOwnSize) {
    // This takes away the measurer the fixture installed. The next layout test installs its own in
    // the fixture's constructor, so the change does not carry over.
    engine::TextMeasurer::Install(nullptr);
    RectTransform& label = MakeLabel(column_, "Label", {33, 44}, "abc de");
    AddFitter(label);
    EXPECT_EQ(label.Size(), Vector2(33, 44));
}

TEST_F(LayoutNesting, SceneFilesHoldGroupsAndFitters) {
    const auto document = nlohmann::json::parse(R"({"objects": [
      {"id": 1, "name": "Row", "components": [
         {"type": "RectTransform", "sizeDelta": [10, 10]},
         {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "middleRight",
          "padding": {"left": 1, "right": 2, "top": 3, "bottom": 4},
          "controlChildWidth": true, "controlChildHeight": false},
         {"type": "ContentSizeFitter", "horizontalFit": "preferredSize",
          "verticalFit": "unconstrained"}],
       "children": [
         {"id": 2, "name": "Item", "components": [
            {"type": "RectTransform", "sizeDelta": [30, 30]}]}]}]})");
    // Building and placing are separate steps: the built objects are moved into the scene first
    // and then put under the canvas, where the row is laid out.
    engine::BuiltObjects built = engine::BuildObjects(document, "row.json");
    ASSERT_TRUE(built.Ok()) << built.error;
    const auto roots = engine::PlaceBuiltObjects(std::move(built), *scene_);
    roots[0]->GetTransform().SetParent(&canvas_.GetTransform(), false);

    const auto* group = roots[0]->GetComponent<HorizontalLayoutGroup>();
    ASSERT_NE(group, nullptr);
    // The four padding values differ, so a swap of sides between the file and the struct would be
    // caught.
    EXPECT_EQ(group->Padding(), (engine::LayoutPadding{1, 2, 3, 4}));
    EXPECT_EQ(group->ChildAlignment(), TextAlignment::MiddleRight);
    EXPECT_TRUE(group->ControlChildWidth());
    EXPECT_FALSE(group->ControlChildHeight());
    // The item's 30 plus the padding of 1 and 2 gives 33. The vertical fit is unconstrained, so
    // the height stays at the file's 10.
    EXPECT_EQ(roots[0]->GetComponent<RectTransform>()->Size(), Vector2(33, 10));

    const nlohmann::json written = engine::WriteObjects({roots[0]});
    // Index 2 is the fitter, third in the component list, so this also relies on components being
    // written in the order they were read.
    EXPECT_EQ(written["objects"][0]["components"][2]["horizontalFit"], "preferredSize");
}

}  // namespace
