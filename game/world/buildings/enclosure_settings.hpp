#pragma once

#include <memory>
#include <vector>

#include "framework/foundation/database/id_asset.hpp"
#include "game/model/fwd.hpp"
#include "game/world/spawnpoint.hpp"

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine

namespace Kavo::Audio {
class AudioObject;
}

namespace Nestwell::GameLogic::World::Buildings {

// An enclosure of a building. It learns its building from being listed there.
class EnclosureSettings final : public Kavo::Database::IdAsset {
public:
    static void Describe(Engine::Type<EnclosureSettings>& type);

    Engine::Handle<BuildingSettings> Building() const { return building; }
    bool IsUnlocked() const { return isUnlocked; }
    Engine::Handle<ItemSettings> FoodItem() const;
    Engine::Handle<ItemSettings> TreatItem() const;

    const std::vector<Engine::Handle<InteractableObjectSettings>>& InteractableObjects() const {
        return interactableObjects;
    }
    Engine::Handle<InteractableObjectSettings> GetInteractableObjectSettingsById(std::string_view objectId) const;

private:
    friend BuildingSettings;

    void OnEnable() override;

    Engine::Handle<BuildingSettings> building;
    std::vector<Engine::Handle<InteractableObjectSettings>> interactableObjects;
    bool isUnlocked = false;
};

// A toy or a device in an enclosure. Its name is the kind of interaction that graphs read.
class InteractableObjectSettings final : public Kavo::Database::IdAsset {
public:
    static void Describe(Engine::Type<InteractableObjectSettings>& type);

    Engine::Handle<EnclosureSettings> Enclosure() const { return enclosure; }
    Engine::Handle<Engine::SceneObject> Model() const { return model; }
    bool IsUnlocked() const { return isUnlocked; }
    const std::string& AnimalTrigger() const { return animalTrigger; }
    const std::string& ObjectTrigger() const { return objectTrigger; }
    // How many seconds one use takes.
    float Time() const { return time; }
    Engine::Handle<Engine::Sprite> Image() const { return image; }
    Engine::Handle<Kavo::Audio::AudioObject> Sound() const { return sound; }
    // Where its player stands, relative to a toy on the left of its pen; null where the toy's place decides.
    const Spawnpoint* Standpoint() const { return standpoint.get(); }
    // The part of its model that its player rides while it plays, such as a swing's seat, or empty. The stand point
    // is then relative to that part, and the player moves with it.
    const std::string& Ride() const { return ride; }

private:
    friend EnclosureSettings;

    void OnEnable() override { SetHideFlags(Engine::HideFlags::HideInHierarchy); }

    Engine::Handle<EnclosureSettings> enclosure;
    Engine::Handle<Engine::SceneObject> model;
    bool isUnlocked = false;
    std::string animalTrigger;
    std::string objectTrigger;
    float time = 4;
    Engine::Handle<Engine::Sprite> image;
    Engine::Handle<Kavo::Audio::AudioObject> sound;
    std::shared_ptr<Spawnpoint> standpoint;
    std::string ride;
};

}  // namespace Nestwell::GameLogic::World::Buildings
