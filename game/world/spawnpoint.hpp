#pragma once

#include <span>

#include "engine/math/quaternion.hpp"
#include "framework/foundation/serialization/serialized_unique.hpp"
#include "game/world/fwd.hpp"

namespace Engine {
class Transform;
}

namespace Nestwell::GameLogic::World {

// A place that saved games refer to by its GUID, relative to whatever holds it.
class Spawnpoint final : public Kavo::Serialization::SerializedUnique {
public:
    static void Describe(Engine::Type<Spawnpoint>& type);

    Spawnpoint() : SerializedUnique(Kavo::Serialization::ForReading{}) {}

    // Gives each point that content left without a GUID its place in the list as one, the same at every start.
    static void NumberUnnamed(std::span<Spawnpoint> spawnpoints);

    // Its image in the holder's plane x = 0: the same place on the other side, turned the other way.
    Spawnpoint Mirrored() const;

    Engine::Vector3 Position() const { return position; }
    Engine::Quaternion Rotation() const { return rotation; }
    Engine::Vector3 WorldPosition(const Engine::Transform& holder) const;
    Engine::Quaternion WorldRotation(const Engine::Transform& holder) const;

private:
    Engine::Vector3 position;
    Engine::Quaternion rotation;
};

// Null when there is none.
const Spawnpoint* FindSpawnpoint(std::span<const Spawnpoint> spawnpoints, std::string_view guid);
const Spawnpoint* PickSpawnpoint(std::span<const Spawnpoint> spawnpoints,
                                 const std::function<bool(const Spawnpoint&)>& isFree);

}  // namespace Nestwell::GameLogic::World
