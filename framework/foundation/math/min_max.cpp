/*
 * Describes the fields of both range types for serialization and draws random values from them.
 */
#include "framework/foundation/math/min_max.hpp"

#include "engine/math/random.hpp"
#include "framework/foundation/serialization/serializable.hpp"

namespace Kavo::General {

void MinMaxFloat::Describe(Engine::Type<MinMaxFloat>& type) {
    Serialization::Serializable(type).Field("min", &MinMaxFloat::min).Field("max", &MinMaxFloat::max);
}

float MinMaxFloat::RandomRange() const { return Engine::Random::Range(min, max); }

void MinMaxInt::Describe(Engine::Type<MinMaxInt>& type) {
    Serialization::Serializable(type).Field("min", &MinMaxInt::min).Field("max", &MinMaxInt::max);
}

int MinMaxInt::RandomRange(bool inclusive) const {
    // The integer draw leaves out its upper end, so an inclusive 1 to 6 is passed on as 1 to 7.
    return Engine::Random::Range(min, Engine::Math::ToInt(max + (inclusive ? 1.0 : 0.0)));
}

}  // namespace Kavo::General
