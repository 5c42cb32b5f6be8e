/*
 * Does the set-up around a run: PrepareRun registers components and sets folders from the launch
 * options, and AddReportSections gives the runtime one function for each named report section.
 * RunGame calls both before it starts the first scene.
 */
#include "app/Boot.h"

#include "app/ScreenShape.h"
#include "engine/runtime/EngineRegistration.h"
#include "engine/runtime/Runtime.h"
#include "framework/fw/FrameworkRegistration.h"
#include "framework/fw/FrameworkReport.h"
#include "framework/mediation/NetworkManager.h"
#include "framework/mediation/RemoteConfig.h"
#include "framework/qel/FilePrefs.h"
#include "game/GameRegistration.h"
#include "game/StageReport.h"
#include "services/ServiceHub.h"

namespace app {

void PrepareRun(const LaunchOptions& options) {
    engine::RegisterEngineComponents();
    OrvFramework::Fw::RegisterFrameworkComponents();
    RegisterGameComponents();
    OrvFramework::Qel::FilePrefs::SetDirectory(options.dataDir);
    // The remote config defaults come from the assets folder, while the data folder passed along
    // is the one the preferences use.
    services::ServiceHub::InstallStandIns(options.dataDir,
                                          options.assetsDir / "remote-config" / "defaults.json");
}

void AddReportSections(engine::Runtime& runtime) {
    using OrvFramework::Fw::FrameworkReport;
    // Each section is registered as a function rather than a value, so nothing is gathered yet.
    runtime.SetReportSection("context", &FrameworkReport::Context);
    runtime.SetReportSection("audio", &FrameworkReport::Audio);
    runtime.SetReportSection("prefs", &FrameworkReport::Prefs);
    runtime.SetReportSection("events", &FrameworkReport::Events);
    runtime.SetReportSection("stage", &StageReport);
    runtime.SetReportSection("network", &OrvFramework::Fw::NetworkReport);
    runtime.SetReportSection("remoteConfig", &OrvFramework::Fw::RemoteConfigReport);
    runtime.SetReportSection("screen", &ScreenReport);
}

}  // namespace app
