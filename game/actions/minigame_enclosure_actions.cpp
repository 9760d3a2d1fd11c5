/*
 * Gives minigame graphs their actions around an enclosure: timing how long guests are stroked,
 * letting an animal use a toy, changing the enclosure's record and looking up spawn points. The
 * stroking and toy actions need state from one frame to the next, so they are classes that start
 * afresh in OnStateEnter and go on in OnStateUpdated or in event handlers. The others are
 * functions and lambdas that the registration wraps under a name. Results leave through parameters
 * or, for the functions, as an optional that is empty when nothing was found.
 */
#include "engine/core/time.hpp"
#include "engine/render/sprite.hpp"
#include "framework/media/input/input_helper.hpp"
#include "game/actions/animal_events.hpp"
#include "game/model/player/local_player.hpp"
#include "game/world/buildings/building.hpp"
#include "game/world/buildings/interactable_object.hpp"

namespace Nestwell::GameActions {

using GameLogic::Minigames::Statemachine::Actions::World::Buildings::AbstractEnclosureAction;

namespace {

// Measures how long the player strokes any guest of the enclosure, and tells which one it was last.
class HandleEnclosurePointerMove final : public AbstractEnclosureAction {
public:
    // The registered name ends in HandlePointerMove, not in the class's name, so a search for one
    // misses the other.
    static void Describe(Engine::Type<HandleEnclosurePointerMove>& type) {
        type.Base<AbstractEnclosureAction>()
            .Named("Nestwell.GameLogic.Minigames.Statemachine.Actions.World.Buildings.HandlePointerMove")
            .Field("moveTime", &HandleEnclosurePointerMove::moveTime)
            .Field("resetOnPointerUp", &HandleEnclosurePointerMove::resetOnPointerUp)
            .Field("result", &HandleEnclosurePointerMove::result);
    }

    void OnStateEnter() override {
        // Clearing first keeps a second entry without an exit from subscribing twice, which would
        // count one move double.
        subscriptions.Clear();
        // The time starts again at every visit, while result keeps its value until a guest is
        // first stroked.
        moveTime.SetValue(0);
        // The guests are read once, on entry; one that arrives later stays without a subscription
        // until the state is entered again.
        for (const auto& agent : AgentsIn(GetEnclosureRecord())) {
            subscriptions.Add(agent, &AbstractAnimalAgent::OnPointerMove,
                              Engine::Bind(this, &HandleEnclosurePointerMove::HandlePointerMoveEvent));
        }
    }

    void OnStateUpdated() override {
        // With resetOnPointerUp a single stroke has to supply the whole time; without it strokes
        // add up. Strokes of 0.4 s and 0.3 s with a release between them leave 0.3 in the first
        // case and 0.7 in the second.
        if (resetOnPointerUp && !Kavo::Input::InputHelper::IsInputAvailable()) moveTime.SetValue(0);
    }

    void OnStateExit() override { subscriptions.Clear(); }

private:
    void HandlePointerMoveEvent(Handle<AbstractAnimalAgent> agent, Engine::PointerEventData&) {
        // A move event adds the length of its frame, so a pointer that rests adds nothing: 50
        // events at 0.02 s a frame make 1 s. Unscaled time keeps the sum independent of the game's
        // time scale.
        moveTime.SetValue(moveTime.Value() + Engine::Time::UnscaledDeltaTime());
        result.SetValue(agent->Record());
    }

    FloatParameter moveTime;
    bool resetOnPointerUp = true;
    InstanceParameter result;
    AnimalSubscriptions subscriptions;
};

// Lets an animal use a toy, and holds its state for as long as that takes.
class StartInteraction final : public AbstractAction {
public:
    static void Describe(Engine::Type<StartInteraction>& type) {
        type.Base<AbstractAction>()
            .Named("Nestwell.GameLogic.Minigames.Statemachine.Actions.World.Buildings.StartInteraction")
            .Field("interactableRecord", &StartInteraction::interactableRecord)
            .Field("animalRecord", &StartInteraction::animalRecord)
            .Field("waitUntilFinished", &StartInteraction::waitUntilFinished)
            .Field("interactionTime", &StartInteraction::interactionTime)
            .Field("interactionTargetTime", &StartInteraction::interactionTargetTime)
            .Field("interactionImage", &StartInteraction::interactionImage);
    }

    void OnStateEnter() override {
        time = 0;
        const auto record = interactableRecord.Value().Exactly<InteractableObjectRecord>();
        const auto settings = record ? record->Settings() : nullptr;
        if (!settings) return;
        // Without waiting, the action is finished from the start, and OnStateUpdated then returns
        // before it advances interactionTime.
        SetFinished(!waitUntilFinished);
        duration = settings->Time();
        interactionTargetTime.SetValue(duration);
        interactionImage.SetValue(settings->Image());
        // The timer runs on the settings' duration alone, so it also counts down for a record
        // whose toy has no controller.
        if (const auto toy = record->Controller()) toy->StartInteraction(animalRecord.Value().Exactly<AnimalRecord>());
    }

    void OnStateUpdated() override {
        if (IsFinished()) return;
        time += Engine::Time::DeltaTime();
        // Written before the test, so the last value can pass the target: with a duration of 1 and
        // frames of 0.4 s it reads 0.4, 0.8 and 1.2, and the action finishes at 1.2.
        interactionTime.SetValue(time);
        if (time >= duration) SetFinished(true);
    }

private:
    InstanceParameter interactableRecord;
    InstanceParameter animalRecord;
    bool waitUntilFinished = true;
    FloatParameter interactionTime;
    FloatParameter interactionTargetTime;
    ObjectParameter interactionImage;
    float time = 0;
    float duration = 0;
};

using Pose = std::pair<Vector3, Quaternion>;

// Unlike at other spawn points, the point's rotation comes before its holder's.
std::optional<Pose> GetBathroomSpawnpoint() {
    const auto bathroom = Bathroom::Instance();
    if (!bathroom) return {};
    const Spawnpoint& spawnpoint = bathroom->GetSpawnpoint();
    const Engine::Transform& room = bathroom->GetTransform();
    // A product of quaternions depends on the order of its factors, so swapping them turns the
    // pose differently whenever the two rotations have different axes.
    return Pose{spawnpoint.WorldPosition(room), spawnpoint.Rotation() * room.Rotation()};
}

// Passes on the point's own position and rotation with no holder applied, unlike the bathroom's,
// which are combined with the room's transform.
std::optional<Pose> GetSpawnpointValues(const AnyInstance& value) {
    if (const auto spawnpoint = value.Exactly<Spawnpoint>())
        return Pose{spawnpoint->Position(), spawnpoint->Rotation()};
    return {};
}

}  // namespace

void RegisterMinigameEnclosureActions(Engine::TypeRegistry& types) {
    types.Add<HandleEnclosurePointerMove, StartInteraction>();

    // The targeting looks up the enclosure's record through the action, and the functions below
    // receive it as their first argument.
    const Family<Targeting<AbstractEnclosureAction, &AbstractEnclosureAction::GetEnclosureRecord>> enclosure(
        types, "Nestwell.GameLogic.Minigames.Statemachine.Actions.World.Buildings");
    // The player's methods want shared ownership, but the function gets a reference.
    // shared_from_this bridges the two and needs a record that a shared_ptr already owns;
    // otherwise it throws.
    enclosure.Function("AddRemoveSatisfaction", In<int>("points", 1), [](EnclosureRecord& record, int points) {
        LocalPlayer::Instance().AddRemoveSatisfaction(record.shared_from_this(), points);
    });
    enclosure.Function("CleanEnclosure", [](EnclosureRecord& record) {
        LocalPlayer::Instance().CleanEnclosure(record.shared_from_this());
    });
    enclosure.Function("SetIsDirty", In<bool>("isDirty"), &EnclosureRecord::SetDirty);
    enclosure.Function("SetPampered", In<bool>("pampered", true), &EnclosureRecord::SetPampered);

    const Family<AbstractAction> world(types, "Nestwell.GameLogic.Minigames.Statemachine.Actions.World");
    // The pair's members fill the outputs in order, so position has to stay ahead of rotation both
    // here and in Pose.
    world.Function("GetBathroomSpawnpoint", Out<Vector3>("position"), Out<Quaternion>("rotation"),
                   &GetBathroomSpawnpoint);
    world.Function("GetSpawnpointValues", In<AnyInstance>("spawnpoint"), Out<Vector3>("position"),
                   Out<Quaternion>("rotation"), &GetSpawnpointValues);
}

}  // namespace Nestwell::GameActions
