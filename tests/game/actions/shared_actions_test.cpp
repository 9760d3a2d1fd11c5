/*
 * Runs actions written as text and checks what they do to the world: where the camera goes, which
 * taps reach an enclosure, and how bowls, buildings, credits, quests, stays and minigames change.
 * Act and ActAndWait hand back the machine that ran the text, so that a test can read its state or
 * its parameters afterwards. Parameters such as $Left, $Dog and $Found bring in the objects of the
 * fixture. Several tests leave out a value on purpose, to pin what an action does without it.
 */
#include "game/world/camera/camera_controller.hpp"
#include "tests/game/actions/game_actions_test.hpp"

namespace Nestwell {
namespace {

using Engine::LogLevel;

using SharedActions = GameActionsTest;

Vector3 CameraPosition() { return Engine::Camera::Main()->GetTransform().Position(); }

TEST_F(SharedActions, TakeTheCameraToACloseUpAndBack) {
    const Vector3 start = CameraPosition();
    const auto there = ActAndWait(
        "GetCameraState: {state: $Result}, SetFlag: {flag: []}, "
        "Camera.MoveToEnclosure: {enclosure: $Left, time: 1, waitTillFinished: true}");
    // The move takes 1 second: after 0.9 the machine still waits for it, and after 1.2 in all it
    // is done.
    game.RunSeconds(0.9f);
    EXPECT_EQ(there.State(), "Acting");
    game.RunSeconds(0.3f);
    EXPECT_EQ(there.State(), "Done");
    EXPECT_TRUE(Near(CameraPosition(), Vector3(-3, 5, -7)));

    // This machine has a Result of its own that nothing has filled, so the first entry only warns.
    // Once the state kept by the first machine is copied over, entering again runs the action with
    // it and the camera is back at its start.
    const auto back = Act("SetCameraState: {state: $Result}");
    EXPECT_TRUE(game.Logged(LogLevel::Warning, "Instance parameter is not a camera state"));
    back->SetInstance("Result", there->GetInstance("Result"));
    back.Reenter();
    EXPECT_TRUE(Near(CameraPosition(), start));
}

TEST_F(SharedActions, LookAtAnObjectAlongTheInitialView) {
    const Vector3 start = CameraPosition();
    // What given holds is in the parameter Found when the actions start.
    given = SceneObject::Find("Cattery");
    // The camera is first moved elsewhere, so that the close-up has to take its direction from the
    // initial view and not from the current one. The expected point is (0, 0, 6) shifted by (0,
    // √2, -√2), a step of length √(2 + 2) = 2, the distance asked for.
    Act("SetFlag: {flag: []}, Camera.Move: {worldPosition: [1, 2, 3]}, MoveToSceneObject: {sceneObject: $Found, "
        "distance: 2}");
    EXPECT_TRUE(Near(CameraPosition(), Vector3(0, std::sqrt(2.0f), 6 - std::sqrt(2.0f))));
    Act("MoveToInitialPosition");
    EXPECT_TRUE(Near(CameraPosition(), start));
}

TEST_F(SharedActions, DoNotWaitForACameraMoveThatHasNoGoal) {
    const auto machine = ActAndWait(
        "MoveToAnimal: {animal: $Dog, time: 1, waitTillFinished: true}, "
        "FocusObject: {waitTillFinished: true}");
    // A machine that waited for a move that never began would stay in Acting.
    game.RunFrames();
    EXPECT_EQ(machine.State(), "Done");
}

TEST_F(SharedActions, KeepTapsOffTheWorld) {
    const Vector2 enclosure = ScreenPointOf(SceneObject::Find("Kennel/Right"));
    // Each pair holds the action that shuts taps out and the one that lets them in again. Without
    // a value, EnableWorldInput and World.SetIsInteractable switch on, but
    // SetAllBuildingInteractable switches off.
    const std::pair<const char*, const char*> switches[] = {
        {"EnableWorldInput: {enable: false}", "EnableWorldInput"},
        {"SetAllBuildingInteractable",
         "SetBuildingInteractable: {building: buildings/kennel.yaml, interactable: true}"},
        {"World.SetIsInteractable: {buildingRecord: $Kennel, interactable: false}",
         "World.SetIsInteractable: {buildingRecord: $Kennel}"},
    };
    for (const auto& [off, on] : switches) {
        Act(off);
        Testing::Tap(enclosure);
        EXPECT_FALSE(MinigameRuntimeManager::Current()) << off;
        Act(on);
        Testing::Tap(enclosure);
        EXPECT_TRUE(MinigameRuntimeManager::Current()) << on;
        // Ends the minigame that the tap opened, or the next pair would find one running while its
        // taps are shut out.
        Act("ExitAllMinigames");
    }
}

TEST_F(SharedActions, FindTheObjectsOfAssetsAndElseLeaveTheResult) {
    // The camera is in Found beforehand and has to be there still wherever nothing is found: for
    // petting in the right pen, for an unknown building and for a chore without an enclosure.
    given = SceneObject::Find("Camera");
    const std::string chore = "GetChoreTarget: {enclosure: buildings/kennel.yaml#kennel-";
    const std::pair<std::string, Handle<SceneObject>> cases[] = {
        {"World.GetBuilding: {building: buildings/cattery.yaml", SceneObject::Find("Cattery")},
        {"World.GetEnclosure: {enclosure: buildings/kennel.yaml#kennel-right", SceneObject::Find("Kennel/Right")},
        {"World.GetInteractable: {interactable: buildings/kennel.yaml#ball", SceneObject::Find("Left/Ball")},
        {chore + "left, chore: Water", SceneObject::Find("Kennel/Left/Water")},
        {chore + "right, chore: Clean", SceneObject::Find("Kennel/Right/Dirt")},
        {chore + "left, chore: Pet", BodyOf(dog)},
        {chore + "right, chore: Pet", given},
        {"World.GetBuilding: {building: {id: unknown}", given},
        {"GetChoreTarget: {chore: Food", given},
    };
    for (const auto& [action, object] : cases) {
        // The texts above leave their last brace open, so that the result can be appended here.
        EXPECT_EQ(Act(action + ", result: $Found}")->GetObject("Found"), object) << action;
    }
    EXPECT_EQ(Act("GetBuildingRecord: {result: $Result}")->GetInstance("Result"), game.Building("cattery"));
    // Unlike the actions above, this one does not leave the result as it was: Left, an enclosure
    // in the other tests, comes back null.
    EXPECT_FALSE(Act("GetBuildingRecord: {type: [Cat, Dog], result: $Left}")->GetInstance("Left"));
}

TEST_F(SharedActions, FillBowlsThroughThePlayerOrDirectly) {
    // Giving food needs an item that the player owns, so the food bowl stays empty here, while
    // water needs none.
    Act("SetFoodBowlState: {enclosure: $Left, state: Empty}, SetWaterBowlState: {enclosure: $Left, state: Empty}, "
        "GiveFood: {enclosure: $Left}, GiveWater: {enclosure: $Left}");
    EXPECT_EQ(left->FoodBowlState(), BowlState::Empty);
    EXPECT_EQ(left->WaterBowlState(), BowlState::Filled);
    Act("AddItems: {items: items/dog_food.yaml}, GiveFood: {enclosure: $Left}");
    EXPECT_EQ(left->FoodBowlState(), BowlState::Filled);
}

TEST_F(SharedActions, UnlockAndRaiseBuildings) {
    Act("World.UnlockBuilding: {building: buildings/cattery.yaml}, SetBuildingLevel: {building: "
        "buildings/kennel.yaml}");
    // The level was left out, and the default is enough to open the kennel's right enclosure.
    game.RunFrames(3);
    EXPECT_TRUE(game.Enclosure("cattery")->IsUnlocked());
    EXPECT_TRUE(right->IsUnlocked());
}

TEST_F(SharedActions, SaveOnlyWhereThePlayersOperationDoes) {
    // Reads the stored game, not the running one: adding 30 credits stores them, setting 7 changes
    // the running game alone until Player.Save.
    const auto saved = [] { return LocalPlayer::LoadRecord()->Credits(); };
    Act("AddCredits: {credits: 30}, SetCredits: {credits: 7}");
    EXPECT_EQ(game.Record().Credits(), 7);
    EXPECT_EQ(saved(), 30);
    Act("Player.Save");
    EXPECT_EQ(saved(), 7);
}

TEST_F(SharedActions, StartQuests) {
    const auto active = [this] { return game.Record().Quests().FindAll([](const auto&) { return true; }).size(); };
    // Two of the three name no quest or chain, and one active quest is the result.
    Act("AcceptQuest, AcceptQuest: {quest: quests/upgrade.yaml}, StartQuestChain");
    EXPECT_EQ(active(), 1u);
    Act("StartAllQuestChains");
    EXPECT_EQ(active(), 2u);
}

TEST_F(SharedActions, OfferAStayOnlyForAFreeAndOpenEnclosure) {
    const char* start = "StartMission: {mission: missions/pair.yaml}";
    Act(start);
    EXPECT_EQ(game.screens.OpenDialog(), "");
    right->SetUnlocked(true);
    Act(start);
    // Has to stop the test on failure, since the next line takes the first dialog.
    ASSERT_EQ(game.screens.OpenDialog(), "MissionStart");
    EXPECT_EQ(game.screens.dialogs.front().mission->Enclosure(), right);
}

TEST_F(SharedActions, StartAMinigameOnlyOnAnAnimalOrAnEnclosure) {
    Act("StartMinigame: {minigame: minigames/care.yaml, targetRecord: $Kennel}");
    EXPECT_TRUE(game.Logged(LogLevel::Warning, "The specified parameter is not a valid minigame target!"));
    EXPECT_FALSE(MinigameRuntimeManager::Current());
    Act("StartMinigame: {minigame: $Asset, targetRecord: $Dog}");
    EXPECT_TRUE(game.Logged(LogLevel::Error, "The specified minigame is null."));
    EXPECT_FALSE(MinigameRuntimeManager::Current());
    Act("StartMinigame: {minigame: minigames/care.yaml, targetRecord: $Dog}");
    // The target is the animal's controller, although the action was given its record.
    EXPECT_EQ(MinigameRuntimeManager::Current()->Target(), dog->GetAnimalController());
}

}  // namespace
}  // namespace Nestwell
