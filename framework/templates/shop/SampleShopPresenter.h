#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/fw/ItemDisplayView.h"
#include "framework/fw/TabViewController.h"
#include "framework/qel/AddressablesCache.h"

// The sample shop screen: a tab change slides to the tab's page, and the shop page is filled
// with the items, in rows of kItemsPerRow, the first time it is shown. Every item's toggle goes
// into the toggle group on the page's content; the items not on the unlocked list are locked,
// and the selected one starts on. The presenter keeps nothing of what it makes.
//
// File fields: "_tabViewController", "_shopItemPrefab" (a template whose root has a ShopItem).
// Wire the shop page's start-display event to "StartDisplay".
class SampleShopPresenter final : public engine::Behaviour {
    ORV_COMPONENT(SampleShopPresenter)

  public:
    // The name of each generated row.
    static constexpr std::string_view kRowName = "ShopRow";
    static constexpr int kItemsPerRow = 3;

    SampleShopPresenter() = default;

    // Fills the page's content with the items.
    void StartDisplay(engine::Ref<OrvFramework::Fw::ItemDisplayView> view);

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnFirstFrame() override;

  private:
    void HandleTabChanged(const OrvFramework::Fw::TabViewController::TabChange& change);
    bool IsUnlocked(int itemId) const;

    OrvFramework::Qel::AddressablesCache _addressablesCache;
    engine::Ref<OrvFramework::Fw::TabViewController> _tabViewController;
    std::array<int, 10> _itemIds{101, 102, 103, 104, 105, 106, 107, 108, 109, 110};
    int _selectedItemId = 102;
    std::vector<int> _unlockedItemIds{102, 105, 110};
    engine::TemplateRef _shopItemPrefab;
};
