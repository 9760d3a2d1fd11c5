#pragma once

#include "framework/statemachine/component_lookup.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Conditions {

inline constexpr char UsualTargetSetting[] = "sceneObject";

// About the component that the object in the named setting has when the state is entered.
template <class C, const char* Setting = UsualTargetSetting>
class SceneComponentCondition : public GenericCondition {
public:
    static void Describe(Engine::Type<SceneComponentCondition>& type) {
        type.template Base<GenericCondition>().Field(Setting, &SceneComponentCondition::sceneObject);
    }

    Engine::Handle<C> Target() { return component.Get(sceneObject); }

    void OnStateEntered() override { component.Enter(sceneObject); }

private:
    SceneObjectParameter sceneObject;
    ComponentLookup<C, Lookup::AtEntry> component;
};

// The function of a condition that compares one of its target's flags with its first setting.
// Its other settings go to `read`.
template <class Read>
auto Matches(Read read) {
    return [read](auto& target, bool expected, auto... rest) { return std::invoke(read, target, rest...) == expected; };
}

inline Plain<bool> Expected(std::string_view name) { return {name, true}; }

}  // namespace Kavo::StateMachine::Conditions
