/*
 * Puts one condition at a time, or a pair, on a machine that waits in "Waiting" and moves to
 * "Done" once they hold. The tests then cause real contacts, clicks or gestures and read the
 * state. They pin down how long an event counts: one physics phase, until the next entry, or until
 * the next update.
 */
#include "engine/physics/rigidbody.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "framework/media/module.hpp"
#include "framework/media/physics/collider_event_listener.hpp"
#include "framework/statemachine/module.hpp"
#include "tests/support/test_input.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using namespace Engine;
using Testing::TestMachine;

struct EventConditionsTest : testing::Test {
    // The target is set before the start, so that the condition finds it at its first entry.
    TestMachine Wait(std::string_view conditions, Handle<SceneObject> target = {}) {
        const auto machine = TestMachine::WithConditions(app, "Target: object, Ready: trigger", conditions);
        machine->SetObject("Target", target);
        machine.Start();
        return machine;
    }

    Testing::TestApplication app{{Kavo::RegisterMedia, Kavo::RegisterStateMachine}};
};

TEST_F(EventConditionsTest, EachContactConditionWaitsForItsOwnEvent) {
    for (const std::string_view dimension : {"", "2D"}) {
        for (const std::string_view kind : {"Collision", "Trigger"}) {
            const auto floor =
                app.Spawn(fmt::format("{{BoxCollider{}: {{isTrigger: {}}}}}", dimension, kind == "Trigger"));
            // At a height of 0.99 the crate already touches the floor, so the first step reports
            // the contact without any fall.
            const auto crate = app.Spawn(
                fmt::format("{{position: [0, 0.99, 0], Rigidbody{0}: {{}}, BoxCollider{0}: {{}}}}", dimension));
            std::vector<TestMachine> machines;
            for (const char* phase : {"Enter", "Stay", "Exit"}) {
                machines.push_back(
                    Wait(fmt::format("{}{}{}: {{sceneObject: $Target}}", kind, phase, dimension), floor));
            }
            // The steps bring Enter, Stay and Exit in turn, so after step n the first n machines
            // are done. Before the third step the crate is lifted away to end the contact.
            for (int done = 1; done <= 3; ++done) {
                if (done == 3) crate->GetTransform().SetPosition({0, 9, 0});
                app.Step(Time::FixedDeltaTime());
                for (int i = 0; i < 3; ++i)
                    EXPECT_EQ(machines[i].State() == "Done", i < done) << kind << i << dimension;
            }
            // Both objects must go at once, or the next round would spawn its own pair in the same
            // place and touch these.
            DestroyImmediate(floor);
            DestroyImmediate(crate);
        }
    }
}

TEST_F(EventConditionsTest, AClickIsLatchedUntilTheNextEntryAndOnlyOnTheCurrentObject) {
    using Kavo::UI::Widgets::PointerEventListener;
    const auto button = SceneObject::Create("Button");
    const auto click = [&] { PointerEventListener::Get(button)->onPointerClick(button); };
    const auto machine = Wait("IsPointerClicked: {sceneObject: $Target}", button);
    click();
    // Asking twice shows that reading the click does not use it up.
    EXPECT_TRUE(machine.Holds() && machine.Holds());

    machine->SetObject("Target", {});
    // The new entry drops the old click and looks at the now empty target, so a further click on
    // the button is not counted.
    machine.Reenter();
    click();
    EXPECT_FALSE(machine.Holds());
}

TEST_F(EventConditionsTest, AGestureCountsOnlyUntilTheNextUpdate) {
    const auto swipe = Wait("SwipeGesture: {swipeDirection: [Left, Right]}");
    const auto tap = Wait("TapGesture: {}, Trigger: {parameter: $Ready}");
    Testing::Drag({300, 300}, {300, 500});
    Testing::Tap({300, 300});
    // Ready is set only after the update that saw the tap, so the two conditions never hold
    // together. The upward drag is not among the listed directions.
    tap->SetTrigger("Ready");
    app.RunFrames();
    EXPECT_EQ(swipe.State() + tap.State(), "WaitingWaiting");

    // Ready is still set, since no transition has consumed it, so this tap completes the pair.
    Testing::Drag({300, 300}, {100, 300});
    Testing::Tap({300, 300});
    EXPECT_EQ(swipe.State() + tap.State(), "DoneDone");
}

}  // namespace
