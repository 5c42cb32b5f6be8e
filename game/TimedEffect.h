#pragma once

#include <string_view>

namespace engine {
class Component;
class TemplateRef;
class Transform;
}  // namespace engine

// Spawns a copy of `effect` under `parent` and destroys it `seconds` later. The delayed destroy
// is bound to `owner`: when the owner goes first the effect stays, as a part of the scene that
// the scene's unload takes with it. An unset or unknown template spawns nothing (the owner reports
// an unset one at start; the asset database reports an unknown one).
void SpawnTimedEffect(engine::Component* owner, const engine::TemplateRef& effect,
                      engine::Transform& parent, float seconds, std::string_view taskName);
