/*
 * Holds the minigame actions that work on the state's animal: stroking, touching, treats, placing,
 * riding and showering. Two of them keep data between updates and are classes; the others are free
 * functions that the registration binds to named parameters. The functions fall into families by
 * what they need: the action itself, the animal's record, or its controller. Targeting fetches the
 * record or controller and skips the call when there is none, which is why those functions take
 * references and do not test them.
 */
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "framework/media/input/advanced_input_module.hpp"
#include "framework/media/input/input_helper.hpp"
#include "game/actions/animal_events.hpp"
#include "game/model/game_settings.hpp"
#include "game/model/player/local_player.hpp"
#include "game/world/animals/animal_controller.hpp"
#include "game/world/animals/animal_manager.hpp"
#include "game/world/animals/animal_shower_effects.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/interactable_object.hpp"

namespace Nestwell::GameActions {

using Engine::Collider;
namespace InputHelper = Kavo::Input::InputHelper;

namespace {

// Measures how long the player strokes the animal.
class HandlePointerMove final : public AbstractAnimalAction {
public:
    static void Describe(Engine::Type<HandlePointerMove>& type) {
        type.Base<AbstractAnimalAction>()
            .Named("Nestwell.GameLogic.Minigames.Statemachine.Actions.Animals.HandlePointerMove")
            .Field("moveTime", &HandlePointerMove::moveTime)
            .Field("resetOnEnter", &HandlePointerMove::resetOnEnter)
            .Field("resetOnPointerUp", &HandlePointerMove::resetOnPointerUp);
    }

    // Subscriptions are cleared before a new one is added, so that entering again without an exit
    // cannot count each move twice. With both reset flags off, the time goes on adding up over
    // strokes and visits.
    void OnStateEnter() override {
        subscriptions.Clear();
        if (resetOnEnter) moveTime.SetValue(0);
        subscriptions.Add(AgentOf(GetAnimalRecord()), &AbstractAnimalAgent::OnPointerMove,
                          Engine::Bind(this, &HandlePointerMove::HandlePointerMoveEvent));
    }

    void OnStateUpdated() override {
        // Runs at every update without input, so the time stays at zero until the next stroke.
        if (resetOnPointerUp && !InputHelper::IsInputAvailable()) moveTime.SetValue(0);
    }

    void OnStateExit() override { subscriptions.Clear(); }

private:
    void HandlePointerMoveEvent(Handle<AbstractAnimalAgent>, Engine::PointerEventData& pointer) {
        // Adds the whole frame's time for each move event, and nothing while the pointer rests. At
        // 0.02 s a frame with one event in each, 50 events make 1 s. Unscaled time keeps the
        // measure right when the game's time is slowed or stopped.
        if (pointer.IsPointerMoving()) moveTime.SetValue(moveTime.Value() + Engine::Time::UnscaledDeltaTime());
    }

    FloatParameter moveTime;
    bool resetOnEnter = true;
    bool resetOnPointerUp = true;
    AnimalSubscriptions subscriptions;
};

// The part of the animal that the pointer's ray meets first, among those that it had when the state was entered.
class GetClosestTouchedCollider final : public AbstractAnimalAction {
public:
    static void Describe(Engine::Type<GetClosestTouchedCollider>& type) {
        type.Base<AbstractAnimalAction>()
            .Named("Nestwell.GameLogic.Minigames.Statemachine.Actions.Animals.GetClosestTouchedCollider")
            .Field("result", &GetClosestTouchedCollider::result)
            .Field("everyFrame", &GetClosestTouchedCollider::everyFrame);
    }

    void OnStateEnter() override {
        // Collected once per entry, since searching the children at each update would be costly.
        // Parts added later are not considered until the state is entered again.
        if (const auto agent = AgentOf(GetAnimalRecord())) colliders = agent->GetComponentsInChildren<Collider>();
        Compute();
    }

    void OnStateUpdated() override {
        if (everyFrame) Compute();
    }

private:
    // Without a camera or a controller the result keeps its last value. A ray that meets nothing
    // does write, and empties it.
    void Compute() const {
        const auto camera = Engine::Camera::Main();
        if (!camera || !GetAnimalController()) return;
        const Engine::Ray ray = camera->ScreenPointToRay(Vector2(InputHelper::GetInputScreenPosition()));
        // Starting at infinity lets the first hit win whatever its distance. Hits at 4, 2.5 and 3
        // leave the one at 2.5; of two equal distances the earlier collider stays.
        Engine::RaycastHit closest{.distance = Engine::Math::Infinity};
        for (const Handle<Collider>& collider : colliders) {
            // A collider may have been destroyed since the state was entered, so each handle is
            // tested before use.
            const auto hit = collider ? collider->Raycast(ray) : std::nullopt;
            if (hit && hit->distance < closest.distance) closest = *hit;
        }
        result.SetValue(closest.collider);
    }

    ObjectParameter result;
    bool everyFrame = true;
    std::vector<Handle<Collider>> colliders;
};

// Drops a small sphere from the pointer, moved onto the plane that halves the animal lengthwise.
std::optional<Handle<Engine::Object>> GetClosestColliderVertical(const AnimalController& animal) {
    constexpr float Radius = 0.1f;
    // No value at all, so the action's result stays as it was. A cast that meets nothing is
    // different: it returns an empty collider below.
    if (!Engine::Camera::Main()) return {};
    const SceneObject& body = animal.AnimalAgent()->GetSceneObject();
    const Engine::Transform& transform = body.GetTransform();
    const Vector3 pointer = transform.InverseTransformPoint(InputHelper::GetInputWorldPosition(transform.Position()));
    // The pointer is in the animal's local space here, where x = 0 is the plane. A pointer at
    // (0.4, 1.2, 0.3) starts the sphere at (0, 1.2, 0.3), turned back into world space.
    const auto sphere = Engine::Shape::Sphere(Radius).At({transform.TransformPoint({0, pointer.y, pointer.z})});
    // The direction is the world's down, however the animal is turned. The mask keeps out
    // colliders on other layers, but another body on the same layer can still be met.
    const auto hit = Engine::Physics::Cast(sphere, {0, -1, 0}, Engine::Math::Infinity,
                                           {.layerMask = Engine::LayerMask::Of(body.Layer())});
    return hit.value_or(Engine::RaycastHit()).collider;
}

// Looks for the agent's own object among those the primary pointer hovers over. Without an agent
// or a pointer the answer is false.
bool IsPointerOver(const AbstractAnimalAction& action) {
    const auto agent = AgentOf(action.GetAnimalRecord());
    const auto pointer = Kavo::Input::AdvancedInputModule::PrimaryPointer();
    return agent && pointer && std::ranges::count(pointer->hovered, Handle<SceneObject>(agent->GetSceneObject())) > 0;
}

// The first of the local player's items that is a treat for this species. An animal whose settings
// are missing gives an empty value.
AnyInstance GetTreat(const AnimalRecord& animal) {
    const auto species = animal.Settings();
    if (!species) return {};
    return LocalPlayer::Instance().FindFirstItem([&](const auto& item) { return item->IsTreatFor(species->Type()); });
}

// The given item counts only when no random one is wanted. If the chosen one is empty, nothing is
// dropped.
void DropItem(AnimalController& animal, bool useRandomItem, Handle<ItemSettings> item) {
    if (const auto present = useRandomItem ? GameSettings::GetRandomItem() : item) animal.DropItem(present);
}

// The spawnpoint is resolved against the holder at the time of the call, so a holder that moves
// needs a new call to be followed.
void Place(const AnimalController& animal, const Spawnpoint& spawnpoint, const Engine::Transform& holder) {
    animal.Agent()->MovePosition(spawnpoint.WorldPosition(holder));
    animal.Agent()->MoveRotation(spawnpoint.WorldRotation(holder));
}

// An animal whose record has no spawnpoint stays where it is.
void MoveToEnclosure(const AnimalController& animal) {
    const auto record = animal.GetAnimalRecord();
    if (const Spawnpoint* spawnpoint = record->GetSpawnpoint()) {
        Place(animal, *spawnpoint, record->Enclosure()->GetEnclosure()->GetTransform());
    }
}

void MoveToInteractableObject(const AnimalController& animal, const AnyInstance& record) {
    const auto toy = ToyOf(record.Exactly<InteractableObjectRecord>());
    if (!toy) return;
    Engine::Log::Info(toy->ToString(), &*toy);
    if (toy->UseSpawnpoint()) Place(animal, toy->GetSpawnpoint(), toy->SpawnpointHolder());
}

// Keeps the player on the part of the toy that it rides, as that part moves.
void RideInteractableObject(const AnimalController& animal, const AnyInstance& record) {
    // Unlike MoveToInteractableObject, this also asks whether the toy is ridden, and asks again at
    // each call, so the animal is no longer moved once the ride ends.
    const auto toy = ToyOf(record.Exactly<InteractableObjectRecord>());
    if (toy && toy->UseSpawnpoint() && toy->IsRidden()) Place(animal, toy->GetSpawnpoint(), toy->SpawnpointHolder());
}

void PlayShowerEffect(const AnimalController& animal, AnimalShowerEffects::Type type, Handle<Engine::Object> part) {
    if (const auto effects = animal.AnimalAgent()->GetComponent<AnimalShowerEffects>()) {
        effects->PlayEffect(type, {part.As<Collider>()});
    }
}

// With all set, the effect stops on every collider that the effects component lists, and the given
// part is ignored.
void StopShowerEffect(const AnimalController& animal, AnimalShowerEffects::Type type, bool all,
                      Handle<Engine::Object> part, bool immediately) {
    if (const auto effects = animal.AnimalAgent()->GetComponent<AnimalShowerEffects>()) {
        effects->StopEffect(type, immediately, all ? effects->Collider() : std::vector{part.As<Collider>()});
    }
}

// The enclosure's other guests would stand before the camera in a close-up of this one.
void SetOtherGuestsActive(const AnimalController& animal, bool active) {
    // AgentsIn does not ask whether an agent is active, so a later call with true also reaches the
    // guests that were hidden by false.
    for (const auto& agent : AgentsIn(animal.GetAnimalRecord()->Enclosure())) {
        if (agent != animal.AnimalAgent()) agent->GetSceneObject().SetActive(active);
    }
}

}  // namespace

void RegisterMinigameAnimalActions(Engine::TypeRegistry& types) {
    constexpr std::string_view Animals = "Nestwell.GameLogic.Minigames.Statemachine.Actions.Animals";
    types.Add<HandlePointerMove, GetClosestTouchedCollider>();

    const Family<AbstractAnimalAction> any(types, Animals);
    // Bound to the action itself and not to a target: without an animal it must still write false,
    // where a Targeting family would skip the call and leave the last answer standing.
    any.Function("GetPointerOver", Self, Out<bool>("over"), EveryUpdate, &IsPointerOver);

    // These need only the record, so they also work for an animal that is not in the scene. Spawn
    // depends on that.
    const Family<Targeting<AbstractAnimalAction, &AbstractAnimalAction::GetAnimalRecord>> record(types, Animals);
    record.Function("GetEnclosure", Out<AnyInstance>("result"), &AnimalRecord::Enclosure);
    record.Function("GetTreat", Out<AnyInstance>("result"), &GetTreat);
    // The target arrives as a reference; shared_from_this gives the player the shared record and
    // keeps its ownership with the existing pointers.
    record.Function("GiveTreat",
                    [](AnimalRecord& animal) { LocalPlayer::Instance().GiveTreat(animal.shared_from_this()); });
    record.Function("Spawn", In<Vector3>("position"), In<Quaternion>("rotation"),
                    [](AnimalRecord& animal, Vector3 position, Quaternion rotation) {
                        AnimalManager::SpawnAnimal(animal.shared_from_this(), {}, position, rotation);
                    });

    // These need the controller and do nothing for an animal that has none.
    const Family<Targeting<AbstractAnimalAction, &AbstractAnimalAction::GetAnimalController>> spawned(types, Animals);
    spawned.Function("GetAgent", Out<SceneObject>("result"), [](const AnimalController& animal) {
        return Handle<SceneObject>(animal.AnimalAgent()->GetSceneObject());
    });
    spawned.Function("GetController", Out<AnyInstance>("result"),
                     [](AnimalController& animal) { return animal.shared_from_this(); });
    spawned.Function("React", &AnimalController::React);
    spawned.Function("DropItem", Plain<bool>("useRandomItem", true), Plain<Handle<ItemSettings>>("item"), &DropItem);
    spawned.Function("SetIsInteractable", In<bool>("interactable", true), &AnimalController::SetInteractable);
    spawned.Function("SetOtherGuestsActive", In<bool>("active", true), &SetOtherGuestsActive);
    spawned.Function("MoveToEnclosure", &MoveToEnclosure);
    spawned.Function("MoveToInteractableObject", In<AnyInstance>("interactableRecord"), &MoveToInteractableObject);
    // Runs on entry too, so the animal is in place before the first update.
    spawned.Function("RideInteractableObject", In<AnyInstance>("interactableRecord"), EnterAndEveryUpdate,
                     &RideInteractableObject);
    spawned.Function("PlayShowerEffect", Plain<AnimalShowerEffects::Type>("type"), In<Engine::Object>("collider"),
                     &PlayShowerEffect);
    spawned.Function("StopShowerEffect", Plain<AnimalShowerEffects::Type>("type"), Plain<bool>("all"),
                     In<Engine::Object>("collider"), Plain<bool>("immediately"), &StopShowerEffect);
    spawned.Function("GetClosestColliderVertical", Out<Engine::Object>("result"), EveryFrameByDefault,
                     &GetClosestColliderVertical);
}

}  // namespace Nestwell::GameActions
