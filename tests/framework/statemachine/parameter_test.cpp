/*
 * Covers the values a machine works with: parameters and their defaults, slots that hold or refer
 * to them, instances of arbitrary classes, the conditions that compare them and the records that
 * save them. A value set while playing hides the default until it is cleared or its object is
 * destroyed. Names and name hashes lead to the same parameter, and a record carries values from
 * one machine to another by name.
 */
#include "framework/foundation/general/exceptions.hpp"
#include "framework/foundation/serialization/custom_serializer.hpp"
#include "framework/statemachine/record.hpp"
#include "tests/framework/statemachine/machine_fixture.hpp"

namespace {

using namespace Kavo::StateMachine;
using Engine::Handle;
using Testing::TestMachine;
using ParameterTest = Testing::MachineFixture;

TEST_F(ParameterTest, FallsBackOnItsDefaults) {
    app.AddFile("toy.yaml", "name: Toy");
    TestMachine machine(app, "parameters: {Name: {string: Rex}, Toy: {sceneObject: toy.yaml}, Speed: {float: 2}}");
    const Handle<Engine::Object> other = Engine::SceneObject::Create("Other");
    machine->SetObject("Toy", other);
    EXPECT_EQ(machine->GetObject("Toy"), other);
    // A destroyed object no longer counts as a value, so the default from toy.yaml shows again.
    Engine::DestroyImmediate(other);
    EXPECT_EQ(machine->GetObject("Toy")->Name(), "Toy");

    // An empty string is a value of its own and hides "Rex". Only nullopt clears the value and
    // brings the default back.
    machine->SetString("Name", "");
    EXPECT_EQ(machine->GetString("Name"), "");
    machine->GetParameter("Name")->SetStringValue(std::nullopt);
    EXPECT_EQ(machine->GetString(Engine::NameHash("Name")), "Rex");

    // Setting a parameter through the wrong type, or one that does not exist, changes nothing and
    // creates nothing. Reading an unknown color gives black.
    machine->SetTrigger("Speed");
    machine->SetColor("Unknown", Engine::Color::Red);
    EXPECT_EQ(machine->GetFloat("Speed"), 2);
    EXPECT_EQ(machine->GetColor("Unknown"), Engine::Color::Black);
}

TEST_F(ParameterTest, ValuesBelongToPlayModeAndDefaultsToTheEditor) {
    using namespace Kavo::Exceptions;
    const auto asset = LoadGraph(app, "parameters: {N: {int: 5}}");
    SerializedParameter& parameter = *asset->GetParameter("N");
    // The application starts out in play mode, where defaults are locked.
    EXPECT_THROW(parameter.SetDefaultIntValue(1), EditorOnlyException);

    // Outside play mode the rule turns round: values are refused and defaults may be set. Renaming
    // needs the editor flag as well, which is still off here.
    app.settings.isPlaying = false;
    EXPECT_THROW(parameter.SetIntValue(1), PlayingOnlyException);
    EXPECT_THROW(parameter.InstanceValue(), PlayingOnlyException);
    EXPECT_THROW(parameter.Rename("M"), EditorOnlyException);
    int changes = 0;
    asset->OnControllerDirty.Add([&] { ++changes; });
    parameter.SetDefaultIntValue(6);
    EXPECT_EQ(changes, 1);

    app.settings.isEditor = true;
    parameter.Rename("M");
    // Outside play mode, reading gives the default, which has moved to the new name with the
    // parameter.
    EXPECT_EQ(asset->GetInt(Engine::NameHash("M")), 6);
}

TEST_F(ParameterTest, ASlotIsConstantBoundOrUnset) {
    // Probe writes to its slot and then notes what it reads back, with "?" when the slot is unset.
    // A constant ignores the write, so the first gives "own", and the quoted '$S' is plain text.
    // The bound slot passes the write on to S and gives "bound!". The slot set to ~ still reads
    // its default but reports itself as unset.
    actions.Function("Probe", Slot<std::string>("slot", "own"), [](const StringParameter& slot) {
        slot.SetValue(slot.Value() + "!");
        Engine::Service<Testing::Trace>().push_back(slot.Value() + (slot.IsSet() ? "" : "?"));
    });
    TestMachine::WithActions(app, "S: {string: bound}",
                             "Probe, Probe: {slot: '$S'}, Probe: {slot: $S}, Probe: {slot: ~}")
        .Start();
    EXPECT_EQ(Noted(), "own $S bound! own?");
}

// An instance is judged by the object's real class, not by the pointer type it was made from. A
// Cat passed as a Pet can be reached through ITarget and is exactly a Cat, but not exactly a Pet.
TEST_F(ParameterTest, InstancesKnowTheirIdentityClassAndInterfaces) {
    struct ITarget {
        virtual ~ITarget() = default;
        int value = 7;
    };
    struct Pet : Engine::Tracked {};
    struct Cat : Pet, ITarget {};

    const auto cat = std::make_shared<Cat>();
    const AnyInstance instance = std::shared_ptr<Pet>(cat);
    EXPECT_EQ(instance.As<ITarget>()->value, 7);
    EXPECT_EQ(instance.Exactly<Cat>(), cat);
    EXPECT_FALSE(instance.Exactly<Pet>() || instance.As<int>());
    // Pointers to the two bases may hold different addresses, yet they mean the same object and
    // must compare equal. Two separately made ones with equal content do not.
    EXPECT_TRUE(instance == AnyInstance(std::shared_ptr<ITarget>(cat)));
    EXPECT_FALSE(AnyInstance::Of(1) == AnyInstance::Of(1));

    const Handle<Engine::SceneObject> object = Engine::SceneObject::Create("Object");
    const AnyInstance followed = object;
    EXPECT_EQ(followed.As<Engine::Object>().get(), object.Get());
    Engine::DestroyImmediate(object);
    // An instance made from a handle does not keep the object alive and compares as null once it
    // is destroyed.
    EXPECT_TRUE(followed == nullptr && !followed.As<Engine::Object>());
}

TEST_F(ParameterTest, Comparisons) {
    // 16777217 has no exact float form, so that row holds only if integers are compared as
    // integers. Strings are not ordered by character code, as "a" comes before "B", but equality
    // minds the case. Vectors allow a tiny difference, colors count their alpha, and a comparer
    // out of range makes the condition fail.
    const std::pair<const char*, bool> cases[] = {
        {"CompareBool: {parameter: false}", false},
        {"CompareFloat", false},
        {"CompareFloat: {parameterA: 1, parameterB: 1.5, comparer: Less}", true},
        {"CompareFloat: {comparer: 9}", false},
        {"CompareInt: {parameterA: 16777217, parameterB: 16777216, comparer: Greater}", true},
        {"CompareString: {parameterA: a, parameterB: B, comparer: Less}", true},
        {"CompareString: {parameterA: a, parameterB: A, comparer: Equal}", false},
        {"CompareVector2: {parameterB: [0, 1], equals: false}", true},
        {"CompareVector3: {parameterB: [0.000001, 0, 0]}", true},
        {"CompareVector3: {parameterB: [0.001, 0, 0]}", false},
        {"CompareQuaternion", true},
        {"CompareQuaternion: {parameterB: [0, 0, 0, -1]}", false},
        {"CompareColor: {parameterB: '#ffffff'}", true},
        {"CompareColor: {parameterB: '#ffffff80'}", false},
        {"CompareObject", true},
        {"CompareInstance: {parameterA: $Held}", false},
        {"CompareInstance: {parameterA: $Held, parameterB: $Held}", true},
        {"TriggerCondition", false},
    };
    for (const auto& [condition, holds] : cases) {
        auto machine = TestMachine::WithConditions(app, "Held: instance", condition);
        // The value is set before the start because the conditions may be tested from the first
        // entry on. Both slots naming $Held then see one and the same instance.
        machine->SetInstance("Held", AnyInstance::Of(1));
        machine.Start();
        EXPECT_EQ(machine.Holds(), holds) << condition;
    }
}

TEST_F(ParameterTest, ExitTimeRestartsAtEachEntryOnItsOwnClock) {
    auto unscaled = TestMachine::WithConditions(app, "", "ExitTime: {time: 1}");
    auto scaled = TestMachine::WithConditions(app, "", "ExitTime: {time: 1, unscaled: false}");
    // At a quarter of the speed, the 2 seconds run below are only 0.5 on the scaled clock, so that
    // machine is still waiting at the end.
    Engine::Time::SetScale(0.25f);
    unscaled.Start();
    scaled.Start();
    app.RunSeconds(0.9f);
    // Without a restart, the unscaled clock would stand at 1.8 after the next run and the state
    // would be done. Counted from here it reaches 0.9, then 1.1.
    unscaled.Reenter();
    app.RunSeconds(0.9f);
    EXPECT_EQ(unscaled.State(), "Waiting");
    app.RunSeconds(0.2f);
    EXPECT_EQ(unscaled.State(), "Done");
    EXPECT_EQ(scaled.State(), "Waiting");
}

// The least a record needs: a controller from which to read. The live controller is set by hand
// and is not described to the serializer, so it is not part of the saved text.
struct DoorRecord : AbstractStateMachineRecord {
    using AbstractStateMachineRecord::AbstractStateMachineRecord;

    static void Describe(Engine::Type<DoorRecord>& type) {
        Kavo::Serialization::Serializable(type).Base<AbstractStateMachineRecord>();
    }
    Handle<StateMachineController> GetController() const override { return live; }

    Handle<StateMachineController> live;
};

TEST_F(ParameterTest, ARecordSavesTheLiveValuesAndRestoresThemByName) {
    using Kavo::Serialization::CustomSerializer;
    TestMachine machine(
        app, "parameters: {Speed: float, Self: object, Go: trigger, Pet: instance, Tint: color}\nstates: [A, B]");
    DoorRecord record(machine.runtime->Controller());
    record.live = machine.runtime->Controller();
    record.SetFloat("Speed", 2.5f);
    // These values are set on the machine after the record was made, so saving must fetch them
    // from the live controller.
    machine->SetTrigger("Go");
    machine->SetColor("Tint", Engine::Color::Yellow);
    record.SetState(machine->StateMachine()->FindStateByName("B"));

    const auto loaded =
        CustomSerializer::DeserializeFromString<DoorRecord>(*CustomSerializer::SerializeToString(record));
    // Speed, Go and Tint are saved. The object Self and the instance Pet are left out, and asking
    // for Pet gives nothing but a warning.
    EXPECT_EQ(loaded->Parameters().size(), 3u);
    EXPECT_EQ(loaded->GetColor(Engine::NameHash("Tint")), Engine::Color::Yellow);
    EXPECT_EQ(loaded->GetString("Pet"), std::nullopt);
    EXPECT_THAT(app.TakeWarnings(), testing::ElementsAre("Parameter: Pet cannot be found!"));

    // The second machine lists its parameters in another order and has no Tint, so matching by
    // position would mix up the values.
    TestMachine later(app, "parameters: {Go: trigger, Speed: float}\nstates: [C, B]");
    later->InitializeParameters(loaded->Parameters());
    EXPECT_TRUE(later->GetBool("Go"));
    EXPECT_EQ(later->GetFloat("Speed"), 2.5f);
    EXPECT_EQ(later->StateMachine()->FindState(loaded->CurrentStateUniqueHash())->Name(), "B");
}

}  // namespace
