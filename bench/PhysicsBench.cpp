#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "PerItem.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Overlap.h"
#include "engine/physics/PhysicsStreams.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"

namespace {

// A stage like the game's: litter pieces scattered over a square under one stage object, a
// few trigger areas, and the three movers of a player walking a circle: its character
// controller, its core and its litter collector. Nobody picks anything up, so the contacts
// stay the same from lap to lap.
struct Stage {
    explicit Stage(int pieces) : runtime(engine::RuntimeConfig{}) {
        engine::Scene& scene = engine::SceneSystem::CreateScene("Bench");
        engine::SceneSystem::SetActiveScene(scene);
        engine::SceneObject& stage = scene.CreateObject("stage");
        std::mt19937 rng(5);
        const float side = std::sqrt(static_cast<float>(pieces)) * 1.2f;  // ~1.2 m apart
        std::uniform_real_distribution<float> across(-side / 2, side / 2);
        std::uniform_real_distribution<float> turn(0, 360);
        for (int i = 0; i < pieces; ++i) {
            engine::SceneObject& piece = scene.CreateObject("litter");
            piece.GetTransform().SetParent(&stage.GetTransform(), false);
            piece.GetTransform().SetLocalPosition({across(rng), 0.2f, across(rng)});
            piece.GetTransform().SetLocalEulerAngles({0, turn(rng), 0});
            if (i % 2 == 0) {
                piece.AddComponent<engine::BoxCollider>().SetSize({0.4f, 0.4f, 0.4f});
            } else {
                piece.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
            }
            colliders.push_back(piece.GetComponent<engine::Collider>());
        }
        for (int i = 0; i < 4; ++i) {
            engine::SceneObject& area = scene.CreateObject("area");
            area.GetTransform().SetPosition({(i - 1.5f) * side / 4, 0, side / 3});
            auto& box = area.AddComponent<engine::BoxCollider>();
            box.SetSize({4, 2, 4});
            box.SetIsTrigger(true);
            colliders.push_back(&box);
        }

        player = &scene.CreateObject("player");
        auto& controller = player->AddComponent<engine::CharacterController>();
        controller.SetCenter({0, 0.93f, 0});
        controller.SetRadius(4.0f);  // the grade table's default
        colliders.push_back(&controller);
        engine::SceneObject& core = scene.CreateObject("core");
        core.GetTransform().SetParent(&player->GetTransform(), false);
        auto& coreSphere = core.AddComponent<engine::SphereCollider>();
        coreSphere.SetRadius(0.5f);
        coreSphere.SetIsTrigger(true);
        colliders.push_back(&coreSphere);
        engine::SceneObject& collector = scene.CreateObject("collector");
        collector.GetTransform().SetParent(&player->GetTransform(), false);
        collector.GetTransform().SetLocalPosition({0, 0.5f, 0.8f});
        auto& collectorSphere = collector.AddComponent<engine::SphereCollider>();
        collectorSphere.SetRadius(1.5f);
        collectorSphere.SetIsTrigger(true);
        colliders.push_back(&collectorSphere);

        // Someone listens, as in the game, so the events are really sent.
        engine::OnTriggerEnterAsObservable(collector).Subscribe(
            [this](engine::Collider*) { ++heard; });
        engine::OnTriggerStayAsObservable(collector).Subscribe(
            [this](engine::Collider*) { ++heard; });
        radius = side / 3;
        // Let every collider settle into the grid, and the contact lists grow to size.
        for (int lap = 0; lap < 2; ++lap) {
            for (int i = 0; i < kStepsPerLap; ++i) {
                Walk();
                engine::PhysicsWorld::Step();
            }
        }
    }

    // One step further along the circle; a lap takes kStepsPerLap steps.
    void Walk() {
        const float angle = 6.2831853f * static_cast<float>(step++ % kStepsPerLap) / kStepsPerLap;
        player->GetTransform().SetPosition({radius * std::cos(angle), 0, radius * std::sin(angle)});
        player->GetTransform().SetEulerAngles({0, angle * 57.29578f, 0});
    }

    // What a step would cost with no broad phase: every collider's world shape, then every
    // pair's bounds, and the exact test for the pairs whose bounds meet.
    std::size_t AllPairsOverlaps() {
        shapes.clear();
        bounds.clear();
        for (const engine::Collider* collider : colliders) {
            shapes.push_back(collider->WorldShapeNow());
            bounds.push_back(engine::BoundsOf(shapes.back()));
        }
        std::size_t overlapping = 0;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            for (std::size_t j = i + 1; j < shapes.size(); ++j) {
                if (bounds[i].Intersects(bounds[j]) && engine::Overlaps(shapes[i], shapes[j])) {
                    ++overlapping;
                }
            }
        }
        return overlapping;
    }

    static constexpr int kStepsPerLap = 500;
    engine::Runtime runtime;
    engine::SceneObject* player = nullptr;
    std::vector<engine::Collider*> colliders;
    std::vector<engine::WorldShape> shapes;
    std::vector<engine::Bounds> bounds;
    float radius = 0;
    int step = 0;
    long heard = 0;
};

// One physics step of the stage. Reports, from the same run, how many times longer a step
// would take if it checked all pairs (all_pairs_ratio).
void BM_PhysicsStep(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        stage.Walk();
        engine::PhysicsWorld::Step();
    }
    const double stepSeconds = [&] {
        const auto start = std::chrono::steady_clock::now();
        constexpr int kSteps = 200;
        for (int i = 0; i < kSteps; ++i) {
            stage.Walk();
            engine::PhysicsWorld::Step();
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
               kSteps;
    }();
    const double allPairsSeconds = [&] {
        const auto start = std::chrono::steady_clock::now();
        constexpr int kPasses = 3;
        for (int i = 0; i < kPasses; ++i) {
            stage.Walk();
            benchmark::DoNotOptimize(stage.AllPairsOverlaps());
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
               kPasses;
    }();
    state.counters["colliders"] = static_cast<double>(engine::PhysicsWorld::ColliderCount());
    state.counters["awake"] = static_cast<double>(engine::PhysicsWorld::AwakeCount());
    state.counters["contacts"] = static_cast<double>(engine::PhysicsWorld::ContactCount());
    state.counters["all_pairs_ratio"] = allPairsSeconds / stepSeconds;
    benchmark::DoNotOptimize(stage.heard);
}
BENCHMARK(BM_PhysicsStep)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The all-pairs check alone, at the same sizes.
void BM_AllPairsOverlap(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        stage.Walk();
        benchmark::DoNotOptimize(stage.AllPairsOverlaps());
    }
}
BENCHMARK(BM_AllPairsOverlap)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A step with nothing moving: what watching the resting pieces for movement costs.
void BM_PhysicsStepAtRest(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)));
    stage.player->SetActive(false);
    for (auto _ : state) {
        engine::PhysicsWorld::Step();
    }
    state.counters["per_collider"] =
        benchsupport::PerItem(state, static_cast<double>(engine::PhysicsWorld::ColliderCount()));
}
BENCHMARK(BM_PhysicsStepAtRest)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
