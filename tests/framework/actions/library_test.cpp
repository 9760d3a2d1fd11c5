/*
 * Checks the action library as a whole instead of one action at a time. It counts the registered
 * types, runs every action and condition that can be created with its settings left at their
 * defaults, compares the ways an action can look up its target, and plays the example graph from
 * the written guide. A newly registered action is covered without further work, though the
 * expected count has to follow.
 */
#include <fstream>

#include "engine/scene/component.hpp"
#include "framework/actions/module.hpp"
#include "framework/actions/scene_object_action.hpp"
#include "framework/foundation/module.hpp"
#include "framework/interface/module.hpp"
#include "framework/media/module.hpp"
#include "framework/statemachine/declaration.hpp"
#include "framework/statemachine/module.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using namespace Kavo::StateMachine;
using Engine::Handle;
using Engine::SceneObject;
using Testing::TestMachine;

class LibraryTest : public testing::Test {
protected:
    static void RunEveryHook(const TestMachine& machine) {
        StateMachineRuntime& runtime = *machine.runtime;
        // Two rounds, so that an action is also entered again after it was left, with whatever it
        // kept from the first time. Disposal comes once, at the end.
        for (int entry = 0; entry < 2; ++entry) {
            runtime.Start();
            runtime.FixedUpdate();
            runtime.OnAnimatorIK(0);
            runtime.Update();
            runtime.LateUpdate();
            runtime.Stop();
        }
        runtime.Dispose();
    }

    Testing::TestApplication app{{Kavo::RegisterFoundation, Kavo::RegisterMedia, Kavo::RegisterInterface,
                                  Kavo::RegisterStateMachine, Kavo::RegisterActions}};
};

TEST_F(LibraryTest, EveryFamilyIsRegistered) {
    const auto isGeneric = [](auto* type) { return type->fullName.starts_with("Kavo.StateMachine.Actions."); };
    // An exact count: adding or removing a type under this prefix means changing the number.
    EXPECT_EQ(std::ranges::count_if(app.Types().All(), isGeneric), 603);
}

TEST_F(LibraryTest, EveryActionAndConditionRunsWithNothingSet) {
    const Testing::TemporaryFolder pictures;
    // Actions that save pictures write into the temporary folder during this test.
    setenv("XDG_PICTURES_DIR", pictures.Path().c_str(), true);
    // Walks a copy, so the loop does not depend on the registry's list staying unchanged while
    // machines are built and run.
    for (const Engine::TypeInfo* type : std::vector(app.Types().All())) {
        const bool isAction = type->IsA(typeid(SerializedAction));
        // Types that cannot be created, such as bases, are passed over, as are those that are
        // neither action nor condition.
        if (!type->makeObject || !(isAction || type->IsA(typeid(SerializedCondition)))) continue;
        SCOPED_TRACE(type->fullName);
        // Turning everyFrame on where the field exists makes the per-frame code run too, not just
        // the entry.
        const std::string text = type->fullName + (type->FindField("everyFrame") ? ": {everyFrame: true}" : "");
        const auto machine =
            isAction ? TestMachine::WithActions(app, "", text) : TestMachine::WithConditions(app, "", text);
        // Building the machine must log no error; errors are tolerated only while it runs.
        EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());

        EXPECT_NO_THROW(RunEveryHook(machine));
        app.RunFrames();
        // Some of them complain of a missing setting, but none may throw.
        EXPECT_FALSE(app.Logged(Engine::LogLevel::Exception, ""));
        // Empties the log, or this type's complaints would fail the check on the next one.
        app.TakeErrors();
    }
}

// Needs no behaviour of its own; its Name tells which object a lookup found.
class Tag : public Engine::Component {};

TEST_F(LibraryTest, EachLookupFollowsItsTargetInItsOwnWay) {
    const auto declare = [&]<Lookup When, Search Where>(std::string_view name) {
        Family<Actions::SceneComponentAction<Tag, When, Where>>(app.Types(), "Testing")
            .Function(name, Out<std::string>("name"), EveryFrameByDefault, [](Tag& tag) { return tag.Name(); });
    };
    // The template arguments cannot be deduced from the call, so the lambda's operator has to be
    // named.
    declare.operator()<Lookup::EveryUse, Search::Self>("Always");
    declare.operator()<Lookup::AtEntry, Search::Children>("AtEntry");
    declare.operator()<Lookup::Cached, Search::Self>("Cached");
    auto machine = TestMachine::WithActions(app, "Target: object, A: string, E: string, C: string",
                                            "Always: {sceneObject: $Target, name: $A}, AtEntry: {sceneObject: $Target, "
                                            "name: $E}, Cached: {sceneObject: $Target, name: $C}");
    const auto seen = [&] {
        // A dash that survives the frame means the action wrote nothing. The result reads in the
        // order every use, at entry, cached.
        for (const char* name : {"A", "E", "C"}) machine->SetString(name, "-");
        app.RunFrames();
        return machine->GetString("A") + machine->GetString("E") + machine->GetString("C");
    };
    const Handle<SceneObject> first = SceneObject::Create("1"), second = SceneObject::Create("2");
    const Handle<Tag> component = first->AddComponent<Tag>();
    second->AddComponent<Tag>();

    // The target is a component here, not a scene object, so no lookup finds anything.
    machine->SetObject("Target", component);
    machine.Start();
    EXPECT_EQ(seen(), "---");
    machine->SetObject("Target", first);
    // The entry lookup missed its chance and waits for the next entry. The cached one has nothing
    // stored yet and keeps looking.
    EXPECT_EQ(seen(), "1-1");
    machine.Reenter();
    machine->SetObject("Target", second);
    // Only the lookup made on every use notices the new target.
    EXPECT_EQ(seen(), "211");
    machine->SetObject("Target", nullptr);
    machine.Reenter();
    // Entering with a null target does not clear what the entry lookup found before.
    EXPECT_EQ(seen(), "-11");
    machine->SetObject("Target", second);
    Engine::DestroyImmediate(first);
    // With the first object destroyed, the cached lookup searches again and finds the second,
    // while the entry lookup stays empty until the state is entered anew.
    EXPECT_EQ(seen(), "2-2");
}

TEST_F(LibraryTest, TheGuidesGraphLocksTheGateAfterThreeVisits) {
    std::ifstream file(NESTWELL_SOURCE_DIR "/docs/content.md");
    const std::string guide(std::istreambuf_iterator<char>(file), {});
    // Cuts the example out of the guide, from its type line to the closing fence, so editing the
    // guide changes what is tested.
    const std::size_t start = guide.find("type: SceneObjectController");
    TestMachine gate(app, app.Load<StateMachineController>(guide.substr(start, guide.find("```", start) - start)));
    gate.Start();
    for (const char* after : {"Shut", "Shut", "Locked"}) {
        gate->SetTrigger("Knock");
        app.RunSeconds(1);
        // One second after the knock the gate is still open; by 2.5 seconds it has closed, and the
        // third time it locks.
        EXPECT_EQ(gate.State(), "Open");
        app.RunSeconds(1.5f);
        EXPECT_EQ(gate.State(), after);
    }
}

}  // namespace
