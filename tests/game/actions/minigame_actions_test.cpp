/*
 * Runs the actions that minigames are made of: ending and retargeting a minigame, finding its
 * animals and enclosure, treats, stroking, toys and reading the pointer. Tests that need a real
 * minigame go through Play, which puts the actions into the start state of a settings asset made
 * on the spot. The others use the fixture's plain machines, whose parameters are already filled.
 * In a minigame made by Play these parameters start empty, so its actions have to fetch what they
 * need first.
 */
#include "tests/game/actions/game_actions_test.hpp"

namespace Nestwell {
namespace {

using Testing::MoveTo;
using Testing::Press;
using Testing::Release;

constexpr float FrameTime = Testing::TestApplication::FrameTime;

class MinigameActions : public GameActionsTest {
protected:
    // Starts a minigame whose start state has the actions.
    Handle<MinigameRuntime> Play(std::shared_ptr<IMinigameTarget> target, std::string_view actions) {
        // Ends whatever an earlier call left running, so that a test can call Play again and
        // again.
        MinigameRuntimeManager::StopAllMinigames();
        return MinigameRuntimeManager::StartMinigame(
            game.Load<MinigameSettings>(fmt::format(
                "{{type: MinigameSettings, id: test, parameters: {{{}}}, states: [{{name: Start, type: StartState, "
                "actions: [{}]}}, {{name: Finish, type: FinishState}}, {{name: Cancel, type: CancelState}}]}}",
                Parameters, actions)),
            std::move(target));
    }

    // Reads the result without running a frame, so it relies on the start state's actions having
    // run when StartMinigame returns.
    AnyInstance ResultOf(std::shared_ptr<IMinigameTarget> target, std::string_view actions) {
        return Play(std::move(target), actions)->Controller()->GetInstance("Result");
    }

    // One pixel a frame.
    static void Stroke(const std::shared_ptr<AnimalRecord>& animal, int frames) {
        // Moves as many pixels to the right as there are frames. The pointer should already be on
        // the animal, or the first step is a jump.
        MoveTo(ScreenPointOf(animal) + Vector2(frames, 0), frames);
    }
};

TEST_F(MinigameActions, EndTheirOwnMinigame) {
    // No frame runs in between, so the minigame has changed its state within the call.
    EXPECT_EQ(Play(left->Controller(), "FinishMinigame")->State()->Name(), "Finish");
    EXPECT_EQ(Play(left->Controller(), "CancelMinigame")->State()->Name(), "Cancel");
    Play(left->Controller(), "ExitMinigame");
    EXPECT_FALSE(MinigameRuntimeManager::Current());
}

TEST_F(MinigameActions, FindWhatBelongsToEitherKindOfTarget) {
    // One target is a whole enclosure, the other a single animal in it. Either must lead to the
    // same enclosure and building.
    const std::shared_ptr<IMinigameTarget> targets[] = {left->Controller(), otherDog->GetAnimalController()};
    for (const auto& target : targets) {
        EXPECT_EQ(ResultOf(target, "GetTarget: {result: $Result}"), target);
        EXPECT_EQ(ResultOf(target, "Minigames.GetEnclosure: {result: $Result}"), left);
        EXPECT_EQ(ResultOf(target, "Minigames.GetBuilding: {result: $Result}"), game.Building("kennel"));
        EXPECT_EQ(ResultOf(target, "GetAnimal: {random: false, index: 1, result: $Result}"), otherDog);
    }
    // The enclosure has two guests, so index 5 is out of range and leaves the result empty.
    EXPECT_FALSE(ResultOf(left->Controller(), "GetAnimal: {random: false, index: 5, result: $Result}"));
    // GetTarget first puts something into Result. The right enclosure has no guests, so GetAnimal
    // has to clear it again and not just leave it alone.
    EXPECT_FALSE(ResultOf(right->Controller(), "GetTarget: {result: $Result}, GetAnimal: {result: $Result}"));

    std::set<std::shared_ptr<AnimalRecord>> picked;
    // With even odds, the chance that 16 draws all give the same dog is 2 in 65536, so a failure
    // by bad luck is very rare.
    for (int round = 0; round < 16; ++round) {
        picked.insert(ResultOf(left->Controller(), "GetAnimal: {result: $Result}").As<AnimalRecord>());
    }
    EXPECT_EQ(picked, (std::set{dog, otherDog}));
}

TEST_F(MinigameActions, MoveTheMinigameToANeighbourOrToNothing) {
    // The actions run in order, and each uses what the one before it wrote: Left is filled first,
    // then serves as the start for both neighbours, and Result becomes the new target.
    const auto minigame = Play(left->Controller(),
                               "Minigames.GetEnclosure: {result: $Left}, "
                               "GetPreviousEnclosure: {enclosure: $Left, result: $Other}, "
                               "GetNextEnclosure: {enclosure: $Left, unlockedOnly: false, result: $Result}, "
                               "Minigames.SetTarget: {result: $Result}");
    // By default only unlocked enclosures count. The right one is locked, so the search comes back
    // round to the left one.
    EXPECT_EQ(minigame->Controller()->GetInstance("Other"), left);
    EXPECT_EQ(minigame->Target(), right->Controller());
    // The old target must let go of the minigame when it moves on.
    EXPECT_FALSE(left->Controller()->CurrentMinigameRuntime());

    // Result was never filled here, so the minigame ends up with no target.
    EXPECT_FALSE(Play(left->Controller(), "Minigames.SetTarget: {result: $Result}")->Target());
}

TEST_F(MinigameActions, SwitchOffAllGuestsOrOnlyTheTarget) {
    Play(left->Controller(), "SetAnimalsInteractable: {enable: false}");
    // Only the target dog is switched on again. The other stays off, so the effect of the first
    // minigame outlasts it.
    Play(dog->GetAnimalController(), "SetAnimalsInteractable: {enable: true}");
    EXPECT_TRUE(dog->GetAnimalController()->IsInteractable());
    EXPECT_FALSE(otherDog->GetAnimalController()->IsInteractable());
}

TEST_F(MinigameActions, GiveOnlyATreatThatFits) {
    const auto treat = game.NewItem("treat");
    // The player now owns an item, but not one that serves as a treat.
    player.AddItem(game.NewItem("dog-food"));
    // Left holds the enclosure when the machine begins, so finding it empty proves that GetTreat
    // writes an empty result and doesn't merely skip the write.
    EXPECT_FALSE(Act("GetTreat: {animal: $Dog, result: $Left}, GiveTreat: {animal: $Dog}")->GetInstance("Left"));
    EXPECT_FALSE(left->UsedTreat());

    player.AddItem(treat);
    EXPECT_EQ(Act("GetTreat: {animal: $Dog, result: $Result}, GiveTreat: {animal: $Dog}")->GetInstance("Result"),
              treat);
    EXPECT_TRUE(left->UsedTreat());
    // Giving the treat has used it up.
    EXPECT_EQ(player.GetNumberOfItems(treat->ItemSettings()), 0);
}

TEST_F(MinigameActions, DropTheNamedItemAndNothingWithoutOne) {
    // Removes messages from the set-up, so that only those of the two drops are counted.
    game.screens.messages.clear();
    // The first action names no item and may not pick one at random, so it drops nothing. Only the
    // second leaves a message.
    Act("DropItem: {animal: $Dog, useRandomItem: false}, "
        "DropItem: {animal: $Dog, useRandomItem: false, item: items/treat.yaml}");
    EXPECT_THAT(game.screens.messages, testing::ElementsAre("x1 treat"));
}

TEST_F(MinigameActions, CarryAnAnimalHome) {
    Engine::Transform& body = BodyOf(dog)->GetTransform();
    const Vector3 home = body.Position();
    // A place far from home, so that both staying put and being carried back can be told from the
    // position.
    body.SetPosition({9, 0, 9});
    Act("Animals.MoveToInteractableObject: {animal: $Dog, interactableRecord: $Ball}");
    EXPECT_TRUE(Near(body.Position(), Vector3(9, 0, 9))) << "The ball has no spawn point.";
    Act("Animals.MoveToEnclosure: {animal: $Dog}");
    EXPECT_TRUE(Near(body.Position(), home));
}

TEST_F(MinigameActions, CountOnlyTheStrokingOfTheirAnimalWhileTheirStateLasts) {
    // Two machines watch the same strokes. This one keeps its time on entry and on release, while
    // the one below uses the defaults.
    const auto one =
        Act("Animals.HandlePointerMove: {animal: $Dog, moveTime: $Time, resetOnEnter: false, "
            "resetOnPointerUp: false}");
    const auto all = Act("Buildings.HandlePointerMove: {enclosure: $Left, moveTime: $Time, result: $Result}");
    Press(ScreenPointOf(dog));
    // Whatever the press itself has counted is subtracted from the sums below.
    const float start = one->GetFloat("Time");
    Stroke(dog, 10);
    game.RunFrames(5);
    // Ten frames of movement count. The five frames in which the pointer rests on the dog add
    // nothing.
    EXPECT_NEAR(one->GetFloat("Time") - start, 10 * FrameTime, 1e-4);

    MoveTo(ScreenPointOf(otherDog));
    // The move to the other dog adds an eleventh frame for the machine that watches the whole
    // enclosure.
    EXPECT_NEAR(all->GetFloat("Time") - start, 11 * FrameTime, 1e-4);
    EXPECT_EQ(all->GetInstance("Result"), otherDog);

    Release();
    one.Reenter();
    // By default, letting go of the pointer sets the time back to zero.
    EXPECT_EQ(all->GetFloat("Time"), 0);

    // Names another dog and then leaves the state. The stroke that follows must add nothing, so
    // the total is still the ten frames from before, kept through the release and the second
    // entry.
    one->SetInstance("Dog", otherDog);
    one.runtime->Play("Idle");
    Press(ScreenPointOf(dog));
    Stroke(dog, 10);
    EXPECT_NEAR(one->GetFloat("Time") - start, 10 * FrameTime, 1e-4);
}

TEST_F(MinigameActions, TellWhatOfTheAnimalIsUnderThePointer) {
    // Both ways of finding a collider must agree on when there is one, so they go through the same
    // steps.
    for (const std::string action : {"GetClosestTouchedCollider", "GetClosestColliderVertical"}) {
        const auto machine =
            Act(action + ": {animal: $Dog, result: $Asset}, GetPointerOver: {animal: $Dog, over: $Flag}");
        Press(ScreenPointOf(dog) + Vector2(0, 15));
        EXPECT_TRUE(machine->GetBool("Flag"));
        EXPECT_TRUE(machine->GetObject("Asset")) << action;
        // The state is still active, so moving off the dog has to clear the results and not leave
        // the last hit standing.
        MoveTo({20, 20});
        EXPECT_FALSE(machine->GetBool("Flag"));
        EXPECT_FALSE(machine->GetObject("Asset")) << action;
        Release();
    }
}

TEST_F(MinigameActions, ChangeTheEnclosure) {
    Act("SetIsDirty: {enclosure: $Left, isDirty: true}, AddRemoveSatisfaction: {enclosure: $Left}");
    EXPECT_TRUE(left->IsDirty());
    EXPECT_EQ(left->GetAverageSatisfaction(), 3);
    // An animal is not taken for its enclosure here, in contrast to the condition
    // IsEnclosureDirty, so the dirt stays.
    Act("CleanEnclosure: {enclosure: $Dog}");
    EXPECT_TRUE(left->IsDirty());
    Act("CleanEnclosure: {enclosure: $Left}");
    EXPECT_FALSE(left->IsDirty());
}

TEST_F(MinigameActions, HoldTheStateForAsLongAsAToyTakes) {
    // The brace stays open, and each use closes it after adding its own settings.
    const std::string start = "StartInteraction: {interactableRecord: $Ball, interactionTime: $Time, ";
    const auto waiting = ActAndWait(start + "interactionTargetTime: $Goal}");
    const auto hasty = ActAndWait(start + "waitUntilFinished: false}");
    // The toy takes 4 seconds. At 3.9 the first machine must still be waiting, and the 0.2 seconds
    // further down bring it to 4.1.
    game.RunSeconds(3.9f);
    EXPECT_EQ(waiting.State(), "Acting");
    EXPECT_EQ(waiting->GetFloat("Goal"), 4);
    EXPECT_NEAR(waiting->GetFloat("Time"), 3.9f, 0.02f);
    EXPECT_EQ(hasty.State(), "Done");
    // Without waiting, the state is left at once and the time is never counted up.
    EXPECT_EQ(hasty->GetFloat("Time"), 0);
    game.RunSeconds(0.2f);
    EXPECT_EQ(waiting.State(), "Done");
}

TEST_F(MinigameActions, TurnTheBathroomsSpawnpointBeforeTheRoom) {
    game.Spawn(
        "{position: [10, 0, 0], rotation: [0, 90, 0], "
        "Bathroom: {spawnpoint: {position: [0, 0, 1], rotation: [90, 0, 0]}}}");
    const auto machine = Act("GetBathroomSpawnpoint: {position: $Point, rotation: $Turn}");
    // The room's quarter turn about the y axis takes the local offset (0, 0, 1) to (1, 0, 0), and
    // the room's position adds 10.
    EXPECT_TRUE(Near(machine->GetVector3("Point"), Vector3(11, 0, 0)));
    // The forward vector goes through the room's turn first and becomes (1, 0, 0), which the
    // spawnpoint's turn about the x axis leaves as it is. With the factors swapped it would end up
    // along the y axis.
    EXPECT_TRUE(Near(machine->GetQuaternion("Turn") * Vector3(0, 0, 1), Vector3(1, 0, 0)));
}

TEST_F(MinigameActions, ReadThePointerOnAWidget) {
    const auto canvas = game.Spawn("{Canvas: {}, children: [{name: Board, rect: stretch, Image: {}}]}");
    game.RunFrames();
    Press({100, 100});
    // Moves by 64 and -36 pixels in one step. The delta is a share of the screen size: 64 / 1280
    // is 0.05 and -36 / 720 is -0.05.
    MoveTo({164, 64});
    // Made after the move and without another frame, so that the actions see the delta of that
    // very step.
    const auto machine =
        Act("GetInputPositionDelta: {result: $Delta}, "
            "Minigames.Statemachine.Actions.Input.GetInputPosition: {position: $Point, surface: $Found}");
    EXPECT_TRUE(Near(machine->GetVector2("Delta"), Vector2(0.05f, -0.05f)));
    EXPECT_TRUE(Near(machine->GetVector3("Point"), Vector3(164, 64, 0)));
    // The surface is written as well: the widget that lies under the pointer.
    EXPECT_EQ(machine->GetObject("Found"), canvas->FindChild("Board"));
}

}  // namespace
}  // namespace Nestwell
