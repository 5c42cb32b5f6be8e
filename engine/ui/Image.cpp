/*
 * Visits the shared graphic fields, then the sprite address.
 */
#include "engine/ui/Image.h"

#include "engine/core/Fields.h"

namespace engine {

void Image::Fields(FieldVisitor& visitor) {
    Graphic::Fields(visitor);
    visitor("sprite", sprite_);
}

}  // namespace engine
