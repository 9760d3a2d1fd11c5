/*
 * Covers the way of a building from its settings to the scene: binding records to objects, running
 * the state machine that carries the upgrades, and restoring both after a load. Most tests use the
 * kennel and the cattery of the world fixture, while Build makes a shed with whatever state graph
 * a test needs. Records outlive the scene objects, so after a reload or a destruction the tests
 * ask the records again for their controller, state and model.
 */
#include "game/world/buildings/building.hpp"

#include "framework/foundation/utilities/scene_utility.hpp"
#include "game/world/buildings/building_manager.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/furniture.hpp"
#include "game/world/upgrades/building_runtime.hpp"
#include "game/world/upgrades/building_statemachine.hpp"
#include "tests/game/world/world_test.hpp"

namespace Nestwell {
namespace {

using Kavo::Platform::PreferenceStoreManager;

class BuildingTest : public WorldTest {
protected:
    std::string StateOf(const std::string& id) { return game.Building(id)->GetRuntime()->State()->Name(); }
    std::string ModelOf(const std::string& id) { return game.Building(id)->Building()->GetModel()->Name(); }

    // Puts a building with that graph into the scene and binds it.
    std::shared_ptr<BuildingRecord> Build(const std::string& graph) {
        // The graph is appended to the settings as it stands, so it has to consist of top-level
        // YAML keys.
        game.AddFile("shed.yaml", "type: BuildingSettings\nid: shed\n" + graph);
        const auto shed = game.Spawn("DefaultBuilding: {settings: shed.yaml}");
        // Binding comes after the spawn because the building must already be in the scene to be
        // found. The first state is entered in this call as well, before any frame runs.
        BuildingManager::Initialize(player);
        return shed->GetComponent<AbstractBuilding>()->Record();
    }
};

TEST_F(BuildingTest, EachBuildingIsBoundOnceAndReleasedWithItsObject) {
    const auto any = [](const auto&) { return true; };
    const auto kennel = game.Building("kennel");
    const auto runtime = kennel->GetRuntime();
    // Initialising the world again must neither replace the runtime nor count an enclosure twice.
    // The three are two in the kennel and one in the cattery.
    player.InitializeWorld();
    EXPECT_EQ(BuildingManager::TryGetBuildingRuntime(kennel), runtime);
    EXPECT_EQ(BuildingManager::CountAllEnclosure(any), 3);
    EXPECT_EQ(BuildingManager::TryGetBuilding(AnimalType::Dog), kennel->Controller());
    // A combination of kinds is no kind of its own, so no building answers to it, although one
    // answers to Dog alone.
    EXPECT_FALSE(BuildingManager::TryGetBuilding(AnimalType::Cat | AnimalType::Dog));
    kennel->Building()->InitializeStatemachine();
    EXPECT_TRUE(game.LoggedError("already initialized"));

    Engine::Destroy(Find("Kennel/Right"));
    Engine::Destroy(Find("Cattery"));
    game.RunFrames();
    // Without the kennel's right side and the cattery, one of the three enclosures is left.
    EXPECT_EQ(BuildingManager::CountAllEnclosure(any), 1);
    EXPECT_FALSE(game.Building("cattery")->Controller());
    EXPECT_FALSE(game.Enclosure("kennel", 1)->Controller());

    player.Shutdown();
    game.RunFrames();
    // The handle taken at the start turns empty when the runtime is destroyed with its building,
    // so a handle kept for longer has to be tested before use.
    EXPECT_FALSE(runtime);
    EXPECT_FALSE(game.Enclosure("kennel")->Controller());
}

TEST_F(BuildingTest, AnUpgradeChangesTheSceneAndIsResumedAfterALoad) {
    EXPECT_EQ(ModelOf("kennel"), "hut");
    EXPECT_FALSE(game.Enclosure("kennel", 1)->GetEnclosure()->FoodBowl()->GetSceneObject().IsActiveInHierarchy());
    RaiseKennelTo(1);
    // Water goes into the enclosure that the upgrade has just unlocked, so the reload has to
    // restore the level, the lock and the bowl together.
    player.GiveWater(game.Enclosure("kennel", 1));
    Reload();

    const auto kennel = game.Building("kennel");
    EXPECT_EQ(StateOf("kennel"), "Level 1");
    EXPECT_EQ(ModelOf("kennel"), "house");
    EXPECT_TRUE(game.Enclosure("kennel", 1)->IsUnlocked());
    EXPECT_TRUE(Shows("Kennel/Right/Water", "Full"));
    EXPECT_EQ(kennel->GetMaxLevel(), 2);
    // Level 1 has been reached and cannot be bought again; level 2 is the next one and can.
    EXPECT_FALSE(kennel->CanBeUpgraded(kennel->GetUpgradeState(1, true)));
    EXPECT_TRUE(kennel->CanBeUpgraded(kennel->GetUpgradeState(2, true)));
}

TEST_F(BuildingTest, LockingTakesBackEveryLevelAlsoTheOneThatIsLeft) {
    RaiseKennelTo(2);
    const auto kennel = game.Building("kennel");
    // Empties the journal, so that the entries of the two upgrades do not mix with those of the
    // locking.
    journal.Take();
    kennel->SetUnlocked(false);
    // The second call changes nothing, which is why the journal holds a single "unlock" below.
    kennel->SetUnlocked(false);
    // The machine gets a few frames to walk back before its state is compared.
    game.RunFrames(3);
    EXPECT_EQ(journal.Take(), "unlock");
    EXPECT_EQ(kennel->GetCurrentLevel(), 0);
    EXPECT_EQ(StateOf("kennel"), "Level 0");
    EXPECT_FALSE(game.Enclosure("kennel")->IsUnlocked());
}

TEST_F(BuildingTest, BowlsComeBackWhenABuildingIsUnlockedASecondTime) {
    // Each round reloads first, so every change of the lock meets bowls that were freshly set up
    // from the saved record. The last round is the one that counts: unlocked, locked and unlocked
    // again.
    for (const bool unlocked : {true, false, true}) {
        Reload();
        game.Building("cattery")->SetUnlocked(unlocked);
        game.RunFrames();
    }
    EXPECT_TRUE(game.Enclosure("cattery")->GetEnclosure()->FoodBowl()->GetSceneObject().IsActiveInHierarchy());
}

TEST_F(BuildingTest, ThePreviousUpgradeIsTheOneBeforeInBreadthFirstOrder) {
    const auto shed = Build(R"(
states:
  - {name: Entry, transitions: [{to: A, when: IsBuildingUnlocked}]}
  - {name: D, type: UpgradeState, level: 1}
  - {name: A, type: UpgradeState, level: 2, transitions: [{to: B}, {to: C}]}
  - {name: C, type: UpgradeState, level: 3}
  - {name: B, type: UpgradeState, level: 4, transitions: [{to: D}]}
  - {name: Apart, type: UpgradeState, level: 5})");
    std::string order;
    for (const auto& state : shed->GetRuntimeStatemachine()->UpgradeStates()) {
        const auto previous = shed->GetRuntimeSettings()->GetPreviousUpgradeState(state);
        order += previous ? previous->Name() : "-";
    }
    // From A the search meets B and C, then D through B, so the order is A, B, C, D. The states
    // are asked in the order of the file: D gives C, A gives none, C gives B, B gives A. Apart is
    // never reached and gives none. Going depth first, D would give B, and the level numbers play
    // no part.
    EXPECT_EQ(order, "C-BA-");
}

TEST_F(BuildingTest, AnEntryActionMaySaveAndMoveTheMachineOn) {
    // The step is registered before Build because the action of First already runs in there.
    script.steps["Skip"] = [&](Cue& cue) {
        player.Save();
        cue.Runtime()->Play("Last");
    };
    const auto shed = Build(R"(
states:
  - {name: First, type: UpgradeState, level: 1, actions: [Cue: {step: Skip}]}
  - {name: Last, type: UpgradeState, level: 2})");
    // The save and the jump happen while First is still being entered. The record must end up with
    // the hash of Last and not have it overwritten by First when the action returns. The level is
    // still 1.
    EXPECT_EQ(shed->CurrentStateUniqueHash(), shed->GetUpgradeState(2, false)->GuidHash());
    EXPECT_EQ(shed->GetCurrentLevel(), 1);
}

TEST_F(BuildingTest, ModelsGoBackToThePoolBeforeASceneLoads) {
    // Calls the event directly with a scene name, so the check sees the moment before a load
    // without any scene being replaced.
    Kavo::Utilities::SceneUtility::OnStartLoadLevel()("World");
    EXPECT_FALSE(game.Building("kennel")->Building()->GetModel());
    EXPECT_FALSE(game.Enclosure("kennel")->GetEnclosure()->FoodBowl()->GetModel());
}

TEST(ChangedBuildingTest, ASavedGameOutlivesTheStatesAndEnclosuresThatItKnew) {
    std::string stored;
    {
        Testing::SmallGame game;
        game.Start();
        // Leaves something to clean in the enclosure that the new settings no longer have.
        game.Enclosure("kennel", 1)->SetDirty(true);
        game.player.Save();
        stored = PreferenceStoreManager::GetString("PlayerRecord");
    }
    Testing::SmallGame game;
    game.AddFile("buildings/kennel.yaml", R"(
type: BuildingSettings
id: kennel
enclosures: [{id: kennel-left}]
states: [{name: New, type: UpgradeState, level: 1, transitions: [{to: Next}]}, Next])");
    game.AddFile("scenes/World.yaml", "objects: [{name: Kennel, DefaultBuilding: {settings: buildings/kennel.yaml}}]");
    // The record has to be stored before Start, which is where it is read.
    PreferenceStoreManager::SetString("PlayerRecord", stored);
    game.Start();
    EXPECT_TRUE(game.Logged(Engine::LogLevel::Warning, "Can not find saved building state of hash"));
    // The saved state is unknown, so the machine starts over at New. Its transition has no
    // condition and leads straight on to Next.
    EXPECT_EQ(game.Building("kennel")->GetRuntime()->State()->Name(), "Next");
    EXPECT_EQ(game.Building("kennel")->GetCurrentLevel(), 0);
    // The dirty enclosure no longer exists and must not hold up the next day.
    EXPECT_EQ(game.player.CanCycleDay(), CycleDayError::None);
}

}  // namespace
}  // namespace Nestwell
