/*
 * Times a ray through a field of crates and a physics step over the same field. PlaceCrates lays
 * out the scene for both, and PhysicsStep then turns as many crates as its argument says into
 * bodies.
 */
#include <benchmark/benchmark.h>

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/module.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/transform.hpp"

namespace {

using namespace Engine;

// Ten to a row, on a floor.
std::vector<Handle<SceneObject>> PlaceCrates(int count) {
    const auto floor = SceneObject::Create("Floor")->AddComponent<BoxCollider>();
    floor->size = {500, 1, 500};
    std::vector<Handle<SceneObject>> crates;
    for (int i = 0; i < count; ++i) {
        const Handle<SceneObject> crate = crates.emplace_back(SceneObject::Create("Crate"));
        // The remainder picks the column and the whole division the row, so crate 23 stands at x =
        // 6, z = 4.
        crate->GetTransform().SetPosition(Vector3(i % 10 * 2, 1, i / 10 * 2));
        crate->AddComponent<BoxCollider>();
    }
    return crates;
}

void PointerRayAmong200Colliders(benchmark::State& state) {
    Application application;
    Register(application);
    PlaceCrates(200);
    // The ray sinks one unit for each unit forward. At the crates' height of 1 it has come from z
    // = -5 to z = 9, among rows that reach from 0 to 38.
    for (auto _ : state) benchmark::DoNotOptimize(Physics::RaycastAll({{4, 15, -5}, {0, -1, 1}}));
}
BENCHMARK(PointerRayAmong200Colliders)->Unit(benchmark::kMicrosecond);

// Of 200 colliders, this many are bodies that never sleep.
void PhysicsStep(benchmark::State& state) {
    Application application;
    Register(application);
    const std::vector<Handle<SceneObject>> crates = PlaceCrates(200);
    // The argument must not exceed the 200 crates, as the index is not checked.
    for (int i = 0; i < state.range(0); ++i) crates[i]->AddComponent<Rigidbody>()->SetSleepThreshold(0);
    for (auto _ : state) application.Step(Time::FixedDeltaTime());
}
BENCHMARK(PhysicsStep)->Arg(0)->Arg(1)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
