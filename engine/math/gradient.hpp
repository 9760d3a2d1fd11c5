#pragma once

#include <vector>

#include "engine/math/color.hpp"

namespace Engine {

struct GradientKey {
    float time = 0;
    Color color = Color::White;

    bool operator==(const GradientKey&) const = default;
};

// Colours blended linearly between keys in order of time, usually from 0 to 1. Without keys it is white.
struct Gradient {
    std::vector<GradientKey> keys;

    static Gradient Between(Color start, Color end) { return {{{0, start}, {1, end}}}; }

    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;
};

}  // namespace Engine
