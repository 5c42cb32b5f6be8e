#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ObjectFile.h"
#include "engine/runtime/EngineRegistration.h"
#include "framework/fw/AudioManagerBase.h"
#include "framework/fw/FrameworkRegistration.h"
#include "framework/fw/SceneManager.h"
#include "support/ContextBootTest.h"

namespace overlaytest {

// A published context with the shipped scene-flow and audio managers (and the shipped mixer),
// every engine and framework component registered; overlay objects come from documents as a
// scene file gives them.
class OverlayTest : public testsupport::ContextBootTest<> {
  protected:
    OverlayTest() {
        engine::RegisterEngineComponents();
        OrvFramework::Fw::RegisterFrameworkComponents();
    }

    // Boots with the dummy camera, as the game-system scene has it.
    void BootWithManagers() {
        const std::filesystem::path shipped(ORV_ASSETS_DIR);
        std::filesystem::create_directories(assets_.Path() / "audio");
        std::filesystem::copy_file(shipped / "audio" / "Main.mixer.json",
                                   assets_.Path() / "audio" / "Main.mixer.json");
        WriteSettings(
            {CopyShippedManager("SceneManager"), CopyShippedManager("SimpleAudioManager")},
            {{"applicationName", "Tidy Up"}});
        BootWithDummyCamera();
    }

    static OrvFramework::Fw::AudioManagerBase& Audio() {
        return *Manager<OrvFramework::Fw::AudioManagerBase>();
    }
    static float MixerMasterLevel() {
        float level = 0.0f;
        EXPECT_TRUE(Audio().Mixer()->GetFloat(
            OrvFramework::Fw::AudioManagerBase::kMasterLevelParameter, level));
        return level;
    }

    // The root objects built from `objects` (a JSON list) into the test scene, in order.
    std::vector<engine::SceneObject*> Build(const nlohmann::json& objects) {
        engine::BuiltObjects built =
            engine::BuildObjects(nlohmann::json{{"objects", objects}}, "overlay.json");
        EXPECT_TRUE(built.Ok()) << built.error;
        return engine::PlaceBuiltObjects(std::move(built), *scene_);
    }

    static nlohmann::json Ref(int id) { return {{"ref", id}}; }
};

}  // namespace overlaytest
