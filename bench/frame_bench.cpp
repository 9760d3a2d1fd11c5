/*
 * Times a frame of an application with 10,000 objects, each with a component that adds nothing of
 * its own.
 */
#include <benchmark/benchmark.h>

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/module.hpp"
#include "engine/scene/component.hpp"

namespace {

class Idler : public Engine::Component {};

void IdleFrame(benchmark::State& state) {
    Engine::Application application;
    Engine::Register(application);
    for (int i = 0; i < 10'000; ++i) Engine::SceneObject::Create("Idle")->AddComponent<Idler>();
    // One frame goes untimed, so that the objects' first frame doesn't count.
    application.Step(1.0f / 60);
    for (auto _ : state) application.Step(1.0f / 60);
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
