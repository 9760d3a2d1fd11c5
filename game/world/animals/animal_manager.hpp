#pragma once

#include <optional>

#include "engine/scene/transform.hpp"
#include "framework/foundation/singleton/singleton.hpp"
#include "game/model/fwd.hpp"

namespace Nestwell::GameLogic::Animals {

// Puts guests into the scene and owns their controllers.
class AnimalManager final : public Kavo::Singleton::AbstractSingleton<AnimalManager> {
public:
    using Controller = std::shared_ptr<AnimalController>;

    // Spawns the saved guests. One that has lost its spawn point takes a free one, or stays out of the scene.
    static void Initialize(IPlayer& player);
    static void Shutdown();

    // Empty for an animal that is spawned already or has no model.
    static Controller SpawnAnimal(const std::shared_ptr<EnclosureController>& enclosureController,
                                  const std::shared_ptr<AnimalRecord>& animalRecord, const Spawnpoint& spawnpoint);
    static Controller SpawnAnimal(const std::shared_ptr<AnimalRecord>& animalRecord,
                                  Engine::Handle<Engine::Transform> parent = {},
                                  std::optional<Engine::Vector3> position = {},
                                  std::optional<Engine::Quaternion> rotation = {});
    // Gives the animal a free spawn point of the enclosure and spawns it there. Empty when none is free.
    static Controller SpawnAtFreeSpawnpoint(const std::shared_ptr<EnclosureController>& enclosureController,
                                            const std::shared_ptr<AnimalRecord>& animalRecord);

    // Both tell whether it was registered. RemoveAnimal leaves its scene object standing.
    static bool DestroyAnimal(Controller controller);
    static bool RemoveAnimal(Controller controller);

private:
    std::vector<Controller> animals;
};

}  // namespace Nestwell::GameLogic::Animals
