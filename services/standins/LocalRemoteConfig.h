#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "services/RemoteConfigService.h"
#include "services/WorkerThread.h"

namespace services {

// The remote configuration as it behaves on a desktop, with no network. "The server" is two
// JSON files, each one object of key -> value (strings, booleans, numbers; any other value is
// kept as its JSON text):
//   - the defaults shipped with the app (the `defaultsFile` given; none when empty or absent);
//   - `FileName` in the data folder, whose keys override the defaults (optional).
// A fetch reads both; a file that cannot be read or parsed, or is not an object, fails the fetch.
//
// Live updates: every `pollInterval` the stand-in's thread looks at the data-folder file's
// modification time, size and file number (it reads nothing; no busy loop). While listeners are
// subscribed, a change is fetched once two polls in a row have found the same new stamp, so that a
// file caught half-written is not read, and it is sent to them with the keys whose values differ
// from the active configuration; a change that alters no value sends nothing, and a file that
// cannot be read sends the InvalidConfig error. A change made while no listener is subscribed is
// sent to the first one that subscribes.
//
// Every callback and listener runs on this stand-in's own thread. Destroying the stand-in stops
// the thread and drops the callbacks that have not run.
class LocalRemoteConfig : public RemoteConfigService {
  public:
    static constexpr std::string_view FileName{"remote-config.json"};
    static constexpr std::chrono::milliseconds DefaultPollInterval{200};

    LocalRemoteConfig(std::filesystem::path dataDirectory, std::filesystem::path defaultsFile,
                      std::chrono::milliseconds pollInterval = DefaultPollInterval);

    void FetchAsync(std::chrono::milliseconds cacheExpiration, FetchCallback onDone) override;
    void ActivateAsync(ActivateCallback onDone) override;
    ListenerId AddConfigUpdateListener(ConfigUpdateListener listener) override;
    void RemoveConfigUpdateListener(ListenerId id) override;
    RemoteConfigValue GetValue(std::string_view key) const override;
    std::vector<std::string> Keys() const override;

    // The thread on which callbacks and listeners run.
    std::thread::id CallbackThread() const { return worker_.Id(); }
    std::size_t ListenerCount() const;
    // Reads of the files, by fetches and by live updates (a fetch served from its cached copy
    // reads nothing).
    int FileReads() const { return fileReads_.load(std::memory_order_acquire); }
    // Activations that have ended. Each is counted after its callback has returned, so what
    // the callback did is visible to a thread that has seen the count.
    int Activations() const { return activations_.load(std::memory_order_acquire); }

  private:
    struct Entry {
        std::string text;
        RemoteConfigValueSource source = RemoteConfigValueSource::Static;
        bool operator==(const Entry&) const = default;
    };
    using Values = std::map<std::string, Entry, std::less<>>;

    // What the poll compares: a rewrite in place changes the time or the size, a replacement
    // (written aside and renamed over) the file number, a removal the existence.
    struct FileStamp {
        bool exists = false;
        std::int64_t modifiedSeconds = 0;
        std::int64_t modifiedNanoseconds = 0;
        std::uint64_t size = 0;
        std::uint64_t fileNumber = 0;
        bool operator==(const FileStamp&) const = default;
    };
    struct Snapshot {
        Values values;
        FileStamp stamp;  // of the data-folder file, taken before it was read
        std::string error;
    };

    std::filesystem::path DataFile() const { return dataDirectory_ / FileName; }
    static FileStamp StampOf(const std::filesystem::path& file);
    static std::string ReadInto(const std::filesystem::path& file, RemoteConfigValueSource source,
                                Values& values);
    Snapshot ReadConfiguration();
    static std::vector<std::string> ChangedKeys(const Values& before, const Values& after);

    // On the stand-in's thread.
    void Fetch(std::chrono::milliseconds cacheExpiration, const FetchCallback& onDone);
    void Poll();
    void DeliverChange();
    void SchedulePoll();
    void Dispatch(const ConfigUpdateEventArgs& arguments);

    const std::filesystem::path dataDirectory_;
    const std::filesystem::path defaultsFile_;
    const std::chrono::milliseconds pollInterval_;

    mutable std::mutex mutex_;  // guards everything below up to dispatchMutex_
    Values fetched_;
    bool hasFetched_ = false;
    bool fetchedIsNew_ = false;  // fetched since the last activation
    std::chrono::steady_clock::time_point lastFetch_{};
    Values active_;
    FileStamp seenStamp_;
    std::map<ListenerId, std::shared_ptr<const ConfigUpdateListener>> listeners_;
    ListenerId nextListenerId_ = 1;

    // Held by the stand-in's thread while it calls listeners, so that a removal from another
    // thread can wait for a call in progress to end.
    std::mutex dispatchMutex_;

    // The stand-in's thread only: a stamp that differs from the one seen, waiting to settle.
    std::optional<FileStamp> changing_;

    std::atomic<int> fileReads_{0};
    std::atomic<int> activations_{0};
    WorkerThread worker_;  // last, so that it stops before the members its jobs read go away
};

}  // namespace services
