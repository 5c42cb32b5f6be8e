#pragma once

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Runtime.h"

namespace testsupport {

// A fresh engine per test, with one empty active scene, and frames driven by hand.
class EngineTest : public ::testing::Test {
  protected:
    EngineTest() : runtime_(engine::RuntimeConfig{}) {
        scene_ = &engine::SceneSystem::CreateScene("Test");
        engine::SceneSystem::SetActiveScene(*scene_);
    }

    void Frame(float realStep = 0.02f) { runtime_.Tick(realStep); }
    void Frames(int count, float realStep = 0.02f) {
        for (int i = 0; i < count; ++i) {
            Frame(realStep);
        }
    }
    engine::SceneObject& Create(std::string name) { return scene_->CreateObject(std::move(name)); }

    engine::Runtime runtime_;
    engine::Scene* scene_ = nullptr;
};

}  // namespace testsupport
