/*
 * Sets up a running game with a kennel, two dogs and a state machine language for tests to speak.
 * Tests hand over actions or conditions as YAML text. The helpers wrap it in a machine, Begin
 * fills the shared parameters from the fixture's records and starts it, and the test reads results
 * back from the parameters or the state name. Since the parameters are filled just once, in Begin,
 * given has to be set before a machine is made.
 */
#pragma once

#include "engine/render/camera.hpp"
#include "framework/actions/module.hpp"
#include "framework/interface/module.hpp"
#include "game/actions/module.hpp"
#include "game/model/missions/mission_manager.hpp"
#include "game/screens/dialogs/module.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/animals/animal_controller.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"
#include "tests/support/near.hpp"
#include "tests/support/small_game.hpp"
#include "tests/support/test_input.hpp"
#include "tests/support/test_machine.hpp"

namespace Nestwell {

using Engine::Handle;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using Kavo::StateMachine::Parameters::AnyInstance;
using Testing::TestMachine;

// The small world with two dogs in the kennel's left enclosure.
class GameActionsTest : public testing::Test {
protected:
    void SetUp() override {
        // The actions and conditions named in the tests' YAML are known only once these modules
        // are registered, so this comes before anything is loaded.
        for (const auto add :
             {Kavo::RegisterInterface, Kavo::RegisterActions, UI::Dialogs::RegisterDialogs, RegisterGameActions}) {
            add(game);
        }
        game.Start();
        left = game.Enclosure("kennel");
        right = game.Enclosure("kennel", 1);
        // The mission puts the two dogs into the left enclosure, so it has to start before they
        // are read below. The right enclosure stays empty.
        MissionManager::StartMission(player, left, FindAsset<MissionSettings>("pair"));
        game.screens.Close();
        dog = left->GetAnimal(0);
        otherDog = left->GetAnimal(1);
        game.RunFrames();
    }

    // A machine in the state that has these actions, with parameters for what the tests pass in and out.
    TestMachine Act(std::string_view actions) { return Begin(TestMachine::WithActions(game, Parameters, actions)); }
    // The machine is in "Waiting" until the conditions hold, then goes to "Done".
    TestMachine Await(std::string_view conditions) {
        return Begin(TestMachine::WithConditions(game, Parameters, conditions));
    }
    // Asks a machine that has just been entered, so events from before the call count only if the
    // condition can still see them.
    bool Holds(std::string_view conditions) { return Await(conditions).Holds(); }

    // Its first state has the actions, and leads to "Done" when they have finished.
    TestMachine ActAndWait(std::string_view actions) {
        // Doubled braces become single ones. For ShowShutter the states read [{name: Acting,
        // actions: [ShowShutter], transitions: [{to: Done, when: [WaitForFinish]}]}, Done].
        return Begin({game, fmt::format("parameters: {{{}}}\nstates: [{{name: Acting, actions: [{}], transitions: "
                                        "[{{to: Done, when: [WaitForFinish]}}]}}, Done]",
                                        Parameters, actions)});
    }

    // The object that moves about the world belongs to the agent, so the way leads through the
    // animal's controller. The animal must therefore have one.
    static Handle<SceneObject> BodyOf(const std::shared_ptr<AnimalRecord>& animal) {
        return animal->GetAnimalController()->AnimalAgent()->GetSceneObject();
    }
    static Vector2 ScreenPointOf(Handle<SceneObject> object) {
        // Aims half a unit above the object's origin, so that the pointer meets the body. Needs a
        // main camera.
        return Engine::Camera::Main()->WorldToScreenPoint(object->GetTransform().Position() + Vector3(0, 0.5f, 0));
    }
    static Vector2 ScreenPointOf(const std::shared_ptr<AnimalRecord>& animal) { return ScreenPointOf(BodyOf(animal)); }

    std::shared_ptr<InteractableObjectRecord> Ball() const {
        return left->TryGetInteractableObject(
            Engine::Service<Engine::Content>().Load<InteractableObjectSettings>("buildings/kennel.yaml#ball"));
    }

    // Has no braces of its own, since the callers put it between theirs. YAML in the tests refers
    // to these names with a dollar sign, as in $Dog.
    static constexpr std::string_view Parameters =
        "Dog: instance, Left: instance, Right: instance, Kennel: instance, Ball: instance, Result: instance, "
        "Other: instance, Found: sceneObject, Asset: object, Flag: bool, Time: float, Goal: float, Text: string, "
        "Point: vector3, Turn: quaternion, Delta: vector2, Back: trigger";

    // Must stay above player, which is bound to a member of game, because members are initialised
    // in the order of their declaration.
    Testing::SmallGame game;
    LocalPlayer& player = game.player;
    std::shared_ptr<EnclosureRecord> left, right;
    std::shared_ptr<AnimalRecord> dog, otherDog;
    // The parameter "Found" starts as this.
    Handle<SceneObject> given;

private:
    // All parameters are set before Start, because actions of the first state may run at once and
    // read them.
    TestMachine Begin(TestMachine machine) {
        machine->SetInstance("Dog", dog);
        machine->SetInstance("Left", left);
        machine->SetInstance("Right", right);
        machine->SetInstance("Kennel", game.Building("kennel"));
        machine->SetInstance("Ball", Ball());
        machine->SetObject("Found", given);
        machine.Start();
        return machine;
    }
};

}  // namespace Nestwell
