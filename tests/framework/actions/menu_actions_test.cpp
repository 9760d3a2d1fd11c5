/*
 * Tests the actions that open, close, show, hide and find menus. The fixture is itself the canvas
 * application and hands itself to each machine it builds. ShowMenus adds a manager with an open
 * Home and a Shop that fades, and is called separately so that a test can also run actions with no
 * manager present.
 */
#include "engine/ui/canvas_group.hpp"
#include "framework/actions/module.hpp"
#include "framework/interface/module.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "framework/interface/window/menu_manager.hpp"
#include "framework/statemachine/module.hpp"
#include "tests/support/test_canvas.hpp"
#include "tests/support/test_machine.hpp"

namespace Kavo::UI {
namespace {

using Testing::TestMachine;
using Window::MenuManager;

struct MenuActionsTest : testing::Test, Testing::TestCanvas {
    MenuActionsTest() : TestCanvas({RegisterInterface, RegisterStateMachine, RegisterActions}) {}

    void ShowMenus() {
        Show(R"(- name: Menus
  MenuManager: {startMenu: Home}
  children: [{name: Home, Menu: {}}, {name: Shop, Menu: {}, CanvasGroupAlphaTransition: {}}])");
    }

    TestMachine Run(std::string_view actions) {
        const auto machine = TestMachine::WithActions(*this, "Done: trigger, Found: object", actions);
        machine.Start();
        return machine;
    }

    static bool IsDone(const TestMachine& machine) { return machine->GetBool("Done"); }
};

TEST_F(MenuActionsTest, ASwitchSetsItsTriggerWhenItEndsEvenAfterTheStateWasLeft) {
    ShowMenus();
    const auto opening = Run("UI.ActivateMenu: {menuName: Shop, finishedTrigger: $Done}");
    // Leaving the state does not cancel the switch: its trigger is still set when the transition
    // ends.
    opening.runtime->SetState(nullptr);
    EXPECT_FALSE(IsDone(opening));
    RunSeconds(1.1f);
    EXPECT_TRUE(IsDone(opening));
    EXPECT_FALSE(At("Menus/Home").IsActiveSelf());

    // Names no menu, and so closes the current one, Shop.
    const auto closing = Run("UI.DeactivateMenu: {finishedTrigger: $Done}");
    EXPECT_FALSE(IsDone(closing));
    RunSeconds(1.1f);
    EXPECT_TRUE(IsDone(closing));
    EXPECT_FALSE(At("Menus/Shop").IsActiveSelf());
}

TEST_F(MenuActionsTest, TheImmediateFormsFinishAtEntryGivenAManager) {
    const char* activate = "UI.ActivateMenu: {menuName: Nowhere, immediately: true, finishedTrigger: $Done}";
    // Without a manager the action has nothing to act on and the trigger stays unset.
    EXPECT_FALSE(IsDone(Run(activate)));
    ShowMenus();
    // With a manager even an unknown menu name counts as finished at entry.
    EXPECT_TRUE(IsDone(Run(activate)));

    EXPECT_TRUE(IsDone(Run("UI.DeactivateMenu: {immediately: true, finishedTrigger: $Done}")));
    EXPECT_TRUE(MenuManager::Instance()->CurrentMenu()->IsDeactivated());
}

TEST_F(MenuActionsTest, ShowAndHideSwitchTheObjectOrPlayTheTransitions) {
    ShowMenus();
    const auto find = [&] { return Run("UI.GetWindow: {windowName: Shop, result: $Found}")->GetObject("Found"); };
    const auto alphaAfter = [&](const char* action) {
        Run(action);
        RunSeconds(1.1f);
        return Get<Engine::CanvasGroup>("Menus/Shop").Alpha();
    };

    EXPECT_FALSE(find());
    // The plain form only switches the object on, so the alpha stays at 0 even after time for a
    // fade has passed.
    EXPECT_EQ(alphaAfter("UI.ShowMenu: {menuName: Shop}"), 0);
    // In this pair of actions it is the immediate form that runs the transition and changes the
    // alpha.
    EXPECT_EQ(alphaAfter("UI.ShowMenu: {menuName: Shop, immediately: true}"), 1);
    EXPECT_EQ(alphaAfter("UI.HideMenu: {menuName: Shop, immediately: true}"), 0);
    // Faded out but still active, so the window can be found. The plain hide below switches the
    // object off, and the lookup then fails.
    EXPECT_EQ(find(), &At("Menus/Shop"));
    Run("UI.HideMenu: {menuName: Shop}, UI.HideMenu: {menuName: Nowhere}");
    EXPECT_FALSE(find());
}

TEST_F(MenuActionsTest, SetInteractableAddsTheListener) {
    ShowMenus();
    // GetWindow comes first because the second action reads Found. Home has no listener of its
    // own, so the action must add one.
    Run("UI.GetWindow: {windowName: Home, result: $Found}, UI.SetInteractable: {button: $Found}");
    EXPECT_FALSE(Get<Widgets::PointerEventListener>("Menus/Home").Interactable());
}

}  // namespace
}  // namespace Kavo::UI
