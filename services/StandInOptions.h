#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

#include "services/AppBackend.h"

namespace services {

// How the local stand-ins behave, so that tests and a person can try the failure paths.
// Read from `FileName` in the data folder when it is there; every member is optional in the
// file, and the defaults are a healthy desktop:
//
//   {
//     "appBackend":  { "dependencyStatus": "Available", "checkDelayMs": 0,
//                      "checkFaults": false },
//     "storeReview": { "requestErrorCode": 0, "launchErrorCode": 0, "delayMs": 0 },
//     "osBridge":    { "apiLevel": 34 }
//   }
//
// `dependencyStatus` is a status name (DependencyStatusName); `checkFaults` makes the check
// end with an error instead of a status. Delays lie from 0 to `MaxDelay`, so that the time an
// answer is due never overflows; the codes and the API level are 32-bit integers.
struct StandInOptions {
    static constexpr std::string_view FileName{"services.json"};
    // An hour: far beyond any wait a person tries by hand, far below any clock's range.
    static constexpr std::chrono::milliseconds MaxDelay{3'600'000};

    struct AppBackendOptions {
        DependencyStatus dependencyStatus = DependencyStatus::Available;
        std::chrono::milliseconds checkDelay{0};
        bool checkFaults = false;
    };
    struct StoreReviewOptions {
        int requestErrorCode = 0;
        int launchErrorCode = 0;
        std::chrono::milliseconds delay{0};
    };
    struct OsBridgeOptions {
        // A recent level, so that the platform bridge's branch for 26 and above runs.
        int apiLevel = 34;
    };

    AppBackendOptions appBackend;
    StoreReviewOptions storeReview;
    OsBridgeOptions osBridge;

    // The defaults when the file is absent. A file that cannot be read or parsed, or that holds
    // a member of the wrong type or an unknown member, gives one error line; the members that
    // were understood are kept and the rest stay at their defaults.
    static StandInOptions Load(const std::filesystem::path& dataDirectory);
    static StandInOptions Parse(std::string_view jsonText, std::string_view origin);
};

}  // namespace services
