/*
 * Fills a shop page with item tiles and answers tab changes by sliding to the chosen page. The
 * first frame subscribes to the tab controller. Apart from that, the page's start-display event
 * calls StartDisplay, which makes the tiles row by row and sets each one up from its id, the
 * unlocked list and the selected id. The two paths share no state, so the page can be filled
 * without a controller.
 */
#include "framework/templates/shop/SampleShopPresenter.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Subscription.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/templates/GeneratedRows.h"
#include "framework/templates/shop/ShopItem.h"

using OrvFramework::Fw::ItemDisplayView;
using OrvFramework::Fw::TabViewController;

void SampleShopPresenter::Fields(engine::FieldVisitor& v) {
    v("_tabViewController", _tabViewController);
    v("_shopItemPrefab", _shopItemPrefab);
}

void SampleShopPresenter::OnFirstFrame() {
    TabViewController* controller = _tabViewController.Get();
    if (controller == nullptr) {
        engine::Log::Error("SampleShopPresenter: _tabViewController is not set", Owner().Name());
        return;
    }
    // Tied to the presenter, so a presenter that goes first leaves no handler behind.
    controller->OnTabChanged()
        .Subscribe([this](const TabViewController::TabChange& change) { HandleTabChanged(change); })
        .AddTo(*this);
}

void SampleShopPresenter::HandleTabChanged(const TabViewController::TabChange& change) {
    if (TabViewController* controller = _tabViewController.Get()) {
        // False asks for a slide to the page; true would jump there at once.
        controller->SelectView(change.newIndex, false);
    }
}

bool SampleShopPresenter::IsUnlocked(int itemId) const {
    return std::find(_unlockedItemIds.begin(), _unlockedItemIds.end(), itemId) !=
           _unlockedItemIds.end();
}

void SampleShopPresenter::StartDisplay(engine::Ref<ItemDisplayView> view) {
    engine::SceneObject* content =
        SceneTemplateRows::ContentToFill(view, "SampleShopPresenter.StartDisplay", Owner().Name());
    if (content == nullptr) {
        return;
    }
    engine::ToggleGroup* group = content->GetComponent<engine::ToggleGroup>();
    // The ten default ids at three a row fill three rows and leave one item in a fourth.
    SceneTemplateRows::RowSequence rows(std::string(kRowName), kItemsPerRow, *content);
    for (std::size_t k = 0; k < _itemIds.size(); ++k) {
        engine::SceneObject* instance = SceneTemplateRows::InstantiateUnder(
            _shopItemPrefab, rows.RowFor(static_cast<int>(k)),
            "SampleShopPresenter._shopItemPrefab", Owner().Name());
        if (instance == nullptr) {
            return;  // said once: the other items would fail the same way
        }
        ShopItem* item = instance->GetComponent<ShopItem>();
        // A template without a ShopItem leaves its instance in the row as it is, and the loop goes
        // on to the next id.
        if (item == nullptr) {
            continue;
        }
        const int id = _itemIds[k];
        // The toggle joins its group before SetActive can turn it on, so the group can turn the
        // others off. With the default lists, 102 is unlocked and starts on, 105 is unlocked and
        // stays as the template has it, and 101 is locked.
        item->SetToggleGroup(group);
        item->SetItemId(id);
        item->SetLocked(!IsUnlocked(id));
        if (id == _selectedItemId) {
            item->SetActive();
        }
    }
}
