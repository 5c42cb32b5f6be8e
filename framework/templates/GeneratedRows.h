#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace OrvFramework::Fw {
class ItemDisplayView;
}  // namespace OrvFramework::Fw

// What the sample screens of the scene templates share when they fill a page with items.
namespace SceneTemplateRows {

// Spacing between the items of a generated row.
constexpr float kRowSpacing = 20.0f;

// Makes `child` a child of `parent`, then puts it at rest there: local position 0, rotation
// identity, scale 1.
void PlaceUnder(engine::SceneObject& child, engine::SceneObject& parent);

// A new row named `name`, placed under `parent`: a horizontal layout group spaced kRowSpacing
// that leaves its children's sizes alone, sized to its content both ways by a fitter.
engine::SceneObject& CreateRow(std::string name, engine::SceneObject& parent);

// An instance of `prefab` placed under `parent`; null, with one error line naming `owner` and
// `field`, when the template is unset or cannot be built.
engine::SceneObject* InstantiateUnder(const engine::TemplateRef& prefab,
                                      engine::SceneObject& parent, std::string_view field,
                                      std::string_view owner);

// Hands out the rows of a grid of `perRow` places under `parent`: the row for each place in
// turn, a new one (named `name`) at the first place and at every multiple of `perRow`.
class RowSequence {
  public:
    RowSequence(std::string name, int perRow, engine::SceneObject& parent)
        : name_(std::move(name)), perRow_(perRow), parent_(parent) {}

    engine::SceneObject& RowFor(int place);
    // The row handed out last; null before the first.
    engine::SceneObject* Last() const { return row_; }

  private:
    std::string name_;
    int perRow_;
    engine::SceneObject& parent_;
    engine::SceneObject* row_ = nullptr;
};

// The content of the page to be filled, or null with one error line naming `operation` and
// `owner` when there is no page or it has no content.
engine::SceneObject* ContentToFill(const engine::Ref<OrvFramework::Fw::ItemDisplayView>& view,
                                   std::string_view operation, std::string_view owner);

}  // namespace SceneTemplateRows
