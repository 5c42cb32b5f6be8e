/*
 * Checks how CanvasGroup settings on a panel and a row combine for a label below them: alpha is
 * multiplied, the two flags are joined with a logical and, and a group that ignores its parents
 * cuts off what lies above it.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {

using engine::CanvasGroup;

// Panel (group) > Row (group) > Label; groups are added per test.
class CanvasGroupHierarchy : public uitest::UiTest {
  protected:
    // Members are initialised in the order they are declared, and each one is created under the
    // one before, so this order must be kept.
    engine::Canvas& canvas_ = MakeCanvas();
    engine::RectTransform& panel_ =
        MakeRect(canvas_.Owner(), "Panel", {0.5f, 0.5f}, {0, 0}, {400, 400});
    engine::RectTransform& row_ = MakeRect(panel_.Owner(), "Row", {0.5f, 0.5f}, {0, 0}, {400, 50});
    engine::Text& label_ = MakeRect(row_.Owner(), "Label", {0.5f, 0.5f}, {0, 0}, {100, 50})
                               .Owner()
                               .AddComponent<engine::Text>();
};

TEST_F(CanvasGroupHierarchy, AlphaMultipliesDownAndStopsAtIgnoreParentGroups) {
    auto& outer = panel_.Owner().AddComponent<CanvasGroup>();
    auto& inner = row_.Owner().AddComponent<CanvasGroup>();
    outer.SetAlpha(0.5f);
    inner.SetAlpha(0.5f);
    label_.SetColor({1, 1, 1, 0.8f});
    // Both groups count, 0.5 * 0.5 = 0.25; with the label's own alpha of 0.8 the drawn colour gets
    // 0.2.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(label_.Owner()), 0.25f);
    EXPECT_FLOAT_EQ(label_.EffectiveColor().a, 0.2f);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(panel_.Owner()), 0.5f);

    inner.SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(label_.Owner()), 0.5f);

    // Disabling the row's group also switches off its ignore flag: the row's alpha drops out and
    // the panel's 0.5 counts again, so the result is the same for another reason.
    inner.SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(label_.Owner()), 0.5f) << "a disabled group counts not";
    // Alpha is held at 1 at most, even when set on a disabled group.
    inner.SetAlpha(7.0f);
    EXPECT_FLOAT_EQ(inner.Alpha(), 1.0f);
}

TEST_F(CanvasGroupHierarchy, InteractableAndBlockingAreAndedDownTheHierarchy) {
    auto& outer = panel_.Owner().AddComponent<CanvasGroup>();
    auto& inner = row_.Owner().AddComponent<CanvasGroup>();
    EXPECT_TRUE(CanvasGroup::InteractableAt(label_.Owner()));
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsAt(label_.Owner()));

    outer.SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::InteractableAt(label_.Owner()));
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsAt(label_.Owner()));
    EXPECT_TRUE(CanvasGroup::InteractableAt(canvas_.Owner())) << "nothing above the panel";

    // The walk up from the label now ends at the row, so the panel's false no longer reaches it.
    inner.SetIgnoreParentGroups(true);
    EXPECT_TRUE(CanvasGroup::InteractableAt(label_.Owner()));
    inner.SetBlocksRaycasts(false);
    EXPECT_FALSE(CanvasGroup::BlocksRaycastsAt(label_.Owner()));
    // A group affects its own object and those below it, so the row's setting leaves the panel
    // above unchanged.
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsAt(panel_.Owner()));
}

}  // namespace
