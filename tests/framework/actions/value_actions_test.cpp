/*
 * Runs actions that compute or store plain values and compares the machine parameters they write
 * with expected results. The simple cases are tables: `Expect` builds one machine per row, binds
 * the action's result to a parameter `R` and compares it through `IsClose`. The other tests build
 * their own machines because they need several actions in sequence, more than one entry, or frames
 * in between.
 */
#include "framework/actions/module.hpp"
#include "framework/statemachine/module.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using namespace Kavo::StateMachine;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;
using Testing::TestMachine;

class ValueActionsTest : public testing::Test {
protected:
    template <class T>
    struct Case {
        // The settings in `fields` go without the result, which `Expect` adds.
        const char* action;
        const char* fields;
        T expected;
    };

    // Runs each action once, with `result` bound to a parameter that is declared as given.
    template <class T>
    void Expect(std::string_view parameter, std::initializer_list<Case<T>> cases) {
        // The parameter is usually declared with a start value that no row expects, such as 99, so
        // an action that writes nothing is noticed. Rows that expect the start value itself use
        // this to show that the action left it alone.
        for (const auto& [action, fields, expected] : cases) {
            auto machine = TestMachine::WithActions(app, fmt::format("R: {}", parameter),
                                                    fmt::format("{}: {{result: $R, {}}}", action, fields));
            machine.Start();
            // The `template` keyword is needed because the type of the machine depends on `T`
            // here.
            EXPECT_TRUE(IsClose(machine->template Get<T>("R"), expected))
                << action << " {" << fields << "} gave " << machine->GetParameter("R")->ToString();
            // The application is shared by the rows, so the finished machine is removed before the
            // next one starts.
            machine.runtime->Dispose();
        }
    }

    // Integers and strings must match exactly, the other types to within 1e-4. Quaternions are
    // compared by component, so the negated form of the same rotation counts as different, and a
    // NaN never matches.
    template <class T>
    static bool IsClose(const T& a, const T& b) {
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::string>) {
            return a == b;
        } else {
            return glm::length(a - b) < 1e-4f;
        }
    }

    Testing::TestApplication app{{Kavo::RegisterStateMachine, Kavo::RegisterActions}};
};

TEST_F(ValueActionsTest, Numbers) {
    // Several rows fix an edge case: Sign of 0 is 1, Round takes a half to the even number, and
    // Clamp with swapped limits gives min. LerpAngle isn't wrapped, so halfway from 350 to 10 is
    // 360. Lerp stops at its end, while LerpUnclamped goes on to 1 + 1.5 * 2 = 4. SqrtMagnitude
    // yields the squared length, 9 + 16 = 25. SmoothDamp has no maxSpeed here and stays at 1.
    Expect<float>("{float: 99}", {
                                     {"Math.Subtract", "a: 5, b: 2", 3},
                                     {"Math.Divide", "a: 1, b: 4", 0.25f},
                                     {"Math.Abs", "value: -3.9", 3.9f},
                                     {"Math.Max", "a: 2.7, b: 2.2", 2.7f},
                                     {"Math.Min", "a: -1.5, b: 0.9", -1.5f},
                                     {"Math.Sign", "", 1},
                                     {"Math.Pow", "value: 2, power: 3", 8},
                                     {"Math.Log", "value: 8, base: 2", 3},
                                     {"Math.Round", "value: 2.5", 2},
                                     {"Math.Clamp", "value: 3, min: 5, max: 1", 5},
                                     {"Math.Atan2", "x: 0, y: 1", Engine::Math::Pi / 2},
                                     {"Math.DeltaAngle", "current: 350, target: 10", 20},
                                     {"Math.LerpAngle", "a: 350, b: 10, t: 0.5", 360},
                                     {"Math.Lerp", "a: 1, b: 3, t: 1.5", 3},
                                     {"Math.LerpUnclamped", "a: 1, b: 3, t: 1.5", 4},
                                     {"Math.InverseLerp", "a: 2, b: 6, value: 3", 0.25f},
                                     {"Math.MoveTowards", "current: 1, target: 10, maxDelta: 3", 4},
                                     {"Math.Repeat", "t: -1, length: 3", 2},
                                     {"Math.PingPong", "t: 4, length: 3", 2},
                                     {"Math.SmoothDamp", "current: 1, target: 5, deltaTime: 0.1", 1},
                                     {"Vector2.SqrtMagnitude", "vector: [3, 4]", 25},
                                     {"Vector3.Angle", "from: [1, 0, 0], to: [0, 0, 2]", 90},
                                     {"Quaternion.Angle", "to: [0, 90, 0]", 90},
                                 });
    // A number too large for an int ends at the largest int instead of overflowing. 9 lies 1 above
    // 8 and 7 below 16, so the closest power is 8.
    Expect<int>("int", {
                           {"RoundToInt", "value: -3.5", -4},
                           {"CeilToInt", "value: 1e30", std::numeric_limits<int>::max()},
                           {"NextPowerOfTwo", "value: 9", 16},
                           {"ClosestPowerOfTwo", "value: 9", 8},
                       });
}

TEST_F(ValueActionsTest, MathActionNeedsTwoNumbersOfOneType) {
    auto machine = TestMachine::WithActions(app, "N: {int: -7}, F: {float: 1}, G: float", R"(
  MathAction: {source: $N, operation: Divide, argument: 2, target: $N},
  MathAction: {source: $F, argument: 1.5, target: $G},
  MathAction: {source: $F, argument: 1, target: $N})");
    machine.Start();
    // -7 / 2 is cut towards zero to -3. The last action would add 1 + 1 = 2, but a float source
    // can't go to an int target, so N keeps its value.
    EXPECT_EQ(machine->GetInt("N"), -3);
    // No operation is named, so the default adds: 1 + 1.5.
    EXPECT_EQ(machine->GetFloat("G"), 2.5f);
}

TEST_F(ValueActionsTest, EveryFrameActsTwiceInTheFrameOfEntry) {
    TestMachine machine(app, R"(
parameters: {N: int}
states: [{name: A, transitions: B}, {name: B, actions: {PostIncrement: {value: $N, everyFrame: true}}}])");
    machine.Start();
    app.RunFrames(2);
    // B counts once when it is entered and once more in the update of that same frame, then once
    // in the second frame.
    EXPECT_EQ(machine->GetInt("N"), 3);
}

TEST_F(ValueActionsTest, DampingKeepsItsVelocityAcrossEntries) {
    auto machine = TestMachine::WithActions(
        app, "X: float", "Math.SmoothDamp: {current: $X, target: 5, maxSpeed: 100, deltaTime: 0.1, result: $X}");
    machine.Start();
    machine.Reenter();
    // Repeats the two entries by hand with one velocity carried through both. If the action began
    // each entry at rest, its second step would be shorter. The 1 is the smooth time that the
    // action uses by default.
    float expected = 0, velocity = 0;
    for (int step = 0; step < 2; ++step) expected = Engine::Math::SmoothDamp(expected, 5, velocity, 1, 100, 0.1f);
    EXPECT_EQ(machine->GetFloat("X"), expected);
}

TEST_F(ValueActionsTest, VectorsAndRotations) {
    // The scale must be set before the step, so that the step of 0.2 s counts as 0.1 s of scaled
    // time. The rows with `smooth` rely on it: 10 * 3 * 0.1 = 3, and 10 * 0.2 = 2 for the unscaled
    // one.
    Engine::Time::SetScale(0.5f);
    app.Step(0.2f);
    Expect<Vector2>("{vector2: 9}",
                    {
                        {"Vector2.MoveTowards", "to: [3, 4], maxDistanceDelta: 2", {1.2f, 1.6f}},
                        {"Vector2.Reflect", "direction: [1, -1], normal: [0, 1]", {1, 1}},
                        {"Vector2.Normalize", "", {0, 0}},
                        {"Vector2.ClampMagnitude", "from: [0, 4], maxLength: 1", {0, 1}},
                        {"Vector2.Lerp", "b: [10, 0], smooth: 3", {3, 0}},
                        {"Vector2.Lerp", "b: [10, 0], smooth: 3, unscaled: true", {2, 0}},
                        {"Vector2.LerpUnclamped", "b: [10, 0], smooth: 20", {20, 0}},
                        {"Vector2.SmoothDamp", "current: [1, 2], smoothTime: 1, deltaTime: 0.1", {1, 2}},
                        {"Vector2.Down", "", {0, -1}},
                        {"Vector3.ToVector3", "vector: [1, 2, 3]", {1, 2}},
                    });
    // Slerp gets 5 * 0.1 = 0.5: halfway in angle (45 degrees) and in length (1.5), so x and z are
    // 1.5 * 0.7071 = 1.06066. RotateTowards may turn by 2 radians, more than the quarter turn of
    // 1.57 it needs, and grow by 1, so it points along y with length 2. The normals have a length
    // of 2, which must not change the projections.
    Expect<Vector3>("{vector3: 9}",
                    {
                        {"Vector3.Cross", "a: [1, 0, 0], b: [0, 1, 0]", {0, 0, 1}},
                        {"Vector3.Project", "direction: [2, 3, 4], normal: [0, 2, 0]", {0, 3, 0}},
                        {"Vector3.ProjectOnPlane", "direction: [2, 3, 4], normal: [0, 2, 0]", {2, 0, 4}},
                        {"Vector3.Slerp", "a: [1, 0, 0], b: [0, 0, 2], smooth: 5", {1.06066f, 0, 1.06066f}},
                        {"Vector3.RotateTowards",
                         "from: [1, 0, 0], to: [0, 3, 0], maxRadiansDelta: 2, maxMagnitudeDelta: 1",
                         {0, 2, 0}},
                        {"Vector2.ToVector3", "vector: [1, 2]", {1, 2, 0}},
                        {"Quaternion.Multiply", "a: [1, 2, 3], multiplier: 2", {2, 4, 6}},
                    });
    // Set stores the components as given, without normalizing them, and LookRotation without a
    // direction yields the identity. Slerp again uses 5 * 0.1 = 0.5, half of 90 degrees.
    Expect<Quaternion>(
        "{quaternion: 9}",
        {
            {"Quaternion.Set", "x: 1, w: 2", Engine::FromXyzw(1, 0, 0, 2)},
            {"Quaternion.LookRotation", "", Quaternion()},
            {"Quaternion.AngleAxis", "angle: 30, axis: [0, 2, 0]", Engine::FromEuler(0, 30, 0)},
            {"Quaternion.RotateTowards", "to: [0, 90, 0], maxDegressDelta: 30", Engine::FromEuler(0, 30, 0)},
            {"Quaternion.Slerp", "to: [0, 90, 0], smooth: 5", Engine::FromEuler(0, 45, 0)},
        });
}

TEST_F(ValueActionsTest, TextsCountCodeUnitsAndIgnoreRangesOutsideThem) {
    // Positions count UTF-16 code units: ä takes one and the dog two, so three units from index 1
    // are the dog and c. An insert exactly at the end is valid, one beyond it is ignored. The
    // length 2147483647 must be rejected as well, although adding it to the start index would
    // overflow an int.
    Expect<std::string>("{string: untouched}",
                        {
                            {"String.Concat", "b: ab", "ab"},
                            {"String.Substring", "string: ä🐶cdé, startIndex: 1, length: 3", "🐶c"},
                            {"String.Substring", "string: abc", "untouched"},
                            {"String.Substring", "string: abc, startIndex: 2, length: 2147483647", "untouched"},
                            {"String.Insert", "string: ä🐶, startIndex: 3, value: b", "ä🐶b"},
                            {"String.Insert", "string: ab, startIndex: 3", "untouched"},
                            {"String.Remove", "string: äöü, startIndex: 1, count: 1", "äü"},
                            {"String.Replace", "string: aaab, oldString: aa", "ab"},
                            {"String.Replace", "string: ab", "untouched"},
                            {"String.Substitude", "string: 'a{k}c', key: k, value: b", "abc"},
                            {"String.ToUpper", "string: ä", "Ä"},
                            {"String.Trim", "string: xäaxä, chars: äx", "a"},
                        });
    // The units are the dog at 0 and 1, b at 2, the dog at 3 and 4, and b at 5. A search that
    // starts at the very end is valid and finds nothing (-1), while one that starts beyond it
    // leaves the result untouched (99).
    Expect<int>("{int: 99}", {
                                 {"String.Length", "string: ä🐶", 3},
                                 {"String.IndexOf", "string: 🐶b🐶b, value: b, startIndex: 3", 5},
                                 {"String.IndexOf", "string: abcb, value: b, startIndex: 4", -1},
                                 {"String.IndexOf", "string: abcb, value: b, startIndex: 5", 99},
                             });

    auto machine =
        TestMachine::WithActions(app, "R: instance", "String.Split: {string: 'a,,b', seperator: ',', result: $R}");
    machine.Start();
    // The empty piece between the two commas is kept.
    EXPECT_THAT(*machine->GetInstance("R").As<std::vector<std::string>>(), testing::ElementsAre("a", "", "b"));
}

TEST_F(ValueActionsTest, ARandomFloatSpreadsOverItsWholeRange) {
    auto machine = TestMachine::WithActions(app, "R: float",
                                            "RandomRangeFloat: {min: 0.25, max: 0.75, store: $R, everyFrame: true}");
    machine.Start();
    std::vector<float> draws;
    // The first value comes from the entry, the others from one frame each.
    for (int i = 0; i < 200; ++i, app.RunFrames()) draws.push_back(machine->GetFloat("R"));
    // The smallest draw must lie between 0.25 and 0.29, a strip of 0.08 of the range. That 200
    // even draws all miss it has a chance of about 0.92 to the power of 200, or 6 in 100 million,
    // so the test is practically stable.
    EXPECT_NEAR(std::ranges::min(draws), 0.27f, 0.02f);
    EXPECT_NEAR(std::ranges::max(draws), 0.73f, 0.02f);
}

TEST_F(ValueActionsTest, TimeIsUnscaledUnlessAskedOtherwise) {
    // A machine of its own sets the scale first, so that the following step is already scaled.
    TestMachine::WithActions(app, "", "SetTimeScale: {timeScale: 2}").Start();
    app.Step(0.1f);
    auto machine = TestMachine::WithActions(app, "Real: float, Game: float, Step: float",
                                            "GetDeltaTime: {store: $Real}, GetDeltaTime: {store: $Game, unscaled: "
                                            "false}, GetFixedDeltaTime: {store: $Step}");
    machine.Start();
    // The real time of 0.1 s is what the action stores by default, and the game time is twice
    // that. The fixed step is given in real time too: 0.02 / 2 = 0.01.
    EXPECT_EQ(Vector3(machine->GetFloat("Real"), machine->GetFloat("Game"), machine->GetFloat("Step")),
              Vector3(0.1f, 0.2f, 0.01f));
}

TEST_F(ValueActionsTest, SettersCopyWithoutConsuming) {
    auto machine = TestMachine::WithActions(app, "A: {trigger: true}, B: trigger, C: {trigger: true}, I: instance",
                                            "Parameter.SetTrigger: {parameter: $B, value: $A}, Parameter.SetTrigger: "
                                            "{parameter: $C}, Parameter.SetInstance: {parameter: $I}");
    machine->SetInstance("I", AnyInstance::Of(1));
    machine.Start();
    // Reading A as the value must not use up the trigger, so it is still set afterwards.
    EXPECT_TRUE(machine->GetBool("A") && machine->GetBool("B"));
    // Setters without a value write the empty one: C is reset and the instance removed.
    EXPECT_FALSE(machine->GetBool("C") || machine->GetInstance("I"));
}

TEST_F(ValueActionsTest, ASecretSelectsTheEncryptedEntryAlsoForDeleting) {
    // The encrypted and the plain entry live side by side under the same key. The plain read finds
    // nothing although the encrypted text is stored, and the delete with the secret removes the
    // encrypted entry alone, so the number 4 survives.
    auto machine = TestMachine::WithActions(app, "Secret: string, Clear: string, Gone: string, Kept: int", R"(
  SetPreferenceString: {key: k, value: hidden, encyptionSecret: s},
  GetPreferenceString: {key: k, encyptionSecret: s, result: $Secret},
  GetPreferenceString: {key: k, defaultValue: none, result: $Clear},
  SetPreferenceInt: {key: k, value: 4},
  DeleteKey: {key: k, encyptionSecret: s},
  GetPreferenceString: {key: k, defaultValue: gone, encyptionSecret: s, result: $Gone},
  GetPreferenceInt: {key: k, result: $Kept})");
    machine.Start();
    EXPECT_EQ(machine->GetString("Secret"), "hidden");
    EXPECT_EQ(machine->GetString("Clear"), "none");
    EXPECT_EQ(machine->GetString("Gone"), "gone");
    EXPECT_EQ(machine->GetInt("Kept"), 4);
}

TEST_F(ValueActionsTest, AMissingObjectIsStoredAsItsDefault) {
    auto machine = TestMachine::WithActions(app, "Default: instance, First: instance, Second: instance",
                                            "GetPreferenceObject: {key: k, defaultValue: $Default, result: $First}, "
                                            "GetPreferenceObject: {key: k, result: $Second}");
    const auto record = std::make_shared<ParameterRecord>();
    record->name = "Rex";
    // Set before the start, because the actions run on entry and read the default then.
    machine->SetInstance("Default", record);
    machine.Start();
    // Nothing is stored yet, so the very same object comes back as the default.
    EXPECT_EQ(machine->GetInstance("First").As<ParameterRecord>(), record);
    // The second read has no default of its own, so the name can only come from what the first one
    // stored. It compares the content because the stored object may be a copy.
    EXPECT_EQ(machine->GetInstance("Second").As<ParameterRecord>()->name, "Rex");
}

}  // namespace
