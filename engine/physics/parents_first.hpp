#pragma once

#include <algorithm>

#include "engine/scene/scene_object.hpp"

namespace Engine {

// Moving a parent drags its children along, so their bodies must be put in place after its own.
template <class Body>
void SortParentsFirst(std::vector<Handle<Body>>& bodies) {
    const auto depthOf = [](const Handle<Body>& body) {
        int depth = 0;
        for (const SceneObject* above = body->GetSceneObject().Parent(); above; above = above->Parent()) ++depth;
        return depth;
    };
    if (!std::ranges::is_sorted(bodies, {}, depthOf)) std::ranges::stable_sort(bodies, {}, depthOf);
}

}  // namespace Engine
