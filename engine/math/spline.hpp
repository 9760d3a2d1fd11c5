#pragma once

#include <vector>

#include "engine/math/vector.hpp"

namespace Engine {

// A Catmull-Rom curve through the inner nodes; the first and last only shape its ends.
// With fewer than four nodes it runs through all of them. Every `t` is limited to 0..1.
class CatmullRomSpline {
public:
    explicit CatmullRomSpline(std::vector<Vector3> nodes = {}) : nodes(std::move(nodes)) { BuildPath(); }

    // Each span between two nodes takes an equal share of t. The derivatives are per span.
    Vector3 GetPoint(float t) const;
    Vector3 GetVelocity(float t) const;
    Vector3 GetAcceleration(float t) const;

    // Measures the curve for the two below. Call it again after changing the nodes.
    void BuildPath();
    // Moves at constant speed as t grows.
    Vector3 GetPointOnPath(float t) const;
    float Length() const { return distances.back(); }

    std::vector<Vector3> nodes;

private:
    struct Span;

    int SpanCount() const;
    Span SpanAt(float t) const;

    // From the start, at even steps of t.
    std::vector<float> distances;
};

}  // namespace Engine
