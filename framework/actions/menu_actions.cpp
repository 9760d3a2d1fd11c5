/*
 * Registers the actions that switch, show and hide menus, look up windows and set whether a button
 * reacts. Menu actions hand themselves to free functions, which read the menu name from them and
 * go through the MenuManager instance. Because that instance may be absent, each use of it is
 * checked first. Switching can take time, so those two actions carry a callback that reports
 * completion.
 */
#include "framework/actions/menu_actions.hpp"

#include "framework/actions/families.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "framework/interface/window/menu_manager.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {

using Engine::Callback;
using Engine::Handle;
using Engine::SceneObject;
using namespace Kavo::UI::Window;
using namespace Kavo::UI::Transition::ITransitionContainerExtension;

namespace {

void ActivateMenu(AbstractMenuAction& action, bool immediately, Callback<> finish) {
    const auto manager = MenuManager::Instance();
    if (!manager) return;
    if (immediately) {
        // The immediate call takes no callback, so finish is called here by hand. On the other
        // path the callback goes to the manager, and calling it here as well would report
        // completion twice.
        manager->ActivateMenuImmediately(action.MenuName());
        finish();
    } else {
        manager->ActivateMenu(action.MenuName(), finish);
    }
}

void DeactivateMenu(AbstractMenuAction& action, bool immediately, Callback<> finish) {
    const auto manager = MenuManager::Instance();
    if (!manager) return;
    // An empty menu name stands for the menu that is current at this moment, while any other name
    // is looked up.
    const Handle<Menu> menu = action.MenuName().empty() ? manager->CurrentMenu() : action.FindMenu();
    if (immediately) {
        manager->DeactivateMenuImmediately(menu, false);
        finish();
    } else {
        manager->DeactivateMenu(menu, finish);
    }
}

// In these two, `immediately` plays the transitions at once, without switching the menu's object.
void HideMenu(AbstractMenuAction& action, bool immediately) {
    if (const auto menu = action.FindMenu()) immediately ? TweenOut(*menu) : menu->Hide();
}

void ShowMenu(AbstractMenuAction& action, bool immediately) {
    if (const auto menu = action.FindMenu()) immediately ? TweenIn(*menu) : menu->Show(false);
}

void SetInteractable(Handle<SceneObject> button, bool interactable) {
    // A button that is not set is skipped. The flag is kept by the listener obtained for the
    // object, not by the object itself.
    if (button) Kavo::UI::Widgets::PointerEventListener::Get(button)->SetInteractable(interactable);
}

}  // namespace

// Searches the components below the manager for an exact, case-sensitive name. If several windows
// share it, the first in search order is returned; no match or no manager gives an empty handle.
Handle<IWindow> FindWindow(const std::string& windowName) {
    const auto manager = MenuManager::Instance();
    if (!manager) return {};
    for (const Handle<IWindow>& window : manager->GetComponentsInChildren<IWindow>()) {
        if (window->Name() == windowName) return window;
    }
    return {};
}

// Converts the window found to its scene object. The empty optional tells a failed search apart
// from a window that was found.
std::optional<Handle<SceneObject>> GetWindow(const std::string& windowName) {
    if (const auto window = FindWindow(windowName)) return window->Object();
    return {};
}

void AbstractUIAction::Describe(Engine::Type<AbstractUIAction>& type) {
    type.Base<GenericAction>().Named("Kavo.StateMachine.Actions.UI.AbstractUIAction");
}

void AbstractMenuAction::Describe(Engine::Type<AbstractMenuAction>& type) {
    type.Base<AbstractUIAction>()
        .Named("Kavo.StateMachine.Actions.UI.AbstractMenuAction")
        .Field("menuName", &AbstractMenuAction::menuName);
}

// Returns null without a manager, so callers have one check for both a missing manager and an
// unknown menu.
Handle<Menu> AbstractMenuAction::FindMenu() const {
    const auto manager = MenuManager::Instance();
    return manager ? manager->GetMenu(menuName) : nullptr;
}

void RegisterMenuActions(Engine::TypeRegistry& types) {
    constexpr std::string_view Namespace = "Kavo.StateMachine.Actions.UI";

    const Family<AbstractMenuAction> menus(types, Namespace);
    // Self passes the action itself, which is how the function reaches MenuName and FindMenu. The
    // remaining arguments follow in the order declared here.
    menus.Function("ActivateMenu", Self, Plain<bool>("immediately"), FinishedTrigger(), &ActivateMenu);
    menus.Function("DeactivateMenu", Self, Plain<bool>("immediately"), FinishedTrigger(), &DeactivateMenu);
    // Without Self the function sees only windowName, so the base's menu name plays no part in the
    // search.
    menus.Function("GetWindow", Plain<std::string>("windowName"), Out<SceneObject>("result"), &GetWindow);
    menus.Function("HideMenu", Self, Plain<bool>("immediately"), &HideMenu);
    menus.Function("ShowMenu", Self, Plain<bool>("immediately"), &ShowMenu);

    // Shares the namespace but uses the plainer base, as a widget action has no use for a menu
    // name.
    const Family<AbstractUIAction> widgets(types, Namespace);
    widgets.Function("SetInteractable", In<SceneObject>("button"), In<bool>("interactable"), &SetInteractable);
}

}  // namespace Kavo::StateMachine::Actions
