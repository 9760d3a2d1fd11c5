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

namespace {

// Slots are held by value, in fields or inside lists and records.
void CollectSlots(const Engine::ValueInfo& info, void* value, SlotList& list) {
    const Engine::TypeInfo& slot = Engine::TypeOf<AbstractParameter>();
    if (info.element) {
        for (std::size_t i = 0; i < info.size(value); ++i) CollectSlots(*info.element, info.at(value, i), list);
    } else if (info.kind == Engine::ValueKind::Struct && info.type().IsA(slot)) {
        list.push_back(static_cast<AbstractParameter*>(info.type().Upcast(value, slot)));
    } else if (info.kind == Engine::ValueKind::Struct) {
        for (const Engine::FieldInfo& field : info.type().fields) CollectSlots(*field.value, field.In(value), list);
    } else if (info.kind == Engine::ValueKind::Record) {
        const Engine::Instance record = info.pointee(value);
        if (!record.type) return;
        for (const Engine::FieldInfo& field : record.type->fields)
            CollectSlots(*field.value, field.In(record.address), list);
    }
}

}  // namespace

// A class's slots go in front of those of its bases, which its description lists first.
void ParameterUser::CollectObjectsUsingParameters(SlotList& list) const {
    const std::vector<Engine::FieldInfo>& fields = GetType().fields;
    for (auto end = fields.end(); end != fields.begin();) {
        const Engine::TypeInfo* level = std::prev(end)->declaredBy;
        const auto begin =
            std::find_if(std::make_reverse_iterator(end), fields.rend(), [&](const Engine::FieldInfo& field) {
                return field.declaredBy != level;
            }).base();
        for (auto field = begin; field != end; ++field) CollectSlots(*field->value, field->In(Address()), list);
        end = begin;
    }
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
