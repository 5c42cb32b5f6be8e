#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

// Something drawn in a UI rectangle: a colour, and whether pointer hit tests stop at it.
// Drawn (and hit) while its component is live; it fills its object's RectTransform.
class Graphic : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Graphic";

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // The colour to draw: its alpha multiplied by the canvas groups above.
    Color EffectiveColor() const;
    // The rectangle it fills; null when its object has none.
    RectTransform* GetRectTransform() const;

    void Fields(FieldVisitor& visitor) override;

  protected:
    explicit Graphic(Color color) : color_(color) {}

  private:
    Color color_;
    bool raycastTarget_ = true;
};

}  // namespace engine
