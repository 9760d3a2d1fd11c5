/*
 * Times a state machine in two ways: one update of a running graph, and the creation, start and
 * disposal of a whole graph. LoadGraph registers the modules, puts a YAML graph with the given
 * states into the content and loads it as an asset. CreateRuntime then turns the asset into
 * something that can run.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/content.hpp"
#include "engine/core/object_store.hpp"
#include "framework/actions/module.hpp"
#include "framework/statemachine/module.hpp"
#include "framework/statemachine/runtime.hpp"

namespace Kavo::StateMachine {
namespace {

Engine::Handle<StateMachineController> LoadGraph(Engine::Application& application, const std::string& states) {
    RegisterStateMachine(application);
    RegisterActions(application);
    auto& content = application.Service<Engine::Content>();
    // The states are glued on right behind "states:", so the text passed in has to begin with a
    // line break and be indented by two spaces.
    content.AddFile("graph.yaml", R"(
type: SceneObjectController
id: bench
parameters: {A: {float: 1}, B: {float: 2}, C: float, Go: trigger}
states:)" + states);
    return content.Load<StateMachineController>("graph.yaml");
}

void StateMachineStep(benchmark::State& state) {
    Engine::Application application;
    // The actions leave the values where they were: with A = 1 and B = 2, C becomes 3, A becomes 3
    // - 2 = 1, and C becomes 1 * 2 = 2. C is never below 0 and Go is never set, so the machine
    // stays in Busy and each update does the same work.
    StateMachineRuntime& runtime = *CreateRuntime(LoadGraph(application, R"(
  - name: Busy
    actions:
      - Math.Add: {a: $A, b: $B, result: $C, everyFrame: true}
      - Math.Subtract: {a: $C, b: $B, result: $A, everyFrame: true}
      - Math.Multiply: {a: $A, b: $B, result: $C, everyFrame: true}
    transitions:
      - {to: Done, when: $Go}
      - {to: Done, when: [CompareFloat: {parameterA: $C, comparer: Less, parameterB: 0}]}
  - Done)"));
    runtime.Start();
    for (auto _ : state) runtime.Update();
}
BENCHMARK(StateMachineStep);

// The argument counts states, actions, transitions and conditions in all. The time includes freeing the clone.
void StateMachineStart(benchmark::State& state) {
    // One state, two actions, one transition and one condition. An argument of 50 thus makes 10
    // states.
    constexpr int PartsOfAState = 5;
    const auto count = state.range(0) / PartsOfAState;
    std::string states;
    for (int i = 0; i < count; ++i) {
        // The remainder leads the last state back to State0, so that each transition has a target
        // that exists.
        states += fmt::format(R"(
  - name: State{}
    actions: [Math.Add: {{a: $A, b: $B, result: $C}}, Parameter.SetFloat: {{parameter: $A, value: 1}}]
    transitions: {{to: State{}, when: $Go}})",
                              i, (i + 1) % count);
    }
    Engine::Application application;
    const Engine::Handle<StateMachineController> asset = LoadGraph(application, states);
    for (auto _ : state) {
        const Engine::Handle<StateMachineRuntime> runtime = CreateRuntime(asset);
        runtime->Start();
        runtime->Dispose();
        // No frames run here, so the end of a frame is called by hand to free what was disposed.
        application.Objects().EndFrame(0);
    }
}
BENCHMARK(StateMachineStart)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Kavo::StateMachine
