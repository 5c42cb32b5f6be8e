#include "app/Boot.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "framework/fw/FrameworkRegistration.h"
#include "framework/fw/FrameworkReport.h"
#include "framework/qel/FilePrefs.h"
#include "game/GameRegistration.h"
#include "services/ServiceHub.h"

namespace app {

void PrepareRun(const LaunchOptions& options) {
    engine::RegisterEngineComponents();
    OrvFramework::Fw::RegisterFrameworkComponents();
    RegisterGameComponents();
    OrvFramework::Qel::FilePrefs::SetDirectory(options.dataDir);
    services::ServiceHub::InstallStandIns(options.dataDir);
}

void AddReportSections(engine::Runtime& runtime) {
    using OrvFramework::Fw::FrameworkReport;
    runtime.SetReportSection("context", &FrameworkReport::Context);
    runtime.SetReportSection("audio", &FrameworkReport::Audio);
    runtime.SetReportSection("prefs", &FrameworkReport::Prefs);
    runtime.SetReportSection("events", &FrameworkReport::Events);
}

}  // namespace app
