/*
 * Checks a cache that keeps one load per address and hands its outcome to everyone who asks. One
 * fixture uses scripted loads: a specialised loader records each start in the shared script and
 * suspends until the test finishes it by index, which makes overlapping requests and late releases
 * repeatable. The other fixture reads real templates and text files from the fixtures folder. The
 * script is global, so its fixture clears it before each test and completes whatever is still
 * waiting afterwards.
 */
#include <gtest/gtest.h>

#include <exception>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetRef.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"
#include "framework/qel/AddressablesCache.h"
#include "support/EngineTest.h"

namespace cachetest {

// A text file under the assets folder, loaded through the engine's shared assets.
struct TextNote {
    std::string text;
};

// Loads that the test finishes by hand, so that requests can overlap a load under way.
struct Held {
    int value = 0;
};
struct Other {};

struct LoadScript {
    std::vector<std::string> heldStarts;
    // Grows together with heldStarts, so the same index names a load's address and its completion
    // source.
    std::vector<engine::TaskCompletionSource<std::shared_ptr<Held>>> pending;
    int otherStarts = 0;
    int released = 0;
};
// Global because the loader's functions are static and have no object to keep state in.
inline LoadScript script;

}  // namespace cachetest

namespace engine {
template <>
struct AssetTraits<cachetest::TextNote> {
    static constexpr std::string_view kKind = "text note";
    // A file that cannot be opened is reported through the error text and a null result, not by
    // throwing here; callers of the cache see it as an AssetError.
    static std::shared_ptr<cachetest::TextNote> Load(const std::filesystem::path& file,
                                                     std::string& error) {
        std::ifstream in(file);
        if (!in) {
            error = "no such file";
            return nullptr;
        }
        std::stringstream text;
        text << in.rdbuf();
        // The whole file is kept as it stands, including a final line break, which the test's
        // expected text contains.
        return std::make_shared<cachetest::TextNote>(cachetest::TextNote{text.str()});
    }
};
}  // namespace engine

namespace OrvFramework::Qel {

template <>
struct AddressableLoad<cachetest::Held> {
    using Result = std::shared_ptr<cachetest::Held>;
    static constexpr std::string_view kKind = "held";
    static engine::Task<Result> Start(std::string address) {
        cachetest::script.heldStarts.push_back(address);
        cachetest::script.pending.emplace_back();
        // The task is taken out before suspending, so no reference into the vector is held across
        // the wait; a later start can make the vector grow and move its elements.
        engine::Task<Result> finished = cachetest::script.pending.back().Task();
        Result loaded = co_await std::move(finished);
        co_return loaded;
    }
    static void Release(const Result&) { ++cachetest::script.released; }
};

template <>
struct AddressableLoad<cachetest::Other> {
    using Result = std::shared_ptr<cachetest::Other>;
    static constexpr std::string_view kKind = "other";
    // Finishes without waiting. Its counter lets a test prove that a request of this type reused
    // an existing load and started none.
    static engine::Task<Result> Start(std::string) {
        ++cachetest::script.otherStarts;
        co_return std::make_shared<cachetest::Other>();
    }
};

namespace {

using cachetest::Held;
using cachetest::Other;
using cachetest::script;

class AddressablesCacheLoads : public testsupport::EngineTest {
  protected:
    AddressablesCacheLoads() { script = {}; }
    ~AddressablesCacheLoads() override {
        // Nothing may stay suspended on a load past the test.
        for (auto& load : script.pending) {
            load.TrySetResult(nullptr);
        }
    }

    // The index counts starts across all addresses, beginning at 0, and a load that never started
    // makes at() throw. Waiting requests are complete by the time this returns; the returned
    // pointer lets a test check that they got this very object.
    static std::shared_ptr<Held> Finish(std::size_t load, int value) {
        auto held = std::make_shared<Held>(Held{value});
        script.pending.at(load).SetResult(held);
        return held;
    }

    AddressablesCache cache_;
};

TEST_F(AddressablesCacheLoads, RequestsDuringALoadShareItAndGetTheSameObject) {
    auto first = cache_.LoadAsync<Held>("shop/coin");
    auto second = cache_.LoadAsync<Held>("shop/coin");
    cache_.Preload<Held>("shop/coin");
    // Three requests, one of them a preload, lead to one start and one entry.
    EXPECT_EQ(script.heldStarts, std::vector<std::string>{"shop/coin"});
    EXPECT_EQ(cache_.Count(), 1u);
    EXPECT_FALSE(first.IsCompleted());

    const auto held = Finish(0, 7);
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(first.Result(), held);
    EXPECT_EQ(second.Result(), held);

    auto later = cache_.LoadAsync<Held>("shop/coin");
    ASSERT_TRUE(later.IsCompleted()) << "a finished load must not wait for a frame";
    EXPECT_EQ(later.Result(), held);
    EXPECT_EQ(script.heldStarts.size(), 1u);
}

TEST_F(AddressablesCacheLoads, AnAddressAskedForAsAnotherTypeReusesTheLoadAndFailsTheCast) {
    cache_.Preload<Held>("shop/coin");
    // Entries are found by address alone, so the type asked for starts no second load. Whether it
    // fits is known only when the load ends, which is why this task waits first and fails
    // afterwards.
    auto wrong = cache_.LoadAsync<Other>("shop/coin");
    EXPECT_EQ(script.otherStarts, 0);
    EXPECT_FALSE(wrong.IsCompleted());

    Finish(0, 1);
    ASSERT_EQ(wrong.Status(), engine::TaskStatus::Faulted);
    EXPECT_THROW(wrong.Result(), InvalidCastError);

    auto wrongAgain = cache_.LoadAsync<Other>("shop/coin");
    EXPECT_THROW(wrongAgain.Result(), InvalidCastError);
    // The failed cast belongs to the request and not to the entry: the right type still gets its
    // object from the single load.
    auto right = cache_.LoadAsync<Held>("shop/coin");
    EXPECT_EQ(right.Result()->value, 1);
    EXPECT_EQ(script.heldStarts.size(), 1u);
    EXPECT_EQ(script.otherStarts, 0);
}

TEST_F(AddressablesCacheLoads, AnEmptyResultStaysEmptyWhateverTheTypeAskedFor) {
    cache_.Preload<Held>("shop/none");
    script.pending.at(0).SetResult(nullptr);
    // Null has no type that could mismatch, so the request completes with null where a real object
    // would fail the cast.
    auto other = cache_.LoadAsync<Other>("shop/none");
    ASSERT_EQ(other.Status(), engine::TaskStatus::Completed);
    EXPECT_EQ(other.Result(), nullptr);
}

TEST_F(AddressablesCacheLoads, AFailedLoadStaysCachedWithItsError) {
    auto first = cache_.LoadAsync<Held>("shop/broken");
    script.pending.at(0).SetException(std::make_exception_ptr(engine::AssetError("bad file")));
    EXPECT_THROW(first.Result(), engine::AssetError);

    // Errors are kept like results. Asking again gives the same failure at once and does not
    // retry, so the number of starts stays at one.
    auto again = cache_.LoadAsync<Held>("shop/broken");
    ASSERT_EQ(again.Status(), engine::TaskStatus::Faulted);
    EXPECT_THROW(again.Result(), engine::AssetError);
    EXPECT_EQ(script.heldStarts.size(), 1u);
}

TEST_F(AddressablesCacheLoads, ReleaseAllGivesEveryLoadBackAndLaterRequestsLoadAfresh) {
    // Releasing an empty cache must do no harm.
    cache_.ReleaseAll();
    EXPECT_EQ(cache_.Count(), 0u);

    cache_.Preload<Held>("a");
    cache_.Preload<Held>("b");
    Finish(0, 1);
    // Only "a" has finished, so just one object can be given back now, although both entries leave
    // the cache.
    cache_.ReleaseAll();
    EXPECT_EQ(cache_.Count(), 0u);
    EXPECT_EQ(script.released, 1);

    // The load of "b" was still under way: it is given back when it ends.
    Finish(1, 2);
    EXPECT_EQ(script.released, 2);

    auto fresh = cache_.LoadAsync<Held>("a");
    EXPECT_EQ(script.heldStarts, (std::vector<std::string>{"a", "b", "a"}));
    // The new request for "a" is the third start, hence index 2; the earlier object of that
    // address is not reused.
    const auto held = Finish(2, 3);
    EXPECT_EQ(fresh.Result(), held);
}

class AddressablesCacheAssets : public testsupport::EngineTest {
  protected:
    static constexpr const char* kLampGuid = "6b1f0c3ad2e84f97a05c1e2d9b7734aa";

    AddressablesCacheAssets() {
        // The root must be set before any load, since the note paths are relative to it.
        engine::AssetDatabase::SetRoot(std::string(ORV_TEST_FIXTURES_DIR) +
                                       "/framework/qel/fixtures");
    }

    AddressablesCache cache_;
};

TEST_F(AddressablesCacheAssets, LoadsTemplatesByGuidAndSharedAssetsByPath) {
    // Without a type argument the cache loads a template. Comparing pointers with the engine's own
    // lookup, here and for the note below, shows that the cache shares the engine's object and
    // makes no copy.
    auto lamp = cache_.LoadAsync(kLampGuid);
    ASSERT_EQ(lamp.Status(), engine::TaskStatus::Completed);
    EXPECT_EQ(lamp.Result()->name, "Lamp");
    EXPECT_EQ(lamp.Result(), engine::AssetDatabase::FindTemplate(kLampGuid));

    auto note = cache_.LoadAsync<cachetest::TextNote>("notes/hello.txt");
    ASSERT_EQ(note.Status(), engine::TaskStatus::Completed);
    EXPECT_EQ(note.Result()->text, "hello from the notes folder\n");
    EXPECT_EQ(note.Result(), engine::Assets::Load<cachetest::TextNote>("notes/hello.txt"));
}

TEST_F(AddressablesCacheAssets, ATemplateAskedForAsAnotherTypeIsAnInvalidCast) {
    // Puts the template in the cache first, so the text request meets an existing entry and is
    // never tried as a file path.
    cache_.Preload(kLampGuid);
    auto note = cache_.LoadAsync<cachetest::TextNote>(kLampGuid);
    EXPECT_THROW(note.Result(), InvalidCastError);
}

TEST_F(AddressablesCacheAssets, AddressesThatCannotBeLoadedFailTheirTasks) {
    engine::LogCapture log;
    auto lamp = cache_.LoadAsync("00000000000000000000000000000000");
    EXPECT_THROW(lamp.Result(), engine::AssetError);
    auto note = cache_.LoadAsync<cachetest::TextNote>("notes/missing.txt");
    EXPECT_THROW(note.Result(), engine::AssetError);
    // Failed loads count as entries too.
    EXPECT_EQ(cache_.Count(), 2u);
}

}  // namespace
}  // namespace OrvFramework::Qel
