#include "engine/core/Ray.h"

#include <cmath>

namespace engine {

std::optional<float> RayPlaneDistance(const Ray& ray, Vector3 planePoint, Vector3 planeNormal) {
    // Relative to both lengths, so that a tiny rectangle or a long ray is judged alike.
    const float scale = glm::length(ray.direction) * glm::length(planeNormal);
    const float across = glm::dot(ray.direction, planeNormal);
    if (scale == 0.0f || std::abs(across) <= scale * 1e-6f) {
        return std::nullopt;
    }
    return glm::dot(planePoint - ray.origin, planeNormal) / across;
}

}  // namespace engine
