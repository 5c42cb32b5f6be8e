#pragma once

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class SceneObject;

// Sizes its object's rectangle to the preferred size of what it holds, along each axis where
// it is asked to (LayoutResolver::PreferredSize tells what that is), against the rectangle's
// current anchors. The layout is resolved as LayoutQueue says.
class ContentSizeFitter final : public Behaviour {
    ORV_COMPONENT(ContentSizeFitter)

  public:
    enum class FitMode { Unconstrained, PreferredSize };
    using Axis = RectTransform::Axis;

    FitMode HorizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode fit);
    FitMode VerticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode fit);
    bool Fits(Axis axis) const;

    // The live fitter on the object, or null.
    static ContentSizeFitter* LiveOn(const SceneObject& object);

    void Fields(FieldVisitor& visitor) override;

  protected:
    void OnEnable() override { LayoutQueue::MarkDirty(Owner()); }
    void OnDisable() override { LayoutQueue::MarkDirty(Owner()); }

  private:
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

template <>
struct EnumNames<ContentSizeFitter::FitMode> {
    static constexpr std::string_view kWhat = "fit mode";
    static constexpr std::array<std::string_view, 2> kNames{"unconstrained", "preferredSize"};
};

}  // namespace engine
