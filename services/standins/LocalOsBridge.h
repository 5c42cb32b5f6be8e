#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "services/OsBridge.h"

namespace services {

// The OS bridge of a desktop: a small table of the device classes that the platform bridge
// reads (services/OsBridgeNames.h), answering as a device of the given API level would:
//   - the build-version class gives the API level;
//   - the host activity gives the vibrator system service;
//   - the vibration-effect class exists only from API level 26, with its default amplitude.
// Anything else raises NativeBridgeError, as an unknown class or field does on a device.
// Tests may add to the table. Main thread only.
class LocalOsBridge : public OsBridge {
  public:
    explicit LocalOsBridge(int apiLevel);

    NativeClass OpenClass(std::string_view className) override;
    std::int32_t GetStaticInt(NativeClass type, std::string_view field) override;
    NativeObject GetStaticObject(NativeClass type, std::string_view field) override;
    NativeObject CallObjectMethod(NativeObject target, std::string_view method,
                                  const std::vector<NativeArgument>& arguments) override;
    void ReleaseClass(NativeClass type) override;

    // The table: objects are known by a name of the table's own.
    void DefineStaticInt(std::string_view className, std::string_view field, std::int32_t value);
    void DefineStaticObject(std::string_view className, std::string_view field,
                            std::string_view objectName);
    void DefineMethod(std::string_view objectName, std::string_view method,
                      std::vector<NativeArgument> arguments, std::string_view resultObjectName);

    int ApiLevel() const { return apiLevel_; }
    // How often a class was opened, and how many opened classes are not released yet.
    int OpenCount(std::string_view className) const;
    int UnreleasedClassCount() const { return static_cast<int>(openClasses_.size()); }
    // The table's name of an object handed out; empty for the null or an unknown handle.
    std::string ObjectName(NativeObject object) const;

  private:
    struct ClassEntry {
        std::map<std::string, std::int32_t, std::less<>> ints;
        std::map<std::string, std::string, std::less<>> objects;
    };
    struct MethodEntry {
        std::string objectName;
        std::string method;
        std::vector<NativeArgument> arguments;
        std::string resultObjectName;
    };

    const ClassEntry& ClassOf(NativeClass type) const;
    NativeObject ObjectNamed(const std::string& name);

    int apiLevel_;
    std::map<std::string, ClassEntry, std::less<>> classes_;
    std::vector<MethodEntry> methods_;
    std::map<std::uint32_t, std::string> openClasses_;
    std::map<std::string, int, std::less<>> openCounts_;
    std::vector<std::string> objectNames_;  // an object's id is its index + 1
    std::uint32_t nextClassId_ = 1;
};

}  // namespace services
