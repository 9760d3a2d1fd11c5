#pragma once

#include "game/world/shared/pooled_models.hpp"
#include "game/world/spawnpoint.hpp"

namespace Engine {
class Animator;
}

namespace Nestwell::GameLogic::World::Buildings {

// A toy in the scene. Once a game is loaded it shows its model only while it counts as unlocked.
class InteractableObject final : public AbstractModelHolder {
public:
    static void Describe(Engine::Type<InteractableObject>& type);

    Engine::Handle<InteractableObjectSettings> Settings() const { return settings; }
    Engine::Handle<Enclosure> GetEnclosure() const { return enclosure; }
    std::shared_ptr<InteractableObjectController> Controller() const { return controller.lock(); }
    void SetController(const std::shared_ptr<InteractableObjectController>& value) { controller = value; }
    std::shared_ptr<InteractableObjectRecord> Record() const;

    Engine::Handle<Camerapoint> Camera() const { return camerapoint; }
    // Whether an animal that plays with it goes to its spawn point: the toy's own stand point where its settings
    // give one, mirrored on the right of a pen, else the place's.
    bool UseSpawnpoint() const { return useSpawnpoint; }
    Spawnpoint GetSpawnpoint() const;
    // What the spawn point is relative to: the part of the model that its player rides, else the toy itself.
    const Engine::Transform& SpawnpointHolder() const;
    bool IsRidden() const;

    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool value);
    // The model appears and goes at once either way.
    void UpdateUnlocked(bool immediately);

    // On the animator of the model's own object, if it has one.
    void TriggerAnimation(const std::string& trigger);
    void PlayAnimation(const std::string& name);

    void Awake() override;

private:
    Engine::Handle<Engine::SceneObject> InitialModel() const override;
    void OnModelChanged() override { UpdateCollider(); }
    void UpdateCollider();
    Engine::Handle<Engine::Animator> FindAnimator() const;
    Engine::Handle<Engine::SceneObject> RiddenPart() const;

    Engine::Handle<InteractableObjectSettings> settings;
    Engine::Handle<Camerapoint> camerapoint;
    bool useSpawnpoint = false;
    Spawnpoint spawnpoint;
    bool mirrorsStandpoint = false;

    Engine::Handle<Enclosure> enclosure;
    std::weak_ptr<InteractableObjectController> controller;
    bool isInteractable = false;
};

// Binds a toy's record to its scene object.
class InteractableObjectController final : public std::enable_shared_from_this<InteractableObjectController> {
public:
    // Also links the record and the object back to it, and listens for taps.
    static std::shared_ptr<InteractableObjectController> Create(std::shared_ptr<InteractableObjectRecord> record,
                                                                Engine::Handle<InteractableObject> interactableObject);
    void Dispose();

    Engine::Handle<InteractableObject> GetInteractableObject() const { return interactableObject; }
    const std::shared_ptr<InteractableObjectRecord>& Record() const { return record; }
    std::shared_ptr<EnclosureController> GetEnclosureController() const;
    bool IsUnlocked() const;
    void UpdateUnlocked(bool immediately);

    // Hands the toy to the current minigame, whose graph decides what happens.
    void TryInteraction();
    // Plays one use of it, with or without an animal. Nothing in an empty enclosure.
    void StartInteraction(const std::shared_ptr<AnimalRecord>& animalRecord);

private:
    InteractableObjectController(std::shared_ptr<InteractableObjectRecord> record,
                                 Engine::Handle<InteractableObject> interactableObject)
        : record(std::move(record)), interactableObject(interactableObject) {}

    bool HasGuests() const;
    void HandlePointerClickEvent();

    std::shared_ptr<InteractableObjectRecord> record;
    Engine::Handle<InteractableObject> interactableObject;
};

}  // namespace Nestwell::GameLogic::World::Buildings
