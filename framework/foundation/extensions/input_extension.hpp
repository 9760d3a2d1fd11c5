#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/input/gestures.hpp"
#include "engine/input/screen.hpp"
#include "engine/input/touch.hpp"

namespace Engine {
class Collider2D;
struct RaycastHit2D;
}  // namespace Engine

namespace Kavo::Extensions {

// For hits in space and in the plane.
namespace RaycastExtension {

// Nearest first; a distance that is not a number comes before all others.
template <class Hit>
void SortByDistance(std::vector<Hit>& hits) {
    std::ranges::sort(hits, [](const Hit& a, const Hit& b) {
        return std::isnan(a.distance) ? !std::isnan(b.distance) : a.distance < b.distance;
    });
}

template <std::same_as<Engine::RaycastHit2D> Hit>
void SortByDistance2D(std::vector<Hit>& hits) {
    SortByDistance(hits);
}

// Leaves the hits sorted. An empty hit when there are none.
template <class Hit>
Hit ClosestHit(std::vector<Hit>& hits) {
    SortByDistance(hits);
    return hits.empty() ? Hit() : hits.front();
}

template <std::same_as<Engine::RaycastHit2D> Hit>
Hit ClosestHit(std::vector<Hit>& hits, std::span<const Engine::Handle<Engine::Collider2D>> ignore) {
    SortByDistance(hits);
    const auto counts = [ignore](const Hit& hit) { return std::ranges::find(ignore, hit.collider) == ignore.end(); };
    const auto closest = std::ranges::find_if(hits, counts);
    return closest != hits.end() ? *closest : Hit();
}

}  // namespace RaycastExtension

namespace TouchExtension {

// The touch's movement, as if it had been reported once in this frame.
inline Engine::Vector2 GetFrameDelta(const Engine::Touch& touch) {
    const float factor = Engine::Time::DeltaTime() / touch.deltaTime;
    return touch.deltaPosition * (std::isfinite(factor) ? factor : 1);
}

inline Engine::Vector2 GetNormalizedDelta(const Engine::Touch& touch) {
    return GetFrameDelta(touch) / Engine::Screen::Size();
}
inline Engine::Vector2 GetDpiDelta(const Engine::Touch& touch) { return GetFrameDelta(touch) / Engine::Screen::Dpi(); }

}  // namespace TouchExtension

namespace GestureExtension {

inline bool ContainsRecognizer(const Engine::GestureRecognizer& recognizer) {
    return Engine::Gestures::Contains(recognizer);
}

}  // namespace GestureExtension
}  // namespace Kavo::Extensions
