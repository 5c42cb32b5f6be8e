/*
 * Computes a mesh's bounding box from its positions.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        boundsMin = boundsMax = Vector3{0.0f};
        return;
    }
    // Starts from a real vertex, so the box need not contain the origin.
    boundsMin = boundsMax = positions.front();
    for (const Vector3& p : positions) {
        boundsMin = glm::min(boundsMin, p);
        boundsMax = glm::max(boundsMax, p);
    }
}

}  // namespace engine
