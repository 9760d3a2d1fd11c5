#pragma once

#include "framework/statemachine/action.hpp"

namespace Kavo::StateMachine::Conditions {

using AbstractParameterCondition = GenericCondition;

// Holds while its trigger is set, and clears it when its transition fires.
class TriggerCondition final : public AbstractParameterCondition {
public:
    static void Describe(Engine::Type<TriggerCondition>& type);

    bool Validate() override { return parameter.Value(); }
    void OnTransitioned() override { parameter.SetValue(false); }

    TriggerParameter parameter;
};

}  // namespace Kavo::StateMachine::Conditions
