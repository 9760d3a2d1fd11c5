#include "framework/statemachine/action.hpp"

#include <algorithm>

#include "framework/statemachine/runtime.hpp"

namespace Kavo::StateMachine {

using Engine::Handle;

void ParameterUser::Describe(Engine::Type<ParameterUser>& type) {
    type.Base<AbstractGraphObject>().Field("enabled", &ParameterUser::enabled);
}

Handle<StateMachineController> ParameterUser::Controller() const {
    return AbstractGraphObject::Controller().As<StateMachineController>();
}

Handle<StateMachineRuntime> ParameterUser::Runtime() const {
    const Handle<StateMachineController> controller = Controller();
    return controller ? controller->Runtime() : nullptr;
}

// A slot inside a list is no field, so slots are recognised by their own first field.
void ParameterUser::CollectObjectsUsingParameters(SlotList& list) const {
    const Engine::FieldInfo& first = Engine::TypeOf<AbstractParameter>().fields.front();
    const auto start = std::ssize(list);
    auto place = start;
    const Engine::TypeInfo* level = nullptr;
    Engine::ForEachField(GetType(), Address(), [&](const Engine::FieldInfo& field, void* value) {
        // The description begins with the bases, and each subclass's slots go in front of theirs.
        if (GetType().IsA(*field.declaredBy) && std::exchange(level, field.declaredBy) != field.declaredBy)
            place = start;
        if (field.declaredBy != first.declaredBy || field.name != first.name) return;
        list.insert(list.begin() + place++,
                    reinterpret_cast<AbstractParameter*>(static_cast<char*>(value) - first.offset));
    });
}

bool ParameterUser::IsUsingParameter(std::string_view name) const {
    SlotList slots;
    CollectObjectsUsingParameters(slots);
    return std::ranges::any_of(slots,
                               [&](auto* slot) { return slot->Parameter() && slot->Parameter()->Name() == name; });
}

void SerializedAction::Describe(Engine::Type<SerializedAction>& type) { type.Base<ParameterUser>(); }

Handle<SerializedState> SerializedAction::Parent() const { return OwnerAs<SerializedState>(); }

void SerializedCondition::Describe(Engine::Type<SerializedCondition>& type) { type.Base<ParameterUser>(); }

Handle<SerializedTransition> SerializedCondition::Parent() const { return OwnerAs<SerializedTransition>(); }

void GenericAction::Describe(Engine::Type<GenericAction>& type) { type.Base<SerializedAction>(); }

void GenericCondition::Describe(Engine::Type<GenericCondition>& type) { type.Base<SerializedCondition>(); }

}  // namespace Kavo::StateMachine
