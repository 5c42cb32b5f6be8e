/*
 * Loads two JSON files into one key-value map and passes it through two stages: a fetch or a live
 * update fills fetched_, and an activation copies it to active_, the only map that GetValue and
 * Keys read. File reads, callbacks and polls run as jobs on one worker thread, so they do not
 * overlap; mutex_ protects the state that other threads reach through the public methods. Poll
 * keeps rescheduling itself and leads through DeliverChange to Dispatch. Callbacks and listeners
 * are called without mutex_ held, so they may call back into this object.
 */
#include "services/standins/LocalRemoteConfig.h"

#include <sys/stat.h>

#include <exception>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

namespace services {
namespace {

constexpr std::string_view kLogContext = "LocalRemoteConfig";

// Booleans and numbers keep the spelling a typed view reads back; other non-text values are
// kept as their JSON text, as a value of the real service would hold them.
std::string TextOf(const nlohmann::json& value) {
    // Taken directly because dump() would keep the JSON quotes: the string "on" must become on,
    // while true and 1.5 are dumped as they stand.
    if (value.is_string()) {
        return value.get<std::string>();
    }
    // The text is empty, but ReadInto still stores the key, so a null in the data file hides the
    // default of that key.
    if (value.is_null()) {
        return {};
    }
    return value.dump();
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(std::filesystem::path dataDirectory,
                                     std::filesystem::path defaultsFile,
                                     std::chrono::milliseconds pollInterval)
    : dataDirectory_(std::move(dataDirectory)),
      defaultsFile_(std::move(defaultsFile)),
      pollInterval_(pollInterval),
      seenStamp_(StampOf(DataFile())),
      worker_("LocalRemoteConfig") {
    // The initialisers have already stamped the data file, so a file present at construction is
    // not reported as a change. Polling starts last, since its job uses the other members.
    SchedulePoll();
}

void LocalRemoteConfig::FetchAsync(std::chrono::milliseconds cacheExpiration,
                                   FetchCallback onDone) {
    worker_.Post(
        [this, cacheExpiration, onDone = std::move(onDone)] { Fetch(cacheExpiration, onDone); });
}

void LocalRemoteConfig::ActivateAsync(ActivateCallback onDone) {
    worker_.Post([this, onDone = std::move(onDone)] {
        ActivateResult result;
        {
            std::lock_guard lock(mutex_);
            // Only the first activation after a successful read reports true: fetch, activate,
            // activate gives true and then false.
            if (fetchedIsNew_) {
                active_ = fetched_;
                fetchedIsNew_ = false;
                result.activated = true;
            }
        }
        if (onDone) {
            onDone(std::move(result));
        }
        activations_.fetch_add(1, std::memory_order_release);
    });
}

RemoteConfigService::ListenerId LocalRemoteConfig::AddConfigUpdateListener(
    ConfigUpdateListener listener) {
    std::lock_guard lock(mutex_);
    const ListenerId id = nextListenerId_++;
    // Shared ownership lets Dispatch hold on to a listener and call it without mutex_, even while
    // a removal erases the map entry.
    listeners_.emplace(id, std::make_shared<const ConfigUpdateListener>(std::move(listener)));
    return id;
}

void LocalRemoteConfig::RemoveConfigUpdateListener(ListenerId id) {
    std::shared_ptr<const ConfigUpdateListener> removed;
    {
        std::lock_guard lock(mutex_);
        const auto found = listeners_.find(id);
        if (found == listeners_.end()) {
            return;
        }
        // Moved out so that the listener, with whatever it captured, is not destroyed under
        // mutex_.
        removed = std::move(found->second);
        listeners_.erase(found);
    }
    // From another thread, wait for a call in progress: once this returns the listener's owner
    // may go. On the stand-in's thread the only call in progress is the caller's own.
    if (std::this_thread::get_id() != worker_.Id()) {
        // Taking the lock serves only as a wait. Dispatch holds it for its whole loop, so this
        // waits for all listeners of the update; the caller must not hold a lock that one of them
        // needs.
        std::lock_guard waitForDispatch(dispatchMutex_);
    }
}

RemoteConfigValue LocalRemoteConfig::GetValue(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const auto found = active_.find(key);
    if (found == active_.end()) {
        return {};
    }
    return RemoteConfigValue(found->second.text, found->second.source);
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> keys;
    keys.reserve(active_.size());
    for (const auto& [key, entry] : active_) {
        keys.push_back(key);
    }
    return keys;
}

std::size_t LocalRemoteConfig::ListenerCount() const {
    std::lock_guard lock(mutex_);
    return listeners_.size();
}

LocalRemoteConfig::FileStamp LocalRemoteConfig::StampOf(const std::filesystem::path& file) {
    struct stat status {};
    // Every failure gives the same empty stamp, so a file that stays absent compares equal from
    // poll to poll.
    if (::stat(file.c_str(), &status) != 0) {
        return {};
    }
    return {true, static_cast<std::int64_t>(status.st_mtim.tv_sec),
            static_cast<std::int64_t>(status.st_mtim.tv_nsec),
            static_cast<std::uint64_t>(status.st_size), static_cast<std::uint64_t>(status.st_ino)};
}

// An absent file adds nothing; any other trouble is the error returned.
std::string LocalRemoteConfig::ReadInto(const std::filesystem::path& file,
                                        RemoteConfigValueSource source, Values& values) {
    std::error_code missing;
    if (file.empty() || !std::filesystem::exists(file, missing)) {
        return {};
    }
    std::string error;
    const std::optional<nlohmann::json> document = engine::ReadJsonFile(file, error);
    if (!document) {
        return error;
    }
    if (!document->is_object()) {
        return file.string() + ": the configuration must be one JSON object of key -> value";
    }
    for (const auto& [key, value] : document->items()) {
        // Assigning lets the file read later win: defaults a=1, b=2 and a data file with b=3 give
        // a=1 marked Default and b=3 marked Remote.
        values.insert_or_assign(key, Entry{TextOf(value), source});
    }
    return {};
}

LocalRemoteConfig::Snapshot LocalRemoteConfig::ReadConfiguration() {
    Snapshot snapshot;
    // The stamp must come before the read. If the file is written in between, the older stamp
    // differs at the next poll and the file is read again; a stamp taken afterwards would hide
    // that write.
    snapshot.stamp = StampOf(DataFile());
    snapshot.error = ReadInto(defaultsFile_, RemoteConfigValueSource::Default, snapshot.values);
    if (snapshot.error.empty()) {
        snapshot.error = ReadInto(DataFile(), RemoteConfigValueSource::Remote, snapshot.values);
    }
    fileReads_.fetch_add(1, std::memory_order_release);
    return snapshot;
}

std::vector<std::string> LocalRemoteConfig::ChangedKeys(const Values& before, const Values& after) {
    std::vector<std::string> changed;
    for (const auto& [key, entry] : after) {
        const auto old = before.find(key);
        // Only the text counts, not the source. From a=1, b=2 to b=3, c=4 the result is b, c and
        // then the removed a.
        if (old == before.end() || old->second.text != entry.text) {
            changed.push_back(key);
        }
    }
    for (const auto& [key, entry] : before) {
        if (after.find(key) == after.end()) {
            changed.push_back(key);
        }
    }
    return changed;
}

void LocalRemoteConfig::Fetch(std::chrono::milliseconds cacheExpiration,
                              const FetchCallback& onDone) {
    const auto now = std::chrono::steady_clock::now();
    bool cached = false;
    {
        std::lock_guard lock(mutex_);
        // An expiration of zero or less always reads the files. With 60 s, a fetch 10 s after the
        // last read is served from the cache, one after exactly 60 s is not.
        cached = cacheExpiration > std::chrono::milliseconds::zero() && hasFetched_ &&
                 now - lastFetch_ < cacheExpiration;
    }
    FetchResult result;
    if (!cached) {
        Snapshot snapshot = ReadConfiguration();
        result.error = std::move(snapshot.error);
        // A failed read changes no state: values fetched earlier can still be activated, and the
        // next fetch does not count this one as cached.
        if (result.error.empty()) {
            std::lock_guard lock(mutex_);
            fetched_ = std::move(snapshot.values);
            hasFetched_ = true;
            fetchedIsNew_ = true;
            lastFetch_ = now;
            // Marks this content as seen, so that the poll does not announce what the fetch has
            // just read.
            seenStamp_ = snapshot.stamp;
        }
    }
    if (onDone) {
        onDone(std::move(result));
    }
}

void LocalRemoteConfig::SchedulePoll() {
    worker_.Post([this] { Poll(); }, pollInterval_);
}

void LocalRemoteConfig::Poll() {
    bool listening = false;
    FileStamp seen;
    {
        std::lock_guard lock(mutex_);
        listening = !listeners_.empty();
        seen = seenStamp_;
    }
    // Without listeners seenStamp_ is left alone, so the difference is still there when one
    // subscribes.
    if (listening) {
        const FileStamp current = StampOf(DataFile());
        // With stamp A seen, polls that find B, C, C remember B, then remember C, and deliver at
        // the third. A return to A drops the candidate.
        if (current == seen) {
            changing_.reset();
        } else if (changing_ == current) {
            changing_.reset();
            DeliverChange();
        } else {
            changing_ = current;  // read at the next poll if it has settled by then
        }
    }
    // Posted only after any delivery has ended, so slow listeners delay the next poll instead of
    // letting polls pile up.
    SchedulePoll();
}

void LocalRemoteConfig::DeliverChange() {
    Snapshot snapshot = ReadConfiguration();
    ConfigUpdateEventArgs arguments;
    {
        std::lock_guard lock(mutex_);
        // Advanced on an error as well, so a broken file is reported once and not again until its
        // stamp changes.
        seenStamp_ = snapshot.stamp;
        if (!snapshot.error.empty()) {
            arguments.error = ConfigUpdateError::InvalidConfig;
        } else {
            // Compared with the active values, not the last fetched ones: with a=1 active, a file
            // going to a=2 and then a=3 reports a both times if nothing is activated in between.
            arguments.updatedKeys = ChangedKeys(active_, snapshot.values);
            fetched_ = std::move(snapshot.values);
            hasFetched_ = true;
            fetchedIsNew_ = true;
            lastFetch_ = std::chrono::steady_clock::now();
        }
    }
    if (arguments.error != ConfigUpdateError::None || !arguments.updatedKeys.empty()) {
        Dispatch(arguments);
    }
}

void LocalRemoteConfig::Dispatch(const ConfigUpdateEventArgs& arguments) {
    // Lock order is dispatchMutex_ before mutex_. The removal lets go of mutex_ before it waits
    // here, which avoids a deadlock.
    std::lock_guard dispatching(dispatchMutex_);
    // Ids are copied first because a listener may add or remove others while the loop runs; one
    // added now waits for the next update.
    std::vector<ListenerId> ids;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [id, listener] : listeners_) {
            ids.push_back(id);
        }
    }
    for (const ListenerId id : ids) {
        std::shared_ptr<const ConfigUpdateListener> listener;
        {
            std::lock_guard lock(mutex_);
            const auto found = listeners_.find(id);
            if (found == listeners_.end()) {
                continue;  // removed by an earlier listener of this update
            }
            listener = found->second;
        }
        // An exception leaving here would skip the remaining listeners and the SchedulePoll that
        // follows in Poll, ending live updates.
        try {
            (*listener)(*this, arguments);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("a live-update listener failed: ") + error.what(),
                               kLogContext);
        } catch (...) {
            engine::Log::Error("a live-update listener failed", kLogContext);
        }
    }
}

}  // namespace services
