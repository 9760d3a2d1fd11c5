/*
 * Registers conditions on whether menus and dialogs are active. IsDialogActive works on an object
 * that AbstractDialogCondition finds through the MenuManager on state entry, while IsMenuActive
 * looks its menu up by name at each check. Each function compares what it finds with the `active`
 * setting, so one condition can wait for a window to open or to close.
 */
#include "framework/interface/window/menu_manager.hpp"
#include "framework/statemachine/class_names.hpp"
#include "framework/statemachine/conditions/families.hpp"
#include "framework/statemachine/declaration.hpp"

// A condition about one menu or dialog holds when there is no such window, so that no graph waits for it for ever.
namespace Kavo::StateMachine::Conditions {
namespace {

using Engine::Handle;
using namespace Kavo::UI::Window;

// Finds its dialog when the state is entered.
class AbstractDialogCondition : public GenericCondition {
public:
    static void Describe(Engine::Type<AbstractDialogCondition>& type) {
        type.Base<GenericCondition>()
            .Field("shortTypeName", &AbstractDialogCondition::shortTypeName)
            .Field("fullTypeName", &AbstractDialogCondition::fullTypeName);
    }

    Handle<Engine::SceneObject> DialogObject() const { return dialogObject; }

    void OnStateEntered() override {
        const auto manager = MenuManager::Instance();
        // The class is looked up only if there is a manager, so a non-null type also proves that
        // the manager can be used below.
        const Engine::TypeInfo* type = manager ? FindComponentClass(fullTypeName) : nullptr;
        if (type) dialogObject = manager->GetModalDialog(*type);
    }

private:
    // Only a label for design tools.
    std::string shortTypeName;
    std::string fullTypeName;
    Handle<Engine::SceneObject> dialogObject;
};

bool IsDialogActive(AbstractDialogCondition& condition, bool active) {
    const Handle<Engine::SceneObject> object = condition.DialogObject();
    if (!object) return true;
    const Handle<IModalDialog> dialog = object->GetComponent<IModalDialog>();
    // Without an IModalDialog there is no pending or hiding state to ask for, so the object's own
    // active state decides.
    if (!dialog) return object->IsActiveInHierarchy() == active;
    // A pending dialog fails for both values of `active`. After that, not hiding counts as active:
    // IsHiding() false with `active` true holds, and with `active` false it does not.
    return !dialog->IsPending() && dialog->IsHiding() != active;
}

bool IsAnyDialogActive(bool active) {
    const auto manager = MenuManager::Instance();
    // No manager counts as no active dialog, so the condition then holds only for `active` false.
    return (manager && manager->IsAnyDialogActive()) == active;
}

bool IsMenuActive(const std::string& menuName, bool active) {
    const auto manager = MenuManager::Instance();
    const Handle<Menu> menu = manager ? manager->GetMenu(menuName) : nullptr;
    // A pending menu fails for both values of `active`, so a transition waits until the menu has
    // settled.
    return !menu || (!menu->IsPending() && menu->GetSceneObject().IsActiveInHierarchy() == active);
}

}  // namespace

void RegisterWindowConditions(Engine::TypeRegistry& types) {
    constexpr std::string_view Namespace = "Kavo.StateMachine.Conditions.UI";

    const Family<GenericCondition> windows(types, Namespace);
    windows.Function("IsAnyDialogActive", Plain<bool>("active", true), IsAnyDialogActive);
    windows.Function("IsMenuActive", Plain<std::string>("menuName"), In<bool>("active", true), IsMenuActive);

    const Family<AbstractDialogCondition> dialogs(types, Namespace);
    // Self passes the condition object as the first argument, which is how IsDialogActive reaches
    // the dialog found on entry.
    dialogs.Function("IsDialogActive", Self, Plain<bool>("active", true), IsDialogActive);
}

}  // namespace Kavo::StateMachine::Conditions
