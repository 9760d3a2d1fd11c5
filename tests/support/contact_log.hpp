#pragma once

#include <string>
#include <vector>

#include "engine/core/enum_names.hpp"
#include "engine/physics/contact_handlers.hpp"
#include "engine/scene/component.hpp"

namespace Testing {

// Writes down the contacts of its object as "Enter Floor" or "Exit trigger Gate". A run of equal lines counts once.
template <class ColliderType, class CollisionType>
struct ContactLog : Engine::Component, Engine::ICollisionHandler<CollisionType>, Engine::ITriggerHandler<ColliderType> {
    void OnCollision(Engine::ContactPhase phase, const CollisionType& collision) override {
        if (phase == Engine::ContactPhase::Enter) entered = collision;
        Note(phase, collision.sceneObject->Name());
    }

    void OnTrigger(Engine::ContactPhase phase, ColliderType& other) override { Note(phase, "trigger " + other.Name()); }

    void Note(Engine::ContactPhase phase, const std::string& other) {
        const std::string line = std::string(Engine::NameOf(phase)) + " " + other;
        if (lines.empty() || lines.back() != line) lines.push_back(line);
    }

    std::vector<std::string> lines;
    CollisionType entered;
};

}  // namespace Testing
