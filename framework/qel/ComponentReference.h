#pragma once

#include <string>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/TemplateRef.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/qel/ComponentOperation.h"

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
    using Operation = ComponentOperation<TComponent>;

    ComponentReference() = default;
    explicit ComponentReference(std::string guid) : AssetReference(std::move(guid)) {}

    // An instance under parent; worldPositionStays keeps the template's placement as a world one.
    Operation InstantiateAsync(engine::Transform* parent, bool worldPositionStays) const {
        return Instantiated(
            engine::AssetDatabase::InstantiateAsync(AssetGUID(), parent, worldPositionStays));
    }
    Operation InstantiateAsync(engine::Vector3 position, engine::Quaternion rotation,
                               engine::Transform* parent) const {
        return Instantiated(
            engine::AssetDatabase::InstantiateAsync(AssetGUID(), position, rotation, parent));
    }
    // The template's own root object, never brought to life.
    Operation LoadAssetAsync() const {
        engine::SceneObject* root = engine::AssetDatabase::LoadTemplateObject(AssetGUID());
        if (root == nullptr) {
            return Operation::Loaded(
                Operation::Base::Failed("no template with GUID " + AssetGUID()));
        }
        return Operation::Loaded(Operation::Base::Completed(root->GetComponent<TComponent>()));
    }

    // Releases the instance that an InstantiateAsync operation made, if it still exists. Any
    // other operation is refused: releasing a loaded template would destroy the database's
    // shared copy of it.
    void ReleaseInstance(Operation& operation) const {
        if (!operation.MadeInstance()) {
            engine::Log::Error("ComponentReference.ReleaseInstance: the operation for template " +
                               AssetGUID() +
                               " did not come from InstantiateAsync, so nothing is released");
            return;
        }
        if (TComponent* component = operation.Instance()) {
            engine::AssetDatabase::ReleaseInstance(&component->Owner());
        }
        operation.ForgetInstance();
    }

    // True for a template root object that carries a TComponent and is not being destroyed.
    static bool ValidateAsset(const engine::Object* object) {
        const auto* root = dynamic_cast<const engine::SceneObject*>(object);
        return root != nullptr && engine::AssetDatabase::IsTemplateObject(*root) &&
               !root->IsDestroying() && root->GetComponent<TComponent>() != nullptr;
    }
    static bool ValidateAsset(const std::string& /*path*/) { return false; }

  private:
    static Operation Instantiated(engine::AsyncOperation<engine::SceneObject*> operation) {
        engine::SceneObject* instance = nullptr;
        try {
            instance = operation.WaitForCompletion();
        } catch (const engine::AssetError& error) {
            return Operation::Instantiated(Operation::Base::Failed(error.what()), nullptr);
        }
        TComponent* component =
            instance != nullptr ? instance->GetComponent<TComponent>() : nullptr;
        return Operation::Instantiated(Operation::Base::Completed(component), component);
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
