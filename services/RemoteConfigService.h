#pragma once

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

// Where a value came from.
enum class RemoteConfigValueSource : int {
    Static = 0,   // no configuration holds the key: every view gives its type's empty value
    Default = 1,  // the defaults shipped with the app
    Remote = 2,   // the fetched configuration
};

// One value of the configuration, held as text, with its typed views. The conversions are the
// service's own; a text that does not convert gives the type's empty value.
class RemoteConfigValue {
  public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, RemoteConfigValueSource source)
        : text_(std::move(text)), source_(source) {}

    const std::string& StringValue() const { return text_; }
    // True for "true", "1", "yes", "y" and "on" in any case; false for anything else.
    bool BooleanValue() const {
        std::string lower(text_);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return lower == "true" || lower == "1" || lower == "yes" || lower == "y" || lower == "on";
    }
    // The whole text as a decimal 64-bit signed integer; 0 when it is not one.
    std::int64_t LongValue() const { return ParseWhole<std::int64_t>(); }
    // The whole text as a decimal floating-point number; 0 when it is not one.
    double DoubleValue() const { return ParseWhole<double>(); }
    // The text's bytes.
    std::vector<std::uint8_t> ByteArrayValue() const {
        return std::vector<std::uint8_t>(text_.begin(), text_.end());
    }
    RemoteConfigValueSource Source() const { return source_; }

  private:
    template <typename Number>
    Number ParseWhole() const {
        Number value{};
        const char* end = text_.data() + text_.size();
        const auto [stop, error] = std::from_chars(text_.data(), end, value);
        return error == std::errc{} && stop == end ? value : Number{};
    }

    std::string text_;
    RemoteConfigValueSource source_ = RemoteConfigValueSource::Static;
};

// The error of a live update; 0 means none.
enum class ConfigUpdateError : int {
    None = 0,
    Unknown = 1,
    InvalidConfig = 2,  // the new configuration could not be read
    Unavailable = 3,    // the service could not be reached
};

// "None", "InvalidConfig", ...; "Unknown(<n>)" outside the list.
inline std::string ConfigUpdateErrorName(ConfigUpdateError error) {
    switch (error) {
        case ConfigUpdateError::None:
            return "None";
        case ConfigUpdateError::Unknown:
            return "Unknown";
        case ConfigUpdateError::InvalidConfig:
            return "InvalidConfig";
        case ConfigUpdateError::Unavailable:
            return "Unavailable";
    }
    return "Unknown(" + std::to_string(static_cast<int>(error)) + ")";
}

// What a live update carries: its error, and the keys whose values changed in the fetched
// configuration (which is not active until it is activated).
struct ConfigUpdateEventArgs {
    ConfigUpdateError error = ConfigUpdateError::None;
    std::vector<std::string> updatedKeys;
};

// The remote configuration service. The app has one instance, the one that
// services::ServiceHub::GetRemoteConfig() gives.
//
// Callbacks and listeners run on the service's own thread, never inside the call that starts
// or adds them, just as the real service answers from its own worker; whoever receives them
// hands what they need to the main thread. The other calls are safe from any thread.
class RemoteConfigService {
  public:
    // How a fetch ended: an empty error is success.
    struct FetchResult {
        std::string error;
    };
    // How an activation ended: `activated` is true when a newly fetched configuration became the
    // active one, false when there was nothing new to activate; a non-empty error is a failure.
    struct ActivateResult {
        bool activated = false;
        std::string error;
    };
    using FetchCallback = std::function<void(FetchResult)>;
    using ActivateCallback = std::function<void(ActivateResult)>;
    using ConfigUpdateListener =
        std::function<void(RemoteConfigService& sender, const ConfigUpdateEventArgs& arguments)>;
    using ListenerId = std::uint64_t;

    virtual ~RemoteConfigService() = default;

    // Fetches the configuration into the service, without activating it. A fetched copy younger
    // than `cacheExpiration` is kept instead of asking again; zero always asks.
    virtual void FetchAsync(std::chrono::milliseconds cacheExpiration, FetchCallback onDone) = 0;
    // Makes the fetched configuration the one the values are read from.
    virtual void ActivateAsync(ActivateCallback onDone) = 0;

    // The listener is called for each live update until it is removed. Once
    // RemoveConfigUpdateListener has returned, the listener is not running and is never called
    // again (removing from inside the listener itself is allowed). Unknown ids are ignored.
    virtual ListenerId AddConfigUpdateListener(ConfigUpdateListener listener) = 0;
    virtual void RemoveConfigUpdateListener(ListenerId id) = 0;

    // The value of `key` in the active configuration (a Static value when it holds no such key).
    virtual RemoteConfigValue GetValue(std::string_view key) const = 0;
    // The keys of the active configuration, sorted.
    virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace services
