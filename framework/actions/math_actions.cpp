/*
 * Registers the arithmetic, rounding, angle and interpolation actions. Most are pure float
 * formulas declared through one helper that turns field names into inputs and adds the timing and
 * the result. Those that return integers, modify a parameter in place or need working storage are
 * declared directly on the family.
 */
#include "framework/actions/families.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {
namespace {

namespace Math = Engine::Math;

enum class Operation { Add, Subtract, Multiply, Divide, Max, Min };

// Working in double lets one function serve both parameter types: every 32-bit int is exact in a
// double, whereas a float already loses 16777217.
double Apply(Operation operation, double value, double argument) {
    switch (operation) {
        case Operation::Add: return value + argument;
        case Operation::Subtract: return value - argument;
        case Operation::Multiply: return value * argument;
        case Operation::Divide: return value / argument;
        // Putting the argument first matters for NaN: std::max and std::min return their first
        // operand when the comparison is false, so a NaN value yields the argument.
        case Operation::Max: return std::max(argument, value);
        case Operation::Min: return std::min(argument, value);
    }
    // Reached only if the operation holds a number outside the enum, in which case the value
    // passes through unchanged.
    return value;
}

// Works on the bound parameters themselves, which must both be floats or both be integers.
void Calculate(const AbstractParameter& source, Operation operation, float argument, const AbstractParameter& target) {
    const Engine::Handle<SerializedParameter> from = source.Parameter(), to = target.Parameter();
    // Nothing is written if either side is unbound or the types differ, so a float is never stored
    // into an integer parameter or the reverse. Matching types other than float and int also fall
    // through without effect.
    if (!from || !to || from->Type() != to->Type()) return;
    if (to->Type() == ParameterType::Float)
        to->SetFloatValue(static_cast<float>(Apply(operation, from->FloatValue(), argument)));
    // The integer result is computed as a double and converted only at the end: 7 divided by 2
    // reaches ToInt as 3.5. Source and target may be the same parameter, since the read finishes
    // before the write.
    if (to->Type() == ParameterType::Int) to->SetIntValue(Math::ToInt(Apply(operation, from->IntValue(), argument)));
}

// Most of the family: named floats in, one float out.
class Formulas {
public:
    explicit Formulas(const Family<>& family, Timing timing = EveryFrame) : family(family), timing(timing) {}

    // The overloads differ in the number of field names. They put the formula ahead of the names
    // for Declare, whose parameter pack has to come last to be deduced.
    void Add(const char* name, const char* a, auto formula) const { Declare(name, formula, a); }
    void Add(const char* name, const char* a, const char* b, auto formula) const { Declare(name, formula, a, b); }

    void Add(const char* name, const char* a, const char* b, const char* c, auto formula) const {
        Declare(name, formula, a, b, c);
    }

private:
    void Declare(std::string_view name, auto formula, auto... inputs) const {
        // The pack becomes one float input per name, in order: "a" and "b" give In<float>("a"),
        // In<float>("b"). The formula must take its arguments in that same order.
        family.Function(name, In<float>(inputs)..., timing, Out<float>("result"), formula);
    }

    // Held by reference, so a Formulas must not outlive the family it was built from.
    const Family<>& family;
    Timing timing;
};

void DeclareArithmetic(const Family<>& math) {
    const Formulas formulas(math);
    formulas.Add("Add", "a", "b", [](float a, float b) { return a + b; });
    formulas.Add("Subtract", "a", "b", [](float a, float b) { return a - b; });
    formulas.Add("Multiply", "a", "b", [](float a, float b) { return a * b; });
    // There is no check for zero: with IEEE floats 1 / 0 gives infinity and 0 / 0 gives NaN.
    formulas.Add("Divide", "a", "b", [](float a, float b) { return a / b; });
    formulas.Add("Max", "a", "b", [](float a, float b) { return std::max(a, b); });
    formulas.Add("Min", "a", "b", [](float a, float b) { return std::min(a, b); });
    // Standard functions such as this are overloaded and cannot be passed by bare name to an auto
    // parameter, so a lambda selects the float version.
    formulas.Add("Abs", "value", [](float value) { return std::abs(value); });
    formulas.Add("Sign", "value", Math::Sign);
    formulas.Add("Sqrt", "value", [](float value) { return std::sqrt(value); });
    formulas.Add("Pow", "value", "power", [](float value, float power) { return std::pow(value, power); });
    formulas.Add("Exp", "power", [](float power) { return std::exp(power); });
    formulas.Add("Log10", "value", [](float value) { return std::log10(value); });
    // Uses the change of base rule in double before narrowing: value 8 with base 2 gives 2.0794 /
    // 0.6931, which is 3. Base 1 has a logarithm of 0 and so gives no finite result.
    formulas.Add("Log", "value", "base", [](float value, float base) {
        return static_cast<float>(std::log(double{value}) / std::log(double{base}));
    });

    const ParameterAttribute referenceOnly(ParameterAttribute::Type::ParameterReference);
    math.Function("MathAction", Plain<AbstractParameter>("source").Marked(referenceOnly), Plain<Operation>("operation"),
                  In<float>("argument"), Plain<AbstractParameter>("target").Marked(referenceOnly), Calculate);
    // Adding 1u makes the sum unsigned, which avoids signed overflow: 2147483647 wraps to
    // -2147483648.
    math.Function("PostIncrement", Slot<int>("value"), EveryFrame,
                  [](const IntParameter& value) { value.SetValue(static_cast<int>(value.Value() + 1u)); });
}

void DeclareRounding(const Family<>& math) {
    const Formulas formulas(math);
    formulas.Add("Ceil", "value", [](float value) { return std::ceil(value); });
    formulas.Add("Floor", "value", [](float value) { return std::floor(value); });
    formulas.Add("Round", "value", [](float value) { return Math::Round(value); });
    formulas.Add("Clamp", "value", "min", "max", Math::Clamp<float>);
    formulas.Add("Clamp01", "value", Math::Clamp01);

    // These bypass Formulas because it always declares a float result.
    math.Function("CeilToInt", In<float>("value"), EveryFrame, Out<int>("result"), Math::CeilToInt);
    math.Function("FloorToInt", In<float>("value"), EveryFrame, Out<int>("result"), Math::FloorToInt);
    math.Function("RoundToInt", In<float>("value"), EveryFrame, Out<int>("result"), Math::RoundToInt);
    math.Function("ClosestPowerOfTwo", In<int>("value"), EveryFrame, Out<int>("result"), Math::ClosestPowerOfTwo);
    math.Function("NextPowerOfTwo", In<int>("value"), EveryFrame, Out<int>("result"), Math::NextPowerOfTwo);
}

void DeclareAngles(const Family<>& math) {
    const Formulas formulas(math);
    // The standard trigonometric functions work in radians, so 90 degrees must be entered as about
    // 1.5708.
    formulas.Add("Sin", "value", [](float value) { return std::sin(value); });
    formulas.Add("Cos", "value", [](float value) { return std::cos(value); });
    formulas.Add("Tan", "value", [](float value) { return std::tan(value); });
    formulas.Add("Asin", "value", [](float value) { return std::asin(value); });
    formulas.Add("Acos", "value", [](float value) { return std::acos(value); });
    formulas.Add("Atan", "value", [](float value) { return std::atan(value); });
    // The fields are listed x first, but std::atan2 expects y first, hence the swap: x = 0 and y =
    // 1 give about 1.5708.
    formulas.Add("Atan2", "x", "y", [](float x, float y) { return std::atan2(y, x); });
    formulas.Add("DegToRad", "value", [](float value) { return value * Math::DegToRad; });
    formulas.Add("RadToDeg", "value", [](float value) { return value * Math::RadToDeg; });
    formulas.Add("DeltaAngle", "current", "target", Math::DeltaAngle);
}

// The lambda reorders the arguments, as damp wants velocity, smoothTime, maxSpeed while the fields
// list maxSpeed before smoothTime. Both are floats, so a mix-up would still compile. The velocity
// comes by reference from the Working<float> slot and is not a declared input. The function
// pointer is captured by value because the lambda may run after this function returns.
void DeclareDamping(const Family<>& math, std::string_view name, Timing timing, decltype(&Math::SmoothDamp) damp) {
    math.Function(name, In<float>("current"), In<float>("target"), In<float>("maxSpeed"), In<float>("smoothTime", 1),
                  In<float>("deltaTime"), Working<float>(), timing, Out<float>("result"),
                  [damp](float current, float target, float maxSpeed, float smoothTime, float deltaTime,
                         float& velocity) { return damp(current, target, velocity, smoothTime, maxSpeed, deltaTime); });
}

void DeclareInterpolation(const Family<>& math) {
    const Formulas once(math);
    once.Add("LerpUnclamped", "a", "b", "t", Math::LerpUnclamped);
    once.Add("Repeat", "t", "length", Math::Repeat);
    DeclareDamping(math, "SmoothDamp", EveryFrame, Math::SmoothDamp);

    // This group passes its timing explicitly instead of taking the constructor's default, and
    // SmoothDampAngle below is given the same one.
    const Formulas repeating(math, EveryFrameByDefault);
    repeating.Add("Lerp", "a", "b", "t", Math::Lerp);
    repeating.Add("LerpAngle", "a", "b", "t", Math::LerpAngle);
    repeating.Add("InverseLerp", "a", "b", "value", Math::InverseLerp);
    repeating.Add("MoveTowards", "current", "target", "maxDelta", Math::MoveTowards);
    repeating.Add("MoveTowardsAngle", "current", "target", "maxDelta", Math::MoveTowardsAngle);
    repeating.Add("PingPong", "t", "length", Math::PingPong);
    DeclareDamping(math, "SmoothDampAngle", EveryFrameByDefault, Math::SmoothDampAngle);
}

}  // namespace

void RegisterMathActions(Engine::TypeRegistry& types) {
    const Family math(types, "Kavo.StateMachine.Actions.Math");
    DeclareArithmetic(math);
    DeclareRounding(math);
    DeclareAngles(math);
    DeclareInterpolation(math);
}

}  // namespace Kavo::StateMachine::Actions
