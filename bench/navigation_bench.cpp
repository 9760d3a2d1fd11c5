/*
 * Times the baking of a navigation mesh and the frames of agents that walk on it. Park supplies
 * the triangles for both: one big square of ground with small unwalkable squares laid over it.
 */
#include <benchmark/benchmark.h>

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/math/random.hpp"
#include "engine/module.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/scene/transform.hpp"

namespace {

using namespace Engine;

// 60 by 60 metres, with 25 ponds.
class Park : public NavMeshSource {
    void AddTo(BakeInput& input) const override {
        const auto addSquare = [&](Vector3 corner, float size, int area) {
            const Vector3 x = Axis::Right * size, z = Axis::Forward * size;
            // Both triangles list their corners in the same turning direction, so that they face
            // the same way, up.
            input.triangles.push_back({corner, corner + z, corner + x, area});
            input.triangles.push_back({corner + x, corner + z, corner + x + z, area});
        };
        addSquare({-30, 0, -30}, 60, 0);
        // The ponds stand in five rows of five, ten metres apart. For i = 7 the corner is at x = 2
        // * 10 - 22 = -2 and z = 1 * 10 - 22 = -12, which centres the pond on (0, -10).
        for (int i = 0; i < 25; ++i) addSquare({i % 5 * 10 - 22, 0, i / 5 * 10 - 22}, 4, BakeInput::NotWalkable);
    }
};

void BakeAPark(benchmark::State& state) {
    Application application;
    Register(application);
    const Handle<Park> park = SceneObject::Create("Park")->AddComponent<Park>();
    for (auto _ : state) {
        // Off and on again makes the park a new source. The query after it keeps a bake that waits
        // for its first use inside the timed loop.
        park->SetEnabled(false);
        park->SetEnabled(true);
        benchmark::DoNotOptimize(NavMesh::SamplePosition({}, 1));
    }
}
BENCHMARK(BakeAPark)->Unit(benchmark::kMillisecond);

void FrameOf50RoamingAgents(benchmark::State& state) {
    Application application;
    Register(application);
    SceneObject::Create("Park")->AddComponent<Park>();
    // The point is at most 30 metres from the centre, so a reach of 99 finds ground from there,
    // and the result can be used unchecked.
    const auto anywhere = [] { return NavMesh::SamplePosition(Random::InsideUnitSphere() * 30.0f, 99)->position; };
    std::vector<Handle<NavMeshAgent>> agents;
    while (agents.size() < 50) {
        agents.emplace_back(SceneObject::Create("Dog")->AddComponent<NavMeshAgent>())->Warp(anywhere());
    }
    for (auto _ : state) {
        for (const Handle<NavMeshAgent>& agent : agents) {
            // Agents about to arrive get a new goal, so that they keep walking and the search for
            // paths is timed too.
            if (agent->RemainingDistance() < 1) agent->SetDestination(anywhere());
        }
        application.Step(1 / 60.0f);
    }
}
BENCHMARK(FrameOf50RoamingAgents)->Unit(benchmark::kMicrosecond);

}  // namespace
