#pragma once

#include "engine/physics/pose.hpp"

// Settings arrive unchecked, and one NaN or infinity in a solver spreads to everything it touches. Every number passes
// through here on its way in.
namespace Engine::Sane {

inline constexpr float Largest = 1e6f;
inline constexpr float Smallest = 1e-4f;

inline float Value(float value, float fallback = 0) {
    return std::isnan(value) ? fallback : Math::Clamp(value, -Largest, Largest);
}

template <glm::length_t N>
Vector<N> Value(Vector<N> vector, Vector<N> fallback = {}) {
    for (glm::length_t i = 0; i < N; ++i) vector[i] = Value(vector[i], fallback[i]);
    return vector;
}

inline Quaternion Value(Quaternion rotation, Quaternion fallback = {}) {
    const float squaredLength = Dot(rotation, rotation);
    return std::isnormal(squaredLength) ? Normalized(rotation) : fallback;
}

inline Pose Value(const Pose& pose, const Pose& fallback = {}) {
    return {Value(pose.position, fallback.position), Value(pose.rotation, fallback.rotation)};
}

inline float NonNegative(float value) { return std::max(Value(value), 0.0f); }
inline float Positive(float value) { return std::max(Value(value), Smallest); }

// A negative size counts as its mirror image.
inline float Size(float value) { return Positive(std::abs(value)); }

template <glm::length_t N>
Vector<N> Size(Vector<N> vector) {
    for (glm::length_t i = 0; i < N; ++i) vector[i] = Size(vector[i]);
    return vector;
}

// Of length 1, or zero.
template <glm::length_t N>
Vector<N> Direction(Vector<N> vector) {
    return Normalized(Value(vector));
}

}  // namespace Engine::Sane
