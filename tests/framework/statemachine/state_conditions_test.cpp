/*
 * Asks single state machine conditions about values, input, components, physics, animators and
 * windows. Holds builds a new machine with one condition, fills its two object parameters, starts
 * it and reads the answer. Answer does this twice, with the condition's flag true and then false,
 * and sums the pair up in a word. That shows whether a condition compares with its flag or gives
 * the same reply to both, as some do when their subject is missing.
 */
#include "engine/animation/animator.hpp"
#include "engine/host/shell.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/scene/scenes.hpp"
#include "framework/interface/module.hpp"
#include "framework/interface/window/menu_manager.hpp"
#include "framework/interface/window/modal_dialog.hpp"
#include "framework/media/audio/audio_manager.hpp"
#include "framework/media/module.hpp"
#include "framework/statemachine/module.hpp"
#include "tests/support/test_canvas.hpp"
#include "tests/support/test_input.hpp"
#include "tests/support/test_machine.hpp"
#include "tests/support/test_sound.hpp"

namespace Testing {
namespace {

using namespace Engine;
using Kavo::UI::Window::MenuManager;

// The smallest dialog that the window conditions can find by type. The using declaration makes
// ShowInternal callable from a test.
struct Notice : Kavo::UI::Window::AbstractModalDialog<Notice> {
    using ModalDialogBase::ShowInternal;
    void UpdateData() override {}
};

// Adds nothing to Component, so its enabled flag and its pending calls are those of the base
// class.
struct Script : Component {};

struct StateConditionsTest : testing::Test {
    // YAML can name Notice and Script only after they are registered. The member app is already
    // built when this body runs.
    StateConditionsTest() { app.Types().Add<Notice, Script>(); }

    // Both parameters are set before Start because a condition may look up its object on entry and
    // keep it, as the animator test shows.
    bool Holds(std::string_view condition, Handle<Object> target = {}, Handle<Object> other = {}) {
        const auto machine = TestMachine::WithConditions(app, "Target: object, Other: object", condition);
        machine->SetObject("Target", target);
        machine->SetObject("Other", other);
        machine.Start();
        return machine.Holds();
    }

    // "yes" when it holds only with its flag true, "no" only with it false, else "always" or "never".
    std::string Answer(std::string_view name, std::string_view flag, std::string_view settings = {},
                       Handle<Object> target = {}, Handle<Object> other = {}) {
        const auto with = [&](bool value) {
            // For IsEditor without settings this gives "IsEditor: {isEditor: true, }", and YAML
            // allows the comma before the closing brace.
            return Holds(fmt::format("{}: {{{}: {}, {}}}", name, flag, value, settings), target, other);
        };
        // Each question goes to a fresh machine, so the first can't influence the second through
        // the condition's own state.
        if (with(true)) return with(false) ? "always" : "yes";
        return with(false) ? "no" : "never";
    }

    TestCanvas app{{Kavo::RegisterMedia, Kavo::RegisterInterface, Kavo::RegisterStateMachine}};
};

TEST_F(StateConditionsTest, ValuesAndTheApplicationAreComparedWithTheExpectedFlag) {
    app.AddFile("scenes/Yard.yaml", "[]");
    Service<Scenes>().Load("Yard");
    app.settings.isMobile = true;
    // Each row has the condition, its flag, further settings and the expected word. Contains minds
    // case, so "ken" is not found in "Kennel", and a null string contains nothing. StartsWith
    // treats an e with a combining accent as equal to the single accented letter. Zero is no power
    // of two. The rows that end in "always" or "never" name a menu, dialog or component that does
    // not exist here, and these conditions then ignore the flag.
    const std::array<const char*, 4> cases[] = {
        {"String.Contains", "contains", "string: Kennel, value: enn", "yes"},
        {"String.Contains", "contains", "string: Kennel, value: ken", "no"},
        {"String.Contains", "contains", "string: ~, value: a", "no"},
        {"StartsWith", "startsWith", R"(string: "Cafe\u0301s", value: "Caf\u00e9")", "yes"},
        {"EndsWith", "endsWith", "string: Kennel, value: Ken", "no"},
        {"IsNullOrEmpty", "isNullOrEmpty", "", "yes"},
        {"IsPowerOfTwo", "isPowerOfTwo", "value: 64", "yes"},
        {"IsPowerOfTwo", "isPowerOfTwo", "value: 0", "no"},
        {"IsSceneLoaded", "isLoaded", "sceneName: Yard", "yes"},
        {"IsSceneLoaded", "isLoaded", "sceneName: Shed", "no"},
        {"IsMobilePlatform", "isMobilePlatform", "", "yes"},
        {"IsEditor", "isEditor", "", "no"},
        {"IsAnyDialogActive", "active", "", "no"},
        {"IsMenuActive", "active", "menuName: Shop", "always"},
        {"IsDialogActive", "active", "fullTypeName: Testing.Notice", "always"},
        {"Component.IsEnabled", "isEnabled", "", "always"},
        {"Collider.IsEnabled", "isEnabled", "", "never"},
        {"IsInitialized", "isInitialized", "", "never"},
    };
    for (const auto& [name, flag, settings, answer] : cases)
        EXPECT_EQ(Answer(name, flag, settings), answer) << name << ' ' << settings;
}

TEST_F(StateConditionsTest, ByDefaultOnlyALocalNetworkCountsAsReachable) {
    // Stands in for the platform shell and reports whichever kind of network the test sets. It
    // starts with a carrier network, which the condition refuses by default.
    struct Network : Shell {
        NetworkReachability Reachability() const override { return kind; }
        NetworkReachability kind = NetworkReachability::ViaCarrierDataNetwork;
    };
    // Provide hands back the base type, so the cast is needed to reach kind. It is valid because
    // the object just passed in is a Network.
    auto& network = static_cast<Network&>(app.Provide<Shell>(std::make_unique<Network>()));
    EXPECT_FALSE(Holds("IsInternetReachable"));
    network.kind = NetworkReachability::ViaLocalAreaNetwork;
    EXPECT_TRUE(Holds("IsInternetReachable"));
}

TEST_F(StateConditionsTest, PressesHoldsAndReleasesAreToldApart) {
    // Gives eleven marks: down, held and up for the space key, the same three for the Jump button
    // and for the mouse, then down and held for anything. All are read in the same frame, or the
    // down marks would be lost between the calls.
    const auto seen = [&] {
        std::string marks;
        for (const char* condition :
             {"IsKeyDown: {keyName: space}", "IsKeyHeldDown: {keyName: space}", "IsKeyUp: {keyName: space}",
              "IsButtonDown: {buttonName: Jump}", "IsButtonHeldDown: {buttonName: Jump}",
              "IsButtonUp: {buttonName: Jump}", "IsMouseButtonDown", "IsMouseButtonHeldDown", "IsMouseButtonUp",
              "IsAnyKeyDown", "IsAnyKeyHeldDown"})
            marks += Holds(condition) ? 'x' : '-';
        return marks;
    };
    PostAndStep({InputEvents::KeyDown{KeyCode::Space}});
    // Jump follows the space key, so marks four to six repeat the first three. The mouse marks
    // stay empty.
    EXPECT_EQ(seen(), "xx-xx----xx");
    Press({1, 1});
    // One step later the space key is held but no longer newly down, while the mouse button is
    // both.
    EXPECT_EQ(seen(), "-x--x-xx-xx");
    PostAndStep({InputEvents::KeyUp{KeyCode::Space}});
    // The up marks last for one step. The mouse button is still held, which keeps the last mark
    // set.
    EXPECT_EQ(seen(), "--x--x-x--x");
    Release();
    EXPECT_EQ(seen(), "--------x--");
}

TEST_F(StateConditionsTest, ComponentsOfTheWrongKindCountAsMissing) {
    // Script is disabled and the collider is a 3D one, which gives each condition below both a
    // fitting and an unfitting component.
    const auto gate = app.Spawn("{Script: {enabled: false}, BoxCollider: {isTrigger: true}}");
    const auto script = gate->GetComponent<Script>();
    const auto collider = gate->GetComponent<Collider>();
    EXPECT_EQ(Answer("Collider.IsTrigger", "isTrigger", "collider: $Target", collider), "yes");
    // A 3D collider is no Collider2D, so the condition has nothing to look at and holds for
    // neither value of the flag.
    EXPECT_EQ(Answer("Collider2D.IsTrigger", "isTrigger", "collider: $Target", collider), "never");
    EXPECT_EQ(Answer("Component.IsEnabled", "isEnabled", "component: $Target", script), "no");
    // A collider gets the same answer here as no component at all in the table of the first test.
    EXPECT_EQ(Answer("Component.IsEnabled", "isEnabled", "component: $Target", collider), "always");

    // The delay keeps the call pending while the next three questions are asked, since no time
    // passes between them.
    script->Invoke("Close", 5);
    EXPECT_EQ(Answer("IsInvoking", "isEnabled", "component: $Target", script), "yes");
    EXPECT_EQ(Answer("IsInvokingMethod", "isInvoking", "component: $Target, methodName: Close", script), "yes");
    // Without a method name the answer is "no", although a call to Close is pending.
    EXPECT_EQ(Answer("IsInvokingMethod", "isInvoking", "component: $Target", script), "no");

    app.AddFile("bell.wav", Tone(1));
    const auto bell = app.Load<Kavo::Audio::AudioObject>("{type: AudioObject, audioClips: bell.wav}");
    const auto player = Kavo::Audio::AudioManager::Play(bell);
    // The asset that describes the sound is not playing. Only the player that Play returned for it
    // can be asked.
    EXPECT_FALSE(Holds("Audio.IsPlaying: {audio: $Target}", bell));
    EXPECT_TRUE(Holds("Audio.IsPlaying: {audio: $Target}", player));
    player->Pause();
    EXPECT_TRUE(Holds("Audio.IsPaused: {audio: $Target}", player));
}

TEST_F(StateConditionsTest, ABodyLandsTouchesAndFallsAsleep) {
    const auto floor = app.Spawn("{position: [0, -1.2, 0], BoxCollider2D: {}}")->GetComponent<Collider2D>();
    const auto crate = app.Spawn("{Rigidbody2D: {}, BoxCollider2D: {}}");
    const auto answers = [&] {
        // Two answers run together: "yesno" means awake and not touching the floor.
        return Answer("IsAwake", "isAwake", "sceneObject: $Target", crate) +
               Answer("Rigidbody2D.IsTouching", "isTouching", "sceneObject: $Target, collider: $Other", crate, floor);
    };
    EXPECT_EQ(answers(), "yesno");
    app.RunSeconds(2);
    // The crate has come to rest and sleeps, and a sleeping body still counts as touching what it
    // lies on.
    EXPECT_EQ(answers(), "noyes");
}

TEST_F(StateConditionsTest, TheAnimatorIsTheTargetsOwnAsOfTheEntry) {
    app.AddFile("dog.yaml", "{type: AnimatorController, states: [{name: Idle}, {name: Walk}]}");
    const auto yard = app.Spawn("children: [{name: Dog, Animator: {controller: dog.yaml}}]");
    const auto dog = yard->FindChild("Dog");
    // The Animator sits on the child Dog. The condition does not search below its target, so yard
    // counts as having none.
    EXPECT_EQ(Answer("IsInTransition", "isInTransition", "sceneObject: $Target", yard), "never");

    const auto machine = TestMachine::WithConditions(app, "Target: object", "IsInTransition: {sceneObject: $Target}");
    machine->SetObject("Target", dog);
    machine.Start();
    // Changing the parameter after the start must have no effect. If the condition read Target
    // again, it would find no animator on yard, and the last check would fail.
    machine->SetObject("Target", yard);
    EXPECT_FALSE(machine.Holds());
    // The fade takes time and no frame runs before the next check, so the transition is still
    // under way.
    dog->GetComponent<Animator>()->CrossFade("Walk", 1);
    EXPECT_TRUE(machine.Holds());
}

TEST_F(StateConditionsTest, AWindowOnItsWayIsNeitherActiveNorInactive) {
    // Shop and Note have a transition and so take time to open. Plain has none, and it is a dialog
    // only through its place in the modalDialogs list.
    app.Show(R"(- name: Windows
  MenuManager: {modalDialogs: [Note, Plain]}
  children: [{name: Shop, Menu: {}, ScaleTransition: {}}, {name: Plain, Script: {}},
             {name: Note, active: false, Notice: {}, ScaleTransition: {}}])");
    const auto answers = [&] {
        return Answer("IsMenuActive", "active", "menuName: Shop") + ' ' +
               Answer("IsDialogActive", "active", "fullTypeName: Testing.Notice") + ' ' +
               Answer("IsAnyDialogActive", "active");
    };
    EXPECT_EQ(answers(), "no no no");
    MenuManager::Instance()->ActivateMenu("Shop");
    Notice::Instance()->ShowInternal();
    // While the transitions run, the questions about a single window hold for neither flag. The
    // question about any dialog already says yes.
    EXPECT_EQ(answers(), "never never yes");
    // Long enough for both transitions to end.
    app.RunSeconds(1.2f);
    EXPECT_EQ(answers(), "yes yes yes");

    app.At("Windows/Plain").SetActive(false);
    // A window is found by the type of a component on it, even one that is no dialog class, and
    // even while its object is inactive.
    EXPECT_EQ(Answer("IsDialogActive", "active", "fullTypeName: Testing.Script"), "no");
}

}  // namespace
}  // namespace Testing
