#pragma once

#include "framework/statemachine/declaration.hpp"
#include "framework/statemachine/module.hpp"
#include "tests/support/test_machine.hpp"

namespace Testing {

using Trace = std::vector<std::string>;

// Notes its entries and exits, as "+label" and "-label", and its updates as "label".
class Note : public Kavo::StateMachine::GenericAction {
public:
    static void Describe(Engine::Type<Note>& type) { type.Base<GenericAction>().Field("label", &Note::label); }

    void OnStateEnter() override { Write("+"); }
    void OnStateExit() override { Write("-"); }
    void OnStateUpdated() override { Write(""); }

private:
    void Write(const std::string& sign) {
        Engine::Service<Trace>().push_back(sign + (label.empty() ? Parent()->Name() : label));
    }

    std::string label;
};

class MachineFixture : public testing::Test {
protected:
    MachineFixture() { app.Types().Add<Note>(); }

    // What was noted since the last call.
    std::string Noted() { return fmt::format("{}", fmt::join(std::exchange(app.Service<Trace>(), {}), " ")); }

    TestApplication app{{Kavo::RegisterStateMachine}};
    const Kavo::StateMachine::Family<> actions{app.Types(), "Testing"};
};

}  // namespace Testing
