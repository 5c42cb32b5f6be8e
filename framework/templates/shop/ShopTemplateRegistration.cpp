/*
 * Makes the shop's two component types known to the engine, and two of their methods callable by
 * name from events wired in a scene.
 */
#include "framework/templates/shop/ShopTemplateRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventList.h"
#include "framework/fw/ItemDisplayView.h"
#include "framework/templates/shop/SampleShopPresenter.h"
#include "framework/templates/shop/ShopItem.h"

namespace OrvFramework::Fw {

void RegisterShopTemplateComponents() {
    engine::ComponentRegistry::Register<SampleShopPresenter>();
    engine::ComponentRegistry::Register<ShopItem>();
    // The type argument matches StartDisplay's parameter, the view whose content is to be filled.
    engine::Operations::Register<SampleShopPresenter, engine::Ref<ItemDisplayView>>(
        "StartDisplay", &SampleShopPresenter::StartDisplay);
    engine::Operations::Register<ShopItem>("SetActive", &ShopItem::SetActive);
}

}  // namespace OrvFramework::Fw
