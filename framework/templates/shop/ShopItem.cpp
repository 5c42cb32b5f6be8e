/*
 * Passes an item's id, lock state and selection straight to its widgets, looking each reference up
 * at the call; the id alone is also stored, so ItemId answers even without a label.
 */
#include "framework/templates/shop/ShopItem.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

void ShopItem::Fields(engine::FieldVisitor& v) {
    v("_itemToggle", _itemToggle);
    v("_lockImage", _lockImage);
    v("_itemNumberText", _itemNumberText);
}

void ShopItem::SetItemId(int itemId) {
    itemId_ = itemId;
    if (engine::Text* label = _itemNumberText.Get()) {
        label->SetText(std::to_string(itemId));
    }
}

void ShopItem::SetToggleGroup(engine::ToggleGroup* group) {
    if (engine::Toggle* toggle = _itemToggle.Get()) {
        toggle->SetGroup(group);
    }
}

void ShopItem::SetLocked(bool locked) {
    // The image and the toggle are handled apart, so an item with no lock image can still be
    // locked.
    if (engine::Image* lock = _lockImage.Get()) {
        lock->SetEnabled(locked);
    }
    if (engine::Toggle* toggle = _itemToggle.Get()) {
        toggle->SetInteractable(!locked);
    }
}

// Does not look at the lock: SetLocked changes whether the toggle is interactable, not whether it
// is on.
void ShopItem::SetActive() {
    if (engine::Toggle* toggle = _itemToggle.Get()) {
        toggle->SetIsOn(true);
    }
}

engine::Toggle* ShopItem::ItemToggle() const {
    return _itemToggle.Get();
}

engine::Image* ShopItem::LockImage() const {
    return _lockImage.Get();
}
