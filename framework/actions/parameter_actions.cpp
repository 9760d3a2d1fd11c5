/*
 * Registers actions that copy a value into a parameter, one for each supported type. They all come
 * from a single template, so they differ only in name and type.
 */
#include "framework/actions/families.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {
namespace {

template <class T>
void DeclareSetter(const Family<>& family, std::string_view name) {
    // The lambda takes just the input, though the output is declared before it: what it returns is
    // written to "parameter". Supporting another type takes one more DeclareSetter line below.
    family.Function(name, EveryFrame, Out<T>("parameter"), In<T>("value"), [](auto value) { return value; });
}

}  // namespace

void RegisterParameterActions(Engine::TypeRegistry& types) {
    const Family parameter(types, "Kavo.StateMachine.Actions.Parameter");
    DeclareSetter<bool>(parameter, "SetBool");
    DeclareSetter<int>(parameter, "SetInt");
    DeclareSetter<float>(parameter, "SetFloat");
    DeclareSetter<std::string>(parameter, "SetString");
    DeclareSetter<Engine::Vector2>(parameter, "SetVector2");
    DeclareSetter<Engine::Vector3>(parameter, "SetVector3");
    DeclareSetter<Engine::Quaternion>(parameter, "SetQuaternion");
    DeclareSetter<Engine::Color>(parameter, "SetColor");
    DeclareSetter<Engine::Object>(parameter, "SetObject");
    DeclareSetter<AnyInstance>(parameter, "SetInstance");
    DeclareSetter<Trigger>(parameter, "SetTrigger");
}

}  // namespace Kavo::StateMachine::Actions
