/*
 * Gathers the framework's component registrations in one call. A few types are registered directly
 * with the engine's registry, while the others go through a function per feature area, declared in
 * that area's header. It keeps no state, takes no conditions and reports no result.
 */
#include "framework/fw/FrameworkRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/fw/Context.h"
#include "framework/fw/OverlayRegistration.h"
#include "framework/fw/PerformanceMonitor.h"
#include "framework/fw/SceneManager.h"
#include "framework/fw/SimpleAudioManager.h"
#include "framework/fw/SlideUIAnimation.h"
#include "framework/fw/StartUpSceneRegistration.h"
#include "framework/fw/TabPageRegistration.h"
#include "framework/fw/TextHyperLink.h"
#include "framework/fw/ToggleWidgetRegistration.h"
#include "framework/fw/Tracking3DPosition.h"
#include "framework/mediation/MediationManager.h"
#include "framework/mediation/NetworkManager.h"
#include "framework/mediation/RemoteConfig.h"
#include "framework/qel/SafeTypes/SafeArea.h"
#include "framework/templates/clear/ClearTemplateRegistration.h"
#include "framework/templates/shop/ShopTemplateRegistration.h"
#include "framework/templates/stageselect/StageSelectTemplateRegistration.h"

namespace OrvFramework::Fw {

void RegisterFrameworkComponents() {
    // The component type is a template argument, so each directly registered class needs its full
    // header included above.
    engine::ComponentRegistry::Register<Context>();
    RegisterAudioManagerComponents();
    RegisterSceneFlowComponents();
    RegisterPerformanceComponents();
    RegisterMediationComponents();
    RegisterNetworkComponents();
    RegisterRemoteConfigComponents();
    RegisterSlideUIAnimationComponents();
    RegisterTabPageComponents();
    RegisterToggleWidgetComponents();
    RegisterStartUpSceneComponents();
    engine::ComponentRegistry::Register<Qel::SafeTypes::SafeArea>();
    engine::ComponentRegistry::Register<Tracking3DPosition>();
    engine::ComponentRegistry::Register<TextHyperLink>();
    // Overlay and template areas register through their own functions, so a component added to one
    // of them needs no change here as long as its function registers it.
    RegisterOverlayComponents();
    RegisterShopTemplateComponents();
    RegisterStageSelectTemplateComponents();
    RegisterClearTemplateComponents();
}

}  // namespace OrvFramework::Fw
