#pragma once

#include "engine/math/scalar.hpp"

// Arithmetic for credits and counts, which stop at the ends of their range.
namespace Nestwell::Saturating {

constexpr int Add(int a, int b) { return Engine::Math::ToInt(static_cast<double>(a) + b); }
constexpr int Subtract(int a, int b) { return Engine::Math::ToInt(static_cast<double>(a) - b); }
constexpr int Multiply(int a, int b) { return Engine::Math::ToInt(static_cast<double>(a) * b); }

}  // namespace Nestwell::Saturating
