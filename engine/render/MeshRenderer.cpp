/*
 * Holds a renderer's material list and its optional own copy. While there is a copy, it sits first
 * in materials_ and ownSource_ remembers what it replaced; setting shared materials forgets both.
 * Reading and writing go through a list with the source put back.
 */
#include "engine/render/MeshRenderer.h"

#include <utility>

#include "engine/assets/AssetRef.h"
#include "engine/core/Fields.h"

namespace engine {

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    own_ = nullptr;
    ownSource_ = nullptr;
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
    own_ = nullptr;
    ownSource_ = nullptr;
}

bool MeshRenderer::HasOwnMaterial() const {
    return own_ != nullptr;
}

std::shared_ptr<Material> MeshRenderer::OwnMaterial() {
    if (own_ != nullptr) {
        return own_;
    }
    // Must be taken before the list changes, since the copy overwrites this entry.
    ownSource_ = SharedMaterial();
    own_ = ownSource_ != nullptr ? std::make_shared<Material>(*ownSource_)
                                 : std::make_shared<Material>();
    if (materials_.empty()) {
        materials_.push_back(own_);
    } else {
        materials_.front() = own_;
    }
    return own_;
}

std::vector<std::shared_ptr<Material>> MeshRenderer::FileMaterials() const {
    std::vector<std::shared_ptr<Material>> materials = materials_;
    if (own_ != nullptr) {
        if (ownSource_ != nullptr) {
            materials.front() = ownSource_;
        } else {
            // Without a source there is nothing to put back: a renderer that had no materials
            // writes an empty list.
            materials.erase(materials.begin());
        }
    }
    return materials;
}

void MeshRenderer::Fields(FieldVisitor& visitor) {
    std::vector<std::shared_ptr<Material>> materials = FileMaterials();
    visitor("materials", materials);
    if (visitor.IsReading()) {
        // Reading also drops an own copy, as it was made from the earlier list.
        SetSharedMaterials(std::move(materials));
    }
}

}  // namespace engine
