#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

// The boxes in which a spawner places nothing: those set in the editor, then the box colliders
// of the objects carrying the ignore tag, collected by the spawner when it starts.
struct SpawnIgnoreList {
    static constexpr std::string_view IgnoreTag = "SpawnIgnore";

    // Appends the box collider on each active object with the ignore tag, in any loaded scene,
    // in the order found. Tagged objects without a box collider on themselves add nothing.
    void CollectIgnoreBoxes();
    // True when the world point lies inside the world-space bounds of any box (faces
    // included). Boxes destroyed since they were listed no longer count.
    bool Contains(engine::Vector3 point) const;

    void Fields(engine::FieldVisitor& v) { v("boxColliders", boxColliders); }

    std::vector<engine::Ref<engine::BoxCollider>> boxColliders;
};
