#include <array>
#include <random>

#include <benchmark/benchmark.h>

#include "Engine/Core/Time.h"
#include "Engine/Navigation/GroundFeature.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Physics/ContactListener.h"
#include "Engine/Physics/Physics.h"
#include "Support/TestEngine.h"

namespace engine {
namespace {

class Zone final : public Component, public IContactListener {};

/// Enemies scattered as densely as 300 are on the field of 8 by 20.
class Battlefield : public support::TestEngine {
public:
    explicit Battlefield(int64_t enemies)
        : _size(Vec2(8, 20) * std::sqrt(static_cast<float>(enemies) / 300)) {
        Spawn(fmt::format(R"({{"position": [0, 0, {}], "engine::NavigationField": {{"size": [{}, {}]}}}})",
                          _size.y / 2, _size.x, _size.y));
        for (int64_t i = 0; i < enemies; ++i) {
            _agents.push_back(
                Spawn<NavigationAgent>(R"({"layer": "Enemy", "engine::NavigationAgent": {"radius": 0.3},
                "engine::CapsuleCollider": {"center": [0, 1, 0], "radius": 0.4}})"));
            Send(*_agents.back(), AnyPoint());
        }
    }

    /// An obstacle inside a volume that listens for contacts.
    void AddIceBlock() {
        const Ref<SceneObject> block =
            Spawn(R"({"layer": "Spell", "engine::NavigationObstacle": {"radius": 0.8},
            "engine::SphereCollider": {"radius": 2}})");
        block->Add<Zone>();
        block->GetTransform().SetPosition(AnyPoint() * Vec3(0.6f, 0, 0.6f) + Vec3(0, 0, 4));
    }

    /// Sends those who near the castle back to the far end, so that all keep walking.
    void Recycle() {
        for (const Ref<NavigationAgent>& agent : _agents) {
            if (agent->GetTransform().Position().z < 0.5f) {
                Send(*agent, {AnyPoint().x, 0, _size.y});
            }
        }
    }

private:
    Vec3 AnyPoint() {
        std::uniform_real_distribution share(0.f, 1.f);
        return {(share(_random) - 0.5f) * _size.x, 0, share(_random) * _size.y};
    }

    static void Send(NavigationAgent& agent, Vec3 start) {
        agent.Warp(start);
        agent.SetDestination({start.x, 0, 0});
    }

    Vec2 _size;
    std::mt19937 _random{1};
    std::vector<Ref<NavigationAgent>> _agents;
};

/// A whole frame with one physics step.
void MovingAgents(benchmark::State& state) {
    Battlefield field(state.range(0));
    for (int64_t i = 0; i < state.range(1); ++i) {
        field.AddIceBlock();
    }
    for (auto _ : state) {
        field.Step(1, Time::FixedDelta);
        field.Recycle();
    }
}
BENCHMARK(MovingAgents)
    ->ArgNames({"agents", "iceBlocks"})
    ->ArgsProduct({{300, 1200}, {0, 3}})
    ->Unit(benchmark::kMillisecond);

/// The fan of rays with which a tower looks for the most crowded direction.
void RayFanThrough300Enemies(benchmark::State& state) {
    Battlefield field(300);
    field.Step(10);
    const LayerMask enemies = LayerMask::Of({"Enemy"});
    std::array<RayHit, 30> buffer;
    size_t hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (float yaw = -90; yaw <= 90; ++yaw) {
            hits += Physics::RaycastAll({Up, FromYaw(yaw) * Forward}, buffer, 25, enemies).size();
        }
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(RayFanThrough300Enemies)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
