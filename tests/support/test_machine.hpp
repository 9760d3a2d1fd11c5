#pragma once

#include "framework/statemachine/runtime.hpp"
#include "tests/support/test_application.hpp"

namespace Testing {

// An asset that admits every action and condition.
class AnyMachineController : public Kavo::StateMachine::StateMachineController {
public:
    static void Describe(Engine::Type<AnyMachineController>& type) {
        type.Base<StateMachineController>().Field("id", &AnyMachineController::id);
    }

    const std::string& Id() const override { return id; }

private:
    std::string id;
};

// Loads a graph from YAML that names no type.
inline Engine::Handle<AnyMachineController> LoadGraph(TestApplication& app, const std::string& graph) {
    app.Types().Add<AnyMachineController>();
    return app.Load<AnyMachineController>(graph + "\ntype: AnyMachineController");
}

// A graph that takes every pass of the application's frames once it is started. `->` reaches its parameters.
//
//   auto machine = TestMachine::WithActions(app, "Sum: float", "Math.Add: {a: 1, b: 2, result: $Sum}");
//   machine.Start();
//   EXPECT_EQ(machine->GetFloat("Sum"), 3);
class TestMachine {
public:
    using Runtime = Kavo::StateMachine::StateMachineRuntime;

    TestMachine(TestApplication& app, const std::string& graph) : TestMachine(app, LoadGraph(app, graph)) {}

    TestMachine(TestApplication& app, Engine::Handle<Kavo::StateMachine::StateMachineController> asset)
        : runtime(Kavo::StateMachine::CreateRuntime(asset)) {
        app.On(Engine::Phase::FixedUpdate).Add(runtime, &Runtime::FixedUpdate);
        app.On(Engine::Phase::Update).Add(runtime, &Runtime::Update);
        app.On(Engine::Phase::LateUpdate).Add(runtime, &Runtime::LateUpdate);
    }

    // The state "Acting" with these actions, and the empty state "Idle". Both texts go between brackets.
    static TestMachine WithActions(TestApplication& app, std::string_view parameters, std::string_view actions) {
        return {app, fmt::format("parameters: {{{}}}\nstates: [{{name: Acting, actions: [{}]}}, Idle]", parameters,
                                 actions)};
    }

    // The state "Waiting", which leads to "Done" when the conditions hold.
    static TestMachine WithConditions(TestApplication& app, std::string_view parameters, std::string_view conditions) {
        return {app,
                fmt::format(
                    "parameters: {{{}}}\nstates: [{{name: Waiting, transitions: [{{to: Done, when: [{}]}}]}}, Done]",
                    parameters, conditions)};
    }

    Kavo::StateMachine::StateMachineController* operator->() const { return &*runtime->Controller(); }

    void Start() const { runtime->Start(); }
    // Leaves the current state and enters it again.
    void Reenter() const {
        const auto state = runtime->State();
        runtime->SetState(nullptr);
        runtime->SetState(state);
    }

    // Empty for none.
    std::string State() const { return runtime->State() ? runtime->State()->Name() : ""; }
    // Whether a transition of the current state would fire now. Nothing is consumed.
    bool Holds() const {
        return std::ranges::any_of(runtime->Transitions(), [](auto transition) { return transition->Validate(); });
    }

    Engine::Handle<Runtime> runtime;
};

}  // namespace Testing
