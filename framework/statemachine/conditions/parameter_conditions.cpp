/*
 * Registers the conditions that compare parameter values, together with the trigger and exit-time
 * conditions. DeclareEquality and DeclareOrder turn a value type and a name into a Family
 * declaration, so that a comparison needs no class. Equality goes through the AreEqual overloads,
 * which pick the test by type; order is decided by a Comparer setting.
 */
#include "framework/statemachine/comparer.hpp"
#include "framework/statemachine/conditions/families.hpp"
#include "framework/statemachine/conditions/trigger_condition.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Conditions {
namespace {

using Engine::Color;
using Engine::Quaternion;
using ParameterConditions = Family<AbstractParameterCondition>;

// Holds from `time` seconds after its state was entered. On a transition that no state owns, it holds at once.
class ExitTime final : public GenericCondition {
public:
    static void Describe(Engine::Type<ExitTime>& type) {
        type.Base<GenericCondition>().Field("time", &ExitTime::time).Field("unscaled", &ExitTime::unscaled);
    }

    // Fixed once per entry: entering at 10 with a `time` of 2 gives 12, and Validate holds from 12
    // on. A later change to `time` counts from the next entry.
    void OnStateEntered() override { exitTime = Now() + time.Value(); }
    bool Validate() override { return Now() >= exitTime; }

private:
    // `unscaled` is read on each call, so it must keep its value from entry to Validate; otherwise
    // exitTime is compared with a different clock from the one it was measured on.
    double Now() const { return unscaled.Value() ? Engine::Time::PreciseUnscaled() : Engine::Time::Precise(); }

    FloatParameter time;
    BoolParameter unscaled = true;
    // Stays 0 if OnStateEntered never runs, and a clock at or above 0 then satisfies Validate at
    // once.
    double exitTime = 0;
};

// Takes the types that have no overload below, such as the vectors. Where both match equally well,
// the compiler prefers the plain function to the template.
template <class T>
bool AreEqual(const T& a, const T& b) {
    return Engine::Approximately(a, b);
}

bool AreEqual(Color a, Color b) { return Engine::Approximately(a.ToVector(), b.ToVector()); }
// Not the test for the same orientation: a rotation differs from its negation.
bool AreEqual(Quaternion a, Quaternion b) { return Engine::Dot(a, b) > 0.999999f; }
bool AreEqual(const AnyInstance& a, const AnyInstance& b) { return a == b; }
// Compares identity, not content; two handles that both give null are equal.
bool AreEqual(Engine::Handle<Engine::Object> a, Engine::Handle<Engine::Object> b) { return a.Get() == b.Get(); }

// The AreEqual overloads must be declared above this template, because argument-dependent lookup
// on engine types does not search this namespace. `initial` goes to both operands, so CompareColor
// starts with white on each side.
template <class T, class... Initial>
void DeclareEquality(const ParameterConditions& family, std::string_view name, Initial... initial) {
    // With `equals` set to false, the condition holds when the values differ.
    family.Function(name, In<T>("parameterA", initial...), In<T>("parameterB", initial...), In<bool>("equals", true),
                    [](const auto& a, const auto& b, bool equals) { return AreEqual(a, b) == equals; });
}

template <class T, class Compare>
void DeclareOrder(const ParameterConditions& family, std::string_view name, Compare compare) {
    family.Function(name, In<T>("parameterA"), In<T>("parameterB"), Plain<Comparer>("comparer"), compare);
}

}  // namespace

void TriggerCondition::Describe(Engine::Type<TriggerCondition>& type) {
    type.Named("Kavo.StateMachine.Conditions.Parameter.TriggerCondition")
        .Base<AbstractParameterCondition>()
        .Field("parameter", &TriggerCondition::parameter);
}

void RegisterParameterConditions(Engine::TypeRegistry& types) {
    types.Add<TriggerCondition, ExitTime>();

    const ParameterConditions family(types, "Kavo.StateMachine.Conditions.Parameter");
    // Holds when both settings have the same value, so false with false holds as well.
    family.Function("CompareBool", In<bool>("parameter", true), In<bool>("equals", true), std::equal_to<bool>());
    DeclareOrder<int>(family, "CompareInt", &StateMachineUtils::CompareInt);
    DeclareOrder<float>(family, "CompareFloat", &StateMachineUtils::CompareFloat);
    DeclareOrder<std::string>(family, "CompareString", &StateMachineUtils::CompareString);
    DeclareEquality<Engine::Vector2>(family, "CompareVector2");
    DeclareEquality<Engine::Vector3>(family, "CompareVector3");
    DeclareEquality<Quaternion>(family, "CompareQuaternion");
    DeclareEquality<Color>(family, "CompareColor", Color::White);
    DeclareEquality<Engine::Object>(family, "CompareObject");
    DeclareEquality<AnyInstance>(family, "CompareInstance");
}

}  // namespace Kavo::StateMachine::Conditions
