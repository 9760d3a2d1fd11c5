/*
 * Two small value types for a range of floats or ints, with tests, scaling and shifting. The
 * arithmetic returns a new range and leaves the old one unchanged.
 */
#pragma once

#include "engine/core/object.hpp"
#include "engine/math/scalar.hpp"

// Ranges that designers set. Nothing checks that min <= max.
namespace Kavo::General {

struct MinMaxFloat {
    float min = 0;
    float max = 0;

    static void Describe(Engine::Type<MinMaxFloat>& type);

    // Both ends are included.
    float RandomRange() const;
    float Lerp(float t) const { return Engine::Math::Lerp(min, max, t); }
    float Clamp(float value) const { return Engine::Math::Clamp(value, min, max); }
    // A negative factor turns the ends round: 1 to 2 scaled by -1 gives min -1 and max -2.
    MinMaxFloat Scale(float factor) const { return {min * factor, max * factor}; }
    // When both ends are equal, the inclusive test accepts that one value and the exclusive test
    // accepts none.
    bool InsideRange(float value, bool exclusive = false) const {
        return exclusive ? min < value && value < max : min <= value && value <= max;
    }

    bool operator==(const MinMaxFloat&) const = default;
    MinMaxFloat operator+(float offset) const { return {min + offset, max + offset}; }
    MinMaxFloat operator-(float offset) const { return {min - offset, max - offset}; }
};

// Arithmetic with a float truncates each end toward zero.
struct MinMaxInt {
    int min = 0;
    int max = 0;

    static void Describe(Engine::Type<MinMaxInt>& type);

    // `max` can come out only when `inclusive`.
    int RandomRange(bool inclusive = false) const;
    // Scaling 1 to 5 by 0.5 gives 0.5 and 2.5, hence 0 to 2.
    MinMaxInt Scale(float factor) const { return Truncated(min * factor, max * factor); }
    bool InsideRange(int value, bool exclusive = false) const {
        return exclusive ? min < value && value < max : min <= value && value <= max;
    }

    bool operator==(const MinMaxInt&) const = default;
    MinMaxInt operator+(int offset) const { return {min + offset, max + offset}; }
    MinMaxInt operator-(int offset) const { return {min - offset, max - offset}; }
    // The type of the offset picks the overload: adding 1 stays in whole numbers, while adding
    // 0.5f goes through float and Truncated.
    MinMaxInt operator+(float offset) const { return Truncated(min + offset, max + offset); }
    // Negating first keeps the offset a float, so this uses the addition above. From -1 to 2,
    // subtracting 0.5f gives -1.5 and 1.5, hence -1 to 1.
    MinMaxInt operator-(float offset) const { return *this + -offset; }

private:
    static MinMaxInt Truncated(float low, float high) { return {Engine::Math::ToInt(low), Engine::Math::ToInt(high)}; }
};

}  // namespace Kavo::General
