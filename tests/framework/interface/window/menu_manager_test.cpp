/*
 * Drives MenuManager through switches between menus, with and without transitions, and checks the
 * order of callbacks, the pending flag, the music and splash screens. ShowMenus must come first,
 * since it sets the manager that Named, IsVisible and Note rely on. Callbacks made by Note append
 * to notes, so one list shows both what ran and in which order. A ScaleTransition takes about a
 * second in each direction, and the waiting times are chosen around that.
 */
#include "framework/interface/window/menu_manager.hpp"

#include "framework/foundation/events/framework_events.hpp"
#include "framework/interface/module.hpp"
#include "framework/interface/window/splash_screen.hpp"
#include "framework/media/module.hpp"
#include "tests/support/playing_sounds.hpp"
#include "tests/support/test_canvas.hpp"
#include "tests/support/test_sound.hpp"

namespace Kavo::UI::Window {
namespace {

using EventSystems::Events::MenuSwitchEvent;
using testing::ElementsAre;
using testing::IsEmpty;

// Declines to be shown, so a chain of splash screens has to pass over it. The fixture registers it
// for use in markup.
struct SkippedSplash : SplashScreen {
    bool ShouldDisplaySplash() const override { return false; }
};

struct MenuManagerTest : testing::Test, Testing::TestCanvas {
    MenuManagerTest() : TestCanvas({RegisterMedia, RegisterInterface}) { Types().Add<SkippedSplash>(); }

    // The first is called A, and has come in by the time this returns.
    void ShowMenus(std::string_view menus) {
        Show(fmt::format("- {{name: Menus, MenuManager: {{startMenu: A}}, children: [{}]}}", menus));
        // Long enough for A's transition to finish, so tests start from a settled menu. Time that
        // runs here also counts for splash screens and music.
        RunSeconds(1.1f);
        manager = MenuManager::Instance();
    }

    void ShowPlainMenus() { ShowMenus("{name: A, Menu: {}}, {name: B, Menu: {}}, {name: C, Menu: {}}"); }
    void ShowAnimatedMenus() {
        ShowMenus(R"({name: A, Menu: {}, ScaleTransition: {}}, {name: B, Menu: {}, ScaleTransition: {}},
                     {name: C, Menu: {}, ScaleTransition: {}})");
    }

    Menu& Named(std::string_view name) const { return *manager->GetMenu(name); }
    bool IsVisible(std::string_view name) const { return Named(name).Object().IsActiveInHierarchy(); }
    // Binds to the manager, so it can be used only after ShowMenus has set it.
    Engine::Callback<> Note(std::string text) {
        return Engine::Bind(manager, [this, text] { notes.push_back(text); });
    }

    Engine::Handle<MenuManager> manager;
    std::vector<std::string> notes;
};

TEST_F(MenuManagerTest, WithoutTransitionsASwitchRunsInsideTheCall) {
    ShowPlainMenus();
    EXPECT_FALSE(IsVisible("B"));
    EventSystems::EventSystem::Instance().AddListener<MenuSwitchEvent>(
        [this](const MenuSwitchEvent& event) { notes.push_back(event.PreviousMenu->Name() + event.Menu->Name()); });
    Named("A").OnDeactivationCompleted.Add(Note("A gone"));
    Named("B").OnActivationCompleted.Add(Note("B there"));

    manager->ActivateMenu("B", Note("done"));
    // Asking for the menu that is already current sends no event and runs no switch, but the
    // callback is still called.
    manager->ActivateMenu("B", Note("again"));

    // The caller's own callback runs before the new menu's completion event, and the old menu is
    // gone before either.
    EXPECT_THAT(notes, ElementsAre("AB", "A gone", "done", "B there", "again"));
    EXPECT_FALSE(IsVisible("A"));
    EXPECT_TRUE(IsVisible("B"));
    EXPECT_FALSE(manager->IsPendingTransition());
}

TEST_F(MenuManagerTest, RequestsDuringASwitchAreServedInOrder) {
    ShowAnimatedMenus();
    manager->ActivateMenu("B", Note("B"));
    manager->ActivateMenu("C", Note("C"));
    EXPECT_TRUE(manager->IsPendingTransition());
    // After 1.5 seconds A has gone out, which took one, and B is halfway in. C is still waiting,
    // and A now joins the queue behind it.
    RunSeconds(1.5f);
    EXPECT_TRUE(Named("A").IsDeactivated());
    EXPECT_EQ(Named("B").State(), MenuState::PendingActivation);
    manager->ActivateMenu("A", Note("A"));

    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("B"));
    // Each switch needs a second out and a second in, so the three are over after about six. By
    // now 6.5 seconds have passed.
    RunSeconds(4);
    EXPECT_THAT(notes, ElementsAre("B", "C", "A"));
    EXPECT_EQ(manager->CurrentMenu()->Name(), "A");
    EXPECT_FALSE(manager->IsPendingTransition());
}

TEST_F(MenuManagerTest, AHiddenMenuStaysActiveAndComesBackAtOnce) {
    ShowAnimatedMenus();
    manager->ActivateMenu("B", {}, MenuDeactivationType::Hide);
    RunSeconds(1.1f);
    // Hide makes the menu invisible without ending its active state, which is what lets it come
    // back without a transition.
    EXPECT_TRUE(Named("A").IsActive());
    EXPECT_FALSE(IsVisible("A"));

    manager->ActivateMenu("A", Note("back"), MenuDeactivationType::None);
    EXPECT_THAT(notes, ElementsAre("back"));
    // None leaves the previous menu alone, so both are on screen together.
    EXPECT_TRUE(IsVisible("A") && IsVisible("B"));
    EXPECT_EQ(Named("A").GetTransform().LocalScale().x, 1);
}

TEST_F(MenuManagerTest, AnUnknownNameStillClosesTheCurrentMenu) {
    ShowPlainMenus();
    manager->ActivateMenu("Nowhere", Note("done"));
    EXPECT_THAT(notes, ElementsAre("done"));
    // The current menu still points to A, now deactivated, since there was no menu to replace it.
    // The switch nevertheless ends, calls back and lets the next request through.
    EXPECT_TRUE(manager->CurrentMenu()->IsDeactivated());
    EXPECT_FALSE(manager->IsPendingTransition());
    EXPECT_FALSE(manager->ActivateMenuImmediately("Nowhere"));

    manager->ActivateMenu("B");
    EXPECT_TRUE(IsVisible("B"));
}

TEST_F(MenuManagerTest, OnlyADeactivationWithACallbackClearsThePendingFlag) {
    ShowPlainMenus();
    manager->DeactivateMenu("A");
    // Without a callback the flag stays set after the menu is gone, but this does not hold up the
    // next ActivateMenu, which clears it.
    EXPECT_TRUE(manager->IsPendingTransition());
    EXPECT_FALSE(manager->CurrentMenu());

    manager->ActivateMenu("B");
    EXPECT_FALSE(manager->IsPendingTransition());
    EXPECT_TRUE(manager->DeactivateMenu(Named("B"), Note("gone")));
    EXPECT_FALSE(manager->IsPendingTransition());
    // Returns false because B is already gone, yet the callback still runs, so a caller waiting
    // for it is not left hanging.
    EXPECT_FALSE(manager->DeactivateMenu(Named("B"), Note("gone already")));
    EXPECT_THAT(notes, ElementsAre("gone", "gone already"));
}

TEST_F(MenuManagerTest, AnInterruptedActivationNeverCompletes) {
    ShowMenus(R"({name: A, Menu: {}}, {name: Both, Menu: {}, ScaleTransition: {}},
                 {name: InOnly, Menu: {}, ScaleTransition: {type: In}})");
    // Covers a menu that has a transition out and one that can only come in. Both are interrupted
    // halfway, and "activated" must never be noted.
    for (const char* name : {"Both", "InOnly"}) {
        Named(name).Activate(Note("activated"));
        RunSeconds(0.5f);
        Named(name).Deactivate(Note(name));
        RunSeconds(2);
        EXPECT_TRUE(Named(name).IsDeactivated()) << name;
    }
    EXPECT_THAT(notes, ElementsAre("Both", "InOnly"));
}

TEST_F(MenuManagerTest, MenusThatDoNotWaitCrossOver) {
    ShowMenus(R"({name: A, Menu: {waitTweenOut: false}, ScaleTransition: {}},
                 {name: B, Menu: {waitTweenIn: false}, ScaleTransition: {}})");
    manager->ActivateMenu("B", Note("done"));
    // Neither menu is waited for, so the switch counts as done inside the call, while both
    // transitions are still running.
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_TRUE(Named("A").IsPending() && Named("B").IsPending());

    RunSeconds(1.1f);
    // The transitions ending later must not call back a second time.
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_FALSE(IsVisible("A"));
    EXPECT_TRUE(Named("B").IsActive());
}

TEST_F(MenuManagerTest, TheSameMusicPlaysOn) {
    AddFile("tune.wav", Testing::Tone(10));
    for (const char* path : {"day.yaml", "night.yaml"}) {
        // Both objects play the same clip, so the check with C shows that the audio object decides
        // and not the clip.
        AddFile(path, "{type: AudioObject, categoryType: Music, audioClips: tune.wav}");
    }
    ShowMenus(R"({name: A, Menu: {music: day.yaml}}, {name: B, Menu: {music: day.yaml}},
                 {name: C, Menu: {music: night.yaml}})");
    const auto source = Testing::ActivePlayers().at(0)->GetComponent<Engine::AudioSource>();

    manager->ActivateMenu("B");
    RunFrames(2);
    EXPECT_TRUE(source->IsPlaying());
    // ShowMenus has let the tune run for over a second. A restart would have put the time back
    // near zero.
    EXPECT_GT(source->Time(), 1);

    EXPECT_TRUE(manager->ActivateMenuImmediately("C"));
    RunFrames(2);
    const auto players = Testing::ActivePlayers();
    // The old music has to give up its player, or two would be active.
    ASSERT_EQ(players.size(), 1);
    EXPECT_EQ(players[0]->CurrentAudioObject(), Named("C").Music());
}

TEST_F(MenuManagerTest, TheSecondMenuOfANameIsRefused) {
    ShowMenus("{name: A, Menu: {}}, {name: B, Menu: {}}, {name: B, Menu: {}}");
    EXPECT_TRUE(LoggedError("already contains a menu with the name B"));
    // Removing the refused menu must not take the name away from the first B, which is still found
    // at index 1.
    Engine::DestroyImmediate(At("Menus").Children().back());
    EXPECT_EQ(Named("B").Object().SiblingIndex(), 1);
}

TEST_F(MenuManagerTest, SplashScreensFollowEachOtherAndClearUp) {
    ShowMenus(R"({name: A, SplashScreen: {duration: 2, nextSplash: B, nextMenu: Main}},
                 {name: B, SplashScreen: {duration: 2, nextSplash: Skipped, nextMenu: Main}},
                 {name: Skipped, SkippedSplash: {}}, {name: Main, Menu: {}})");
    EXPECT_EQ(manager->CurrentMenu()->Name(), "A");
    // 2.2 seconds in all, so A's two seconds are over and B has followed.
    RunSeconds(1.1f);
    EXPECT_EQ(manager->CurrentMenu()->Name(), "B");
    RunSeconds(2.1f);
    // Skipped has no next menu of its own, so Main comes from B's nextMenu field.
    EXPECT_EQ(manager->CurrentMenu()->Name(), "Main");
    // The splash screens are removed from the menus when done, including the one that was never
    // shown.
    EXPECT_EQ(At("Menus").Children().size(), 1);
}

TEST_F(MenuManagerTest, ASplashScreenThatWasLeftEarlyDoesNotFinishLater) {
    ShowMenus("{name: A, SplashScreen: {destroyAfterFinish: false}}, {name: B, Menu: {}}");
    manager->ActivateMenu("B");
    // Longer than the rest of A's time. A timer still running from the first showing would give
    // its warning here.
    RunSeconds(3);
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    manager->ActivateMenu("A");
    RunSeconds(3.1f);
    // Shown again, the splash screen runs its time afresh and finishes once. With nowhere to go it
    // warns and stays visible.
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::HasSubstr("no target menu defined")));
    EXPECT_TRUE(IsVisible("A"));
}

}  // namespace
}  // namespace Kavo::UI::Window
