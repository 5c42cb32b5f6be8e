#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Screen.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace OrvFramework::Qel::SafeTypes {

// Keeps its own UI rectangle on the screen's safe area (the part no notch or rounded corner
// covers) by setting its anchors to the safe area's share of the screen; its offsets are left
// alone, so a rectangle with zero offsets covers exactly the safe area. It fits when it starts,
// and again in the late update of the first frame that sees another orientation, width or
// height, so whatever an update changed in a frame is fitted before that frame is drawn.
//
// A screen with no pixels along a side leaves the anchors as they are. Needs a RectTransform on
// its own object (one error line when it starts without one).
class SafeArea final : public engine::Behaviour {
    ORV_COMPONENT(SafeArea)

  public:
    SafeArea() = default;

    // The orientation, the width or the height differs from the last fit (sizes compared
    // exactly, as pixel counts).
    bool IsScreenChanged() const;
    // Sets the anchors from the screen's safe area now.
    void ApplySafeArea();

  protected:
    void OnFirstFrame() override;
    void OnLateUpdate() override;

  private:
    void RecordScreen();

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::ScreenOrientation _lastOrientation = engine::ScreenOrientation::Portrait;
    float _lastScreenWidth = 0.0f;
    float _lastScreenHeight = 0.0f;
};

}  // namespace OrvFramework::Qel::SafeTypes
