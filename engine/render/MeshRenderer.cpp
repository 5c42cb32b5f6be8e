#include "engine/render/MeshRenderer.h"

#include <utility>

#include "engine/assets/AssetRef.h"
#include "engine/core/Fields.h"

namespace engine {

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
    } else {
        materials_.front() = std::move(material);
    }
}

void MeshRenderer::Fields(FieldVisitor& visitor) {
    visitor("materials", materials_);
}

}  // namespace engine
