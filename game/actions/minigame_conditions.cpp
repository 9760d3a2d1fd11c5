/*
 * Supplies the conditions that minigame states test before they move on. Those that wait for an
 * event or for time to pass are classes: they prepare on entry, record what happens in isValid,
 * and Validate only reads it. Those that can be answered from the present data alone are functions
 * without memory, bound to their parameters at registration. The functions differ in how they
 * answer for a missing record, and that choice decides whether a state goes on or waits.
 */
#include "engine/animation/animator.hpp"
#include "engine/core/time.hpp"
#include "engine/pointer/pointer_event_data.hpp"
#include "framework/interface/widgets/drag_drop.hpp"
#include "framework/media/input/input_helper.hpp"
#include "framework/statemachine/comparer.hpp"
#include "framework/statemachine/conditions/gesture_condition.hpp"
#include "game/actions/animal_events.hpp"
#include "game/world/buildings/building_record.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/minigames/minigame_runtime.hpp"

namespace Nestwell::GameActions {

namespace {

using AnimalCondition = AnimalEventCondition<AbstractMinigameCondition>;

// Holds while the last thing that was dropped on the animal is the given one.
class Drop final : public AnimalCondition {
public:
    static void Describe(Engine::Type<Drop>& type) {
        type.Base<AnimalCondition>()
            .Named("Nestwell.GameLogic.Minigames.Statemachine.Conditions.Animals.Drop")
            .Field("dragAndDrop", &Drop::dragAndDrop);
    }

private:
    void Begin() override {
        // Forgets a drop from an earlier visit, which would otherwise fulfil the condition at
        // once.
        isValid = false;
        Listen(&AbstractAnimalAgent::OnDrop, Engine::Bind(this, &Drop::HandleDropEvent));
    }

    void HandleDropEvent(Handle<AbstractAnimalAgent>, Engine::PointerEventData& pointer) {
        // Every drop decides anew: the right object makes it true, and a different one dropped
        // after it makes it false again. The slot is read at the moment of the drop, so a later
        // change of its value has no effect until the next one.
        isValid = pointer.pointerDrag == dragAndDrop.Value();
    }

    SceneObjectParameter dragAndDrop;
};

// Once the pointer has entered the animal, it also holds at every later visit of its state.
class PointerEnter final : public AnimalCondition {
public:
    static void Describe(Engine::Type<PointerEnter>& type) {
        type.Base<AnimalCondition>().Named("Nestwell.GameLogic.Minigames.Statemachine.Conditions.Animals.PointerEnter");
    }

private:
    // Leaves isValid alone, unlike the conditions below. A reset here would make each visit wait
    // for the pointer to enter again.
    void Begin() override { SetOn(&AbstractAnimalAgent::OnPointerEnter, true); }
};

// Holds while the last crossing since Begin led out of the animal. A pointer that was outside from
// the start does not count: it has to enter and leave first.
class PointerExit final : public AnimalCondition {
public:
    static void Describe(Engine::Type<PointerExit>& type) {
        type.Base<AnimalCondition>().Named("Nestwell.GameLogic.Minigames.Statemachine.Conditions.Animals.PointerExit");
    }

private:
    void Begin() override {
        isValid = false;
        SetOn(&AbstractAnimalAgent::OnPointerExit, true);
        // Coming back takes the exit back, so a short slip off the animal counts only while it
        // lasts.
        SetOn(&AbstractAnimalAgent::OnPointerEnter, false);
    }
};

// Holds from the first release on the animal; no other event takes it back before the next Begin.
class PointerUp final : public AnimalCondition {
public:
    static void Describe(Engine::Type<PointerUp>& type) {
        type.Base<AnimalCondition>().Named("Nestwell.GameLogic.Minigames.Statemachine.Conditions.Animals.PointerUp");
    }

private:
    void Begin() override {
        isValid = false;
        SetOn(&AbstractAnimalAgent::OnPointerUp, true);
    }
};

// Holds once a guest of the enclosure has been clicked, and tells which.
class IsAnimalClicked final : public AbstractMinigameCondition {
public:
    static void Describe(Engine::Type<IsAnimalClicked>& type) {
        type.Base<AbstractMinigameCondition>()
            .Named("Nestwell.GameLogic.Minigames.Statemachine.Conditions.World.Buildings.IsAnimalClicked")
            .Field("enclosureRecord", &IsAnimalClicked::enclosureRecord)
            .Field("animalRecord", &IsAnimalClicked::animalRecord);
    }

    void OnStateEntered() override {
        // Clearing first keeps a repeated entry from subscribing twice to the same guest.
        subscriptions.Clear();
        isValid = false;
        // Only guests that are in the scene on entry are listened to. One that appears later is
        // not heard until the state is entered again.
        for (const auto& agent : AgentsIn(enclosureRecord.Value().Exactly<EnclosureRecord>())) {
            subscriptions.Add(agent, &AbstractAnimalAgent::OnPointerClick,
                              Engine::Bind(this, &IsAnimalClicked::HandlePointerClickEvent));
        }
    }

    void OnStateExit() override { subscriptions.Clear(); }
    bool Validate() override { return isValid; }

private:
    // The record is stored before the condition holds, so whatever follows finds the clicked
    // animal there. A further click before the state is left replaces it.
    void HandlePointerClickEvent(Handle<AbstractAnimalAgent> agent, Engine::PointerEventData&) {
        animalRecord.SetValue(agent->Record());
        isValid = true;
    }

    InstanceParameter enclosureRecord;
    // Written by a click only; until then it keeps the value it had before the state was entered.
    InstanceParameter animalRecord;
    AnimalSubscriptions subscriptions;
    bool isValid = false;
};

// With a positive time, the input must have been so for longer than that; it then holds until the state is left.
class HasInput final : public AbstractMinigameCondition {
public:
    static void Describe(Engine::Type<HasInput>& type) {
        type.Base<AbstractMinigameCondition>()
            .Named("Nestwell.GameLogic.Minigames.Statemachine.Conditions.Input.HasInput")
            .Field("hasInput", &HasInput::hasInput)
            .Field("time", &HasInput::time);
    }

    void OnStateEntered() override { isValid = false; }

    void OnStateUpdated() override {
        // With hasInput false, the condition waits for the absence of input instead.
        const bool matches = Kavo::Input::InputHelper::IsInputAvailable() == hasInput;
        // Without a positive time the condition follows the input at each update and can turn
        // false again.
        if (time.Value() <= 0) {
            isValid = matches;
        } else if (matches) {
            inputTime += Engine::Time::UnscaledDeltaTime();
            // The time must be exceeded, not just reached. Counting from zero with a time of 0.5
            // and frames of 0.2 s, the sums are 0.2, 0.4 and 0.6, so it holds from the third
            // update on.
            isValid = inputTime > time.Value();
        } else {
            // Only the clock starts again. isValid is left as it is, since clearing it would break
            // the promise to hold until the state is left.
            inputTime = 0;
        }
    }

    bool Validate() override { return isValid; }

private:
    bool hasInput = false;
    // Negative by default, which selects the untimed way.
    FloatParameter time = -1.0f;
    float inputTime = 0;
    bool isValid = false;
};

// Puts the framework's swipe condition on the minigame's base and gives it a registered name; all
// its behaviour is inherited.
class SwipeGesture final : public Conditions::Gesture::SwipeCondition<AbstractMinigameCondition> {
public:
    static void Describe(Engine::Type<SwipeGesture>& type) {
        type.Base<SwipeCondition>().Named("Nestwell.GameLogic.Minigames.Statemachine.Conditions.Input.SwipeGesture");
    }
};

// Holds while the animator is in the named state, and when there is no animator to wait for.
class WaitForAnimation final : public AbstractMinigameCondition {
public:
    static void Describe(Engine::Type<WaitForAnimation>& type) {
        type.Base<AbstractMinigameCondition>()
            .Named("Nestwell.GameLogic.Minigames.Statemachine.Conditions.WaitForAnimation")
            .Field("sceneObject", &WaitForAnimation::sceneObject)
            .Field("animationName", &WaitForAnimation::animationName);
    }

    void OnStateEntered() override {
        // The animator is looked up once on entry, whereas the animation's name is read anew at
        // each validation.
        if (const auto object = sceneObject.Value()) animator = object->GetComponent<Engine::Animator>();
    }

    bool Validate() override { return !animator || animator->GetCurrentStateInfo().IsName(animationName.Value()); }

private:
    SceneObjectParameter sceneObject;
    StringParameter animationName;
    Handle<Engine::Animator> animator;
};

// A missing record, or a value of another kind, counts as holding. An empty slot thus passes as
// unlocked, dirty and empty alike, and does not block the state. The query is a template argument,
// so that each instance is a plain function that can be registered.
template <class Record, bool (Record::*Query)() const>
bool HoldsOrIsMissing(const AnyInstance& value) {
    const auto record = value.Exactly<Record>();
    return !record || ((*record).*Query)();
}

// The opposite choice to HoldsOrIsMissing: without an enclosure it is false whatever the comparer,
// since there is no number to compare.
bool CompareUnlockedInteractables(const AnyInstance& value, int count, Kavo::StateMachine::Comparer comparer) {
    const auto enclosure = value.Exactly<EnclosureRecord>();
    return enclosure && Kavo::StateMachine::StateMachineUtils::CompareInt(enclosure->UnlockedInteractableObjectCount(),
                                                                          count, comparer);
}

bool IsEnclosureTarget(const AbstractMinigameCondition& condition, const AnyInstance& value, bool equals) {
    const auto minigame = condition.Runtime();
    const auto enclosure = value.Exactly<EnclosureRecord>();
    // A missing minigame or enclosure gives false even when equals is false. With both present and
    // the target elsewhere, the inner comparison is false, so equals = false makes the condition
    // hold.
    return minigame && enclosure && (minigame->Target() == enclosure->Controller()) == equals;
}

}  // namespace

void RegisterMinigameConditions(Engine::TypeRegistry& types) {
    types.Add<Drop, PointerEnter, PointerExit, PointerUp, IsAnimalClicked, HasInput, SwipeGesture, WaitForAnimation>();

    const Family<AbstractMinigameCondition> input(types, "Nestwell.GameLogic.Minigames.Statemachine.Conditions.Input");
    // Asks about any drag at all, not a certain object. With isDragging false, its default, it
    // holds while nothing is dragged.
    input.Function("IsDragging", Plain<bool>("isDragging"),
                   [](bool isDragging) { return Kavo::UI::Widgets::DragDropItem::IsAnyDrag() == isDragging; });

    const Family<AbstractMinigameCondition> buildings(
        types, "Nestwell.GameLogic.Minigames.Statemachine.Conditions.World.Buildings");
    // Shared by the functions below that read the enclosure under this name; IsEnclosureTarget
    // names its parameter differently and declares its own.
    const In<AnyInstance> enclosure("enclosureRecord");
    buildings.Function("IsBuildingUnlocked", In<AnyInstance>("buildingRecord"),
                       &HoldsOrIsMissing<BuildingRecord, &BuildingRecord::IsUnlocked>);
    buildings.Function("IsEnclosureDirty", enclosure, &HoldsOrIsMissing<EnclosureRecord, &EnclosureRecord::IsDirty>);
    buildings.Function("IsEnclosureEmpty", enclosure, &HoldsOrIsMissing<EnclosureRecord, &EnclosureRecord::IsEmpty>);
    buildings.Function("IsEnclosureUnlocked", enclosure,
                       &HoldsOrIsMissing<EnclosureRecord, &EnclosureRecord::IsUnlocked>);
    buildings.Function("CompareUnlockedInteractables", enclosure, In<int>("count"),
                       Plain<Kavo::StateMachine::Comparer>("comparer", Kavo::StateMachine::Comparer::Greater),
                       &CompareUnlockedInteractables);
    // Self is passed because the running minigame is reached through the condition, not through a
    // parameter.
    buildings.Function("IsEnclosureTarget", Self, In<AnyInstance>("enclosure"), Plain<bool>("equals", true),
                       &IsEnclosureTarget);
}

}  // namespace Nestwell::GameActions
