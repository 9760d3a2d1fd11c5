/*
 * Declares actions from plain functions and runs them inside small machines to check what the
 * declaration adds around the call. Timings decide in which pass a function runs, inputs and
 * results are bound to parameters, and working state and callbacks live beyond a single call. The
 * machines are built from YAML fields, so the tests also cover how a declared field is read.
 */
#include "tests/framework/statemachine/machine_fixture.hpp"

namespace {

using namespace Kavo::StateMachine;
using Testing::TestMachine;
using DeclarationTest = Testing::MachineFixture;

TEST_F(DeclarationTest, TimingsActInTheirPasses) {
    struct Case {
        Timing timing;
        const char* fields;
        // The passes that it acts in, of two entries with each pass twice: Enter, Update, Physics, IK, eXit.
        const char* acts;
    };
    // With everyFrame off, an action runs once per entry, so two entries give "EE". With it on,
    // the entry and both updates count, giving "EUU" per entry. Spelled changes only the name
    // under which the field is read.
    const Case cases[] = {
        {{}, "", "EE"},
        {EveryFrame, "", "EE"},
        {EveryFrame.Spelled("everyFame"), "everyFame: true", "EUUEUU"},
        {EveryFrameByDefault, "", "EUUEUU"},
        {EveryFrameByDefault, "everyFrame: false", "EE"},
        {NextUpdate, "", "UU"},
        {NextPhysicsStep, "", "PP"},
        {NextPhysicsStep, "everyFrame: true", "PPPP"},
        {EveryUpdate, "", "UUUU"},
        {EveryIKPass, "", "IIII"},
        {OnLeaving, "", "XX"},
    };
    int number = 0;
    for (const Case& test : cases) {
        std::string acts;
        char pass = 0;
        // Each row registers an action under its own name, Act1, Act2 and so on, so that no row
        // picks up the timing of another.
        const std::string name = fmt::format("Act{}", ++number);
        actions.Function(name, test.timing, [&] { acts += pass; });
        StateMachineRuntime& runtime =
            *TestMachine::WithActions(app, "", fmt::format("{}: {{{}}}", name, test.fields)).runtime;
        for (const char next : std::string_view("EUPIUPIXEUPIUPIX")) {
            // The pass is stored before the runtime is called, because the action reads it by
            // reference during that call.
            switch (pass = next) {
                case 'E': runtime.Start(); break;
                case 'U': runtime.Update(); break;
                case 'P': runtime.FixedUpdate(); break;
                case 'I': runtime.OnAnimatorIK(0); break;
                case 'X': runtime.Stop(); break;
            }
        }
        EXPECT_EQ(acts, test.acts) << "case " << number;
    }
}

// Starting from A = a and B = b, the returned pair (b, a) goes to x and y in the order of the Out
// declarations, though inputs stand between them. Decline then returns no value, which leaves A at
// "b" instead of clearing it, so the joined text is "ba".
TEST_F(DeclarationTest, ReadsAllInputsBeforeWritingAnyResult) {
    actions.Function("Swap", Out<std::string>("x"), In<std::string>("a"), Out<std::string>("y"), In<std::string>("b"),
                     [](const std::string& a, const std::string& b) { return std::pair(b, a); });
    actions.Function("Decline", Out<std::string>("x"), [] { return std::optional<std::string>(); });
    auto machine = TestMachine::WithActions(app, "A: {string: a}, B: {string: b}",
                                            "Swap: {a: $A, b: $B, x: $A, y: $B}, Decline: {x: $A}");
    machine.Start();
    EXPECT_EQ(machine->GetString("A") + machine->GetString("B"), "ba");
}

// The count starts at 10 and rises at the start, in the one frame and at the second entry, which
// gives 13. A new entry therefore does not reset it.
TEST_F(DeclarationTest, WorkingStateOutlastsEntriesAndNamesAreHashedOnlyAtEntry) {
    actions.Function("Track", Working<int>(10), Hashed("name"), EveryFrameByDefault, Out<int>("count"),
                     Out<int>("hash"), [](int& count, int hash) { return std::pair(++count, hash); });
    auto machine = TestMachine::WithActions(app, "Name: {string: a}, Count: int, Hash: int",
                                            "Track: {name: $Name, count: $Count, hash: $Hash}");
    machine.Start();
    machine->SetString("Name", "b");
    app.RunFrames();
    // Name is already "b" here, but the action still receives the hash taken when the state was
    // entered.
    EXPECT_EQ(machine->GetInt("Hash"), Engine::NameHash("a"));
    machine.Reenter();
    EXPECT_EQ(machine->GetInt("Hash"), Engine::NameHash("b"));
    EXPECT_EQ(machine->GetInt("Count"), 13);
}

TEST_F(DeclarationTest, ALateCompletionSetsItsTriggerUntilTheMachineIsGone) {
    Engine::Callback<> complete;
    actions.Function("Begin", FinishedTrigger(), [&](Engine::Callback<> finished) { complete = finished; });
    auto machine = TestMachine::WithActions(app, "Done: trigger", "Begin: {finishedTrigger: $Done}");
    machine.Start();
    // Leaving the state does not cancel the callback, so finishing later still sets the trigger.
    machine.runtime->Play("Idle");
    complete();
    EXPECT_TRUE(machine->GetBool("Done"));

    machine.runtime->Dispose();
    // The frame lets the disposed machine be freed, so the callback below has no live machine to
    // reach and must do nothing.
    app.RunFrames();
    EXPECT_NO_THROW(complete());
}

}  // namespace
