#include "services/StandInOptions.h"

#include <climits>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

namespace services {
namespace {

using Json = nlohmann::json;
using Problems = std::vector<std::string>;
// Reads one member of a section into the options, or records why it could not.
using MemberReader = std::function<void(const Json& value, Problems& problems)>;

// Positive numbers are held unsigned and may lie beyond what a signed read can give.
bool WholeNumberIn(const Json& value, long long lowest, long long highest) {
    // The upper bound is tested before the cast to signed. 18446744073709551615 would turn into -1
    // if read as signed and pass a range that includes negatives; here it already fails against
    // `highest`. A negative `highest` rules out every unsigned number.
    if (value.is_number_unsigned()) {
        const auto number = value.get<unsigned long long>();
        return highest >= 0 && number <= static_cast<unsigned long long>(highest) &&
               static_cast<long long>(number) >= lowest;
    }
    // Negative integers arrive here. Fractions such as 1.5, and integers too big for 64 bits, are
    // held by the JSON library as floating point and fail the integer test.
    return value.is_number_integer() && value.get<long long>() >= lowest &&
           value.get<long long>() <= highest;
}

// A whole number from `lowest` to `highest`; anything else (a fraction, text, a number beyond
// the range, however large) is refused with the range named.
template <class Target>
MemberReader ReadWholeNumber(Target& target, std::string name, long long lowest, long long highest,
                             std::string unit) {
    // The reader keeps a reference to its target, so it must not outlive the options object; the
    // name and unit are moved in because the reader runs after this function has returned.
    return [&target, name = std::move(name), lowest, highest, unit = std::move(unit)](
               const Json& value, Problems& problems) {
        if (!WholeNumberIn(value, lowest, highest)) {
            problems.push_back(name + " must be a whole number" + unit + " from " +
                               std::to_string(lowest) + " to " + std::to_string(highest));
            return;
        }
        // Written only after the range check, so a refused value leaves the default standing. For
        // a delay the cast builds the duration: 250 becomes 250 ms.
        target = static_cast<Target>(value.get<long long>());
    };
}

MemberReader ReadInt(int& target, std::string name) {
    return ReadWholeNumber(target, std::move(name), INT_MIN, INT_MAX, "");
}

// Both ends are allowed: 3600000 is taken, while 3600001 is refused with "must be a whole number
// of milliseconds from 0 to 3600000".
MemberReader ReadMilliseconds(std::chrono::milliseconds& target, std::string name) {
    return ReadWholeNumber(target, std::move(name), 0, StandInOptions::MaxDelay.count(),
                           " of milliseconds");
}

MemberReader ReadBool(bool& target, std::string name) {
    return [&target, name = std::move(name)](const Json& value, Problems& problems) {
        // No conversion is tried: 1, 0 and "true" are all refused.
        if (!value.is_boolean()) {
            problems.push_back(name + " must be true or false");
            return;
        }
        target = value.get<bool>();
    };
}

MemberReader ReadStatus(DependencyStatus& target, std::string name) {
    return [&target, name = std::move(name)](const Json& value, Problems& problems) {
        // The type is tested first because asking the JSON library for a string from another type
        // throws. Names must match exactly, so "available" is refused.
        const auto status =
            value.is_string() ? DependencyStatusFromName(value.get<std::string>()) : std::nullopt;
        if (!status) {
            problems.push_back(name + " must be a status name such as \"Available\"");
            return;
        }
        target = *status;
    };
}

void ReadSection(const Json& root, const std::string& section,
                 const std::map<std::string, MemberReader>& readers, Problems& problems) {
    const auto found = root.find(section);
    // An absent section is no problem; its options keep their defaults.
    if (found == root.end()) {
        return;
    }
    if (!found->is_object()) {
        problems.push_back(section + " must be an object");
        return;
    }
    for (const auto& [member, value] : found->items()) {
        const auto reader = readers.find(member);
        if (reader == readers.end()) {
            problems.push_back("unknown member " + section + "." + member);
            // An unknown member is noted and passed over, so the remaining members of the section
            // are still read.
            continue;
        }
        reader->second(value, problems);
    }
}

std::string Join(const Problems& problems) {
    std::string text;
    for (const auto& problem : problems) {
        text += (text.empty() ? "" : "; ") + problem;
    }
    return text;
}

}  // namespace

StandInOptions StandInOptions::Load(const std::filesystem::path& dataDirectory) {
    const auto file = dataDirectory / FileName;
    std::error_code error;
    // The error_code overload does not throw; a lookup that fails counts as an absent file and
    // gives the defaults without a log line.
    if (!std::filesystem::exists(file, error)) {
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Tests the file stream, which is in a failed state when the file could not be opened. An
    // empty file marks only `text` as failed, so it goes on to Parse as empty text.
    if (!in) {
        engine::Log::Error("could not read " + file.string() + "; using the defaults",
                           "StandInOptions");
        return {};
    }
    return Parse(text.str(), file.string());
}

StandInOptions StandInOptions::Parse(std::string_view jsonText, std::string_view origin) {
    StandInOptions options;
    std::string parseError;
    const std::optional<Json> parsed = engine::ParseJsonText(jsonText, parseError);
    Problems problems;
    if (!parsed) {
        problems.push_back(parseError);
    } else if (!parsed->is_object()) {
        problems.push_back("not a JSON object");
    } else {
        const Json& root = *parsed;
        for (const auto& [section, value] : root.items()) {
            // This list must stay in step with the ReadSection calls below: a section read there
            // but not named here would be applied and still reported as unknown.
            if (section != "appBackend" && section != "storeReview" && section != "osBridge") {
                problems.push_back("unknown member " + section);
            }
        }
        // The readers refer to `options` and live only for this call, so they cannot outlast it.
        ReadSection(
            root, "appBackend",
            {{"dependencyStatus",
              ReadStatus(options.appBackend.dependencyStatus, "appBackend.dependencyStatus")},
             {"checkDelayMs",
              ReadMilliseconds(options.appBackend.checkDelay, "appBackend.checkDelayMs")},
             {"checkFaults", ReadBool(options.appBackend.checkFaults, "appBackend.checkFaults")}},
            problems);
        ReadSection(
            root, "storeReview",
            {{"requestErrorCode",
              ReadInt(options.storeReview.requestErrorCode, "storeReview.requestErrorCode")},
             {"launchErrorCode",
              ReadInt(options.storeReview.launchErrorCode, "storeReview.launchErrorCode")},
             {"delayMs", ReadMilliseconds(options.storeReview.delay, "storeReview.delayMs")}},
            problems);
        ReadSection(root, "osBridge",
                    {{"apiLevel", ReadInt(options.osBridge.apiLevel, "osBridge.apiLevel")}},
                    problems);
    }
    // All problems go into one line, joined by "; ". Members already read keep their values, so a
    // bad checkDelayMs does not undo a good apiLevel.
    if (!problems.empty()) {
        engine::Log::Error(std::string(origin) + ": " + Join(problems) +
                               "; the rest of the stand-in options are the defaults",
                           "StandInOptions");
    }
    return options;
}

}  // namespace services
