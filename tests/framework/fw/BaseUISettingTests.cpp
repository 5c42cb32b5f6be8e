/*
 * Checks what adding a BaseUISetting to an overlay does to the overlay's canvas camera and to the
 * event system. The camera suite builds one hierarchy per row, adds the component, runs a frame
 * and then asks which camera the canvas draws through and which objects are left. The event suite
 * checks that an event system is made when there is none and that an existing one is kept.
 * Components are registered in the fixture constructors, before an object is created.
 */
#include "framework/fw/BaseUISetting.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/runtime/EngineRegistration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInputModule.h"
#include "support/EngineTest.h"

namespace {

using engine::Camera;
using engine::Canvas;
using engine::Ref;
using engine::SceneObject;
using OrvFramework::Fw::BaseUISetting;

// Where the overlay's own canvas camera sits before the overlay is created.
enum class OwnCamera {
    None,          // the canvas has no world camera
    OwnObject,     // on an object of its own
    CanvasObject,  // on the canvas's own object
    AboveCanvas,   // on an object the canvas lies under
    AboveShared,   // on an object the shared UI camera lies under
    Tagged,        // on an object of its own that carries the UI camera tag
};

// The camera expected as the canvas's world camera after the frame; ByNone means null.
enum class Drawn { ByShared, ByOwn, ByNone };

struct CameraSwapCase {
    const char* name;
    bool sharedExists;
    OwnCamera own;
    Drawn drawnBy;
    // Both flags are read only when the row has an own camera, so rows with OwnCamera::None just
    // hold false.
    bool ownCameraLives;  // the own camera component, when there is one
    bool ownObjectLives;  // the object that held it
};

class BaseUISettingCameraSwap : public testsupport::EngineTest,
                                public ::testing::WithParamInterface<CameraSwapCase> {
  protected:
    BaseUISettingCameraSwap() { engine::RegisterEngineComponents(); }

    // The tag belongs to the object and not to the camera component, so a tagged row marks the
    // whole object that holds the camera.
    Camera& MakeCamera(SceneObject& object, bool tagged) {
        if (tagged) {
            object.SetTag(std::string(BaseUISetting::UICameraTag));
        }
        return object.AddComponent<Camera>();
    }
};

TEST_P(BaseUISettingCameraSwap, DrawsThroughTheSharedCameraAndNeverDestroysTheOverlay) {
    const CameraSwapCase& c = GetParam();
    SceneObject* sharedParent = nullptr;
    // The holder has to exist before the shared camera, which is put under it below.
    if (c.own == OwnCamera::AboveShared) {
        sharedParent = &Create("OwnCameraHolder");
    }
    Camera* shared = nullptr;
    if (c.sharedExists) {
        SceneObject& object = Create("SharedUICamera");
        if (sharedParent != nullptr) {
            object.GetTransform().SetParent(&sharedParent->GetTransform());
        }
        shared = &MakeCamera(object, true);
    }
    SceneObject& canvasObject = Create("Overlay");
    SceneObject* canvasParent = nullptr;
    if (c.own == OwnCamera::AboveCanvas) {
        canvasParent = &Create("OverlayRoot");
        canvasObject.GetTransform().SetParent(&canvasParent->GetTransform());
    }
    SceneObject* ownObject = nullptr;
    switch (c.own) {
        case OwnCamera::None:
            break;
        // Both kinds get a separate object; they differ only in the tag, which is set when the
        // camera is made.
        case OwnCamera::OwnObject:
        case OwnCamera::Tagged:
            ownObject = &Create("OverlayCamera");
            break;
        case OwnCamera::CanvasObject:
            ownObject = &canvasObject;
            break;
        case OwnCamera::AboveCanvas:
            ownObject = canvasParent;
            break;
        case OwnCamera::AboveShared:
            ownObject = sharedParent;
            break;
    }
    Camera* own =
        ownObject != nullptr ? &MakeCamera(*ownObject, c.own == OwnCamera::Tagged) : nullptr;
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.SetRenderMode(engine::CanvasRenderMode::Camera);
    canvas.SetWorldCamera(own);
    // The refs are taken before the overlay component is added, because the raw pointers can no
    // longer be followed once their objects are destroyed. A ref made from null simply reads as
    // null.
    const Ref<Camera> ownRef(own);
    const Ref<SceneObject> ownObjectRef(ownObject);
    const Ref<Camera> sharedRef(shared);
    const Ref<Canvas> canvasRef(&canvas);

    // The component goes on last, when the canvas already has its render mode and world camera.
    // The frame after it gives destruction that waits for the end of the frame time to finish.
    canvasObject.AddComponent<BaseUISetting>();
    Frame();

    ASSERT_TRUE(canvasRef) << "the overlay's canvas lives on";
    const Camera* drawnBy = canvasRef->WorldCamera();
    switch (c.drawnBy) {
        case Drawn::ByShared:
            EXPECT_EQ(drawnBy, sharedRef.Get());
            break;
        case Drawn::ByOwn:
            // Rows with ByOwn also expect the own camera to live, so two nulls cannot pass for a
            // match.
            EXPECT_EQ(drawnBy, ownRef.Get());
            break;
        case Drawn::ByNone:
            EXPECT_EQ(drawnBy, nullptr);
            break;
    }
    if (c.sharedExists) {
        EXPECT_TRUE(sharedRef) << "the shared UI camera is never destroyed";
    }
    // The raw pointer only tells whether a camera was made at the start; whether it still lives is
    // asked of the refs.
    if (own != nullptr) {
        EXPECT_EQ(static_cast<bool>(ownRef), c.ownCameraLives);
        EXPECT_EQ(static_cast<bool>(ownObjectRef), c.ownObjectLives);
    }
}

// The rows show how much goes with the own camera. On an object of its own, the object is
// destroyed too. On the canvas's object, or on a parent of the canvas or of the shared camera,
// only the component goes, since destroying the object would take the canvas or the shared camera
// with it. An own camera that carries the tag stays in use although a second tagged object exists,
// and without a tagged object nothing is swapped.
INSTANTIATE_TEST_SUITE_P(
    Cases, BaseUISettingCameraSwap,
    ::testing::Values(
        CameraSwapCase{"NoWorldCamera", true, OwnCamera::None, Drawn::ByShared, false, false},
        CameraSwapCase{"OwnCameraObjectDestroyed", true, OwnCamera::OwnObject, Drawn::ByShared,
                       false, false},
        CameraSwapCase{"CameraOnTheCanvasObject", true, OwnCamera::CanvasObject, Drawn::ByShared,
                       false, true},
        CameraSwapCase{"CameraAboveTheCanvas", true, OwnCamera::AboveCanvas, Drawn::ByShared, false,
                       true},
        CameraSwapCase{"CameraAboveTheSharedCamera", true, OwnCamera::AboveShared, Drawn::ByShared,
                       false, true},
        CameraSwapCase{"CameraAlreadyTagged", true, OwnCamera::Tagged, Drawn::ByOwn, true, true},
        CameraSwapCase{"NoTaggedObject", false, OwnCamera::OwnObject, Drawn::ByOwn, true, true},
        CameraSwapCase{"NoTaggedObjectNoCamera", false, OwnCamera::None, Drawn::ByNone, false,
                       false}),
    [](const auto& info) { return std::string(info.param.name); });

class BaseUISettingEvents : public testsupport::EngineTest {
  protected:
    BaseUISettingEvents() { engine::RegisterEngineComponents(); }

    // Counts within the test scene only, and skips null entries in its object list.
    int EventSystemObjects() const {
        int count = 0;
        for (const auto& object : scene_->Objects()) {
            if (object != nullptr && object->GetComponent<engine::EventSystem>() != nullptr) {
                ++count;
            }
        }
        return count;
    }
};

TEST_F(BaseUISettingEvents, MakesTheEventSystemWithItsInputModuleWhenNoneIsCurrent) {
    // No frame is run before the checks, so the event system has to exist by the time AddComponent
    // returns.
    Create("Overlay").AddComponent<BaseUISetting>();
    engine::EventSystem* current = engine::EventSystem::Current();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->Owner().Name(), BaseUISetting::EventSystemName);
    EXPECT_EQ(current->Owner().GetScene(), scene_);
    EXPECT_NE(current->GetComponent<engine::PointerInputModule>(), nullptr);
}

TEST_F(BaseUISettingEvents, AnExistingEventSystemIsKeptAndNoSecondIsMade) {
    // The event system is made before the overlays. Two overlays are then added, so the count of 1
    // shows that neither the first nor a later one adds another.
    engine::EventSystem* existing = engine::EventSystem::EnsureCurrent();
    Create("First").AddComponent<BaseUISetting>();
    Create("Second").AddComponent<BaseUISetting>();
    EXPECT_EQ(engine::EventSystem::Current(), existing);
    EXPECT_EQ(EventSystemObjects(), 1);
}

}  // namespace
