/*
 * Checks what a saved tutorial keeps over a load: its last saved state and its parameters, with
 * one runtime for an asset. The first tests move the tutorial with triggers on a ready game, the
 * last carries a stored record into a second game with other states.
 */
#include "game/model/tutorial/tutorial_manager.hpp"
#include "tests/game/model/model_test.hpp"

namespace Nestwell {
namespace {

class TutorialTest : public ModelTest {
protected:
    std::shared_ptr<TutorialRecord> Record() { return game.Record().Tutorials().LoadOrCreateRecord("first-day"); }
    std::string State() { return Record()->GetRuntime()->State()->Name(); }

    void Advance() {
        Record()->SetTrigger("Next");
        game.RunFrames();
    }
};

TEST_F(TutorialTest, ResumesAtTheLastSavedStateWithItsParameters) {
    Advance();
    Advance();
    EXPECT_EQ(State(), "Water");
    Record()->GetRuntimeTutorial()->SetInt("Taps", 3);
    player.Save();
    player.Load();
    // Water is not a saved state, so the load falls back to Feed, while Taps keeps the 3 that was
    // set in Water.
    EXPECT_EQ(State(), "Feed");
    EXPECT_EQ(Record()->GetInt("Taps"), 3);
    EXPECT_EQ(Record()->GetObject("Target")->Name(), "Kennel");
    EXPECT_EQ(Record()->Parameters().size(), 2u);

    player.Shutdown();
    EXPECT_FALSE(TutorialManager::TryGetTutorialRuntime(Record()));
    EXPECT_EQ(Record()->GetInt("Taps"), 3);
}

TEST_F(TutorialTest, OnlyTheFirstBehaviourOfAnAssetRuns) {
    const auto second = game.Spawn("TutorialBehaviour: {controller: tutorial.yaml}");
    player.Load();
    player.InitializeWorld();
    // Both behaviours name tutorial.yaml; the later one gets no runtime, and the first stays at
    // Welcome.
    EXPECT_FALSE(second->GetComponent<TutorialBehaviour>()->Runtime());
    EXPECT_EQ(State(), "Welcome");
}

TEST(ChangedTutorialTest, StartsOverWhenItsSavedStateIsGone) {
    std::string stored;
    {
        Testing::SmallGame game;
        game.AddFile("tutorial.yaml",
                     "{type: TutorialStatemachineController, id: first-day, states: [{name: Old, saved: true}]}");
        game.Start();
        game.player.Save();
        // Taken out before the first game ends; its state Old is unknown to the second game's
        // tutorial.
        stored = Kavo::Platform::PreferenceStoreManager::GetString("PlayerRecord");
    }
    Testing::SmallGame game;
    Kavo::Platform::PreferenceStoreManager::SetString("PlayerRecord", stored);
    game.Start();
    EXPECT_TRUE(game.Logged(Engine::LogLevel::Warning, "Can not find saved tutorial state"));
    EXPECT_EQ(game.Record().Tutorials().LoadOrCreateRecord("first-day")->GetRuntime()->State()->Name(), "Welcome");
}

}  // namespace
}  // namespace Nestwell
