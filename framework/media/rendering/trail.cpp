/*
 * Keeps a trail as a queue of pooled sections: new ones join at the back, expired ones leave from
 * the front, and length stays the sum of the distances of those held.
 */
#include "framework/media/rendering/trail.hpp"

namespace Kavo::Rendering {

using Pooling::ObjectPoolManager;

void Trail::OnReturnedToPool() {
    // Handed back before the reset, which would otherwise drop them outside the pool.
    for (auto& section : sections) ObjectPoolManager::ReturnObject(std::move(section));
    *this = {};
}

TrailSection& Trail::AddSection(Engine::Vector3 point, float now) {
    std::shared_ptr<TrailSection> section = ObjectPoolManager::CreateObject<TrailSection>();
    section->point = point;
    section->time = now;
    if (!sections.empty()) section->distance = Engine::Distance(sections.back()->point, point);
    length += section->distance;
    return *sections.emplace_back(std::move(section));
}

void Trail::ExpireSections(float now, float lifetime) {
    auto oldest = sections.begin();
    for (; oldest != sections.end() && now >= (*oldest)->time + lifetime; ++oldest) {
        length -= (*oldest)->distance;
        ObjectPoolManager::ReturnObject(std::move(*oldest));
    }
    sections.erase(sections.begin(), oldest);
}

float Trail::HalfWidthAt(float age) const {
    // Widths of 2 and 0 give 0.5 at age 0.5, before the curve scales it.
    return Engine::Math::Lerp(startWidth, endWidth, age) / 2 * (useCurve ? width.Evaluate(age) : 1);
}

}  // namespace Kavo::Rendering
