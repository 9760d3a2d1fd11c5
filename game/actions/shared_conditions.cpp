/*
 * Answers the yes-or-no questions that graphs ask about animals, buildings, minigames, the player
 * and the interface. The two click conditions wait for an event and are therefore classes with a
 * subscription; the rest are functions that look at the present state when they are called. Many
 * take a wanted value to compare with, and they differ in what a missing object means: for some it
 * fails either way, for others it counts as a plain no.
 */
#include "framework/interface/widgets/drag_drop.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "framework/statemachine/comparer.hpp"
#include "framework/statemachine/subscription.hpp"
#include "game/actions/animal_events.hpp"
#include "game/actions/chore.hpp"
#include "game/actions/lookups.hpp"
#include "game/model/player/local_player.hpp"
#include "game/screens/dialogs/mission_dialogs.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"

namespace Nestwell::GameActions {

using Kavo::UI::Widgets::DragDropItem;
using Kavo::UI::Widgets::PointerEventListener;
using StateMachineUtils::CompareFloat;
using StateMachineUtils::CompareInt;

namespace {

// Once the animal has been clicked, it also holds at every later visit of its state.
class PointerClick final : public AnimalEventCondition<AbstractSharedCondition> {
public:
    static void Describe(Engine::Type<PointerClick>& type) {
        type.Base<AnimalEventCondition>().Named(
            "Nestwell.GameLogic.Shared.Statemachine.Conditions.Animals.PointerClick");
    }

private:
    void Begin() override { SetOn(&AbstractAnimalAgent::OnPointerClick, true); }
};

// Each visit of its state needs a click of its own.
class IsClicked final : public AbstractSharedCondition {
public:
    static void Describe(Engine::Type<IsClicked>& type) {
        type.Base<AbstractSharedCondition>()
            .Named("Nestwell.GameLogic.Shared.Statemachine.Conditions.UI.IsClicked")
            .Field("sceneObject", &IsClicked::sceneObject);
    }

    void OnStateEntered() override {
        // Reset before the subscription opens, so a click from an earlier visit doesn't count and
        // a new one can't be wiped out.
        isValid = false;
        // The object is read on entry, so a parameter that changes during the state has no effect
        // until the next visit.
        click.Open(sceneObject.Value(), Engine::Bind(this, [this] { isValid = true; }));
    }

    // Ends the subscription, so clicks between two visits go unheard.
    void OnStateExit() override { click.Close(); }
    bool Validate() override { return isValid; }

private:
    SceneObjectParameter sceneObject;
    Subscription<PointerEventListener, &PointerEventListener::onPointerClick> click;
    bool isValid = false;
};

// An unknown enclosure gives false whether done is true or false, so asking for "not done" is not
// the opposite of asking for "done".
bool ChoreStatus(Handle<EnclosureSettings> settings, Chore chore, bool done) {
    const auto enclosure = FindEnclosure(settings);
    return enclosure && IsChoreDone(*enclosure, chore) == done;
}

// The building's level is the left side and the wanted level the right. A building that isn't
// found fails under every comparer.
bool CompareLevel(Handle<BuildingSettings> settings, int level, Comparer comparer) {
    const auto building = FindBuilding(settings);
    return building && CompareInt(building->GetCurrentLevel(), level, comparer);
}

// As with ChoreStatus, a missing building is neither unlocked nor locked.
bool IsUnlocked(Handle<BuildingSettings> settings, bool unlocked) {
    const auto building = FindBuilding(settings);
    return building && building->IsUnlocked() == unlocked;
}

// With no minigame given, it asks whether none is running.
bool IsMinigameRunning(Handle<MinigameSettings> minigame) {
    const auto current = MinigameRuntimeManager::Current();
    if (!minigame) return !current;
    // Compares the ids of the settings, not the handles.
    return current && current->Controller()->Id() == minigame->Id();
}

// An object without a drag item gives false for both values of equals, whereas IsShown and
// IsPayCollectable treat a missing object as a no that equals can match.
bool IsDragged(Handle<SceneObject> object, bool equals) {
    const auto item = object ? object->GetComponent<DragDropItem>() : nullptr;
    return item && item->IsDragging() == equals;
}

// A missing object is not shown.
bool IsShown(Handle<SceneObject> object, bool equals) { return (object && object->IsActiveInHierarchy()) == equals; }

bool IsPayCollectable(bool equals) {
    const auto farewell = UI::Dialogs::UIMissionFinishDialog::Instance();
    // The parentheses reduce a missing dialog to false before the comparison, so with equals off
    // the condition holds while no dialog exists.
    return (farewell && farewell->IsCollectable()) == equals;
}

// Hands out the record as a shared pointer; the conditions that target it receive a plain
// reference.
std::shared_ptr<PlayerRecord> LocalRecord() { return LocalPlayer::Instance().Record(); }

}  // namespace

void RegisterSharedConditions(Engine::TypeRegistry& types) {
    const std::string shared = "Nestwell.GameLogic.Shared.Statemachine.Conditions.";
    // Shared by the level, day and item conditions. By default they ask for "at least": a wanted
    // level of 2 holds at 2 and at 3, but not at 1.
    const Plain<Comparer> comparer("comparer", Comparer::GreaterOrEqual);
    // These two carry their full names in Describe, while the functions below get theirs from the
    // group and the name given.
    types.Add<PointerClick, IsClicked>();

    const Family<AbstractSharedCondition> animals(types, shared + "Animals");
    const Plain<Handle<BuildingSettings>> building("building");
    // The input named equals arrives in the function as done.
    animals.Function("ChoreStatus", Plain<Handle<EnclosureSettings>>("enclosure"), Plain<Chore>("chore"),
                     In<bool>("equals", true), &ChoreStatus);
    animals.Function("CompareLevel", building, Plain<int>("level", 1), comparer, &CompareLevel);
    animals.Function("IsUnlocked", building, Plain<bool>("unlocked"), &IsUnlocked);

    const Family<AbstractSharedCondition> minigames(types, shared + "Minigames");
    minigames.Function("IsMinigameRunning", Plain<Handle<MinigameSettings>>("minigame"), &IsMinigameRunning);

    const Family<Targeting<AbstractSharedCondition, &LocalRecord>> player(types, shared + "Player");
    // The days are cast because the threshold is a float and may be a fraction: 2.5 fails at 2
    // days and holds at 3 with the default comparer.
    player.Function("NumDaysPlayed", Plain<float>("days"), comparer,
                    [](const PlayerRecord& record, float days, Comparer how) {
                        return CompareFloat(static_cast<float>(record.Days()), days, how);
                    });
    player.Function("NumItemsPicked", Plain<int>("items", 1), comparer,
                    [](const PlayerRecord& record, int items, Comparer how) {
                        return CompareInt(record.NumCollectedItems(), items, how);
                    });

    const Family<AbstractSharedCondition> ui(types, shared + "UI");
    ui.Function("IsDragged", In<SceneObject>("sceneObject"), In<bool>("equals", true), &IsDragged);
    ui.Function("IsShown", In<SceneObject>("sceneObject"), In<bool>("equals", true), &IsShown);
    ui.Function("IsPayCollectable", In<bool>("equals", true), &IsPayCollectable);
}

}  // namespace Nestwell::GameActions
