#pragma once

#include <string>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/TemplateRef.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace OrvFramework::Qel {

// A reference to a template asset by GUID, written {"template": GUID} in files; empty (null)
// when the GUID is empty.
class AssetReference {
  public:
    AssetReference() = default;
    explicit AssetReference(std::string guid) : guid_(std::move(guid)) {}
    virtual ~AssetReference() = default;

    const std::string& AssetGUID() const { return guid_; }
    bool RuntimeKeyIsValid() const { return !guid_.empty(); }

  private:
    std::string guid_;
};

// A template reference whose root carries a TComponent: instantiating or loading it yields that
// component.
template <class TComponent>
class ComponentReference : public AssetReference {
  public:
    ComponentReference() = default;
    explicit ComponentReference(std::string guid) : AssetReference(std::move(guid)) {}

    // An instance under parent; worldPositionStays keeps the template's placement as a world one.
    engine::AsyncOperation<TComponent*> InstantiateAsync(engine::Transform* parent,
                                                         bool worldPositionStays) const {
        return ResolveComponent(
            engine::AssetDatabase::InstantiateAsync(AssetGUID(), parent, worldPositionStays));
    }
    engine::AsyncOperation<TComponent*> InstantiateAsync(engine::Vector3 position,
                                                         engine::Quaternion rotation,
                                                         engine::Transform* parent) const {
        return ResolveComponent(
            engine::AssetDatabase::InstantiateAsync(AssetGUID(), position, rotation, parent));
    }
    // The template's own root object, never brought to life.
    engine::AsyncOperation<TComponent*> LoadAssetAsync() const {
        engine::SceneObject* root = engine::AssetDatabase::LoadTemplateObject(AssetGUID());
        if (root == nullptr) {
            return engine::AsyncOperation<TComponent*>::Failed("no template with GUID " +
                                                               AssetGUID());
        }
        return engine::AsyncOperation<TComponent*>::Completed(root->GetComponent<TComponent>());
    }

    // Releases the instance that an InstantiateAsync operation gave, if it still exists.
    static void ReleaseInstance(engine::AsyncOperation<TComponent*>& operation) {
        if (!operation.IsDone()) {
            return;
        }
        try {
            if (TComponent* component = operation.WaitForCompletion()) {
                engine::AssetDatabase::ReleaseInstance(&component->Owner());
            }
        } catch (const engine::AssetError&) {
            // A failed operation has no instance to release.
        }
    }

    // True for a template root object that carries a TComponent and still exists.
    static bool ValidateAsset(const engine::Object* object) {
        const auto* root = dynamic_cast<const engine::SceneObject*>(object);
        return root != nullptr && engine::AssetDatabase::IsTemplateObject(*root) &&
               root->GetComponent<TComponent>() != nullptr;
    }
    static bool ValidateAsset(const std::string& /*path*/) { return false; }

  private:
    static engine::AsyncOperation<TComponent*> ResolveComponent(
        engine::AsyncOperation<engine::SceneObject*> operation) {
        engine::SceneObject* instance = nullptr;
        try {
            instance = operation.WaitForCompletion();
        } catch (const engine::AssetError& error) {
            return engine::AsyncOperation<TComponent*>::Failed(error.what());
        }
        return engine::AsyncOperation<TComponent*>::Completed(
            instance != nullptr ? instance->GetComponent<TComponent>() : nullptr);
    }
};

}  // namespace OrvFramework::Qel

namespace engine {

// Written as the engine's template references are, so that both read the same files.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_base_of_v<OrvFramework::Qel::AssetReference, T>>> {
    static void Read(const Json& json, T& value, ReadContext& context) {
        TemplateRef read;
        FieldCodec<TemplateRef>::Read(json, read, context);
        value = T(read.Guid());
    }
    static Json Write(const T& value, WriteContext& context) {
        return FieldCodec<TemplateRef>::Write(TemplateRef(value.AssetGUID()), context);
    }
};

}  // namespace engine
