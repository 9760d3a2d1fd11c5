#pragma once

#include "framework/statemachine/runtime_behaviour.hpp"

// The ready-made kind of machine that designers can put on any scene object.
namespace Kavo::SceneObjectStateMachine {

class Runtime;

class StateMachine : public Kavo::StateMachine::SerializedStateMachine {
public:
    Engine::Handle<SceneObjectStateMachine::Runtime> Runtime() const;
};

namespace Actions {

struct IAction {};

class AbstractAction : public Kavo::StateMachine::SerializedAction, public IAction {
public:
    // None in a machine of another kind.
    Engine::Handle<SceneObjectStateMachine::Runtime> Runtime() const;
};

}  // namespace Actions

namespace Conditions {

struct ICondition {};

class AbstractCondition : public Kavo::StateMachine::SerializedCondition, public ICondition {};

}  // namespace Conditions

namespace States {

class State : public Kavo::StateMachine::SerializedState {
public:
    Engine::Handle<SceneObjectStateMachine::StateMachine> StateMachine() const;
    Kavo::StateMachine::KindList ActionTypes() const override;
};

using IState = State;

}  // namespace States

namespace Transitions {

class Transition : public Kavo::StateMachine::SerializedTransition {
public:
    Kavo::StateMachine::KindList ConditionTypes() const override;
};

using ITransition = Transition;

}  // namespace Transitions

class SceneObjectController : public Kavo::StateMachine::StateMachineController {
public:
    using Machine = Kavo::SceneObjectStateMachine::StateMachine;

    static void Describe(Engine::Type<SceneObjectController>& type);

    const std::string& Id() const override { return id; }
    Kavo::StateMachine::GraphClasses Classes() const override;

    Engine::Handle<Machine> SceneObjectStateMachine() const { return Graph().As<Machine>(); }
    void SetSceneObjectStateMachine(Engine::Handle<Machine> machine) { SetStateMachine(machine); }

private:
    std::string id;
};

class Runtime : public Kavo::StateMachine::StateMachineRuntime {
public:
    Runtime(Engine::Handle<SceneObjectController> controller, Engine::Handle<Engine::SceneObject> sceneObject)
        : StateMachineRuntime(controller), sceneObject(sceneObject) {}

    Engine::Handle<Engine::SceneObject> SceneObject() const { return sceneObject; }
    Engine::Handle<SceneObjectController::Machine> SceneObjectStateMachine() const;

private:
    Engine::Handle<Engine::SceneObject> sceneObject;
};

// Runs a graph on its scene object, which the graph finds in its parameter "Self".
class SceneObjectRuntime : public Kavo::StateMachine::AbstractStateMachineRuntimeBehaviour {
public:
    static void Describe(Engine::Type<SceneObjectRuntime>& type);

    // The clone once there is a runtime, else the asset.
    Engine::Handle<Kavo::StateMachine::StateMachineController> RuntimeController() const override;
    // Stops and disposes the machine that it replaces.
    void SetController(Engine::Handle<SceneObjectController> value, bool start);

    void Awake() override;

protected:
    Engine::Handle<Kavo::StateMachine::StateMachineRuntime> CreateRuntime() override;

private:
    void Launch(bool start);

    Engine::Handle<SceneObjectController> controller;
    bool playOnAwake = true;
};

using ISceneObjectController = SceneObjectController;
using ISceneObjectRuntime = Runtime;
using ISceneObjectStateMachine = StateMachine;

}  // namespace Kavo::SceneObjectStateMachine
