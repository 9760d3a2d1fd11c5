/*
 * Runs machines frame by frame and compares the trace that Note leaves with the expected order of
 * exits, entries and updates. The runtime works on its own clone of the asset, so states,
 * parameters and triggers must be looked up there. The tests cover the choice of a transition, the
 * way through sub-machines, pausing and stopping, and hooks that change or dispose of the runtime
 * while it is in the middle of a step.
 */
#include "engine/core/object_store.hpp"
#include "tests/framework/statemachine/machine_fixture.hpp"

namespace {

using namespace Kavo::StateMachine;
using Engine::Handle;
using Testing::TestMachine;

// Adds actions that interfere with the runtime from inside its own hooks, on entry or on leaving.
class RuntimeTest : public Testing::MachineFixture {
protected:
    RuntimeTest() {
        const auto jump = [](GenericAction& self, const std::string& to) {
            // The state is looked up by name in the runtime's own graph, because the asset's state
            // of that name is a different object.
            self.Runtime()->SetState(self.Runtime()->StateMachine()->FindStateByName(to));
        };
        actions.Function("Jump", Self, Plain<std::string>("to"), jump);
        actions.Function("JumpOnExit", Self, Plain<std::string>("to"), OnLeaving, jump);
        actions.Function("StopOnExit", Self, OnLeaving, [](GenericAction& self) { self.Runtime()->Stop(); });
        actions.Function("Dispose", Self, [](GenericAction& self) { self.Runtime()->Dispose(); });
    }
};

TEST_F(RuntimeTest, FiresOneTransitionAFrameAndUpdatesTheNewStateAtOnce) {
    TestMachine machine(app, R"(
states:
  - {name: A, actions: [Note, Note: {label: off, enabled: false}], transitions: [{to: C, mute: true}, B]}
  - {name: B, actions: Note, transitions: C}
  - {name: C, actions: Note})");
    machine.runtime->OnStateExit.Add([](auto, Handle<SerializedState> state, Handle<SerializedState> next) {
        // When the machine stops there is no next state, which leaves the text after ">" empty.
        Engine::Service<Testing::Trace>().push_back(state->Name() + ">" + (next ? next->Name() : ""));
    });
    machine.Start();
    // Starting enters the state but does not update it yet.
    EXPECT_EQ(Noted(), "+A");
    app.RunFrames();
    // The muted transition to C is passed over. B is entered and updated within the same frame,
    // but its own unconditional transition has to wait for the next one.
    EXPECT_EQ(Noted(), "-A A>B +B B");
    app.RunFrames(2);
    EXPECT_EQ(Noted(), "-B B>C +C C C");
    // C was updated in the frame that entered it and in the one after, so its time covers two
    // frames.
    EXPECT_FLOAT_EQ(machine.runtime->GetCurrentStateRuntimeInfo().normalizedTime, 2 * app.FrameTime);

    machine.runtime->Stop();
    app.RunFrames();
    EXPECT_EQ(Noted(), "-C C>");
}

TEST_F(RuntimeTest, AnyStateWinsAndIsConsumedWithoutReentering) {
    TestMachine machine(app, R"(
parameters: {Home: trigger, Go: trigger, Spare: trigger}
states:
  - {name: A, actions: Note, transitions: {to: B, when: [$Go, Trigger: {parameter: $Spare, enabled: false}]}}
  - B
machines: [{name: Elsewhere, anyState: {to: A, when: $Home}}])");
    machine.Start();
    for (const char* trigger : {"Home", "Go", "Spare"}) machine->SetTrigger(trigger);
    app.RunFrames();
    // The any-state transition applies although its machine is not the current one. It leads to
    // the state already active, so Home is consumed and A is only updated. That uses up the frame,
    // and Go waits.
    EXPECT_EQ(Noted(), "+A A");
    EXPECT_FALSE(machine->GetBool("Home"));
    EXPECT_TRUE(machine->GetBool("Go"));

    app.RunFrames();
    EXPECT_EQ(machine.State(), "B");
    // The disabled condition does not hold the transition back, and its trigger Spare is reset
    // along with Go.
    EXPECT_FALSE(machine->GetBool("Go") || machine->GetBool("Spare"));
}

TEST_F(RuntimeTest, EntersAndLeavesSubMachinesByTheClonesOwnParameters) {
    TestMachine machine(app, R"(
parameters: {Skip: trigger, Finish: trigger}
states:
  - {name: Start, transitions: [Empty, Wash]}
  - {name: End, transitions: exit}
machines:
  - name: Empty
  - name: Wash
    entry: {to: Dry, when: $Skip}
    states: [{name: Soap, transitions: exit}, {name: Dry, transitions: exit}]
    leaving: {to: End, when: $Finish})");
    const auto next = [&] {
        app.RunFrames();
        return machine.State();
    };
    machine.Start();
    // Empty has no state to enter, so its transition is skipped for the next. Skip is not set, so
    // Wash begins with its first state.
    EXPECT_EQ(next(), "Soap");
    // Finish is not set, so the leaving transition does not apply and the exit falls back to the
    // start of the root.
    EXPECT_EQ(next(), "Start");
    machine->SetTrigger("Skip");
    machine->SetTrigger("Finish");
    EXPECT_EQ(next(), "Dry");
    EXPECT_EQ(next(), "End");
    // Entry and leaving transitions consume their triggers as those between states do.
    EXPECT_FALSE(machine->GetBool("Skip") || machine->GetBool("Finish"));
    EXPECT_EQ(next(), "Start");
}

// The entry of Inner names Inner itself, and leaving it leads out of the root and back in.
// Following these links blindly would never end, so the entry gives way to the default state A.
TEST_F(RuntimeTest, TransitionsThatLeadBackToThemselvesGiveWay) {
    TestMachine machine(app, R"(
entry: Inner
machines:
  - {name: Inner, entry: Inner, states: [{name: A, transitions: exit}], leaving: exit})");
    machine.Start();
    app.RunFrames(2);
    EXPECT_EQ(machine.State(), "A");
}

TEST_F(RuntimeTest, PausesAreCountedAndOutlastAStop) {
    TestMachine machine(app, "states: [{name: A, actions: Note}, B]");
    StateMachineRuntime& runtime = *machine.runtime;
    runtime.Start();
    // The pause count goes to 2, back to 1, stays there through the stop, then runs 2, 1 and 0.
    // Only at 0 does the machine run again, so a pause must be matched by its own Continue.
    runtime.Pause();
    runtime.Pause();
    runtime.Continue();
    app.RunFrames();
    EXPECT_EQ(Noted(), "+A");

    runtime.Stop();
    // An unknown name does not start the machine.
    runtime.Play("Nowhere");
    EXPECT_FALSE(runtime.IsRunning());
    runtime.Play("B");
    runtime.Pause();
    runtime.Continue();
    EXPECT_TRUE(runtime.IsPaused());
    runtime.Continue();
    EXPECT_TRUE(runtime.IsRunning());
}

TEST_F(RuntimeTest, RunsWithoutAStateWhenThereIsNoneToStartWith) {
    // Writing ~ as the default means that there is none, whereas leaving it out would take the
    // first state.
    TestMachine machine(app, "states: [A]\ndefault: ~");
    machine.Start();
    app.RunFrames();
    EXPECT_TRUE(app.LoggedError("No first valid state found."));
    EXPECT_TRUE(machine.runtime->IsRunning());
}

TEST_F(RuntimeTest, HooksMayChangeTheState) {
    // A change made in a hook takes effect at once. In the first row A is left and C entered while
    // A's list is still being worked through, so its Note enters only afterwards. On leaving, a
    // jump to the destination does not enter it twice, a jump elsewhere is a detour, and a stop
    // does not prevent the transition under way.
    const std::pair<const char*, const char*> cases[] = {
        {"Jump: {to: C}, Note", "-A +C +A C"},
        {"Note, JumpOnExit: {to: B}", "+A -A +B B"},
        {"Note, JumpOnExit: {to: C}", "+A -A +C -C +B B"},
        {"Note, StopOnExit", "+A -A +B B"},
    };
    for (const auto& [list, expected] : cases) {
        TestMachine machine(app, fmt::format("states: [{{name: A, actions: [{}], transitions: B}}, "
                                             "{{name: B, actions: Note}}, {{name: C, actions: Note}}]",
                                             list));
        machine.Start();
        // A single update allows just one transition, so whatever follows it in the trace comes
        // from the hooks.
        machine.runtime->Update();
        EXPECT_EQ(Noted(), expected) << list;
    }
}

TEST_F(RuntimeTest, DisposalFromAHookRunsNoExitAndFreesEverythingAtTheEndOfTheFrame) {
    const auto asset = LoadGraph(app, R"(
parameters: {Go: trigger}
anyState: {to: A, when: $Go}
states: [{name: A, transitions: B}]
machines: [{name: M, states: [{name: B, actions: [Dispose, Note]}], leaving: {to: A, when: $Go}}])");
    // Counted after loading but before the machine clones the asset, so the final comparison shows
    // that every part of the clone is gone.
    const std::size_t objects = app.Objects().Living().size();
    TestMachine machine(app, asset);
    machine.Start();
    app.RunFrames(2);
    // The rest of the entry still runs after Dispose, but neither an update nor an exit follows.
    EXPECT_EQ(Noted(), "+B");
    EXPECT_FALSE(machine.runtime);
    EXPECT_EQ(app.Objects().Living().size(), objects);
}

TEST_F(RuntimeTest, ClonesShareIdentitiesAndNothingElse) {
    actions.Function("Count", Plain<IntParameter>("first"), Plain<std::vector<IntParameter>>("counters"),
                     [](const IntParameter& first, const std::vector<IntParameter>& counters) {
                         first.SetValue(first.Value() + 1);
                         for (const IntParameter& counter : counters) counter.SetValue(counter.Value() + 1);
                     });
    const auto asset = LoadGraph(
        app, "parameters: {N: {int: 5}}\nstates: [{name: A, actions: {Count: {first: $N, counters: [$N, 3, $N]}}}]");
    TestMachine first(app, asset), second(app, asset);
    first.Start();
    // N rises once through the first field and twice through the list: 5 + 3 = 8. The constant 3
    // between them changes only its own slot.
    EXPECT_EQ(first->GetInt("N"), 8);
    EXPECT_EQ(second->GetInt("N"), 5);
    EXPECT_EQ(asset->GetInt("N"), 5);
    EXPECT_FALSE(asset->Runtime());
    // Only the slot that a field holds itself is found, not those in its list.
    EXPECT_EQ(first->CollectObjectsUsingParameters().size(), 1u);
    // The user reported is the state that holds the action, not the action itself.
    EXPECT_THAT(first->CollectObjectsUsingParameter("N"), testing::ElementsAre(first.runtime->State()));

    const Handle<SerializedState> original = asset->StateMachine()->DefaultState();
    EXPECT_NE(first.runtime->State(), original);
    // The clone is a different object with the same guid, so the hash of an original state finds
    // its counterpart.
    EXPECT_EQ(first->StateMachine()->FindState(original->GuidHash()), first.runtime->State());
}

TEST_F(RuntimeTest, ASubMachinesTransitionToTheRootStaysOneInTheClone) {
    const auto asset = LoadGraph(
        app, "states: [A, Wrong]\nmachines: [{name: M, states: [{name: B, transitions: exit}], leaving: Wrong}]");
    // The target is now the root itself. If cloning lost it, the transition would count as a plain
    // exit and follow the leaving transition to Wrong. Kept, it enters the clone's root at its
    // default state A.
    asset->StateMachine()->FindStateByName("B")->GetTransitionAt(0)->SetDestinationGraph(asset->StateMachine());
    TestMachine machine(app, asset);
    machine.runtime->Play("B");
    app.RunFrames();
    EXPECT_EQ(machine.runtime->State(), machine->StateMachine()->FindStateByName("A"));
}

}  // namespace
