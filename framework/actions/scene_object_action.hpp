#pragma once

#include "framework/statemachine/action.hpp"
#include "framework/statemachine/component_lookup.hpp"

namespace Kavo::StateMachine::Actions {

// An action on the object in its setting `sceneObject`, which is read anew at every use.
class AbstractSceneObjectAction : public GenericAction {
public:
    static void Describe(Engine::Type<AbstractSceneObjectAction>& type);

    Engine::Handle<Engine::SceneObject> SceneObject() const { return sceneObject.Value(); }
    Engine::Handle<Engine::SceneObject> Target() const { return SceneObject(); }

protected:
    SceneObjectParameter sceneObject;
};

// An action on a component of that object. A subclass that overrides OnStateEnter calls this one first.
template <class C, Lookup When, Search Where = Search::Self>
class SceneComponentAction : public AbstractSceneObjectAction {
public:
    Engine::Handle<C> Target() { return component.Get(sceneObject); }

    void OnStateEnter() override { component.Enter(sceneObject); }

private:
    ComponentLookup<C, When, Where> component;
};

}  // namespace Kavo::StateMachine::Actions
