/*
 * Drives enclosures with simulated taps, drags and time, and checks both the records and what the
 * scene shows for them. Fixed points in the world are projected to the screen, so most taps go
 * through the same view as a player's finger. Which enclosure a tap opened is read back from the
 * target of the current minigame. Changes to a record are followed by some frames or seconds
 * before the tests look at the scene.
 */
#include "game/world/buildings/enclosure.hpp"

#include "game/world/animals/animal_agent.hpp"
#include "game/world/buildings/building_controller.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/buildings/interactable_object.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"
#include "tests/game/world/world_test.hpp"

namespace Nestwell {
namespace {

using Engine::Vector2;

class EnclosureTest : public WorldTest {
protected:
    static Vector2 KennelFloor() { return OnScreen({-3, 0, -2}); }
    static Vector2 CatteryFloor() { return OnScreen({0, 0, 4.5f}); }
    static Engine::Handle<InteractableObject> Ball() { return Find("Ball")->GetComponent<InteractableObject>(); }

    // Null means that no minigame is running, which is how the tests tell that a tap opened
    // nothing. A running one has to target an enclosure's controller.
    static std::shared_ptr<EnclosureRecord> Visited() {
        const auto minigame = MinigameRuntimeManager::Current();
        return minigame ? minigame->TargetAs<EnclosureController>()->Record() : nullptr;
    }
};

TEST_F(EnclosureTest, TheSceneFollowsTheRecordThroughADay) {
    const auto kennel = MoveIn()->Enclosure();
    // WasFilled shows as a half-full bowl, while water that was just given shows as full.
    kennel->SetFoodBowlState(BowlState::WasFilled);
    player.GiveWater(kennel);
    game.RunSeconds(1);
    EXPECT_TRUE(Shows("Kennel/Left/Food", "Half"));
    EXPECT_TRUE(Shows("Kennel/Left/Water", "Full"));
    EXPECT_TRUE(Shows("Kennel/Left/Dirt", "Clean"));

    // Dirt goes on index 1 and the petting on the guest's own enclosure, so the day has to change
    // both. Afterwards Left, where the guest's bowls show, is dirty and empty of water, Right is
    // clean, and the petting is forgotten.
    game.Enclosure("kennel", 1)->SetDirty(true);
    kennel->SetPetAnimal(true);
    game.Record().OnDayCycled();
    game.RunSeconds(1);
    EXPECT_TRUE(Shows("Kennel/Left/Water", "Empty"));
    EXPECT_TRUE(Shows("Kennel/Left/Dirt", "Dirty"));
    EXPECT_TRUE(Shows("Kennel/Right/Dirt", "Clean"));
    EXPECT_FALSE(kennel->PetAnimal());
}

TEST_F(EnclosureTest, NeighboursWrapAroundAndMaySkipWhatIsLocked) {
    const auto kennel = game.Building("kennel");
    const auto open = game.Enclosure("kennel", 0);
    const auto locked = game.Enclosure("kennel", 1);
    // With two enclosures, the one before index 0 is index 1, and the one after index 1 is index
    // 0.
    EXPECT_EQ(kennel->GetPreviousEnclosure(open, false), locked);
    EXPECT_EQ(kennel->GetNextEnclosure(locked, false), open);
    // With locked ones skipped, the search comes round to the open enclosure itself. Asked from
    // the locked one, it gives null.
    EXPECT_EQ(kennel->GetNextEnclosure(open, true), open);
    EXPECT_FALSE(kennel->GetPreviousEnclosure(locked, true));
}

TEST_F(EnclosureTest, OnlyATapThatStaysPutOpensTheCareMinigame) {
    // A finger that travels 40 pixels is a drag, while the 15 pixels further down still count as a
    // tap, so the limit lies between the two.
    Testing::Drag(KennelFloor(), KennelFloor() + Vector2(40, 0));
    game.RunSeconds(2);

    game.screens.isPendingTransition = true;
    Testing::Tap(KennelFloor());
    game.screens.isPendingTransition = false;

    game.Building("kennel")->Controller()->SetInteractable(false);
    Testing::Tap(KennelFloor());
    game.Building("kennel")->Controller()->SetInteractable(true);
    // One expectation covers the three attempts above: the long drag, the tap during a pending
    // transition and the tap on a controller that is not interactable. Each flag is put back
    // before the next attempt, so that only one thing stands in the way at a time.
    EXPECT_FALSE(Visited());

    Testing::Drag(KennelFloor(), KennelFloor() + Vector2(15, 0));
    EXPECT_EQ(Visited(), game.Enclosure("kennel"));
    // The cattery is locked and would answer with an offer, but not while the kennel's minigame is
    // open.
    Testing::Tap(CatteryFloor());
    EXPECT_EQ(game.screens.OpenDialog(), "");
}

TEST_F(EnclosureTest, UnlockingFromATapBringsAnOfferAndThenOpensTheEnclosure) {
    Testing::Tap(CatteryFloor());
    ASSERT_EQ(game.screens.OpenDialog(), "UnlockBuilding");
    // Closing the offer without unlocking leads to no further dialog. The second tap repeats the
    // offer, and this time the unlock happens while it is still open.
    game.screens.Close();
    EXPECT_EQ(game.screens.OpenDialog(), "");

    Testing::Tap(CatteryFloor());
    player.UnlockBuildings(AnimalType::Cat);
    game.RunFrames();
    game.screens.Close();
    ASSERT_EQ(game.screens.OpenDialog(), "MissionStart");
    // The unlocked enclosure waits behind the mission dialog and opens only once that is closed
    // too.
    EXPECT_FALSE(Visited());
    game.screens.Close(false);
    game.RunFrames(2);
    EXPECT_EQ(Visited(), game.Enclosure("cattery"));
}

TEST_F(EnclosureTest, EveryDragTargetShowsOneHighlightAtATime) {
    MoveIn();
    const auto enclosure = game.Enclosure("kennel")->GetEnclosure();
    const auto countRings = [&] {
        return std::ranges::count_if(enclosure->GetComponentsInChildren<Engine::Transform>(),
                                     [](const auto& each) { return each->GetSceneObject().Name() == "ring"; });
    };
    EXPECT_EQ(enclosure->DragTargets().size(), 5u);
    // Each value comes twice, so showing what is already shown must add no ring, and hiding what
    // is already hidden must leave none. The five targets make four rings together.
    for (const bool show : {true, true, false, false}) {
        for (const auto& target : enclosure->DragTargets()) target->ShowHighlight(show);
        EXPECT_EQ(countRings(), show ? 4 : 0);
    }
}

TEST_F(EnclosureTest, AToyAppearsWhenItIsUnlockedAndTakesTapsWhileThereAreGuests) {
    EXPECT_FALSE(Ball()->GetModel());
    RaiseKennelTo(2);
    // Saving and loading comes between the upgrade and the check, so the model has to follow from
    // the saved level as well.
    Reload();
    ASSERT_TRUE(Ball()->GetModel());

    Testing::Tap(KennelFloor());
    const auto graph = MinigameRuntimeManager::Current()->Controller();
    // Projected after the minigame has started, so that the point fits the view which the main
    // camera has by then.
    const Vector2 ball = OnScreen({-3, 0.4f, 2});
    Testing::Tap(ball);
    // Nobody lives here yet, so the tap must not reach the graph. The same tap counts after
    // MoveIn, and the graph then also carries the record of the toy that was tapped.
    EXPECT_FALSE(graph->GetBool("Interact"));
    MoveIn();
    Testing::Tap(ball);
    EXPECT_TRUE(graph->GetBool("Interact"));
    EXPECT_EQ(graph->GetInstance("Interactable").Exactly<InteractableObjectRecord>(), Ball()->Record());
}

TEST_F(EnclosureTest, UsingAToyAnimatesBothAndCountsForQuests) {
    RaiseKennelTo(2);
    player.AcceptQuest(QuestRecord::Create(
        game.Load<QuestSettings>("{type: QuestSettings, goals: [InteractionGoal: {objectName: ball}]}")));
    // Without an animal neither the toy nor the quest reacts. The quest is accepted beforehand, so
    // a wrongly counted interaction would show here.
    Ball()->Controller()->StartInteraction(nullptr);
    EXPECT_FALSE(IsTriggered(*Ball()->GetModel(), "Roll"));
    EXPECT_FALSE(game.Record().HasSucceededQuests());

    const auto dog = MoveIn()->GetAnimal(0);
    Ball()->Controller()->StartInteraction(dog);
    EXPECT_TRUE(IsTriggered(*Ball()->GetModel(), "Roll"));
    EXPECT_TRUE(IsTriggered(dog->Agent()->Transform().GetSceneObject(), "Play"));
    EXPECT_TRUE(game.Record().HasSucceededQuests());
}

}  // namespace
}  // namespace Nestwell
