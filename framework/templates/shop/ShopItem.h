#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

// One item of the sample shop: a toggle to choose it, a lock mark and its number. A locked
// item shows the lock and its toggle cannot be used.
//
// File fields: "_itemToggle" (a toggle), "_lockImage" (an image), "_itemNumberText" (a label
// that shows ItemId once it is set). Any may be left null: the calls that need it then change
// nothing.
class ShopItem final : public engine::Behaviour {
    ORV_COMPONENT(ShopItem)

  public:
    ShopItem() = default;

    // Puts the item's toggle into `group`.
    void SetToggleGroup(engine::ToggleGroup* group);
    // Shows the lock image while locked; the toggle is interactable only while not.
    void SetLocked(bool locked);
    // Turns the item's toggle on; its group turns the others off.
    void SetActive();

    int ItemId() const { return itemId_; }
    void SetItemId(int itemId);

    engine::Toggle* ItemToggle() const;
    engine::Image* LockImage() const;

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Ref<engine::Toggle> _itemToggle;
    engine::Ref<engine::Image> _lockImage;
    engine::Ref<engine::Text> _itemNumberText;
    int itemId_ = 0;
};
