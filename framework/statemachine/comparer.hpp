#pragma once

#include <string_view>

namespace Kavo::StateMachine {

enum class Comparer { NotEqual, Equal, Less, LessOrEqual, Greater, GreaterOrEqual };

// Whether `a <comparer> b`. A value that is no Comparer gives false.
namespace StateMachineUtils {

bool CompareInt(int a, int b, Comparer comparer);
bool CompareFloat(float a, float b, Comparer comparer);
// Equality is exact; order is the current culture's.
bool CompareString(std::string_view a, std::string_view b, Comparer comparer);

}  // namespace StateMachineUtils
}  // namespace Kavo::StateMachine
