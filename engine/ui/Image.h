#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A filled rectangle, plain or showing a picture tinted by its colour: a texture made in code
// (a video's frames), else a sprite.
class Image final : public Graphic {
    ORV_COMPONENT(Image)

  public:
    Image() : Graphic(Color::White()) {}

    // The sprite's address under the assets folder ("sprites/button.png"); empty: a plain fill.
    // The renderer loads it; headless runs only carry it.
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string address) { sprite_ = std::move(address); }

    // Pixels made in code, shown in place of the sprite while set; not written to files. The
    // renderer draws them as premultiplied, which opaque pictures (a video's frames) are.
    const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }

    void Fields(FieldVisitor& visitor) override;

  private:
    std::string sprite_;
    std::shared_ptr<const Texture> texture_;
};

}  // namespace engine
