/*
 * Checks that the local OS bridge answers class, field and method lookups as a device of a chosen
 * API level would. A shared helper makes one sequence of reads and returns the results, which the
 * first test compares on both sides of level 26; the others ask for things that must be refused
 * with NativeBridgeError. The handles from OpenClass tie the calls together: static reads go
 * through an open one, and the bridge counts those not yet released.
 */
#include "services/standins/LocalOsBridge.h"

#include <gtest/gtest.h>

#include "services/OsBridgeNames.h"

namespace {

namespace names = services::os_names;
using services::LocalOsBridge;
using services::NativeArgument;
using services::NativeBridgeError;
using services::NativeClass;

// The reads the platform bridge makes, in its order.
struct DeviceReads {
    int apiLevel = -1;
    std::string vibrator;
    // Stays empty when the effect class is not opened, so a skipped read differs from an amplitude
    // of any value.
    std::optional<int> defaultAmplitude;
};

DeviceReads ReadAsThePlatformBridgeDoes(LocalOsBridge& bridge) {
    DeviceReads reads;
    const auto version = bridge.OpenClass(names::kBuildVersionClass);
    reads.apiLevel = bridge.GetStaticInt(version, names::kApiLevelField);
    bridge.ReleaseClass(version);

    const auto host = bridge.OpenClass(names::kHostActivityClass);
    const auto activity = bridge.GetStaticObject(host, names::kCurrentActivityField);
    const auto vibrator =
        bridge.CallObjectMethod(activity, names::kGetSystemServiceMethod,
                                {NativeArgument{std::string(names::kVibratorService)}});
    reads.vibrator = bridge.ObjectName(vibrator);
    // Below this level the class does not exist and OpenClass would throw.
    if (reads.apiLevel >= names::kVibrationEffectMinApiLevel) {
        const auto effect = bridge.OpenClass(names::kVibrationEffectClass);
        reads.defaultAmplitude = bridge.GetStaticInt(effect, names::kDefaultAmplitudeField);
    }
    return reads;
}

TEST(OsBridgeStandIn, AnswersAsADeviceOfTheConfiguredApiLevel) {
    for (const int level : {25, 26, 34}) {
        SCOPED_TRACE(level);
        LocalOsBridge bridge(level);
        const auto reads = ReadAsThePlatformBridgeDoes(bridge);
        EXPECT_EQ(reads.apiLevel, level);
        EXPECT_EQ(reads.vibrator, "vibrator");
        EXPECT_EQ(reads.defaultAmplitude.has_value(), level >= 26);
        // Counts the opens made, so it is still 1 after the release.
        EXPECT_EQ(bridge.OpenCount(names::kBuildVersionClass), 1);
        // Only the version class is released; the others are kept, as the platform bridge does.
        EXPECT_EQ(bridge.UnreleasedClassCount(), level >= 26 ? 2 : 1);
    }
}

TEST(OsBridgeStandIn, TheEffectClassIsMissingBelowLevel26) {
    LocalOsBridge bridge(25);
    EXPECT_THROW(bridge.OpenClass(names::kVibrationEffectClass), NativeBridgeError);
}

TEST(OsBridgeStandIn, RefusesWhatADeviceWouldRefuse) {
    LocalOsBridge bridge(34);
    const auto version = bridge.OpenClass(names::kBuildVersionClass);
    EXPECT_THROW(bridge.OpenClass("no.such.Class"), NativeBridgeError);
    EXPECT_THROW(bridge.GetStaticInt(version, "NO_FIELD"), NativeBridgeError);
    // The field exists but holds an int, so reading it as an object is refused.
    EXPECT_THROW(bridge.GetStaticObject(version, names::kApiLevelField), NativeBridgeError);
    EXPECT_THROW(bridge.CallObjectMethod({}, names::kGetSystemServiceMethod, {}),
                 NativeBridgeError);
    bridge.ReleaseClass(version);
    // The handle is now stale: both reading through it and releasing it a second time must throw.
    EXPECT_THROW(bridge.GetStaticInt(version, names::kApiLevelField), NativeBridgeError);
    EXPECT_THROW(bridge.ReleaseClass(version), NativeBridgeError);
    EXPECT_THROW(bridge.GetStaticInt(NativeClass{}, names::kApiLevelField), NativeBridgeError);
}

}  // namespace
