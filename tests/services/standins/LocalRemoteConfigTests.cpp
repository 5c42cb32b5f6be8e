#include "services/standins/LocalRemoteConfig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <limits>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "services/ServiceHub.h"
#include "support/DeepJson.h"
#include "support/Patience.h"
#include "support/TempFolder.h"

namespace {

using services::ConfigUpdateError;
using services::ConfigUpdateEventArgs;
using services::LocalRemoteConfig;
using services::RemoteConfigService;
using services::RemoteConfigValueSource;
using testsupport::TempFolder;
using testsupport::WriteFile;
using namespace std::chrono_literals;
using testsupport::kPatience;
using testsupport::NestedArrays;

// The fixture's poll interval unless a test passes its own; short, so that live-update tests wait
// little for a change to be noticed.
constexpr auto kFastPoll = 10ms;

// Takes the future by value because get() can be called only once. On a timeout it records a
// failure and returns a default T, so a lost callback fails the test instead of hanging it.
template <typename T>
T Await(std::future<T> future) {
    if (future.wait_for(kPatience) != std::future_status::ready) {
        ADD_FAILURE() << "the callback never came";
        return T{};
    }
    return future.get();
}

// The thread is the one the callback ran on, for comparison with CallbackThread().
struct FetchAnswer {
    RemoteConfigService::FetchResult result;
    std::thread::id thread;
};

// The default expiration of 0ms asks for a new read of the file, so a caller that passes nothing
// gets the current contents.
FetchAnswer Fetch(RemoteConfigService& config, std::chrono::milliseconds cacheExpiration = 0ms) {
    // Shared with the callback: if Await gives up, an answer that comes late still has a promise
    // to write to.
    auto promise = std::make_shared<std::promise<FetchAnswer>>();
    config.FetchAsync(cacheExpiration, [promise](RemoteConfigService::FetchResult result) {
        promise->set_value({std::move(result), std::this_thread::get_id()});
    });
    return Await(promise->get_future());
}

// Blocks in the same way as Fetch. The activated flag tells whether a newly fetched set was put in
// force, so a second call without a new fetch gives false.
RemoteConfigService::ActivateResult Activate(RemoteConfigService& config) {
    auto promise = std::make_shared<std::promise<RemoteConfigService::ActivateResult>>();
    config.ActivateAsync([promise](RemoteConfigService::ActivateResult result) {
        promise->set_value(std::move(result));
    });
    return Await(promise->get_future());
}

// Written whole aside and renamed over, as a careful editor saves: a poll never finds the file
// half-written.
void ReplaceFile(const std::filesystem::path& file, const std::string& bytes) {
    // Placed beside the target, so the rename stays within one file system and replaces the file
    // in one step.
    const std::filesystem::path part = file.string() + ".part";
    WriteFile(part, bytes);
    std::filesystem::rename(part, file);
}

// The stand-in over a fresh data folder, with the shipped defaults in a folder of their own.
class LocalRemoteConfigTest : public ::testing::Test {
  protected:
    std::filesystem::path DataFile() const {
        return data_ / std::string(LocalRemoteConfig::FileName);
    }
    std::filesystem::path DefaultsFile() const { return shipped_ / "defaults.json"; }

    void WriteData(const nlohmann::json& values) { ReplaceFile(DataFile(), values.dump()); }
    void WriteDefaults(const nlohmann::json& values) { WriteFile(DefaultsFile(), values.dump()); }

    // A test in which only its own fetches should read the file passes a long interval such as 1h.
    std::unique_ptr<LocalRemoteConfig> Make(std::chrono::milliseconds poll = kFastPoll) {
        return std::make_unique<LocalRemoteConfig>(data_.Path(), DefaultsFile(), poll);
    }

    TempFolder data_;
    TempFolder shipped_;
};

// One stored JSON value and what each typed view must give for it. A view that cannot be made from
// the value is expected to be false, 0 or 0.0, not an error.
struct ViewCase {
    // Becomes part of the test's name, so it must be unique among the cases and hold only letters,
    // digits or underscores.
    const char* name;
    nlohmann::json stored;
    std::string text;
    bool boolean;
    std::int64_t integer;
    double real;
};

// gtest finds this by argument-dependent lookup; without it a failing case would be shown as raw
// bytes.
void PrintTo(const ViewCase& c, std::ostream* out) {
    *out << c.name;
}

class LocalRemoteConfigViews : public LocalRemoteConfigTest,
                               public ::testing::WithParamInterface<ViewCase> {};

TEST_P(LocalRemoteConfigViews, EachStoredValueGivesTheServicesTypedViews) {
    const ViewCase& c = GetParam();
    // The value is dumped to the file and parsed back before it is read, so the views are checked
    // on what a real file would give.
    WriteData({{"key", c.stored}});
    auto config = Make();
    ASSERT_TRUE(Fetch(*config).result.error.empty());
    ASSERT_TRUE(Activate(*config).activated);

    const auto value = config->GetValue("key");
    EXPECT_EQ(value.StringValue(), c.text);
    EXPECT_EQ(value.BooleanValue(), c.boolean);
    EXPECT_EQ(value.LongValue(), c.integer);
    EXPECT_DOUBLE_EQ(value.DoubleValue(), c.real);
    // The byte view is the bytes of the text view whatever type was stored, so the case needs no
    // field of its own for it.
    EXPECT_EQ(value.ByteArrayValue(), std::vector<std::uint8_t>(c.text.begin(), c.text.end()));
    EXPECT_EQ(value.Source(), RemoteConfigValueSource::Remote);
}

constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();

// The views follow the text rather than the JSON type: a stored 1 reads as true, 1 and 1.0, and
// the string "12" still reads as 12. The integer view needs the whole text to be an integer, so
// "2.5" gives 0, and the leading space in " 12" spoils both number views. 9223372036854775808 is
// one more than the largest 64-bit value, so its integer view is 0 while the double view still
// holds it.
INSTANTIATE_TEST_SUITE_P(
    Values, LocalRemoteConfigViews,
    ::testing::Values(ViewCase{"Text", "hello", "hello", false, 0, 0.0},
                      ViewCase{"Empty", "", "", false, 0, 0.0},
                      ViewCase{"True", true, "true", true, 0, 0.0},
                      ViewCase{"False", false, "false", false, 0, 0.0},
                      ViewCase{"YesInAnyCase", "Yes", "Yes", true, 0, 0.0},
                      ViewCase{"One", 1, "1", true, 1, 1.0},
                      ViewCase{"Negative", -7, "-7", false, -7, -7.0},
                      ViewCase{"Fraction", 2.5, "2.5", false, 0, 2.5},
                      ViewCase{"NumberAsText", "12", "12", false, 12, 12.0},
                      ViewCase{"PaddedNumber", " 12", " 12", false, 0, 0.0},
                      ViewCase{"LargestLong", kLongMax, "9223372036854775807", false, kLongMax,
                               9223372036854775807.0},
                      ViewCase{"PastTheLargestLong", "9223372036854775808", "9223372036854775808",
                               false, 0, 9223372036854775808.0},
                      ViewCase{"Object", {{"a", 1}}, R"({"a":1})", false, 0, 0.0},
                      ViewCase{"NestedUnderTheLimit", nlohmann::json::parse(NestedArrays(200)),
                               NestedArrays(200), false, 0, 0.0}),
    [](const ::testing::TestParamInfo<ViewCase>& info) { return info.param.name; });

class LocalRemoteConfigFetch : public LocalRemoteConfigTest {};

TEST_F(LocalRemoteConfigFetch, TheDataFileOverridesTheDefaultsAndNothingShowsUntilActivated) {
    // Key a is only in the defaults, b is in both files and c is only in the data file, which
    // covers each way a key can get its value.
    WriteDefaults({{"a", "default"}, {"b", "default"}});
    WriteData({{"b", "remote"}, {"c", 3}});
    auto config = Make();
    // Construction alone makes nothing visible, not even the defaults.
    EXPECT_TRUE(config->Keys().empty());

    ASSERT_TRUE(Fetch(*config).result.error.empty());
    EXPECT_TRUE(config->Keys().empty()) << "fetched but not yet active";
    // Static marks a key without an active value, whether it is unknown or, as here, fetched but
    // waiting for activation.
    EXPECT_EQ(config->GetValue("a").Source(), RemoteConfigValueSource::Static);

    const auto first = Activate(*config);
    EXPECT_TRUE(first.activated);
    EXPECT_TRUE(first.error.empty());
    // The keys of both files together, with b listed once although both have it.
    EXPECT_EQ(config->Keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(config->GetValue("a").StringValue(), "default");
    EXPECT_EQ(config->GetValue("a").Source(), RemoteConfigValueSource::Default);
    EXPECT_EQ(config->GetValue("b").StringValue(), "remote");
    EXPECT_EQ(config->GetValue("b").Source(), RemoteConfigValueSource::Remote);
    EXPECT_EQ(config->GetValue("c").LongValue(), 3);

    // Asking for an unknown key is not an error: it gives a value whose views are empty, false and
    // 0.
    const auto absent = config->GetValue("missing");
    EXPECT_EQ(absent.Source(), RemoteConfigValueSource::Static);
    EXPECT_EQ(absent.StringValue(), "");
    EXPECT_FALSE(absent.BooleanValue());
    EXPECT_EQ(absent.LongValue(), 0);

    EXPECT_FALSE(Activate(*config).activated) << "nothing new was fetched since";
}

TEST_F(LocalRemoteConfigFetch, WithoutAnyFileTheConfigurationIsEmpty) {
    // An empty defaults path and an absent data file both mean "no values" and do not fail the
    // fetch. The empty set still counts as newly fetched, so the first activation reports true.
    auto config = std::make_unique<LocalRemoteConfig>(data_.Path(), std::filesystem::path{});
    ASSERT_TRUE(Fetch(*config).result.error.empty());
    EXPECT_TRUE(Activate(*config).activated);
    EXPECT_TRUE(config->Keys().empty());
}

TEST_F(LocalRemoteConfigFetch, AFreshEnoughCopyIsKeptAndAZeroExpirationAlwaysAsks) {
    WriteData({{"a", "first"}});
    auto config = Make(1h);  // no poll gets in the way
    ASSERT_TRUE(Fetch(*config).result.error.empty());
    ASSERT_TRUE(Activate(*config).activated);
    EXPECT_EQ(config->FileReads(), 1);

    WriteData({{"a", "second!"}});
    // The copy fetched a moment ago is younger than an hour, so the fetch succeeds without reading
    // the changed file and leaves nothing new to activate.
    ASSERT_TRUE(Fetch(*config, 1h).result.error.empty());
    EXPECT_EQ(config->FileReads(), 1) << "served from the fetched copy";
    EXPECT_FALSE(Activate(*config).activated);
    EXPECT_EQ(config->GetValue("a").StringValue(), "first");

    // With 0ms no copy is fresh enough: the read count goes from 1 to 2 and the new value can be
    // activated.
    ASSERT_TRUE(Fetch(*config, 0ms).result.error.empty());
    EXPECT_EQ(config->FileReads(), 2);
    EXPECT_TRUE(Activate(*config).activated);
    EXPECT_EQ(config->GetValue("a").StringValue(), "second!");
}

struct BrokenFileCase {
    const char* name;
    bool inDefaults;  // else the data-folder file
    // Raw text, because several cases are not valid JSON and could not be built as a json value.
    std::string bytes;
};

void PrintTo(const BrokenFileCase& c, std::ostream* out) {
    *out << c.name;
}

class LocalRemoteConfigBrokenFile : public LocalRemoteConfigTest,
                                    public ::testing::WithParamInterface<BrokenFileCase> {};

TEST_P(LocalRemoteConfigBrokenFile, FailsTheFetchNamingTheFileAndKeepsTheActiveValues) {
    // A good configuration has to be active first, or there would be nothing to show as kept.
    WriteData({{"a", "kept"}});
    // With an hour between polls, the broken file is read by the explicit fetch below and may be
    // written in place.
    auto config = Make(1h);
    ASSERT_TRUE(Fetch(*config).result.error.empty());
    ASSERT_TRUE(Activate(*config).activated);

    const auto broken = GetParam().inDefaults ? DefaultsFile() : DataFile();
    WriteFile(broken, GetParam().bytes);
    const auto answer = Fetch(*config);
    // Looks for the file's name alone, so the rest of the message can be reworded freely.
    EXPECT_NE(answer.result.error.find(broken.filename().string()), std::string::npos)
        << answer.result.error;
    // A failed fetch leaves nothing to activate, not even a readable half: in the defaults cases
    // the data file is still intact, yet no activation follows.
    EXPECT_FALSE(Activate(*config).activated);
    EXPECT_EQ(config->GetValue("a").StringValue(), "kept");
}

// An absent data file means no values, but an empty one is an error, and so is valid JSON with an
// array at the top, such as [1, 2]. NestedArrays(257) must be refused while NestedArrays(200)
// passes in the typed-view cases, so the depth limit lies between them.
INSTANTIATE_TEST_SUITE_P(Files, LocalRemoteConfigBrokenFile,
                         ::testing::Values(BrokenFileCase{"DataNotJson", false, "{\"a\": "},
                                           BrokenFileCase{"DataEmpty", false, ""},
                                           BrokenFileCase{"DataAnArray", false, "[1, 2]"},
                                           BrokenFileCase{"DefaultsNotJson", true, "not json"},
                                           BrokenFileCase{"DataNestedTooDeep", false,
                                                          R"({"a": )" + NestedArrays(60'000) + "}"},
                                           BrokenFileCase{"DefaultsNestedTooDeep", true,
                                                          R"({"a": )" + NestedArrays(257) + "}"}),
                         [](const ::testing::TestParamInfo<BrokenFileCase>& info) {
                             return info.param.name;
                         });

TEST(LocalRemoteConfigShippedDefaults, TheShippedDefaultsFileIsAValidConfiguration) {
    // Left without a data file, so each key must report Default as its source.
    TempFolder data;
    LocalRemoteConfig config(data.Path(),
                             std::string(ORV_ASSETS_DIR) + "/remote-config/defaults.json");
    ASSERT_TRUE(Fetch(config).result.error.empty());
    ASSERT_TRUE(Activate(config).activated);
    // Without this check an empty defaults file would pass, as the loop below would have nothing
    // to test.
    EXPECT_FALSE(config.Keys().empty());
    for (const auto& key : config.Keys()) {
        EXPECT_EQ(config.GetValue(key).Source(), RemoteConfigValueSource::Default) << key;
    }
}

TEST(LocalRemoteConfigInstall, TheHubInstallsTheStandInOverTheDataFolderAndTheDefaults) {
    TempFolder data;
    TempFolder shipped;
    WriteFile(shipped / "defaults.json", R"({"a": "shipped", "b": "shipped"})");
    WriteFile(data / std::string(LocalRemoteConfig::FileName), R"({"b": "local"})");
    services::ServiceHub::InstallStandIns(data.Path(), shipped / "defaults.json");
    const auto config = services::ServiceHub::GetRemoteConfig();
    services::ServiceHub::Clear();
    ASSERT_NE(config, nullptr);
    ASSERT_TRUE(Fetch(*config).result.error.empty());
    ASSERT_TRUE(Activate(*config).activated);
    EXPECT_EQ(config->GetValue("a").StringValue(), "shipped");
    EXPECT_EQ(config->GetValue("b").StringValue(), "local");
}

// ---- On the stand-in's thread ----

// Records what a listener receives, from the stand-in's thread, for the test's thread.
class NoticeLog {
  public:
    RemoteConfigService::ConfigUpdateListener Listener() {
        return [this](RemoteConfigService&, const ConfigUpdateEventArgs& arguments) {
            std::lock_guard lock(mutex_);
            // Stores a copy of the arguments with the calling thread's id, so a test can look at
            // them after the call has returned.
            notices_.push_back({arguments, std::this_thread::get_id()});
            arrived_.notify_all();
        };
    }
    // Waits for the notice with this index (0 is the first).
    bool WaitFor(std::size_t index) {
        std::unique_lock lock(mutex_);
        // The predicate looks at the number stored, so a notice that came before the wait began is
        // not missed. Index 1, for example, needs two notices.
        return arrived_.wait_for(lock, kPatience, [&] { return notices_.size() > index; });
    }
    // Returns a copy, since a later notice may move the vector's elements. An index that has not
    // arrived makes at() throw, so call WaitFor first.
    std::pair<ConfigUpdateEventArgs, std::thread::id> At(std::size_t index) const {
        std::lock_guard lock(mutex_);
        return notices_.at(index);
    }
    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return notices_.size();
    }

  private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::pair<ConfigUpdateEventArgs, std::thread::id>> notices_;
};

// Waits until the stand-in's poll has read the data file `reads` times in all.
bool WaitForFileReads(const LocalRemoteConfig& config, int reads) {
    // Uses >= because the poll goes on and the count may pass the target between two looks.
    return testsupport::WaitFor([&] { return config.FileReads() >= reads; });
}

class RemoteConfigThreadsLocalCallbacks : public LocalRemoteConfigTest {};

TEST_F(RemoteConfigThreadsLocalCallbacks, FetchAndActivateAnswerOnTheStandInsOwnThread) {
    auto config = Make();
    const auto answer = Fetch(*config);
    EXPECT_EQ(answer.thread, config->CallbackThread());
    EXPECT_NE(answer.thread, std::this_thread::get_id());

    auto thread = std::make_shared<std::promise<std::thread::id>>();
    // Activate() does not report the thread, so this calls ActivateAsync directly.
    config->ActivateAsync([thread](auto) { thread->set_value(std::this_thread::get_id()); });
    EXPECT_EQ(Await(thread->get_future()), config->CallbackThread());
}

class RemoteConfigThreadsLocalLiveUpdate : public LocalRemoteConfigTest {};

TEST_F(RemoteConfigThreadsLocalLiveUpdate, AChangedDataFileIsSentToListenersOnTheStandInsThread) {
    WriteDefaults({{"fixed", "d"}});
    WriteData({{"a", "1"}, {"gone", "x"}});
    auto config = Make();
    ASSERT_TRUE(Fetch(*config).result.error.empty());
    ASSERT_TRUE(Activate(*config).activated);
    NoticeLog notices;
    // Added once the first values are active, so that notice 0 is about the write below.
    config->AddConfigUpdateListener(notices.Listener());

    WriteData({{"a", "2"}, {"new", true}});
    ASSERT_TRUE(notices.WaitFor(0));
    const auto [update, thread] = notices.At(0);
    EXPECT_EQ(update.error, ConfigUpdateError::None);
    // Changed and added keys come first and removed ones last, which puts gone after new. The key
    // fixed comes from the defaults and did not change, so it is not listed.
    EXPECT_EQ(update.updatedKeys, (std::vector<std::string>{"a", "new", "gone"}));
    EXPECT_EQ(thread, config->CallbackThread());
    EXPECT_EQ(config->GetValue("a").StringValue(), "1") << "fetched, not yet activated";

    // No Fetch is needed in between: the poll that sent the notice has already fetched the new
    // values.
    EXPECT_TRUE(Activate(*config).activated);
    EXPECT_EQ(config->GetValue("a").StringValue(), "2");
    EXPECT_TRUE(config->GetValue("new").BooleanValue());
    // In neither file any more, so the activation drops it instead of keeping the old value.
    EXPECT_EQ(config->GetValue("gone").Source(), RemoteConfigValueSource::Static);
    EXPECT_EQ(config->GetValue("fixed").StringValue(), "d");
}

TEST_F(RemoteConfigThreadsLocalLiveUpdate,
       AnUnreadableFileIsAnErrorAndARewriteWithoutChangeIsSilent) {
    WriteData({{"a", "1"}});
    auto config = Make();
    ASSERT_TRUE(Fetch(*config).result.error.empty());
    ASSERT_TRUE(Activate(*config).activated);
    NoticeLog notices;
    config->AddConfigUpdateListener(notices.Listener());

    ReplaceFile(DataFile(), "{ broken");
    ASSERT_TRUE(notices.WaitFor(0));
    EXPECT_EQ(notices.At(0).first.error, ConfigUpdateError::InvalidConfig);
    EXPECT_TRUE(notices.At(0).first.updatedKeys.empty());

    // Noted before the rewrite, so that one more read shows the poll got to it. Without that wait
    // the next write could replace the rewritten file unread, and its silence would prove nothing.
    const int reads = config->FileReads();
    ReplaceFile(DataFile(), R"({ "a" : "1" })");  // the same values, spelled differently
    ASSERT_TRUE(WaitForFileReads(*config, reads + 1));
    WriteData({{"a", "3"}});
    ASSERT_TRUE(notices.WaitFor(1));
    EXPECT_EQ(notices.At(1).first.updatedKeys, (std::vector<std::string>{"a"}))
        << "the rewrite that changed nothing sent nothing";
    // One error and one change. Had the broken file wiped the fetched values, the rewrite would
    // have reported a as new and made a third notice.
    EXPECT_EQ(notices.Count(), 2u);
}

TEST_F(RemoteConfigThreadsLocalLiveUpdate, AChangeMadeWhileNobodyListensReachesTheFirstListener) {
    WriteData({{"a", "1"}});
    auto config = Make();
    ASSERT_TRUE(Fetch(*config).result.error.empty());
    ASSERT_TRUE(Activate(*config).activated);
    WriteData({{"a", "22"}});
    std::this_thread::sleep_for(5 * kFastPoll);  // polls that find no listener
    // Still the explicit fetch alone: without a listener the poll does not read the file.
    EXPECT_EQ(config->FileReads(), 1);

    NoticeLog notices;
    config->AddConfigUpdateListener(notices.Listener());
    // The change is measured against the last fetched values, so it is not lost for having been
    // made before the listener was added.
    ASSERT_TRUE(notices.WaitFor(0));
    EXPECT_EQ(notices.At(0).first.updatedKeys, (std::vector<std::string>{"a"}));
}

class RemoteConfigThreadsLocalListeners : public LocalRemoteConfigTest {};

TEST_F(RemoteConfigThreadsLocalListeners, RemoveWaitsForACallInProgressAndNoCallFollows) {
    WriteData({{"a", "1"}});
    auto config = Make();
    ASSERT_TRUE(Fetch(*config).result.error.empty());
    ASSERT_TRUE(Activate(*config).activated);

    std::promise<void> entered;
    std::atomic<bool> left{false};
    std::atomic<int> calls{0};
    const auto slow = config->AddConfigUpdateListener([&](RemoteConfigService&, const auto&) {
        // Only the first call signals and sleeps; a second set_value on the same promise would
        // throw.
        if (calls.fetch_add(1) == 0) {
            entered.set_value();
            // Gives the test's thread time to reach the removal while this call is still running.
            std::this_thread::sleep_for(100ms);
        }
        left.store(true);
    });
    // Stays registered after slow is removed, and so shows when an update has been delivered.
    NoticeLog witness;
    config->AddConfigUpdateListener(witness.Listener());

    WriteData({{"a", "2"}});
    // Without this wait the removal could come before the call begins, and there would be no call
    // in progress to wait for.
    ASSERT_EQ(entered.get_future().wait_for(kPatience), std::future_status::ready);
    config->RemoveConfigUpdateListener(slow);
    EXPECT_TRUE(left.load()) << "Remove returned while the listener was still running";
    EXPECT_EQ(config->ListenerCount(), 1u);

    ASSERT_TRUE(witness.WaitFor(0));
    WriteData({{"a", "33"}});
    // The second update has now been sent out, so a count still at 1 shows that the removed
    // listener was passed over, not that nothing happened.
    ASSERT_TRUE(witness.WaitFor(1));
    EXPECT_EQ(calls.load(), 1);
}

TEST_F(RemoteConfigThreadsLocalListeners, AListenerMayRemoveItselfAndLaterOnesFromInsideACall) {
    WriteData({{"a", "1"}});
    auto config = Make();
    ASSERT_TRUE(Fetch(*config).result.error.empty());
    ASSERT_TRUE(Activate(*config).activated);

    std::atomic<RemoteConfigService::ListenerId> first{0};
    std::atomic<RemoteConfigService::ListenerId> second{0};
    std::promise<void> called;
    std::atomic<int> secondCalls{0};
    first = config->AddConfigUpdateListener([&](RemoteConfigService& sender, const auto&) {
        // A removal normally waits for a call in progress; from inside that very call it has to
        // return, or the thread would wait for itself.
        sender.RemoveConfigUpdateListener(first.load());
        sender.RemoveConfigUpdateListener(second.load());
        called.set_value();
    });
    second = config->AddConfigUpdateListener(
        [&](RemoteConfigService&, const auto&) { secondCalls.fetch_add(1); });

    // Written only after both ids are stored, so the callback does not find a 0 in their place.
    WriteData({{"a", "2"}});
    ASSERT_EQ(called.get_future().wait_for(kPatience), std::future_status::ready);
    EXPECT_EQ(config->ListenerCount(), 0u);
    config.reset();  // joins the stand-in's thread, so the update's dispatch is over
    // The second listener was still to be called for this same update when the first removed it,
    // so a removal must count for the dispatch under way and not just for the next one.
    EXPECT_EQ(secondCalls.load(), 0);
}

}  // namespace
