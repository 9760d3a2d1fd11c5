#pragma once

#include "engine/physics/collider.hpp"

// Things in the world take taps exactly while the collider on their own object is enabled.
namespace Nestwell::GameLogic::World {

inline bool IsOwnColliderEnabled(const Engine::SceneObject& object) {
    const auto collider = object.GetComponent<Engine::Collider>();
    return collider && collider->IsEnabled();
}

inline void EnableOwnCollider(const Engine::SceneObject& object, bool enable) {
    if (const auto collider = object.GetComponent<Engine::Collider>()) collider->SetEnabled(enable);
}

}  // namespace Nestwell::GameLogic::World
