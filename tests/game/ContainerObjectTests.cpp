/*
 * Checks which container model is visible as the number of carried pieces rises and falls. Each
 * case gives a list of tiers with thresholds and a series of counts; Build wires the tiers to a
 * real collector, CarryExactly brings the collector to each count by picking up or removing
 * pieces, and Shown reads back the active tiers. The steps of a case share one container, so each
 * starts from what the step before left showing.
 */
#include "game/ContainerObject.h"

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/PlayTestSupport.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

struct TierCase {
    const char* name;
    // (object name, threshold) in the editor's order
    std::vector<std::pair<std::string, int>> tiers;
    // (carried count, the tier that shows: "" none, "A|B" either one of them)
    std::vector<std::pair<int, std::string>> steps;
};

// Splits the expected text at each bar and accepts a match with one part, so "A|B" allows A or B.
// An empty text has no parts and matches nothing, which is why the test handles "no tier"
// separately.
bool Allows(const std::string& expected, const std::string& shown) {
    std::stringstream options(expected);
    std::string option;
    while (std::getline(options, option, '|')) {
        if (option == shown) {
            return true;
        }
    }
    return false;
}

class ContainerTiers : public playtest::PlayTest, public ::testing::WithParamInterface<TierCase> {
  protected:
    void Build(const std::vector<std::pair<std::string, int>>& tiers) {
        body_ = &Create("Collector");
        body_->GetTransform().SetPosition({0.0f, 0.0f, -50.0f});
        auto& box = body_->AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize({2.0f, 2.0f, 2.0f});
        collector_ = &body_->AddComponent<TrashCollecter>();

        SceneObject& model = Create("Container");
        // The collector's number is kept far from the tiers, which are numbered from 1 in list
        // order.
        std::map<std::int64_t, engine::Object*> ids{{1000, collector_}};
        engine::Json list = engine::Json::array();
        for (std::size_t i = 0; i < tiers.size(); ++i) {
            SceneObject& tier = Create(tiers[i].first);
            tier.GetTransform().SetParent(&model.GetTransform(), false);
            tierObjects_.push_back(&tier);  // all shown as the editor left them
            // Must be the same number as the ref written into the list on the next line.
            ids[static_cast<std::int64_t>(i + 1)] = &tier;
            list.push_back({{"gameObject", {{"ref", i + 1}}}, {"count", tiers[i].second}});
        }
        auto& container = model.AddComponent<ContainerObject>();
        playtest::SetFields(container, {{"_tiers", list}, {"_trashCollecter", {{"ref", 1000}}}},
                            ids);
        // All tiers begin active, so the first check also proves that those not chosen were
        // hidden.
        Frames(2);
    }

    // Only the difference is added or removed: going from 29 to 30 spawns one piece, going from
    // 100 to 0 subtracts 100.
    void CarryExactly(int count) {
        const int carried = collector_->collectCount();
        if (count < carried) {
            // No frame runs on this path, so the container has to show the new tier as soon as the
            // count drops.
            collector_->SubTrash(carried - count);
            return;
        }
        // A fresh spot for each pickup, 10 m on, keeps the 2 m box away from the places used
        // before.
        spot_ += Vector3(10.0f, 0.0f, 0.0f);
        SpawnPieces(count - carried, spot_);
        body_->GetTransform().SetPosition(spot_);
        Frame();
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        // Reads each tier's own active flag, in the order of the case's list.
        for (const SceneObject* tier : tierObjects_) {
            if (tier->ActiveSelf()) {
                shown.push_back(tier->Name());
            }
        }
        return shown;
    }

    SceneObject* body_ = nullptr;
    TrashCollecter* collector_ = nullptr;
    std::vector<SceneObject*> tierObjects_;
    Vector3 spot_{0.0f, 0.0f, 0.0f};
};

TEST_P(ContainerTiers, ShowTheHighestThresholdTheCountReaches) {
    const TierCase& c = GetParam();
    Build(c.tiers);
    for (const auto& [count, expected] : c.steps) {
        CarryExactly(count);
        // Separates a pickup that went wrong from a wrong choice of tier.
        ASSERT_EQ(collector_->collectCount(), count);
        const std::vector<std::string> shown = Shown();
        if (expected.empty()) {
            // The message is built only when the check fails, and then the list has a first entry
            // to name.
            EXPECT_TRUE(shown.empty()) << "count " << count << " shows " << shown.front();
        } else {
            ASSERT_EQ(shown.size(), 1u) << "count " << count;
            EXPECT_TRUE(Allows(expected, shown.front()))
                << "count " << count << " shows " << shown.front();
        }
    }
    ExpectNoErrors();
}

// A count of 75 reaches 30 and 60 and shows T60, while dropping to 10 reaches neither and hides
// both. In the first case the list is unsorted, so 100 must find T90 in the middle, and the return
// to 0 must bring T0 back. With equal thresholds either tier may show, but never both.
INSTANTIATE_TEST_SUITE_P(
    Tiers, ContainerTiers,
    ::testing::Values(TierCase{"FourTiersInAnyOrder",
                               {{"T60", 60}, {"T0", 0}, {"T90", 90}, {"T30", 30}},
                               {{0, "T0"}, {29, "T0"}, {30, "T30"}, {100, "T90"}, {0, "T0"}}},
                      TierCase{"NoZeroTier",
                               {{"T30", 30}, {"T60", 60}},
                               {{0, ""}, {29, ""}, {30, "T30"}, {75, "T60"}, {10, ""}}},
                      TierCase{"EqualThresholds",
                               {{"A", 30}, {"T0", 0}, {"B", 30}},
                               {{0, "T0"}, {30, "A|B"}, {45, "A|B"}}},
                      TierCase{"NoTiers", {}, {{0, ""}, {5, ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
