/*
 * Compares vectors by distance and rotations by the engine's approximate equality, and puts both
 * values into the failure text, rotations as Euler angles.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/text/format.hpp"

// `expected` takes no part in deduction, so N comes from `actual` and a braced list will do.
template <glm::length_t N>
testing::AssertionResult Near(Engine::Vector<N> actual, std::type_identity_t<Engine::Vector<N>> expected,
                              float tolerance = 1e-3f) {
    if (Engine::Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << Engine::ToString(actual) << " is not near " << Engine::ToString(expected);
}

inline testing::AssertionResult Near(Engine::Quaternion actual, Engine::Quaternion expected) {
    if (Engine::Approximately(actual, expected)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << Engine::ToString(Engine::ToEuler(actual)) << " is not near "
                                       << Engine::ToString(Engine::ToEuler(expected));
}
