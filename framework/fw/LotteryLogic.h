#pragma once

#include <vector>

namespace OrvFramework::Fw {

// A weighted pick: each index owns a share of [0, 1) in proportion to its weight, in list
// order, its lower border included and its upper one not, so a ratio on a border belongs to
// the later index.
//
// PickIndex gives the index whose share holds `ratio`, or -1 when none does: a ratio below 0,
// of 1 or more, or not finite; an empty list; a total weight of 0. A weight of 0 owns nothing
// and is never picked, and so does a negative weight, which counts as 0: it neither takes a
// share nor shrinks the others'. The result is always -1 or an index into `weights`.
class LotteryLogic {
  public:
    LotteryLogic() = default;

    static int PickIndex(const std::vector<int>& weights, float ratio);
};

}  // namespace OrvFramework::Fw
