/*
 * Registers the actions that enable a component and schedule or cancel its delayed method calls.
 * The family's base class holds the component parameter and resolves it to the target that each
 * registered function is applied to. Functions whose arguments already fit are bound directly,
 * while the two cancelling actions go through wrappers.
 */
#include "framework/actions/families.hpp"
#include "framework/statemachine/class_names.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {
namespace {

using Engine::Component;

class AbstractComponentAction : public GenericAction {
public:
    static void Describe(Engine::Type<AbstractComponentAction>& type) {
        type.Base<GenericAction>().Field("component", &AbstractComponentAction::component);
    }

    // The parameter holds a general object, so it is narrowed here to a script component before
    // use.
    Engine::Handle<Component> Target() const { return AsScriptComponent(component.Value()); }

private:
    ObjectParameter component;
};

// To the engine an empty name stands for all.
void CancelInvoke(Component& target, const std::string& methodName) {
    // An empty name cancels nothing here; cancelling everything is left to CancelAllInvokes, which
    // calls the overload without a name.
    if (!methodName.empty()) target.CancelInvoke(methodName);
}

}  // namespace

void RegisterComponentActions(Engine::TypeRegistry& types) {
    const Family<AbstractComponentAction> component(types, "Kavo.StateMachine.Actions.Component");
    const Plain<std::string> methodName("methodName");
    component.Function("Enable", In<bool>("enable"), EveryFrame, &Component::SetEnabled);
    component.Function("Invoke", methodName, In<float>("time"), EveryFrame, &Component::Invoke);
    component.Function("InvokeRepeating", methodName, In<float>("time"), In<float>("repeatRate"), EveryFrame,
                       &Component::InvokeRepeating);
    component.Function("CancelInvoke", methodName, CancelInvoke);
    component.Function("CancelAllInvokes", [](Component& target) { target.CancelInvoke(); });
}

}  // namespace Kavo::StateMachine::Actions
