/*
 * Loads a shipped scene by name, makes it active, runs one frame and finds its tab controller, so
 * that derived fixtures start from a screen already showing its first page. The helpers then read
 * pages, generated rows and positions through that controller, or click objects through the event
 * system as a user would. The shipped data must be prepared before the scene is loaded, and the
 * scene must be active before the frame runs.
 */
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/FrameworkReset.h"
#include "framework/fw/ItemDisplayView.h"
#include "framework/fw/TabViewController.h"
#include "support/EngineTest.h"
#include "support/ShippedAssetsRun.h"
#include "support/TempFolder.h"

namespace sampletest {

// A sample screen's scene from the shipped assets, prepared as a run prepares it, loaded as
// the active scene and run for one frame: its tab controller has shown page 0.
class SampleScreenTest : public testsupport::EngineTest {
  protected:
    explicit SampleScreenTest(const char* sceneName) {
        testsupport::PrepareShippedAssetsRun(data_.Path());
        screen_ = engine::AssetDatabase::LoadSceneNow(sceneName);
        if (screen_ == nullptr) {
            ADD_FAILURE() << "scene " << sceneName << " does not load";
            return;
        }
        engine::SceneSystem::SetActiveScene(*screen_);
        Frame();
        for (const auto& object : screen_->Objects()) {
            // The search does not stop at the first match, so with several controllers the last
            // one in the scene's order would be used.
            if (auto* found = object->GetComponent<OrvFramework::Fw::TabViewController>()) {
                controller_ = found;
            }
        }
        if (controller_ == nullptr) {
            ADD_FAILURE() << "scene " << sceneName << " has no tab controller";
        }
    }
    // Runs before the members are destroyed, so the temporary data folder still exists during the
    // reset.
    ~SampleScreenTest() override { OrvFramework::ResetFrameworkState(); }

    // Needs the controller found by the constructor. An index past the last page throws from at(),
    // and so does a negative one, because the cast turns it into a huge number.
    OrvFramework::Fw::ItemDisplayView& Page(int index) const {
        return *controller_->ItemViews().at(static_cast<std::size_t>(index)).Get();
    }
    engine::SceneObject& PageContent(int index) const { return *Page(index).Content(); }
    float PageX(int index) const { return Page(index).GetTransform().LocalPosition().x; }
    // Goes by each page object's own active flag and gives ascending indices. During a slide both
    // the leaving and the entering page are listed, for example 0 and 2.
    std::vector<int> ShownPages() const {
        std::vector<int> shown;
        for (std::size_t i = 0; i < controller_->ItemViews().size(); ++i) {
            if (controller_->ItemViews()[i]->Owner().ActiveSelf()) {
                shown.push_back(static_cast<int>(i));
            }
        }
        return shown;
    }
    // The rows generated under a page's content, in order.
    static std::vector<engine::SceneObject*> Rows(const engine::SceneObject& content) {
        std::vector<engine::SceneObject*> rows;
        for (engine::Transform* child : content.GetTransform().Children()) {
            rows.push_back(&child->Owner());
        }
        return rows;
    }
    // A click through the event system at the middle of the object's rectangle on screen.
    static void ClickOn(const engine::SceneObject& object) {
        // A failed ASSERT leaves only this helper, and the calling test carries on after it. For a
        // rectangle at x 100 with width 50 the click lands at x 125.
        const auto rect = object.GetComponent<engine::RectTransform>()->ScreenRect();
        ASSERT_TRUE(rect.has_value()) << object.Name() << " is not on screen";
        engine::EventSystem::Current()->SimulateClick(
            {rect->x + rect->width / 2.0f, rect->y + rect->height / 2.0f});
    }

    testsupport::TempFolder data_;
    // Does not own the scene, and stays null when loading fails.
    engine::Scene* screen_ = nullptr;
    OrvFramework::Fw::TabViewController* controller_ = nullptr;
};

}  // namespace sampletest
