/*
 * Shows a toy in the scene and turns taps on it into play. The controller joins a toy's record to
 * its scene object, and the object reaches the record only through that controller. A change of
 * the unlocked flag runs from the controller to the object, which reads the record again and swaps
 * its model. A tap is handed to the current minigame, while the use itself is played by
 * StartInteraction, which is called separately.
 */
#include "game/world/buildings/interactable_object.hpp"

#include "engine/animation/animator.hpp"
#include "engine/scene/scene_object.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "framework/media/audio/audio_manager.hpp"
#include "game/model/quests/quest_goals.hpp"
#include "game/model/quests/quest_manager.hpp"
#include "game/world/agents/agent.hpp"
#include "game/world/animals/animal_record.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/buildings/enclosure_settings.hpp"
#include "game/world/camera/camerapoint.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"
#include "game/world/shared/own_collider.hpp"

namespace Nestwell::GameLogic::World::Buildings {

using Kavo::UI::Widgets::PointerEventListener;

void InteractableObject::Describe(Engine::Type<InteractableObject>& type) {
    type.Base<CachedComponent>()
        .Field("settings", &InteractableObject::settings, Engine::Required)
        .Field("camerapoint", &InteractableObject::camerapoint)
        .Field("useSpawnpoint", &InteractableObject::useSpawnpoint)
        .Field("spawnpoint", &InteractableObject::spawnpoint)
        .Field("mirrorsStandpoint", &InteractableObject::mirrorsStandpoint);
}

// Only the toy's own stand point is mirrored. The place's spawn point is returned as it was set.
Spawnpoint InteractableObject::GetSpawnpoint() const {
    const Spawnpoint* own = settings ? settings->Standpoint() : nullptr;
    if (!own) return spawnpoint;
    return mirrorsStandpoint ? own->Mirrored() : *own;
}

// Looked up in the present model on each call, because UpdateUnlocked can replace or remove that
// model.
Engine::Handle<Engine::SceneObject> InteractableObject::RiddenPart() const {
    if (!settings || settings->Ride().empty() || !GetModel()) return nullptr;
    return GetModel()->FindChild(settings->Ride());
}

// The reference may point into the model, so it must not be kept beyond a change of model.
const Engine::Transform& InteractableObject::SpawnpointHolder() const {
    const auto part = RiddenPart();
    return part ? part->GetTransform() : GetTransform();
}

bool InteractableObject::IsRidden() const { return static_cast<bool>(RiddenPart()); }

std::shared_ptr<InteractableObjectRecord> InteractableObject::Record() const {
    const auto bound = Controller();
    return bound ? bound->Record() : nullptr;
}

// The flag is stored first because UpdateCollider reads it. It is also what a model that arrives
// later is set to, through OnModelChanged.
void InteractableObject::SetInteractable(bool value) {
    isInteractable = value;
    UpdateCollider();
    PointerEventListener::Get(GetSceneObject())->SetInteractable(value);
}

void InteractableObject::UpdateCollider() {
    if (GetModel()) EnableOwnCollider(*GetModel(), isInteractable);
}

// Without a controller there is no record, so the toy shows no model, just as when it is locked.
void InteractableObject::UpdateUnlocked(bool) {
    const auto record = Record();
    const auto shown = record && record->IsUnlocked() ? record->Settings() : nullptr;
    SetModel(shown ? shown->Model() : nullptr);
}

Engine::Handle<Engine::SceneObject> InteractableObject::InitialModel() const {
    return settings ? settings->Model() : nullptr;
}

Engine::Handle<Engine::Animator> InteractableObject::FindAnimator() const {
    return GetModel() ? GetModel()->GetComponent<Engine::Animator>() : nullptr;
}

void InteractableObject::TriggerAnimation(const std::string& trigger) {
    if (const auto animator = FindAnimator(); animator && !trigger.empty()) animator->SetTrigger(trigger);
}

void InteractableObject::PlayAnimation(const std::string& name) {
    if (const auto animator = FindAnimator()) animator->Play(name);
}

void InteractableObject::Awake() { enclosure = GetComponentInParent<Enclosure>(true); }

// Both arguments must be set. The record and the scene object hold the controller weakly, so
// neither of them keeps it alive.
std::shared_ptr<InteractableObjectController> InteractableObjectController::Create(
    std::shared_ptr<InteractableObjectRecord> record, Engine::Handle<InteractableObject> interactableObject) {
    std::shared_ptr<InteractableObjectController> controller(
        new InteractableObjectController(record, interactableObject));
    record->SetController(controller);
    interactableObject->SetController(controller);
    PointerEventListener::Get(interactableObject->GetSceneObject())
        ->onPointerClick.Add(controller, &InteractableObjectController::HandlePointerClickEvent);
    // Has to follow the links above: the object finds its record through the controller and would
    // otherwise drop its model.
    controller->UpdateUnlocked(true);
    return controller;
}

// The record is unlinked even when the scene object is already gone.
void InteractableObjectController::Dispose() {
    record->SetController(nullptr);
    if (!interactableObject) return;
    interactableObject->SetController(nullptr);
    if (const auto listener = interactableObject->GetComponent<PointerEventListener>()) {
        listener->onPointerClick.Remove(this, &InteractableObjectController::HandlePointerClickEvent);
    }
}

std::shared_ptr<EnclosureController> InteractableObjectController::GetEnclosureController() const {
    const auto enclosure = record->GetEnclosureRecord();
    return enclosure ? enclosure->Controller() : nullptr;
}

bool InteractableObjectController::IsUnlocked() const { return record->IsUnlocked(); }

void InteractableObjectController::UpdateUnlocked(bool immediately) {
    if (interactableObject) interactableObject->UpdateUnlocked(immediately);
}

bool InteractableObjectController::HasGuests() const {
    const auto enclosure = GetEnclosureController();
    return enclosure && !enclosure->IsEmpty();
}

// The check for guests belongs to taps alone; a direct call of TryInteraction goes ahead in an
// empty enclosure too.
void InteractableObjectController::HandlePointerClickEvent() {
    if (HasGuests()) TryInteraction();
}

void InteractableObjectController::TryInteraction() {
    const auto minigame = MinigameRuntimeManager::Current();
    if (!minigame) return;
    // The toy is set before the trigger, so that the graph already finds it when it reacts.
    minigame->Controller()->SetInstance("Interactable", record);
    minigame->Controller()->SetTrigger("Interact");
}

// Without an animal, or with one that has no agent in the scene, the toy still moves, the sound
// plays without a transform to follow, and the quest progress is still reported. An empty
// enclosure or missing settings stop it before any of that.
void InteractableObjectController::StartInteraction(const std::shared_ptr<AnimalRecord>& animalRecord) {
    const auto settings = record->Settings();
    if (!settings || !HasGuests()) return;

    const auto animal = animalRecord ? animalRecord->Agent() : nullptr;
    if (animal) animal->TriggerAnimation(settings->AnimalTrigger());
    if (interactableObject) interactableObject->TriggerAnimation(settings->ObjectTrigger());
    Kavo::Audio::AudioManager::Play(settings->Sound(), animal ? &animal->Transform() : nullptr);
    QuestManager::ReportQuestProgress(QuestProgress::Create<InteractionGoal>(1)
                                          ->AddParameter("record", animalRecord)
                                          ->AddParameter("asset", settings));
}

}  // namespace Nestwell::GameLogic::World::Buildings
