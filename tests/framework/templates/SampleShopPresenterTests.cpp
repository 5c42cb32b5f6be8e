/*
 * Runs the shipped shop scene and checks the item page its presenter fills: how the items are laid
 * out, which are locked, and how clicks change the choice. Items are looked up again from the
 * page's content on each call, so every check sees the current state of the toggles. The last test
 * leaves the items aside and follows the slide between two tabs frame by frame.
 */
#include "framework/templates/shop/SampleShopPresenter.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SampleScreenTest.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/templates/shop/ShopItem.h"

namespace {

constexpr int kShopPage = 0;

// The shop scene as shipped, its item page filled at the start.
class ShopScreen : public sampletest::SampleScreenTest {
  protected:
    ShopScreen() : SampleScreenTest("Shop") {}

    std::vector<ShopItem*> Items() const {
        return PageContent(kShopPage).GetComponentsInChildren<ShopItem>();
    }
    // Throws for an unknown id instead of returning null, so a missing item ends the test with its
    // id in the message.
    ShopItem& Item(int id) const {
        for (ShopItem* item : Items()) {
            if (item->ItemId() == id) {
                return *item;
            }
        }
        throw std::runtime_error("no item " + std::to_string(id));
    }
    std::vector<int> ItemsOn() const {
        std::vector<int> on;
        for (ShopItem* item : Items()) {
            if (item->ItemToggle()->IsOn()) {
                on.push_back(item->ItemId());
            }
        }
        return on;
    }
};

TEST_F(ShopScreen, TheItemPageHoldsTenItemsInRowsOfThreeAndOnlyTheUnlockedOnesAreUsable) {
    std::vector<std::size_t> rowSizes;
    for (engine::SceneObject* row : Rows(PageContent(kShopPage))) {
        EXPECT_EQ(row->Name(), SampleShopPresenter::kRowName);
        rowSizes.push_back(row->GetTransform().ChildCount());
    }
    // Ten items in rows of three give 3 + 3 + 3 + 1; the last row is left short, with nothing
    // added to fill it.
    EXPECT_EQ(rowSizes, (std::vector<std::size_t>{3, 3, 3, 1}));

    const std::vector<int> unlocked{102, 105, 110};
    std::vector<int> ids;
    for (ShopItem* item : Items()) {
        const int id = item->ItemId();
        ids.push_back(id);
        SCOPED_TRACE(id);
        // Usability drives two opposite signs: an unlocked item has a toggle that reacts and no
        // lock image, a locked one the reverse.
        const bool usable = std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
        EXPECT_EQ(item->ItemToggle()->Interactable(), usable);
        EXPECT_EQ(item->LockImage()->Enabled(), !usable);
        EXPECT_EQ(item->ItemToggle()->Group(),
                  PageContent(kShopPage).GetComponent<engine::ToggleGroup>());
        EXPECT_EQ(item->Owner().GetComponentInChildren<engine::Text>()->GetText(),
                  std::to_string(id));
    }
    EXPECT_EQ(ids, (std::vector<int>{101, 102, 103, 104, 105, 106, 107, 108, 109, 110}));
    // Item 102 is on without a click, and it is the first of the unlocked ids.
    EXPECT_EQ(ItemsOn(), std::vector<int>{102});
}

TEST_F(ShopScreen, ClicksChooseOnlyUnlockedItemsAndOneItemIsOnAtATime) {
    ClickOn(Item(103).Owner());
    EXPECT_EQ(ItemsOn(), std::vector<int>{102}) << "a locked item cannot be chosen";

    ClickOn(Item(105).Owner());
    EXPECT_EQ(ItemsOn(), std::vector<int>{105});

    // A click on a toggle that is on would normally turn it off, so this second click tests the
    // group and not the item.
    ClickOn(Item(105).Owner());
    EXPECT_EQ(ItemsOn(), std::vector<int>{105}) << "the group keeps one item on";
}

TEST_F(ShopScreen, ChoosingTheThirdTabSlidesItsPageInFromTheRight) {
    constexpr float kStep = 0.125f;  // four of them make a slide and the hide delay
    const float offRight = OrvFramework::Fw::ItemDisplayView::kOffScreenWidths * Page(2).Width();
    ASSERT_EQ(ShownPages(), std::vector<int>{0});

    // No frame has run since the toggle changed, so the page is placed off to the right at once
    // and the old page is still active beside it.
    controller_->Toggles()[2]->SetIsOn(true);
    EXPECT_EQ(PageX(2), offRight);
    EXPECT_EQ(ShownPages(), (std::vector<int>{0, 2}));

    // The step is exact in binary, so four of them add up to exactly 0.5 s and the positions can
    // be compared without a tolerance.
    Frames(4, kStep);
    EXPECT_EQ(PageX(2), 0.0f);
    // The old page leaves to the left by the same distance from which the new one came in on the
    // right.
    EXPECT_EQ(PageX(0), -offRight);
    EXPECT_EQ(ShownPages(), std::vector<int>{2});
    EXPECT_EQ(engine::TweenSystem::RunningCount(), 0u);
}

}  // namespace
