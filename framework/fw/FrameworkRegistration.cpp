#include "framework/fw/FrameworkRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/fw/Context.h"
#include "framework/fw/PerformanceMonitor.h"
#include "framework/fw/SceneManager.h"
#include "framework/fw/SimpleAudioManager.h"
#include "framework/fw/ToggleWidgetRegistration.h"
#include "framework/mediation/MediationManager.h"
#include "framework/mediation/NetworkManager.h"
#include "framework/mediation/RemoteConfig.h"
#include "framework/templates/clear/ClearTemplateRegistration.h"

namespace OrvFramework::Fw {

void RegisterFrameworkComponents() {
    engine::ComponentRegistry::Register<Context>();
    RegisterAudioManagerComponents();
    RegisterSceneFlowComponents();
    RegisterPerformanceComponents();
    RegisterMediationComponents();
    RegisterNetworkComponents();
    RegisterRemoteConfigComponents();
    RegisterToggleWidgetComponents();
    RegisterClearTemplateComponents();
}

}  // namespace OrvFramework::Fw
