/*
 * Answers class, field and method lookups from tables in memory, which the constructor fills and
 * the Define methods extend. OpenClass turns a class name into a handle, the static getters turn
 * the handle back into its table entry through ClassOf, and object results leave through
 * ObjectNamed as handles that CallObjectMethod resolves again. A class handle ends with
 * ReleaseClass, while an object handle stays valid as long as the bridge.
 */
#include "services/standins/LocalOsBridge.h"

#include <algorithm>

#include "services/OsBridgeNames.h"

namespace services {
namespace {

constexpr std::string_view kActivityObject = "activity";
constexpr std::string_view kVibratorObject = "vibrator";

}  // namespace

LocalOsBridge::LocalOsBridge(int apiLevel) : apiLevel_(apiLevel) {
    namespace names = os_names;
    DefineStaticInt(names::kBuildVersionClass, names::kApiLevelField, apiLevel);
    DefineStaticObject(names::kHostActivityClass, names::kCurrentActivityField, kActivityObject);
    // The argument is part of the lookup, so asking for another service finds no method and
    // throws.
    DefineMethod(kActivityObject, names::kGetSystemServiceMethod,
                 {NativeArgument{std::string(names::kVibratorService)}}, kVibratorObject);
    // Below this level the class itself is left out, so it is OpenClass that throws, before a
    // field can be read.
    if (apiLevel >= names::kVibrationEffectMinApiLevel) {
        DefineStaticInt(names::kVibrationEffectClass, names::kDefaultAmplitudeField,
                        names::kDefaultAmplitude);
    }
}

NativeClass LocalOsBridge::OpenClass(std::string_view className) {
    if (classes_.find(className) == classes_.end()) {
        throw NativeBridgeError("class not found: " + std::string(className));
    }
    // Each opening takes a fresh id, even for the same class: opened twice, it may have ids 1 and
    // 2, and both need a release. Counting starts at 1, which leaves 0 for the null handle.
    const NativeClass type{nextClassId_++};
    openClasses_.emplace(type.id, std::string(className));
    ++openCounts_[std::string(className)];
    return type;
}

std::int32_t LocalOsBridge::GetStaticInt(NativeClass type, std::string_view field) {
    // ClassOf throws for a handle that is not open, so the at() in the message below finds its
    // class name.
    const auto& entry = ClassOf(type);
    const auto found = entry.ints.find(field);
    if (found == entry.ints.end()) {
        throw NativeBridgeError("no static int field " + std::string(field) + " in " +
                                openClasses_.at(type.id));
    }
    return found->second;
}

NativeObject LocalOsBridge::GetStaticObject(NativeClass type, std::string_view field) {
    const auto& entry = ClassOf(type);
    const auto found = entry.objects.find(field);
    if (found == entry.objects.end()) {
        throw NativeBridgeError("no static object field " + std::string(field) + " in " +
                                openClasses_.at(type.id));
    }
    return ObjectNamed(found->second);
}

NativeObject LocalOsBridge::CallObjectMethod(NativeObject target, std::string_view method,
                                             const std::vector<NativeArgument>& arguments) {
    const std::string name = ObjectName(target);
    if (name.empty()) {
        throw NativeBridgeError("call of " + std::string(method) + " on a null or unknown object");
    }
    // The first match wins. Defining the same object, method and arguments again therefore has no
    // effect, whereas a second definition of a static field replaces the first.
    const auto found = std::find_if(methods_.begin(), methods_.end(), [&](const MethodEntry& m) {
        return m.objectName == name && m.method == method && m.arguments == arguments;
    });
    if (found == methods_.end()) {
        throw NativeBridgeError("no method " + std::string(method) + " with these arguments on " +
                                name);
    }
    return ObjectNamed(found->resultObjectName);
}

void LocalOsBridge::ReleaseClass(NativeClass type) {
    // A second release of the same handle throws too, because the first one erased its id.
    if (openClasses_.erase(type.id) == 0) {
        throw NativeBridgeError("release of a class that is not open");
    }
}

void LocalOsBridge::DefineStaticInt(std::string_view className, std::string_view field,
                                    std::int32_t value) {
    // The first field defined for a class also creates the class, and that is what makes OpenClass
    // accept its name.
    classes_[std::string(className)].ints[std::string(field)] = value;
}

void LocalOsBridge::DefineStaticObject(std::string_view className, std::string_view field,
                                       std::string_view objectName) {
    classes_[std::string(className)].objects[std::string(field)] = std::string(objectName);
}

void LocalOsBridge::DefineMethod(std::string_view objectName, std::string_view method,
                                 std::vector<NativeArgument> arguments,
                                 std::string_view resultObjectName) {
    methods_.push_back(MethodEntry{std::string(objectName), std::string(method),
                                   std::move(arguments), std::string(resultObjectName)});
}

int LocalOsBridge::OpenCount(std::string_view className) const {
    const auto found = openCounts_.find(className);
    return found == openCounts_.end() ? 0 : found->second;
}

std::string LocalOsBridge::ObjectName(NativeObject object) const {
    // With two names stored, ids 1 and 2 map to indexes 0 and 1; ids 0 and 3 give the empty name,
    // which CallObjectMethod treats as an error.
    if (object.id == 0 || object.id > objectNames_.size()) {
        return {};
    }
    return objectNames_[object.id - 1];
}

const LocalOsBridge::ClassEntry& LocalOsBridge::ClassOf(NativeClass type) const {
    const auto open = openClasses_.find(type.id);
    if (open == openClasses_.end()) {
        throw NativeBridgeError("use of a class handle that is null or released");
    }
    // This find cannot miss: OpenClass admits only names present in classes_, and no method erases
    // from that table. Keep it so, or check the result here.
    return classes_.find(open->second)->second;
}

// The same name always gives the same handle, as a device hands out the same singleton.
NativeObject LocalOsBridge::ObjectNamed(const std::string& name) {
    const auto found = std::find(objectNames_.begin(), objectNames_.end(), name);
    if (found != objectNames_.end()) {
        return NativeObject{static_cast<std::uint32_t>(found - objectNames_.begin()) + 1};
    }
    // Names are only appended. Removing or reordering them would make handles already given out
    // point at other objects.
    objectNames_.push_back(name);
    return NativeObject{static_cast<std::uint32_t>(objectNames_.size())};
}

}  // namespace services
