#pragma once

#include "framework/statemachine/parameters/slots.hpp"

// What states do and what transitions ask. Each running machine has its own clones of both, so their undescribed
// fields last from one entry of the state to the next. Disposal runs no exit hook: bind callbacks to `this`, and let
// go of anything else in OnDestroy.
namespace Kavo::StateMachine {

class SerializedState;
class SerializedTransition;
class StateMachineController;
class StateMachineRuntime;

using SlotList = std::vector<AbstractParameter*>;

// What actions and conditions have in common.
class ParameterUser : public Graphs::AbstractGraphObject {
public:
    static void Describe(Engine::Type<ParameterUser>& type);

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }

    Engine::Handle<StateMachineController> Controller() const;
    // None in the asset itself.
    Engine::Handle<StateMachineRuntime> Runtime() const;

    // Every described slot, also those inside lists and records.
    void CollectObjectsUsingParameters(SlotList& list) const;
    bool IsUsingParameter(std::string_view name) const;

private:
    bool enabled = true;
};

class SerializedAction : public ParameterUser {
public:
    static void Describe(Engine::Type<SerializedAction>& type);

    Engine::Handle<SerializedState> Parent() const;

    virtual void OnStateEnter() {}
    virtual void OnStateExit() {}
    virtual void OnStateUpdated() {}
    // These three come only when the machine's owner forwards them.
    virtual void OnStateFixedUpdated() {}
    virtual void OnStateLateUpdated() {}
    virtual void OnAnimatorIK(int /*layer*/) {}
    // No runtime has a root-motion pass.
    virtual void OnAnimatorMove() {}
};

class SerializedCondition : public ParameterUser {
public:
    static void Describe(Engine::Type<SerializedCondition>& type);

    Engine::Handle<SerializedTransition> Parent() const;

    // These three come only on a state's own transitions.
    virtual void OnStateEntered() {}
    virtual void OnStateUpdated() {}
    virtual void OnStateExit() {}

    virtual bool Validate() { return true; }
    // Its transition has fired. This also reaches a disabled condition.
    virtual void OnTransitioned() {}
};

using IAction = SerializedAction;
using ICondition = SerializedCondition;

// The markers of the framework's own actions and conditions, which every kind of machine admits.
struct IStateMachineAction {};
struct IStateMachineCondition {};

class GenericAction : public SerializedAction, public IStateMachineAction {
public:
    static void Describe(Engine::Type<GenericAction>& type);
};

class GenericCondition : public SerializedCondition, public IStateMachineCondition {
public:
    static void Describe(Engine::Type<GenericCondition>& type);
};

}  // namespace Kavo::StateMachine
