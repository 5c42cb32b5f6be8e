#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class FieldVisitor;

// A data asset that is not part of a scene: settings and other editor-made data. Its fields are
// listed once, like a component's, and read from a resource file.
class ScriptableAsset : public Object {
  public:
    virtual std::string_view TypeName() const = 0;
    virtual void Fields(FieldVisitor& visitor) = 0;

    // Called after the fields were read, for checks and derived state.
    virtual void OnAfterLoad() {}

    const std::string& ResourcePath() const { return resourcePath_; }

  private:
    friend class AssetDatabase;
    std::string resourcePath_;
};

}  // namespace engine
