/*
 * Brings animals into the scene and keeps a list of the controllers of those it spawned. The
 * spawning functions end in one that instantiates the model, binds it to the record and registers
 * the controller only if that worked. On the way out, RemoveAnimal unregisters and disposes a
 * controller, and DestroyAnimal uses it before destroying the scene object. The static functions
 * share the list through the singleton's instance.
 */
#include "game/world/animals/animal_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/instantiate.hpp"
#include "framework/foundation/extensions/scene_object_extension.hpp"
#include "game/model/player/player.hpp"
#include "game/model/player/player_record.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/animals/animal_controller.hpp"
#include "game/world/animals/animal_record.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/enclosure_controller.hpp"

namespace Nestwell::GameLogic::Animals {
namespace {

// Empty, with an error, when the instance cannot stand for the animal.
AnimalManager::Controller CreateController(const std::shared_ptr<AnimalRecord>& record,
                                           const Engine::SceneObject& instance) {
    // SpawnAnimal tests this before it instantiates the model; here it catches an animal that
    // gained a controller in the meantime.
    if (record->Controller()) {
        Engine::Log::Error("The animal already has a controller attached.", &instance);
        return nullptr;
    }
    const auto agent = instance.GetComponent<AbstractAnimalAgent>();
    if (!agent) {
        Engine::Log::Error("The animal's model has no agent at its root.", &instance);
        return nullptr;
    }
    return AnimalController::Create(record, agent);
}

}  // namespace

void AnimalManager::Initialize(IPlayer& player) {
    player.Record()->Animals().ForEach([](const std::shared_ptr<AnimalRecord>& animal) {
        const auto home = animal->Enclosure();
        const auto enclosure = home ? home->Controller() : nullptr;
        // Animals whose enclosure has no controller are passed over, so the enclosures must be set
        // up before this runs.
        if (!enclosure) return;
        if (const Spawnpoint* spawnpoint = animal->GetSpawnpoint()) {
            SpawnAnimal(enclosure, animal, *spawnpoint);
        } else {
            // This also writes the new point into the record in place of the lost one.
            SpawnAtFreeSpawnpoint(enclosure, animal);
        }
    });
}

void AnimalManager::Shutdown() {
    // A reference to the live list, which DestroyAnimal shortens on each turn until it is empty.
    // DestroyAnimal takes the controller by value; a reference to the front element would change
    // under it during the erase.
    const std::vector<Controller>& animals = Instance().animals;
    while (!animals.empty()) DestroyAnimal(animals.front());
}

AnimalManager::Controller AnimalManager::SpawnAnimal(const std::shared_ptr<EnclosureController>& enclosureController,
                                                     const std::shared_ptr<AnimalRecord>& animalRecord,
                                                     const Spawnpoint& spawnpoint) {
    // The pose is worked out in world space, since the model is instantiated without a parent and
    // put under the enclosure afterwards.
    Engine::Transform& enclosure = enclosureController->GetEnclosure()->GetTransform();
    return SpawnAnimal(animalRecord, enclosure, spawnpoint.WorldPosition(enclosure),
                       spawnpoint.WorldRotation(enclosure));
}

AnimalManager::Controller AnimalManager::SpawnAnimal(const std::shared_ptr<AnimalRecord>& animalRecord,
                                                     Engine::Handle<Engine::Transform> parent,
                                                     std::optional<Engine::Vector3> position,
                                                     std::optional<Engine::Quaternion> rotation) {
    const auto settings = animalRecord->Settings();
    // Tested before instantiating, so a refused animal leaves nothing behind in the scene.
    if (animalRecord->Controller() || !settings || !settings->Model()) return nullptr;

    const auto instance = Engine::Instantiate(settings->Model(), position.value_or(Engine::Vector3()),
                                              rotation.value_or(Engine::Quaternion()));
    if (parent) instance->GetTransform().SetParent(parent);

    Controller controller = CreateController(animalRecord, *instance);
    if (controller) {
        Instance().animals.push_back(controller);
    } else {
        // Without a controller the model is in no list, and Shutdown would never reach it.
        Engine::Destroy(instance);
    }
    return controller;
}

AnimalManager::Controller AnimalManager::SpawnAtFreeSpawnpoint(
    const std::shared_ptr<EnclosureController>& enclosureController,
    const std::shared_ptr<AnimalRecord>& animalRecord) {
    const Spawnpoint* spawnpoint = enclosureController->GetRandomFreeSpawnpoint();
    if (!spawnpoint) return nullptr;
    // The record keeps the point's id, so Initialize can later put the animal back in the same
    // place. It is set before spawning and stays set if the spawn comes back empty.
    animalRecord->SetSpawnpoint(spawnpoint);
    return SpawnAnimal(enclosureController, animalRecord, *spawnpoint);
}

// The result speaks only of the list: the scene object of an unregistered controller is destroyed
// as well. A null controller gives false and changes nothing.
bool AnimalManager::DestroyAnimal(Controller controller) {
    const bool wasRegistered = RemoveAnimal(controller);
    if (const auto agent = controller ? controller->AnimalAgent() : nullptr) {
        Kavo::Extensions::SceneObjectExtension::Destroy(agent->GetSceneObject());
    }
    return wasRegistered;
}

bool AnimalManager::RemoveAnimal(Controller controller) {
    // Leaving here keeps a second call from disposing the controller again. It also stops a null
    // one, since SpawnAnimal registers no empty controllers.
    if (std::erase(Instance().animals, controller) == 0) return false;
    controller->Dispose();
    return true;
}

}  // namespace Nestwell::GameLogic::Animals
