/*
 * Applies a comparison that is chosen at run time, through one template for numbers and strings
 * alike.
 */
#include "framework/statemachine/comparer.hpp"

#include "engine/text/comparison.hpp"

namespace Kavo::StateMachine::StateMachineUtils {
namespace {

template <class T>
bool Compare(T a, T b, Comparer comparer) {
    switch (comparer) {
        case Comparer::NotEqual: return a != b;
        case Comparer::Equal: return a == b;
        case Comparer::Less: return a < b;
        case Comparer::LessOrEqual: return a <= b;
        case Comparer::Greater: return a > b;
        case Comparer::GreaterOrEqual: return a >= b;
    }
    return false;
}

}  // namespace

bool CompareInt(int a, int b, Comparer comparer) { return Compare(a, b, comparer); }

// No tolerance is applied. With a NaN on either side only NotEqual holds.
bool CompareFloat(float a, float b, Comparer comparer) { return Compare(a, b, comparer); }

bool CompareString(std::string_view a, std::string_view b, Comparer comparer) {
    if (comparer == Comparer::Equal || comparer == Comparer::NotEqual) return Compare(a, b, comparer);
    // The order of the texts becomes a number that is compared with 0: if a sorts before b it is
    // negative, so Less holds. Texts that the culture ranks alike give 0, so LessOrEqual can hold
    // where Equal does not.
    return Compare(Engine::Utf8::Compare(a, b, Engine::StringComparison::CurrentCulture), 0, comparer);
}

}  // namespace Kavo::StateMachine::StateMachineUtils
