#pragma once

#include <vector>

#include "engine/core/type.hpp"

// Searches by class through the parts of an asset: an item's components, a quest's goals. Empty entries never match.
namespace Nestwell::SubAssets {

template <class Part>
Engine::Handle<Part> FindFirst(const std::vector<Engine::Handle<Part>>& parts, const Engine::TypeInfo& type) {
    for (const auto& part : parts) {
        if (part && part->GetType().IsA(type)) return part;
    }
    return nullptr;
}

template <class Result, class Part>
void FindAll(std::vector<Engine::Handle<Result>>& results, const std::vector<Engine::Handle<Part>>& parts,
             const Engine::TypeInfo& type) {
    for (const auto& part : parts) {
        if (part && part->GetType().IsA(type)) results.push_back(part.template As<Result>());
    }
}

}  // namespace Nestwell::SubAssets
