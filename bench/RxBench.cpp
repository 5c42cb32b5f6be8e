#include <benchmark/benchmark.h>

#include <vector>

#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Zip.h"

namespace {

constexpr int kSubscribers = 100;

// One change of a property sent to 100 subscribers: the cost of a money update on a busy
// screen. The steady state must not allocate.
void BM_ReactivePropertySetWith100Subscribers(benchmark::State& state) {
    engine::ReactiveProperty<int> property(0);
    long long sum = 0;
    std::vector<engine::Subscription> subscriptions;
    for (int i = 0; i < kSubscribers; ++i) {
        subscriptions.push_back(property.Subscribe([&sum](const int& v) { sum += v; }));
    }
    int value = 0;
    for (auto _ : state) {
        property = ++value;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kSubscribers);
}
BENCHMARK(BM_ReactivePropertySetWith100Subscribers);

// The same through a three-stage operator chain per subscriber.
void BM_SubjectThroughWhereSelectSkipWith100Subscribers(benchmark::State& state) {
    engine::Subject<int> subject;
    long long sum = 0;
    const auto chain =
        subject.Where([](int v) { return v >= 0; }).Select([](int v) { return v * 2; }).Skip(1);
    std::vector<engine::Subscription> subscriptions;
    for (int i = 0; i < kSubscribers; ++i) {
        subscriptions.push_back(chain.Subscribe([&sum](const int& v) { sum += v; }));
    }
    int value = 0;
    for (auto _ : state) {
        subject.OnNext(++value);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kSubscribers);
}
BENCHMARK(BM_SubjectThroughWhereSelectSkipWith100Subscribers);

// The money pairs: a property zipped with itself skipped by one.
void BM_ZipOfPropertyAndItsSkip(benchmark::State& state) {
    engine::ReactiveProperty<int> property(0);
    long long sum = 0;
    const auto subscription =
        engine::Zip(property, property.Skip(1)).Subscribe([&sum](const std::pair<int, int>& p) {
            sum += p.second - p.first;
        });
    int value = 0;
    for (auto _ : state) {
        property = ++value;
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ZipOfPropertyAndItsSkip);

}  // namespace
