#pragma once

#include "framework/foundation/database/object_database.hpp"
#include "framework/statemachine/controller.hpp"
#include "framework/statemachine/state_machine.hpp"
#include "game/model/fwd.hpp"

namespace Nestwell::GameLogic::Tutorial {

// Besides the generic and the shared ones, a tutorial admits actions and conditions with these markers.
struct ITutorialStatemachineAction {};
struct ITutorialStatemachineCondition {};

class TutorialStatemachine final : public Kavo::StateMachine::SerializedStateMachine {};

class TutorialState final : public Kavo::StateMachine::SerializedState {
public:
    static void Describe(Engine::Type<TutorialState>& type);

    // A tutorial resumes at the last saved state that it reached.
    bool Saved() const { return saved; }
    Engine::Handle<TutorialStatemachine> StateMachine() const { return Parent().As<TutorialStatemachine>(); }

    Kavo::StateMachine::KindList ActionTypes() const override;

private:
    bool saved = false;
};

class Transition final : public Kavo::StateMachine::SerializedTransition {
public:
    Kavo::StateMachine::KindList ConditionTypes() const override;
};

// An object of the scene for one of the tutorial's parameters.
class TutorialParameter {
public:
    static void Describe(Engine::Type<TutorialParameter>& type);

    const std::string& Parameter() const { return parameter; }
    Engine::Handle<Engine::Object> Value() const { return value; }

private:
    std::string parameter;
    Engine::Handle<Engine::Object> value;
};

// The asset of one tutorial.
class TutorialStatemachineController final : public Kavo::StateMachine::StateMachineController {
public:
    static void Describe(Engine::Type<TutorialStatemachineController>& type);

    const std::string& Id() const override { return id; }
    Kavo::StateMachine::GraphClasses Classes() const override;
    Engine::Handle<TutorialStatemachine> GetTutorialStatemachine() const { return Graph().As<TutorialStatemachine>(); }

    // Names that it does not have are skipped.
    void SynchronizeParameters(const std::vector<TutorialParameter>& parameters);

private:
    std::string id;
};

class TutorialDatabase final : public Kavo::Database::AbstractGenericObjectDatabase<TutorialStatemachineController> {};

}  // namespace Nestwell::GameLogic::Tutorial
