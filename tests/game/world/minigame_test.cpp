/*
 * Runs small state graphs through the static minigame manager and checks which of them step, which
 * is current and what a stop leaves behind. A graph that alternates between two states makes every
 * step visible as a change of state, so a paused runtime is one whose state survives a frame. Cue
 * actions let a test run its own code from inside a graph, for example to stop a minigame while it
 * is entering a state. Graphs built by the fixture share the kennel's enclosure as their target.
 */
#include "game/world/animals/animal_controller.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"
#include "game/world/minigames/minigame_settings.hpp"
#include "tests/game/world/world_test.hpp"

namespace Nestwell {
namespace {

using Manager = MinigameRuntimeManager;
using Runtime = Engine::Handle<MinigameRuntime>;

class MinigameTest : public WorldTest {
protected:
    // It cues its id on starting, and from then on changes its state at every step that it takes.
    Runtime Start(const std::string& id) {
        // Tick and Tock lead to each other without a condition, so the graph never comes to rest.
        // The doubled braces become single ones in the text; only the lone pair takes the id,
        // which thereby also names the step that is cued.
        return StartGraph(id, fmt::format(R"(
  - {{name: Start, type: StartState, actions: [Cue: {{step: {}}}], transitions: [{{to: Tick}}]}}
  - {{name: Tick, transitions: [{{to: Tock}}]}}
  - {{name: Tock, transitions: [{{to: Tick}}]}})",
                                          id));
    }

    // The states follow the key directly, so they have to begin with a line break and stay
    // indented as a list.
    Runtime StartGraph(const std::string& id, const std::string& states) {
        return Manager::StartMinigame(
            game.Load<MinigameSettings>(fmt::format("type: MinigameSettings\nid: {}\nstates: {}", id, states)),
            game.Enclosure("kennel")->Controller());
    }

    // Compares the state across one frame. In a graph from Start, two steps within that frame
    // would lead back to the same state and read as none.
    bool Steps(Runtime runtime) {
        const auto before = runtime->State();
        game.RunFrames();
        return runtime->State() != before;
    }
};

TEST_F(MinigameTest, OnlyTheOldestIsPausedAndItResumesAtAnyStop) {
    const Runtime first = Start("first");
    // Starting an id that is already running hands back the runtime that exists.
    EXPECT_EQ(Start("first"), first);
    EXPECT_TRUE(Steps(first));

    const Runtime second = Start("second");
    const Runtime third = Start("third");
    EXPECT_EQ(Manager::Current(), third);
    // With three running, the first is paused while the second goes on stepping beneath the third.
    // Stopping the third is enough to wake the first, although the second is still running and is
    // now the current one.
    EXPECT_FALSE(Steps(first));
    EXPECT_TRUE(Steps(second));

    EXPECT_TRUE(Manager::StopMinigame(third));
    EXPECT_EQ(Manager::Current(), second);
    EXPECT_TRUE(Steps(first));
    EXPECT_FALSE(third);
}

TEST_F(MinigameTest, OneThatStopsItselfAtOnceLeavesTheOlderOneStepping) {
    const Runtime older = Start("older");
    // Runs while the new minigame enters its first state. It must already be the current one by
    // then, or the older one would be stopped instead.
    script.steps["brief"] = [](Cue&) { Manager::StopMinigame(Manager::Current()); };
    Start("brief");
    EXPECT_EQ(Manager::Current(), older);
    // A stop drops the state without calling OnStateExit on its actions.
    EXPECT_EQ(script.exits, 0);
    EXPECT_TRUE(Steps(older));
}

TEST_F(MinigameTest, StoppingAllFromAnActionNeitherSavesNorLeavesAState) {
    const Runtime older = Start("older");
    script.steps["StopAll"] = [](Cue&) { Manager::StopAllMinigames(); };
    const Runtime newer = StartGraph("newer", R"(
  - {name: Start, transitions: [{to: End}]}
  - {name: End, type: FinishState, actions: [Cue: {step: StopAll}]})");
    // Empties the journal, so that the later Take shows only what the two frames wrote: the step
    // to End and the stop from within it.
    journal.Take();
    game.RunFrames(2);
    EXPECT_FALSE(older || newer || Manager::Current());
    EXPECT_EQ(journal.Take(), "");
    EXPECT_EQ(script.exits, 0);
}

TEST_F(MinigameTest, WhatIsMissingOrNotRunningIsRefused) {
    const Engine::Handle<MinigameSettings> none;
    EXPECT_FALSE(Manager::StartMinigame(none, nullptr));
    EXPECT_FALSE(Manager::StopMinigame(none));
    EXPECT_FALSE(Manager::StopMinigame(MinigameDatabase::EnclosureMinigame()));
    EXPECT_FALSE(Manager::StopMinigame(Runtime()));
    // Each of the four refusals logs one error: two for the empty settings, one for settings that
    // exist but are not running, and one for an empty runtime.
    EXPECT_EQ(game.TakeErrors().size(), 4u);
}

TEST_F(MinigameTest, FinishingAndCancellingAnnounceThemselvesAndFreeTheTarget) {
    const auto enclosure = game.Enclosure("kennel")->Controller();
    const auto dog = MoveIn()->GetAnimal(0)->GetAnimalController();
    const Runtime care = Manager::StartMinigame(MinigameDatabase::EnclosureMinigame(), enclosure);
    std::string heard;
    care->OnFinished.Add(&journal, [&] { heard += "finished "; });
    care->OnCanceled.Add(&journal, [&] { heard += "canceled "; });

    care->Controller()->SetTrigger("Finish");
    game.RunFrames();
    // Finishing announces itself but does not free the target; moving to another target does.
    EXPECT_EQ(enclosure->CurrentMinigameRuntime(), care);
    care->SetTarget(dog);
    EXPECT_FALSE(enclosure->CurrentMinigameRuntime());
    EXPECT_EQ(dog->CurrentMinigameRuntime(), care);

    care->CancelMinigame();
    // A second cancel announces itself again. Cancelling frees the target, yet the runtime stays
    // the manager's current one.
    care->CancelMinigame();
    EXPECT_EQ(heard, "finished canceled canceled ");
    EXPECT_FALSE(dog->CurrentMinigameRuntime());
    EXPECT_EQ(Manager::Current(), care);
}

TEST_F(MinigameTest, AShutdownReleasesTheAnimalThatAMinigameRunsOn) {
    // A weak pointer, because a shared one would itself keep the animal alive and the last
    // expectation could not hold.
    const std::weak_ptr dog = MoveIn()->GetAnimal(0);
    Manager::StartMinigame(MinigameDatabase::EnclosureMinigame(), dog.lock()->GetAnimalController());
    Reload();
    game.RunFrames();
    EXPECT_FALSE(Manager::Current());
    EXPECT_TRUE(dog.expired());
}

TEST_F(MinigameTest, WaitForFinishHoldsAStateOnlyForWorkThatAsksForIt) {
    Engine::Callback<> finishSlow, finishBackground;
    script.steps["Slow"] = [&](Cue& cue) { finishSlow = cue.BeginWork(true); };
    script.steps["Background"] = [&](Cue& cue) { finishBackground = cue.BeginWork(false); };
    const Runtime runtime = StartGraph("waiting", R"(
  - {name: Busy, actions: [Cue: {step: Slow}, Cue: {step: Background}], transitions: [{to: Done, when: WaitForFinish}]}
  - Done)");
    EXPECT_FALSE(Steps(runtime));
    // Calling the callback ends the work that was begun with true. The background work is still
    // open at this point and does not hold the state.
    finishSlow();
    EXPECT_TRUE(Steps(runtime));

    Manager::StopAllMinigames();
    game.RunFrames();
    // The background work ends only after its runtime was stopped and a frame has passed, so its
    // callback has to cope with a state that is gone.
    finishBackground();
}

}  // namespace
}  // namespace Nestwell
