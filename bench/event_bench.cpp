/*
 * Times the trip of one pause event through the event system, from SendEvent through the lambda
 * that fills it in to a single listener that counts.
 */
#include <benchmark/benchmark.h>

#include "framework/foundation/events/framework_events.hpp"

namespace Kavo::EventSystems {
namespace {

void SendPooledEvent(benchmark::State& state) {
    const Engine::Application application;
    int pauses = 0;
    EventSystem::Instance().AddListener<Events::GamePauseEvent>(
        [&](const Events::GamePauseEvent& event) { pauses += event.Paused; });
    for (auto _ : state)
        EventSystem::Instance().SendEvent<Events::GamePauseEvent>([](auto& event) { event.Paused = true; });
    // Uses the count, so that the compiler cannot drop it.
    benchmark::DoNotOptimize(pauses);
}
BENCHMARK(SendPooledEvent);

}  // namespace
}  // namespace Kavo::EventSystems
