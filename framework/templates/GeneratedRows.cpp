/*
 * Builds and fills layout rows for generated items. RowSequence calls CreateRow when a new row is
 * due, and CreateRow ends in PlaceUnder; InstantiateUnder and ContentToFill report a missing piece
 * with one log line and a null result, which the caller must check.
 */
#include "framework/templates/GeneratedRows.h"

#include <memory>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/fw/ItemDisplayView.h"
#include "framework/fw/TransformExtentions.h"

namespace SceneTemplateRows {

void PlaceUnder(engine::SceneObject& child, engine::SceneObject& parent) {
    // Parented first, so that the reset below is relative to the new parent.
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    OrvFramework::Fw::TransformExtentions::ResetLocal(&child.GetTransform());
}

engine::SceneObject& CreateRow(std::string name, engine::SceneObject& parent) {
    // The row is created in the parent's own scene, so the parent must belong to one.
    engine::SceneObject& row = parent.GetScene()->CreateObject(std::move(name));
    row.AddComponent<engine::RectTransform>();
    auto& group = row.AddComponent<engine::HorizontalLayoutGroup>();
    group.SetSpacing(kRowSpacing);
    group.SetControlChildWidth(false);
    group.SetControlChildHeight(false);
    auto& fitter = row.AddComponent<engine::ContentSizeFitter>();
    fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    PlaceUnder(row, parent);
    return row;
}

engine::SceneObject* InstantiateUnder(const engine::TemplateRef& prefab,
                                      engine::SceneObject& parent, std::string_view field,
                                      std::string_view owner) {
    // This shared pointer keeps the template alive until the instance has been built.
    const std::shared_ptr<const engine::Template> source = prefab.Get();
    engine::SceneObject* instance =
        source != nullptr ? engine::Instantiate(*source, parent.GetTransform()) : nullptr;
    if (instance == nullptr) {
        engine::Log::Error(std::string(field) + " is unset or cannot be built", owner);
        return nullptr;
    }
    // Instantiate was already given the parent, so only the local reset is left to do.
    OrvFramework::Fw::TransformExtentions::ResetLocal(&instance->GetTransform());
    return instance;
}

engine::SceneObject& RowSequence::RowFor(int place) {
    // With perRow_ 3, places 0 to 2 share a row and place 3 starts the next. Starting at place 4
    // also makes a row, which lasts until place 6. Places should come once each and in order:
    // asking for place 3 twice makes two rows. perRow_ must not be 0.
    if (row_ == nullptr || place % perRow_ == 0) {
        row_ = &CreateRow(name_, parent_);
    }
    return *row_;
}

engine::SceneObject* ContentToFill(const engine::Ref<OrvFramework::Fw::ItemDisplayView>& view,
                                   std::string_view operation, std::string_view owner) {
    engine::SceneObject* content = view ? view->Content() : nullptr;
    if (content == nullptr) {
        engine::Log::Error(std::string(operation) + ": no page content to fill", owner);
    }
    return content;
}

}  // namespace SceneTemplateRows
