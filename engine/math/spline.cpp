/*
 * Evaluates the curve and walks it at even speed. SpanAt turns t into one span's cubic and a local
 * u, from which position, velocity and acceleration are computed. BuildPath samples the positions
 * into a table of running lengths, and GetPointOnPath searches that table to turn a distance back
 * into t. The table is not refreshed when `nodes` changes.
 */
#include "engine/math/spline.hpp"

#include <algorithm>

namespace Engine {

// A cubic, and the place on it that was asked for.
struct CatmullRomSpline::Span {
    Vector3 cubic, square, linear, constant;
    float u = 0;
};

int CatmullRomSpline::SpanCount() const {
    const int count = static_cast<int>(nodes.size());
    // At least 1, even for an empty list, so BuildPath always has steps to divide by. Three nodes
    // give 2 spans, and so do five.
    return std::max(1, count < 4 ? count - 1 : count - 3);
}

CatmullRomSpline::Span CatmullRomSpline::SpanAt(float t) const {
    if (nodes.empty()) return {};
    const float place = Math::Clamp01(t) * SpanCount();
    // At t = 1 the place equals the span count; the limit keeps it on the last span with u = 1.
    const int span = std::min(Math::FloorToInt(place), SpanCount() - 1);
    // Short lists start one node early, and the clamp below repeats the end nodes to stand in for
    // the missing neighbours.
    const int first = nodes.size() < 4 ? span - 1 : span;
    const auto node = [&](int offset) { return nodes[Math::Clamp(first + offset, 0, std::ssize(nodes) - 1)]; };
    const Vector3 a = node(0), b = node(1), c = node(2), d = node(3);
    return {(d - a + 3.0f * (b - c)) / 2.0f, a - 2.5f * b + 2.0f * c - d / 2.0f, (c - a) / 2.0f, b, place - span};
}

Vector3 CatmullRomSpline::GetPoint(float t) const {
    const auto [cubic, square, linear, constant, u] = SpanAt(t);
    return ((cubic * u + square) * u + linear) * u + constant;
}

Vector3 CatmullRomSpline::GetVelocity(float t) const {
    const Span span = SpanAt(t);
    return (3 * span.u * span.cubic + 2.0f * span.square) * span.u + span.linear;
}

Vector3 CatmullRomSpline::GetAcceleration(float t) const {
    const Span span = SpanAt(t);
    return 6 * span.u * span.cubic + 2.0f * span.square;
}

void CatmullRomSpline::BuildPath() {
    const int steps = 32 * SpanCount();
    distances = {0};
    Vector3 previous = GetPoint(0);
    for (int step = 1; step <= steps; ++step) {
        const Vector3 point = GetPoint(static_cast<float>(step) / steps);
        distances.push_back(distances.back() + Distance(previous, point));
        previous = point;
    }
}

Vector3 CatmullRomSpline::GetPointOnPath(float t) const {
    const float distance = Math::Clamp01(t) * Length();
    // Leaving out both ends of the table keeps next[-1] and *next valid for every distance.
    const auto next = std::lower_bound(distances.begin() + 1, distances.end() - 1, distance);
    // With lengths 0, 1, 3 and a distance of 2, `next` is entry 2 and the step is 1.5.
    const float step = (next - distances.begin() - 1) + Math::InverseLerp(next[-1], *next, distance);
    return GetPoint(step / (distances.size() - 1));
}

}  // namespace Engine
