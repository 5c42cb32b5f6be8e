#pragma once

#include <string>
#include <utility>

#include "engine/ui/Graphic.h"

namespace engine {

// A filled rectangle, plain or showing a sprite tinted by its colour.
class Image final : public Graphic {
    ORV_COMPONENT(Image)

  public:
    Image() : Graphic(Color::White()) {}

    // The sprite's address under the assets folder ("sprites/button.png"); empty: a plain fill.
    // The renderer loads it; headless runs only carry it.
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string address) { sprite_ = std::move(address); }

    void Fields(FieldVisitor& visitor) override;

  private:
    std::string sprite_;
};

}  // namespace engine
