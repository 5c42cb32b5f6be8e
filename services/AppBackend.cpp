/*
 * Turns dependency statuses into text and back by scanning one shared table, so a listed status
 * survives the round trip.
 */
#include "services/AppBackend.h"

#include <array>
#include <utility>

namespace services {
namespace {

// A new status needs a row here and a larger array size; without the row it is written as
// "Unknown(8)", say, and its name is not read back.
constexpr std::array<std::pair<DependencyStatus, std::string_view>, 8> kStatusNames{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdateRequired, "UnavailableUpdateRequired"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};

}  // namespace

std::string DependencyStatusName(DependencyStatus status) {
    for (const auto& [value, name] : kStatusNames) {
        if (value == status) {
            return std::string(name);
        }
    }
    // Reached by a number cast to the enum without a row: 9 gives "Unknown(9)", which
    // DependencyStatusFromName answers with nullopt.
    return "Unknown(" + std::to_string(static_cast<int>(status)) + ")";
}

std::optional<DependencyStatus> DependencyStatusFromName(std::string_view name) {
    for (const auto& [value, text] : kStatusNames) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace services
