/*
 * Checks the game's own conditions against the small kennel world of the shared fixture. Questions
 * about records are asked once of a fresh machine through Holds. Those about pointer and drag
 * events use Watch, which keeps a machine in its waiting state so that the same condition can be
 * asked after each gesture and again after Reenter. Where the firing itself matters, Await leaves
 * the machine running and the test reads its state.
 */
#include "tests/game/actions/game_actions_test.hpp"

namespace Nestwell {
namespace {

using Testing::MoveTo;
using Testing::Press;
using Testing::Release;
using Testing::Tap;

// A screen point near the corner with no animal under it. A widget stretched over the whole screen
// does receive it.
constexpr Vector2 Nowhere{20, 20};

class GameConditions : public GameActionsTest {
protected:
    // The conditions never fire, so that they can be asked again and again.
    TestMachine Watch(std::string_view conditions) {
        // Await starts the machine, so the conditions have been entered and are listening before
        // the pause stops the machine from leaving the state.
        const TestMachine machine = Await(conditions);
        machine.runtime->Pause();
        return machine;
    }
};

TEST_F(GameConditions, AnswerFromTheRecords) {
    // WasFilled does not count as a finished chore but Filled does, which is why Food and Water
    // differ in the table.
    left->SetFoodBowlState(BowlState::WasFilled);
    left->SetWaterBowlState(BowlState::Filled);
    left->SetDirty(true);
    left->SetPetAnimal(true);
    const std::string chore = "ChoreStatus: {enclosure: buildings/kennel.yaml#kennel-left, ";
    // Asking with equals: false does not make a missing enclosure hold. One day has been played,
    // so 1 is reached and 1.5 is not. IsEnclosureDirty also accepts an animal, such as $Dog, and
    // answers for the enclosure it lives in. WaitForAnimation without a scene object has nothing
    // to wait for and holds at once.
    const std::pair<std::string, bool> cases[] = {
        {chore + "chore: Food}", false},
        {chore + "chore: Water}", true},
        {chore + "chore: Clean, equals: false}", true},
        {chore + "chore: Treat}", false},
        {chore + "chore: Pet}", true},
        {"ChoreStatus: {equals: false}", false},
        {"CompareLevel: {building: buildings/kennel.yaml}", false},
        {"CompareLevel: {building: buildings/kennel.yaml, comparer: Less}", true},
        {"Animals.IsUnlocked: {building: buildings/cattery.yaml}", true},
        {"Animals.IsUnlocked", false},
        {"NumDaysPlayed: {days: 1}", true},
        {"NumDaysPlayed: {days: 1.5}", false},
        {"NumItemsPicked", false},
        {"World.Buildings.IsBuildingUnlocked: {buildingRecord: $Kennel}", true},
        {"IsEnclosureDirty: {enclosureRecord: $Right}", false},
        {"IsEnclosureDirty: {enclosureRecord: $Dog}", true},
        {"IsEnclosureEmpty: {enclosureRecord: $Left}", false},
        {"IsEnclosureUnlocked: {enclosureRecord: $Right}", false},
        {"IsEnclosureTarget: {enclosure: $Left, equals: false}", false},
        {"WaitForAnimation: {animationName: Idle}", true},
    };
    for (const auto& [condition, holds] : cases) EXPECT_EQ(Holds(condition), holds) << condition;
}

TEST_F(GameConditions, KnowWhichMinigameRuns) {
    const std::string care = "IsMinigameRunning: {minigame: minigames/care.yaml}";
    // With no minigame named, the condition holds while none is running, so starting one turns it
    // false.
    EXPECT_TRUE(Holds("IsMinigameRunning"));
    EXPECT_FALSE(Holds(care));
    Act("StartMinigame: {minigame: minigames/care.yaml, targetRecord: $Left}");
    EXPECT_FALSE(Holds("IsMinigameRunning"));
    EXPECT_TRUE(Holds(care));
}

TEST_F(GameConditions, FollowThePointerOverAnAnimal) {
    const auto enter = Watch("Animals.PointerEnter: {animal: $Dog}");
    const auto exit = Watch("Animals.PointerExit: {animal: $Dog}");
    const auto up = Watch("Animals.PointerUp: {animal: $Dog}");
    const auto click = Watch("Animals.PointerClick: {animal: $Dog}");
    const auto holding = [&] {
        // The digits stand for enter, exit, up and click, so "1011" means that only exit does not
        // hold.
        return fmt::format("{:d}{:d}{:d}{:d}", enter.Holds(), exit.Holds(), up.Holds(), click.Holds());
    };
    Tap(ScreenPointOf(otherDog));
    EXPECT_EQ(holding(), "0000");
    MoveTo(ScreenPointOf(dog), 2);
    EXPECT_EQ(holding(), "1000");
    MoveTo(Nowhere);
    // Leaving the dog sets exit but does not take back enter.
    EXPECT_EQ(holding(), "1100");
    Tap(ScreenPointOf(dog));
    // The tap brings the pointer back onto the dog, which clears exit and adds up and click.
    EXPECT_EQ(holding(), "1011");
    // Entering the state anew clears up but keeps enter and click.
    for (const auto& machine : {enter, exit, up, click}) machine.Reenter();
    EXPECT_EQ(holding(), "1001") << "Entering and clicking are remembered from visit to visit.";
}

TEST_F(GameConditions, TellWhichGuestWasClicked) {
    const auto machine = Watch("IsAnimalClicked: {enclosureRecord: $Left, animalRecord: $Result}");
    Tap(ScreenPointOf(otherDog));
    EXPECT_TRUE(machine.Holds());
    // The condition also writes the guest that was clicked into its result parameter.
    EXPECT_EQ(machine->GetInstance("Result"), otherDog);
    machine.Reenter();
    // Unlike Animals.PointerClick above, this condition forgets the click when its state is
    // entered again.
    EXPECT_FALSE(machine.Holds());
}

TEST_F(GameConditions, FollowAnItemFromItsSlotOntoAnAnimal) {
    const auto canvas = game.Spawn(R"(
        Canvas: {}
        children:
          - {name: Bone, rect: {anchor: bottom-left}, Image: {}, DragDropItem: {}}
          - {name: Stone, rect: {anchor: bottom-right}, Image: {}, DragDropItem: {}})");
    game.RunFrames();
    Act("SetFlag: {flag: []}");
    // Must come before Watch, because the parameter Found is filled from given when a machine
    // begins.
    given = canvas->FindChild("Bone");
    const auto drop = Watch("Drop: {animal: $Dog, dragAndDrop: $Found}");
    const auto drag = Watch("IsDragged: {sceneObject: $Found}, Input.IsDragging: {isDragging: true}");
    Press({50, 50});
    MoveTo(ScreenPointOf(dog), 5);
    EXPECT_TRUE(drag.Holds());
    Release();
    // The drag ends with the release, and from then on the drop holds instead.
    EXPECT_FALSE(drag.Holds());
    EXPECT_TRUE(drop.Holds());
    given->SetActive(false);
    // Picks up Stone, 50 pixels from the right edge, and drops it on the same dog. The condition
    // names Bone, so this drop doesn't count.
    Testing::Drag({1230, 50}, ScreenPointOf(dog) + Vector2(0, 5));
    EXPECT_FALSE(drop.Holds());
}

TEST_F(GameConditions, WantANewClickOfAWidgetAtEachVisit) {
    given = game.Spawn("{Canvas: {}, children: [{name: Button, rect: stretch, Image: {}}]}")->FindChild("Button");
    game.RunFrames();
    const auto machine = Watch("IsClicked: {sceneObject: $Found}");
    // Button is stretched over the canvas, so even this corner point hits it.
    Tap(Nowhere);
    EXPECT_TRUE(machine.Holds());
    machine.Reenter();
    EXPECT_FALSE(machine.Holds());
}

// What lies inside something hidden is not shown, and nor is what is missing.
TEST_F(GameConditions, SeeWhetherAWidgetIsShown) {
    const auto panel =
        game.Spawn("{Canvas: {}, children: [{name: Panel, children: [{name: Button}]}]}")->FindChild("Panel");
    given = panel->FindChild("Button");
    EXPECT_TRUE(Holds("IsShown: {sceneObject: $Found}"));
    // Button itself stays active. Only its parent is hidden, and that is enough.
    panel->SetActive(false);
    EXPECT_TRUE(Holds("IsShown: {sceneObject: $Found, equals: false}"));
    // Each Holds starts a new machine that reads given again, so the change takes effect in the
    // next question.
    given = nullptr;
    EXPECT_FALSE(Holds("IsShown: {sceneObject: $Found}"));
    EXPECT_TRUE(Holds("IsShown: {sceneObject: $Found, equals: false}"));
}

TEST_F(GameConditions, WaitForInputThatIsHeldWithoutABreak) {
    const auto machine = Await("Conditions.Input.HasInput: {hasInput: true, time: 0.5}");
    Press(Nowhere);
    // The two presses add up to 0.8 seconds, more than the 0.5 asked for, but the release between
    // them starts the count again. Only the last 0.2 seconds bring the second press to 0.6.
    game.RunSeconds(0.4f);
    Release();
    Press(Nowhere);
    game.RunSeconds(0.4f);
    EXPECT_EQ(machine.State(), "Waiting");
    game.RunSeconds(0.2f);
    EXPECT_EQ(machine.State(), "Done");
}

TEST_F(GameConditions, WaitForASwipeInTheirDirection) {
    const auto machine = Await("Input.SwipeGesture: {swipeDirection: Left}");
    // The same path in the wrong direction comes first and must leave the machine waiting.
    Testing::Drag({100, 20}, {500, 20});
    EXPECT_EQ(machine.State(), "Waiting");
    Testing::Drag({500, 20}, {100, 20});
    EXPECT_EQ(machine.State(), "Done");
}

TEST_F(GameConditions, WaitForTheNamedAnimation) {
    given = SceneObject::Find("Kennel/Left/Dirt");
    // Starts from a clean enclosure, so that the animation can only come from the SetDirty(true)
    // further down.
    left->SetDirty(false);
    const auto machine = Await("WaitForAnimation: {sceneObject: $Found, animationName: Dirty}");
    game.RunSeconds(0.5f);
    EXPECT_EQ(machine.State(), "Waiting");
    left->SetDirty(true);
    game.RunSeconds(0.5f);
    EXPECT_EQ(machine.State(), "Done");
}

}  // namespace
}  // namespace Nestwell
