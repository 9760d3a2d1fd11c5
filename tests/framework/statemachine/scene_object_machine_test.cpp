/*
 * Spawns scene objects from short YAML snippets and checks how the runtime component treats the
 * controller it is given. The fixture adds one controller asset, Spawn builds the component from
 * it, and the log of state notes together with the logged errors shows what happened.
 */
#include "framework/statemachine/scene_object_machine.hpp"

#include "tests/framework/statemachine/machine_fixture.hpp"

namespace {

using Engine::Handle;
using Kavo::SceneObjectStateMachine::SceneObjectController;
using Kavo::SceneObjectStateMachine::SceneObjectRuntime;

class SceneObjectMachineTest : public Testing::MachineFixture {
protected:
    SceneObjectMachineTest() {
        // Width keeps its default of 3, Open is a trigger and Secret is hidden, so the tests below
        // have one parameter of each kind that overrides treat differently.
        app.AddFile("door.yaml", R"(
type: SceneObjectController
id: door
parameters: {Self: sceneObject, Speed: {float: 1}, Width: {float: 3}, Open: trigger, Secret: {int: 0, hidden: true}}
states: [{name: Shut, actions: Note}])");
    }

    Handle<SceneObjectRuntime> Spawn(std::string_view fields) {
        return app.Spawn(fmt::format("SceneObjectRuntime: {{{}}}", fields))->GetComponent<SceneObjectRuntime>();
    }
};

TEST_F(SceneObjectMachineTest, RunsItsOwnCopyWithOverridesAndSelf) {
    const auto door = Spawn("controller: door.yaml, overrides: {Speed: {float: 4}}");
    const auto waiting = Spawn("controller: door.yaml, playOnAwake: false");
    app.RunFrames();
    // One entry and one update are noted, both from door, because playOnAwake keeps the other
    // object from entering Shut.
    EXPECT_EQ(Noted(), "+Shut Shut");
    EXPECT_EQ(door->GetFloat("Speed"), 4);
    // Still 1, so the override of 4 went into door's own copy and not into the shared asset.
    EXPECT_EQ(waiting->GetFloat("Speed"), 1);
    EXPECT_EQ(waiting->GetObject("Self"), &waiting->GetSceneObject());
}

TEST_F(SceneObjectMachineTest, AnOverrideThatFitsNoParameterIsAMistake) {
    using testing::EndsWith;
    // The overrides stand before the controller that they are checked against, so the check can't
    // depend on the order of the fields.
    Spawn("overrides: {Sped: {float: 4}, Width: {int: 2}, Secret: {int: 1}}, controller: door.yaml");
    EXPECT_THAT(
        app.TakeErrors(),
        testing::ElementsAre(EndsWith(":1: there is no parameter \"Sped\" (did you mean \"Speed\"?)"),
                             EndsWith(":1: Width is of the type float"), EndsWith(":1: Secret cannot be overridden")));
}

TEST_F(SceneObjectMachineTest, DisposesTheRuntimeThatItReplacesOrOutlives) {
    const auto door = Spawn("controller: door.yaml");
    const auto first = door->Runtime();
    door->SetController(
        app.Load<SceneObjectController>("type: SceneObjectController\nid: gate\nstates: {name: Ajar, actions: Note}"),
        true);
    const auto second = door->Runtime();
    Engine::Destroy(door->GetSceneObject());
    app.RunFrames(2);
    // Shut is left when its runtime is replaced, while Ajar gets one update in the two frames and
    // no exit note.
    EXPECT_EQ(Noted(), "+Shut -Shut +Ajar Ajar");
    EXPECT_FALSE(first || second);
}

TEST_F(SceneObjectMachineTest, StaysIdleWithoutAController) {
    const auto door = Spawn("");
    EXPECT_TRUE(app.LoggedError("Missing controller assignment."));
    door->Play();
    door->SetTrigger("Open");
    app.RunFrames();
    EXPECT_FALSE(door->Runtime());
}

TEST_F(SceneObjectMachineTest, KeepsItsOverridesInStepWithTheParameters) {
    const auto door = Spawn(
        "controller: door.yaml, parameterOverrides: [{parameterName: Width}, {parameterName: Gone}, "
        "{parameterName: Open}, {parameterName: Secret}], overrides: {Speed: {float: 4}}");
    door->SyncParameterOverridesFromControllerParameters();
    std::vector<std::string> found;
    for (const auto& entry : door->ParameterOverrides())
        found.push_back(fmt::format("{}={}", entry.ParameterName(), entry.FloatValue()));
    // Width had no value and takes 3 from the controller, Speed keeps its 4, and Self is appended.
    // Gone names no parameter, Open is a trigger and Secret is hidden, so these three are dropped.
    EXPECT_THAT(found, testing::ElementsAre("Width=3", "Speed=4", "Self=0"));
}

}  // namespace
