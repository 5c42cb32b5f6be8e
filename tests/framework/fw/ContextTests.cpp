/*
 * Checks the start-up of the framework's Context: it runs the platform step, opens the stored
 * preferences, creates the managers listed in the settings, and publishes itself as the current
 * context. The tests write manager templates and a settings asset into a temporary assets folder,
 * boot, and then inspect the registry, the captured log and a global record filled by probe
 * managers. They cover the order of managers, refused and failing ones, slow or cancelled platform
 * work, restored preferences, and callers that wait for the context.
 */
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/async/FrameWait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/runtime/EngineRegistration.h"
#include "framework/FrameworkReset.h"
#include "framework/fw/Context.h"
#include "framework/fw/FrameworkRegistration.h"
#include "framework/fw/PerformanceMonitor.h"
#include "framework/fw/PreferenceKeys.h"
#include "framework/fw/ProjectSettings.h"
#include "framework/fw/SceneManager.h"
#include "framework/fw/SimpleAudioManager.h"
#include "framework/mediation/FirebaseApp.h"
#include "framework/mediation/GameAnalyticsRemoteConfig.h"
#include "framework/mediation/MediationManager.h"
#include "framework/mediation/NetworkManager.h"
#include "framework/mediation/RemoteConfig.h"
#include "framework/qel/FilePrefs.h"
#include "game/StageManager.h"
#include "platform/PlatformBridge.h"
#include "support/ContextBootTest.h"

namespace {

using OrvFramework::Fw::Context;
using OrvFramework::Fw::ManagerBase;
using OrvFramework::Fw::ManagerType;
using OrvFramework::Platform::PlatformBridge;
using OrvFramework::Qel::FilePrefs;
using ::testing::ElementsAre;

// A type that only serves as a registration key.
struct SharedType {
    static constexpr std::string_view kTypeName = "SharedType";
};

// Holds what a probe saw during its own Initialize. The answers are stored at once because the
// same lookups can give something else later in the start-up.
struct ProbeRecord {
    std::string object;
    bool sawItselfDuringInitialize;
    bool sawFirstProbe;
};
// Shared by all tests in the process; the ContextStartUp constructor empties it, so each test
// counts only its own probes.
std::vector<ProbeRecord> g_initialized;

// A manager whose registration types and name come from its template.
class ProbeManager : public ManagerBase {
    ORV_COMPONENT(ProbeManager)

  public:
    // A template that leaves these fields out gives a probe registered under its own type, with no
    // explicit name and a normal start.
    std::vector<std::string> _types{"ProbeManager"};
    std::string _name;
    bool _failInitialize = false;

    // The keys here are the ones the tests use in the JSON passed to AddProbe, so the two must be
    // changed together.
    void Fields(engine::FieldVisitor& v) override {
        v("_types", _types);
        v("_name", _name);
        v("_failInitialize", _failInitialize);
    }

    // Turns the template's names into registration types, in the same order and with repeats kept,
    // which lets a test ask for one type twice. A name that is not in the table throws from at().
    std::vector<ManagerType> GetInstanceTypes() override {
        static const std::map<std::string, ManagerType> known{
            {"ProbeManager", ManagerType::Of<ProbeManager>()},
            {"SharedType", ManagerType::Of<SharedType>()},
            {"ManagerBase", ManagerType::Of<ManagerBase>()}};
        std::vector<ManagerType> types;
        for (const auto& name : _types) {
            types.push_back(known.at(name));
        }
        return types;
    }
    void Initialize(Context& context) override {
        // The check comes before the record is made, so a failing probe leaves no entry in
        // g_initialized.
        if (_failInitialize) {
            throw std::runtime_error("probe refused to start");
        }
        g_initialized.push_back({Owner().Name(), context.GetManager<ProbeManager>() == this,
                                 context.GetManager<ProbeManager>() != nullptr});
    }
    // An empty name leaves the object with the name from its template.
    std::string GetName() override { return _name; }
};

// The probes' templates and the settings listing them, written into the fixture's assets folder
// (an empty text is an empty entry).
class ContextStartUp : public testsupport::ContextBootTest<> {
  protected:
    // The component types have to be registered before a template that names them is loaded. The
    // vibration switch is static and outlives a test, so it is turned on here, and a test that
    // finds it off knows that the start-up did it.
    ContextStartUp() {
        engine::ComponentRegistry::Register<ProbeManager>();
        engine::RegisterEngineComponents();
        OrvFramework::Fw::RegisterFrameworkComponents();
        OrvFramework::Platform::PlatformBridge::Vibration().Enabled = true;
        g_initialized.clear();
    }

    // Takes the fields by value because it adds the component type to them before writing the
    // template.
    void AddProbe(const std::string& guid, const std::string& objectName, engine::Json fields) {
        fields["type"] = "ProbeManager";
        WriteManagerTemplate(guid, objectName, fields);
    }

    // The settings have to be on disk before Boot, which reads the list of managers from them.
    Context& Start(const std::vector<std::string>& list) {
        WriteSettings(list);
        return Boot();
    }
};

TEST_F(ContextStartUp, CreatesManagersInListOrderSkippingEmptyEntriesAndPublishes) {
    AddProbe("a", "First", {});
    // The second probe registers under SharedType, so it does not compete with the first for the
    // ProbeManager entry.
    AddProbe("b", "Second", {{"_types", engine::Json::array({"SharedType"})}});
    Context& context = Start({"a", "", "b"});

    EXPECT_EQ(Context::Current(), &context) << "the whole start-up runs inside the creation";
    ASSERT_EQ(g_initialized.size(), 2u);
    EXPECT_EQ(g_initialized[0].object, "First");
    EXPECT_EQ(g_initialized[1].object, "Second");
    EXPECT_FALSE(g_initialized[0].sawItselfDuringInitialize)
        << "a manager finds nothing under its own type during its Initialize";
    // The second probe's lookup finds the first one, which shows that a manager is registered
    // before the next one is initialised.
    EXPECT_TRUE(g_initialized[1].sawFirstProbe);
    const auto& managers = context.GetTransform().Children();
    ASSERT_EQ(managers.size(), 2u);
    EXPECT_EQ(managers[0]->Owner().Name(), "First");
}

TEST_F(ContextStartUp, DuplicateTypeKeepsTheFirstRegistrationWithOneErrorLine) {
    engine::LogCapture capture;
    AddProbe("a", "First", {{"_types", engine::Json::array({"ProbeManager", "SharedType"})}});
    // SharedType is already taken by the first probe, and it is asked for twice here, so two
    // registrations are refused and two error lines follow.
    AddProbe("b", "Second", {{"_types", engine::Json::array({"SharedType", "SharedType"})}});
    Context& context = Start({"a", "b"});

    ASSERT_EQ(g_initialized.size(), 2u) << "the second is still created and initialised";
    auto* first = context.GetManager<ProbeManager>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner().Name(), "First");
    EXPECT_EQ(context.GetManager<SharedType>(), nullptr) << "a type that is no manager type";
    // The first probe derives from ManagerBase but did not register under it, so the lookup finds
    // nothing.
    EXPECT_EQ(context.GetManager<ManagerBase>(), nullptr) << "lookup is by exact type only";
    const auto errors = capture.Errors();
    ASSERT_EQ(errors.size(), 2u) << "one line per refused registration";
    EXPECT_EQ(errors[0].context, "Second");
    EXPECT_EQ(Context::Current(), &context);
}

TEST_F(ContextStartUp, ExplicitNameRenamesTheManagerObject) {
    // The explicit name replaces the template's object name, while the second probe has none and
    // keeps "Kept".
    AddProbe("a", "Template", {{"_name", "Renamed"}});
    AddProbe("b", "Kept", {{"_types", engine::Json::array({"SharedType"})}});
    Context& context = Start({"a", "b"});
    const auto& managers = context.GetTransform().Children();
    EXPECT_EQ(managers[0]->Owner().Name(), "Renamed");
    EXPECT_EQ(managers[1]->Owner().Name(), "Kept");
}

TEST_F(ContextStartUp, AFailingManagerEndsTheStartUpUnpublishedAndKeepsThoseBefore) {
    engine::LogCapture capture;
    AddProbe("a", "Good", {});
    AddProbe("b", "Bad",
             {{"_types", engine::Json::array({"SharedType"})}, {"_failInitialize", true}});
    // Each probe asks for a different type, so no refused registration can add to the single error
    // line expected below.
    AddProbe("c", "Never", {{"_types", engine::Json::array({"ManagerBase"})}});
    Context& context = Start({"a", "b", "c"});

    EXPECT_EQ(Context::Current(), nullptr);
    EXPECT_EQ(context.CurrentState(), Context::State::Failed);
    // The manager that started before the failure can still be looked up on the failed context,
    // although that context is never published.
    EXPECT_NE(context.GetManager<ProbeManager>(), nullptr);
    EXPECT_EQ(capture.ErrorCount(), 1);
    EXPECT_TRUE(capture.Contains("probe refused to start"));
    // Only "Good" left a record: "Bad" threw before making one, and "Never" was not reached.
    EXPECT_EQ(g_initialized.size(), 1u);
}

// Both causes end the start-up before a manager is registered, so the cases share their checks and
// differ only in the expected error text.
struct FailedStartUpCase {
    const char* name;
    bool writeSettings;  // false: the assets folder holds no settings asset
    const char* error;
};

class FailedStartUp : public ContextStartUp,
                      public ::testing::WithParamInterface<FailedStartUpCase> {};

TEST_P(FailedStartUp, EndsUnpublishedWithOneErrorLine) {
    const FailedStartUpCase& c = GetParam();
    engine::LogCapture capture;
    if (c.writeSettings) {
        // No template is written under this id, so the settings load but their only entry cannot
        // be found.
        WriteSettings({"missing"});
    } else {
        // Boots with the assets folder as it is, with no settings asset written to it.
        engine::AssetDatabase::SetRoot(assets_.Path());
    }
    Context& context = Boot();
    EXPECT_EQ(Context::Current(), nullptr);
    EXPECT_EQ(context.CurrentState(), Context::State::Failed);
    EXPECT_TRUE(context.Registry().InOrder().empty());
    ASSERT_EQ(capture.ErrorCount(), 1);
    EXPECT_THAT(capture.Errors()[0].text, ::testing::HasSubstr(c.error));
}

INSTANTIATE_TEST_SUITE_P(
    Causes, FailedStartUp,
    ::testing::Values(FailedStartUpCase{"MissingTemplate", true, "missing"},
                      FailedStartUpCase{"MissingSettings", false,
                                        "the settings asset \"ProjectSettings\" cannot be loaded"}),
    [](const auto& info) { return std::string(info.param.name); });

// Start-up work that ends once the test lets it, or cancelled with the context's object, as a
// device's platform step may.
class SlowPlatformStartUp : public ContextStartUp {
  protected:
    SlowPlatformStartUp() {
        // The work gets its own copy of the shared pointer, so the flag stays alive for as long as
        // the work may still test it. Member initialisers run before the constructor body, so
        // ready_ is already set here.
        PlatformBridge::SetStartUpWork([ready = ready_](engine::CancellationToken token) {
            return WaitUntilReady(ready, std::move(token));
        });
    }

    // A separate function and not a coroutine lambda, because the parameters of a coroutine are
    // kept in its frame across suspensions, while a lambda's captures go away with the lambda
    // object.
    static engine::Task<> WaitUntilReady(std::shared_ptr<bool> ready,
                                         engine::CancellationToken token) {
        engine::FrameWait readiness = engine::WaitUntil([ready] { return *ready; }, token);
        co_await std::move(readiness);
    }

    // False until a test sets it; the test and the waiting work look at the same flag.
    std::shared_ptr<bool> ready_ = std::make_shared<bool>(false);
};

TEST_F(SlowPlatformStartUp, GoesOnOnceThePlatformStepEnds) {
    AddProbe("a", "First", {});
    Context& context = Start({"a"});
    // However many frames pass, the context stays in Starting while the flag is false.
    Frames(3);
    EXPECT_EQ(context.CurrentState(), Context::State::Starting);
    EXPECT_FALSE(FilePrefs::IsOpen()) << "nothing after the platform step has run";
    EXPECT_TRUE(g_initialized.empty());

    *ready_ = true;
    // One frame is enough for the rest of the start-up, from the resumed platform step to the
    // publication.
    Frame();
    EXPECT_EQ(Context::Current(), &context);
    EXPECT_EQ(g_initialized.size(), 1u);
}

TEST_F(SlowPlatformStartUp, DestroyingTheContextFirstStopsItWithOneErrorLine) {
    engine::LogCapture capture;
    AddProbe("a", "First", {});
    Context& context = Start({"a"});
    // Waits for a context that will never be published, so this task must still be pending at the
    // end.
    engine::Task<Context*> wait = Context::GetContextAsync();
    engine::Destroy(&context.Owner());
    // These frames let the destruction take effect before the flag is set. The frames after it
    // show that a late end of the platform step does not bring the start-up back.
    Frames(3);
    *ready_ = true;
    Frames(3);

    EXPECT_EQ(Context::Current(), nullptr);
    EXPECT_FALSE(wait.IsCompleted());
    EXPECT_FALSE(FilePrefs::IsOpen());
    EXPECT_TRUE(g_initialized.empty());
    // The cancelled start-up is reported once and not passed over in silence.
    ASSERT_EQ(capture.ErrorCount(), 1);
    EXPECT_THAT(capture.Errors()[0].text, ::testing::HasSubstr("start-up stopped"));
}

TEST_F(ContextStartUp, RestoresTheStoredVibrationSwitch) {
    FilePrefs::SetBool(OrvFramework::Fw::PreferenceKeys::Vibration, false);
    // Closes the store the test has just written to, so that the start-up opens it itself and
    // reads the stored value. The fixture turned the switch on, so false can only come from there.
    FilePrefs::Close();
    Start({});
    EXPECT_FALSE(OrvFramework::Platform::PlatformBridge::Vibration().Enabled);
}

TEST_F(ContextStartUp, NoStoredVibrationLeavesTheSwitchOn) {
    Start({});
    // A preference that was never stored must not be read as false, which would turn vibration
    // off.
    EXPECT_TRUE(OrvFramework::Platform::PlatformBridge::Vibration().Enabled);
}

// The shipped audio manager and its mixer, copied beside the probes.
class MasterVolumeRestore : public ContextStartUp,
                            public ::testing::WithParamInterface<std::pair<float, float>> {
  protected:
    Context& StartWithAudio() {
        const std::filesystem::path shipped(ORV_ASSETS_DIR);
        // The folder is made first because copy_file does not create missing parent folders.
        std::filesystem::create_directories(assets_.Path() / "audio");
        std::filesystem::copy_file(shipped / "audio" / "Main.mixer.json",
                                   assets_.Path() / "audio" / "Main.mixer.json");
        return Start({CopyShippedManager("SimpleAudioManager")});
    }
};

TEST_P(MasterVolumeRestore, AStoredVolumeIsAppliedThroughTheAudioManagerClamped) {
    FilePrefs::SetFloat(OrvFramework::Fw::PreferenceKeys::MasterVolume, GetParam().first);
    FilePrefs::Close();
    Context& context = StartWithAudio();
    auto* audio = context.GetManager<OrvFramework::Fw::AudioManagerBase>();
    ASSERT_NE(audio, nullptr);
    // The manager is registered under its base type and its own type, and both lookups must lead
    // to the same object. The casts allow the two pointer types to be compared by address.
    EXPECT_EQ(static_cast<void*>(audio),
              static_cast<void*>(context.GetManager<OrvFramework::Fw::SimpleAudioManager>()));
    EXPECT_FLOAT_EQ(audio->MasterVolume(), GetParam().second);
}

// Stored and expected volume: 1.5 is cut to 1, 0.25 lies within 0 to 1 and is kept, and -1 is
// raised to 0.
INSTANTIATE_TEST_SUITE_P(ContextStartUp, MasterVolumeRestore,
                         ::testing::Values(std::pair{1.5f, 1.0f}, std::pair{0.25f, 0.25f},
                                           std::pair{-1.0f, 0.0f}));

// A plain test on the parameterised fixture, so GetParam must not be called in it.
TEST_F(MasterVolumeRestore, ANotFiniteStoredVolumeIsIgnoredWithOneErrorLine) {
    FilePrefs::SetFloat(OrvFramework::Fw::PreferenceKeys::MasterVolume,
                        std::numeric_limits<float>::infinity());
    FilePrefs::Close();
    engine::LogCapture capture;
    Context& context = StartWithAudio();
    EXPECT_EQ(Context::Current(), &context) << "the start-up goes on";
    // Clamping infinity would give a volume of 1 as well, so it is the error line that shows the
    // value was refused.
    EXPECT_EQ(capture.ErrorCount(), 1);
    EXPECT_FLOAT_EQ(context.GetManager<OrvFramework::Fw::AudioManagerBase>()->MasterVolume(), 1.0f);
}

TEST_F(ContextStartUp, GetContextAsyncCompletesInlineAfterPublicationOrAtTheNextTestBefore) {
    engine::Task<Context*> early = Context::GetContextAsync();
    // With no context yet, the task has to wait. It tests again once per frame, so even a start-up
    // that completes within Start is noticed only at the next frame.
    EXPECT_FALSE(early.IsCompleted());
    Context& context = Start({});
    EXPECT_FALSE(early.IsCompleted()) << "the waiting test runs once per frame";
    Frame();
    ASSERT_TRUE(early.IsCompleted());
    EXPECT_EQ(early.Result(), &context);

    // The context is already published, so the task is complete on return and no frame is needed.
    engine::Task<Context*> late = Context::GetContextAsync();
    ASSERT_TRUE(late.IsCompleted()) << "a published context completes within the call";
    EXPECT_EQ(late.Result(), &context);
}

TEST_F(ContextStartUp, AnEmptyManagerListGivesNullForEveryLookup) {
    Context& context = Start({});
    ASSERT_EQ(Context::Current(), &context) << "an empty list is no failure";
    EXPECT_TRUE(context.Registry().InOrder().empty());
    // Lookups for managers that were not listed give null and do not throw, so callers have to
    // check what they get.
    EXPECT_EQ(context.GetManager<OrvFramework::Fw::AudioManagerBase>(), nullptr);
    EXPECT_EQ(context.GetManager<OrvFramework::Fw::SimpleAudioManager>(), nullptr);
    EXPECT_EQ(context.GetManager<OrvFramework::Fw::SceneManager>(), nullptr);
    EXPECT_EQ(context.GetManager<OrvFramework::Fw::PerformanceMonitor>(), nullptr);
    EXPECT_EQ(context.GetManager<StageManager>(), nullptr);
    EXPECT_EQ(context.GetManager<OrvFramework::Fw::FirebaseApp>(), nullptr);
    EXPECT_EQ(context.GetManager<OrvFramework::Fw::MediationManager>(), nullptr);
    EXPECT_EQ(context.GetManager<OrvFramework::Fw::RemoteConfig>(), nullptr);
    EXPECT_EQ(context.GetManager<OrvFramework::Fw::GameAnalyticsRemoteConfig>(), nullptr);
    EXPECT_EQ(context.GetManager<OrvFramework::Fw::NetworkManager>(), nullptr);
    EXPECT_EQ(context.GetManager<ManagerBase>(), nullptr);
    EXPECT_EQ(context.GetManager<ProbeManager>(), nullptr);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // The named getters are marked deprecated, which is why the warning is switched off around
    // them. They must give null just as the typed lookups do.
    EXPECT_EQ(context.GetSceneManager(), nullptr);
    EXPECT_EQ(context.GetAudioManager(), nullptr);
    EXPECT_EQ(context.GetNetworkManager(), nullptr);
    EXPECT_EQ(context.GetRemoteConfig(), nullptr);
    EXPECT_EQ(context.GetMediationManager(), nullptr);
    EXPECT_EQ(context.GetPerformanceMonitor(), nullptr);
#pragma GCC diagnostic pop
}

TEST_F(ContextStartUp, DestroyedContextCountsAsAbsent) {
    Context& context = Start({});
    engine::Destroy(&context.Owner());
    // Lets the destruction finish before the new wait begins.
    Frame();
    engine::Task<Context*> wait = Context::GetContextAsync();
    Frames(3);
    // A waiter must not be handed the destroyed context; it goes on waiting as if none had ever
    // started.
    EXPECT_FALSE(wait.IsCompleted());
}

}  // namespace
