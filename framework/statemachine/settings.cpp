/*
 * Builds the reference-only mark, the hash taken on entry and the callback that sets a trigger.
 */
#include "framework/statemachine/settings.hpp"

namespace Kavo::StateMachine {

std::shared_ptr<const Engine::Mark> Detail::ReferenceOnlyMark() {
    return std::make_shared<ParameterAttribute>(ParameterAttribute::Type::ParameterReference);
}

Hashed::Hashed(std::string_view name) : Setting{&Detail::CellTypeOf<Cell>, name, &Engine::ValueOf<StringParameter>()} {
    enter = [](void* address) {
        Cell& cell = *static_cast<Cell*>(address);
        cell.hash = Engine::NameHash(cell.Value());
    };
}

Engine::Callback<> FinishedTrigger::Argument(const TriggerParameter& trigger) {
    // The lambda captures the parameter by value, so it holds no reference to the cell.
    return [trigger] { trigger.SetValue(true); };
}

}  // namespace Kavo::StateMachine
