#include "framework/fw/LotteryLogic.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace OrvFramework::Fw {
namespace {

std::int64_t Counted(int weight) {
    return std::max(weight, 0);
}

}  // namespace

int LotteryLogic::PickIndex(const std::vector<int>& weights, float ratio) {
    if (!(ratio >= 0.0f && ratio < 1.0f)) {
        return -1;
    }
    // 64-bit sums: many large weights would overflow an int.
    std::int64_t total = 0;
    for (const int weight : weights) {
        total += Counted(weight);
    }
    // In double the product is exact for any total below 2^29, so borders fall where the
    // shares say; below 1 it stays below the total.
    const auto threshold =
        static_cast<std::int64_t>(std::floor(static_cast<double>(total) * ratio));
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += Counted(weights[i]);
        if (threshold < sum) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace OrvFramework::Fw
