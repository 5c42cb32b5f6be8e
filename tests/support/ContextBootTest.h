#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "framework/FrameworkReset.h"
#include "framework/fw/Context.h"
#include "framework/fw/ProjectSettings.h"
#include "framework/qel/FilePrefs.h"
#include "services/ServiceHub.h"
#include "services/standins/LocalOsBridge.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "support/UnstartedContext.h"

namespace testsupport {

// The game-system scene's start-up as a run does it, played by the test scene: the context's
// creation creates the managers its settings list and publishes it. Each test gets a fresh
// preference folder, the local OS stand-in and a fresh platform state, and leaves no service
// installed. The settings come from an assets folder the area points the database at, or from
// a settings resource that WriteSettings puts into a fresh one.
// `Base` is the area's engine fixture: EngineTest, or one built on it.
template <class Base = EngineTest>
class ContextBootTest : public Base {
  protected:
    static constexpr int kApiLevel = 34;

    ContextBootTest() {
        OrvFramework::ResetFrameworkState();
        engine::ComponentRegistry::Register<OrvFramework::Fw::Context>();
        OrvFramework::Qel::FilePrefs::SetDirectory(data_.Path());
        services::ServiceHub::SetOsBridge(std::make_shared<services::LocalOsBridge>(kApiLevel));
    }
    ~ContextBootTest() override { OrvFramework::ResetFrameworkState(); }

    // A manager template of one object named `objectName` with the one component (its JSON
    // names its "type"), in the written assets folder.
    void WriteManagerTemplate(const std::string& guid, const std::string& objectName,
                              const engine::Json& component) const {
        const engine::Json document{
            {"guid", guid}, {"objects", {{{"name", objectName}, {"components", {component}}}}}};
        WriteFile(assets_ / (guid + ".template.json"), document.dump());
    }

    // Copies the shipped template of the named manager into the written assets folder; gives
    // its GUID.
    std::string CopyShippedManager(const std::string& name) const {
        const std::string file = name + ".template.json";
        const std::filesystem::path shipped = std::filesystem::path(ORV_ASSETS_DIR) / "managers";
        std::filesystem::copy_file(shipped / file, assets_ / file);
        return engine::Json::parse(ReadFile(shipped / file)).at("guid").get<std::string>();
    }

    // Writes `settings` as the settings resource, its manager list naming the templates of
    // `managerGuids` in order (an empty text is an empty entry), and indexes the written assets.
    void WriteSettings(const std::vector<std::string>& managerGuids,
                       engine::Json settings = engine::Json::object()) const {
        engine::Json managers = engine::Json::array();
        for (const std::string& guid : managerGuids) {
            managers.push_back(guid.empty() ? engine::Json(nullptr)
                                            : engine::Json{{"template", guid}});
        }
        settings["managerSettings"] = {{"_managers", managers}};
        std::filesystem::create_directories(assets_.Path() / "resources");
        WriteFile(assets_.Path() / "resources" / "ProjectSettings.json", settings.dump());
        engine::AssetDatabase::SetRoot(assets_.Path());
    }

    // The settings asset of the indexed assets, which may be changed before Boot().
    static OrvFramework::Fw::ProjectSettings& Settings() {
        return *OrvFramework::Fw::ProjectSettings::Instance();
    }
    // Replaces the manager list of that asset.
    static void UseManagers(const std::vector<std::string>& guids) {
        auto& managers = Settings().managerSettings._managers;
        managers.clear();
        for (const std::string& guid : guids) {
            managers.emplace_back(guid);
        }
    }

    // The start-up runs inside the call: the context is published by its end unless it failed.
    OrvFramework::Fw::Context& Boot() {
        return this->Create("GameSystem").template AddComponent<OrvFramework::Fw::Context>();
    }
    // As the game-system scene file has it: the dummy camera, then the context.
    OrvFramework::Fw::Context& BootWithDummyCamera() {
        this->Create("DummyCamera").template AddComponent<engine::Camera>();
        return Boot();
    }

    // What the published context holds under exactly TManager; null without one.
    template <class TManager>
    static TManager* Manager() {
        auto* context = OrvFramework::Fw::Context::Current();
        return context != nullptr ? context->GetManager<TManager>() : nullptr;
    }

    // A manager on an object of its own, initialised as the registry does but with a context
    // that never starts.
    template <class TManager>
    TManager& InitializeWithoutStartUp(std::string objectName) {
        OrvFramework::Fw::Context& context = AddUnstartedContext(*this->scene_);
        auto& manager = this->Create(std::move(objectName)).template AddComponent<TManager>();
        manager.Initialize(context);
        return manager;
    }

    TempFolder data_;    // the preference file's folder
    TempFolder assets_;  // where WriteSettings and friends write
};

}  // namespace testsupport
