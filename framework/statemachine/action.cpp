/*
 * Links actions and conditions to the controller, runtime and owner around them, and finds the
 * parameter slots among their described fields. The search goes through the type's field
 * descriptions, so a slot that a class does not describe stays unseen. IsUsingParameter builds on
 * the same collection and compares names.
 */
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
    // A missing controller gives no runtime, so callers have to check the result.
    return controller ? controller->Runtime() : nullptr;
}

namespace {

// Only a slot that a field holds itself counts, or holds as an optional value: slots inside lists and nested
// records are not found.
void CollectSlot(const Engine::ValueInfo& info, void* value, SlotList& list) {
    // The list receives pointers into the object that is searched, so they must not outlive it. An
    // empty optional adds nothing. A class derived from AbstractParameter counts too, and Upcast
    // turns the field's address into that of its AbstractParameter part.
    const Engine::TypeInfo& slot = Engine::TypeOf<AbstractParameter>();
    if (info.kind == Engine::ValueKind::Optional) {
        if (info.size(value) == 1) CollectSlot(*info.element, info.at(value, 0), list);
    } else if (info.kind == Engine::ValueKind::Struct && info.type().IsA(slot)) {
        list.push_back(static_cast<AbstractParameter*>(info.type().Upcast(value, slot)));
    }
}

}  // namespace

// A class's slots go in front of those of its bases, which its description lists first.
void ParameterUser::CollectObjectsUsingParameters(SlotList& list) const {
    // Walks the fields from the back, one declaring class at a time, but keeps the order within
    // each class. With a1 and a2 from a base and b1 from the class itself, the list becomes b1,
    // a1, a2.
    const std::vector<Engine::FieldInfo>& fields = GetType().fields;
    for (auto end = fields.end(); end != fields.begin();) {
        const Engine::TypeInfo* level = std::prev(end)->declaredBy;
        // The backward search stops at the last field of another class, and base() turns that into
        // the position just after it, where this class's fields begin. If there is no other class,
        // it gives fields.begin() and the outer loop ends.
        const auto begin =
            std::find_if(std::make_reverse_iterator(end), fields.rend(), [&](const Engine::FieldInfo& field) {
                return field.declaredBy != level;
            }).base();
        for (auto field = begin; field != end; ++field) CollectSlot(*field->value, field->In(Address()), list);
        end = begin;
    }
}

bool ParameterUser::IsUsingParameter(std::string_view name) const {
    SlotList slots;
    CollectObjectsUsingParameters(slots);
    // A slot may have no parameter assigned, so that is tested before its name is read.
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
