/*
 * Exercises the base classes of dialogs and menus with three tiny windows described in YAML: a
 * game dialog, a bare framework dialog and a menu. ShowWindows builds the scene and fills the
 * handles, so it comes before anything else in a test. Callbacks made by Note write into one list,
 * whose order shows when each was run. Between steps, a test either runs a few frames to stay
 * inside a transition or calls Settle to get past it.
 */
#include "engine/ui/controls/scroll_view.hpp"
#include "framework/foundation/localization/localizer.hpp"
#include "framework/interface/module.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "game/screens/dialogs/abstract_dialog.hpp"
#include "game/screens/menus/abstract_menu_singleton.hpp"
#include "tests/support/test_canvas.hpp"
#include "tests/support/test_input.hpp"

namespace Nestwell::UI {
namespace {

using namespace Kavo::UI::Window;
using namespace Testing;
using Engine::KeyCode;
using testing::ElementsAre;

const Engine::Vector2 OnClose{640, 360};
// The blocker fills the whole window, so a point near the corner meets it well away from the close
// button.
const Engine::Vector2 OnBlocker{10, 10};

// Makes ShowInternal callable from the tests and counts the refreshes of its contents.
struct SampleDialog : Dialogs::AbstractDialog<SampleDialog> {
    using DialogBase::ShowInternal;
    void UpdateDataInternal() override { ++refreshes; }

    int refreshes = 0;
};

// Built straight on the framework's dialog, without the layer that the game adds in
// AbstractDialog.
struct BareDialog : AbstractModalDialog<BareDialog> {
    using ModalDialogBase::ShowInternal;
    void UpdateData() override {}
};

struct SampleMenu : Menus::AbstractMenuSingleton<SampleMenu> {};

struct WindowBasesTest : testing::Test, TestCanvas {
    // The types are registered in the constructor, so that the YAML can name them by the time it
    // is loaded.
    WindowBasesTest() : TestCanvas({Kavo::RegisterInterface}) { Types().Add<SampleDialog, BareDialog, SampleMenu>(); }

    // The argument is pasted into the Sample dialog as one line of YAML. An empty text leaves the
    // dialog without a transition, so it shows and hides at once.
    void ShowWindows(std::string_view dialogTransition = "CanvasGroupAlphaTransition: {}") {
        Show(fmt::format(R"(- name: Windows
  rect: stretch
  MenuManager: {{startMenu: Home, modalDialogs: [Sample, Bare]}}
  children:
    - name: Home
      SampleMenu: {{}}
      CanvasGroupAlphaTransition: {{}}
      children:
        - name: Button
          PointerEventListener: {{}}
          ScrollView: {{content: Rows}}
          children: [{{name: Rows, rect: stretch}}]
    - name: Sample
      rect: stretch
      SampleDialog: {{blocker: Shade, closeButton: Close}}
      {}
      children: [{{name: Shade, rect: stretch, Image: {{}}}}, {{name: Close, Image: {{}}}}]
    - {{name: Bare, active: false, BareDialog: {{enableBackButton: true}}}})",
                         dialogTransition));
        Settle();
        dialog = SampleDialog::Instance();
        manager = MenuManager::Instance();
    }

    // Long enough for the transitions used here to finish.
    void Settle() { RunSeconds(1.1f); }
    // Bound to the dialog handle, so it needs ShowWindows to have run.
    Engine::Callback<> Note(std::string text) {
        return Engine::Bind(dialog, [this, text] { notes.push_back(text); });
    }

    Engine::Handle<SampleDialog> dialog;
    Engine::Handle<MenuManager> manager;
    std::vector<std::string> notes;
};

TEST_F(WindowBasesTest, ADialogClosesByButtonBlockerOrKeyButOnlyOnceItIsShown) {
    ShowWindows();
    const std::function<void()> ways[] = {[] { Tap(OnClose); }, [] { Tap(OnBlocker); },
                                          [] { PressKey(KeyCode::Escape); }};
    for (const auto& close : ways) {
        EXPECT_TRUE(dialog->ShowInternal(Note("hidden"), Note("shown")));
        RunFrames(10);
        // After 10 frames the dialog is still coming in, and the attempt to close it must be
        // ignored. The same action works once it has settled.
        close();
        Settle();
        EXPECT_TRUE(manager->IsAnyBlockingDialogActive());
        close();
        EXPECT_TRUE(dialog->IsHiding() && dialog->IsPending());
        Settle();
        EXPECT_FALSE(manager->IsAnyDialogActive());
        // The exchange empties the list, so that the next way of closing starts with no notes.
        EXPECT_THAT(std::exchange(notes, {}), ElementsAre("shown", "hidden"));
    }
}

TEST_F(WindowBasesTest, ARefusedShowLeavesTheDialogClosable) {
    ShowWindows();
    dialog->ShowInternal(Note("first"));
    Settle();
    // The second show is refused, but its callback is kept: one hide later runs both, in the order
    // they were given.
    EXPECT_FALSE(dialog->ShowInternal(Note("second")));
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "The dialog Sample is already visible."));
    // A refused show must not leave the dialog waiting for a transition that will never run, or it
    // could not be closed.
    EXPECT_FALSE(dialog->IsPending());

    Tap(OnClose);
    Settle();
    EXPECT_THAT(notes, ElementsAre("first", "second"));
    EXPECT_FALSE(dialog->Hide());
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "The dialog Sample is already hidden."));
}

TEST_F(WindowBasesTest, AHideCallbackMayShowTheDialogAgain) {
    ShowWindows("");
    // The dialog is shown again from inside its own hide. The new hide callback belongs to the
    // next hide and must not be run by the one in progress, so the first tap notes "second shown"
    // alone.
    dialog->ShowInternal([this] { dialog->ShowInternal(Note("second hidden"), Note("second shown")); });
    RunFrames();
    Tap(OnClose);
    EXPECT_THAT(notes, ElementsAre("second shown"));
    Tap(OnClose);
    EXPECT_THAT(notes, ElementsAre("second shown", "second hidden"));
    EXPECT_FALSE(dialog->IsActive());
}

TEST_F(WindowBasesTest, TheCallbacksOfAnInterruptedShowWaitForTheNext) {
    ShowWindows("ScaleTransition: {type: In}");
    dialog->ShowInternal(Note("hidden"), Note("first"));
    RunFrames(10);
    // Closes the dialog in the middle of its way in. The hide callback runs, but "first" was
    // waiting for a completed show and stays in the queue.
    manager->CloseAllDialogs();
    Settle();
    EXPECT_THAT(notes, ElementsAre("hidden"));

    dialog->ShowInternal({}, Note("second"));
    Settle();
    // The kept callback runs ahead of the newer one when a show completes at last.
    EXPECT_THAT(notes, ElementsAre("hidden", "first", "second"));
}

TEST_F(WindowBasesTest, AMenuPutAwayByADialogComesBackAndTakesInputOnceItIsIn) {
    ShowWindows();
    // Also checks that the scroll view and the pointer listener are switched together, whichever
    // way they stand.
    const auto takesInput = [&] {
        const bool listens = Get<Kavo::UI::Widgets::PointerEventListener>("Windows/Home/Button").IsInteractable();
        EXPECT_EQ(Get<Engine::ScrollView>("Windows/Home/Button").IsEnabled(), listens);
        return listens;
    };
    dialog->SetHideCurrentMenu(true);
    dialog->ShowInternal();
    EXPECT_FALSE(takesInput());
    Settle();
    EXPECT_TRUE(SampleMenu::Instance()->IsDeactivated());
    // The menu is put away, yet the manager goes on reporting a pending transition as long as the
    // dialog is up.
    EXPECT_TRUE(manager->IsPendingTransition());

    dialog->Hide();
    // The menu is current again as soon as the hide begins, but takes no input until its own way
    // in is over.
    EXPECT_EQ(manager->CurrentMenu(), SampleMenu::Instance());
    EXPECT_FALSE(takesInput());
    Settle();
    EXPECT_TRUE(takesInput());
}

TEST_F(WindowBasesTest, ContentsAreRefreshedAtTheUpdateAfterAShowOrALanguageChange) {
    ShowWindows();
    dialog->ShowInternal();
    // Showing just marks the contents as due. The next update refreshes them, and the further
    // frames must not do so again.
    EXPECT_EQ(dialog->refreshes, 0);
    RunFrames(3);
    EXPECT_EQ(dialog->refreshes, 1);
    // Raises the language event directly, without choosing another language.
    Kavo::Localization::Localizer::OnLocalize()();
    RunFrames(3);
    EXPECT_EQ(dialog->refreshes, 2);
}

TEST_F(WindowBasesTest, TheFrameworksDialogIsFoundByTypeOrNameAndClosesAsTheKeyGoesDown) {
    ShowWindows();
    const auto bare = manager->GetModalDialog<BareDialog>();
    EXPECT_EQ(bare, BareDialog::Instance());
    EXPECT_EQ(bare, manager->GetModalDialog("Bare"));
    bare->ShowInternal();
    EXPECT_EQ(bare, manager->FindFirstModalDialog([](auto candidate) { return candidate->IsActive(); }));

    // Only the press is posted, with no release after it, and the dialog must already be closed
    // after that step.
    PostAndStep({Engine::InputEvents::KeyDown{KeyCode::Escape}});
    EXPECT_FALSE(bare->IsActive());
}

}  // namespace
}  // namespace Nestwell::UI
