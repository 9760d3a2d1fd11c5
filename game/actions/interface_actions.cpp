#include <algorithm>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/input/input.hpp"
#include "engine/pointer/raycaster.hpp"
#include "engine/render/sprite.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/actions/menu_actions.hpp"
#include "framework/interface/widgets/drag_drop.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "framework/interface/window/menu.hpp"
#include "game/actions/groups.hpp"
#include "game/screens/dialogs/overlays.hpp"
#include "game/screens/dialogs/tutorial_dialogs.hpp"
#include "game/screens/extensions.hpp"

namespace Nestwell::GameActions {

using Kavo::StateMachine::Actions::AbstractMenuAction;
using Kavo::StateMachine::Actions::FindWindow;
using Kavo::UI::Widgets::DragDropItem;
using Kavo::UI::Widgets::PointerEventListener;
using Kavo::UI::Window::IWindow;
using UI::Dialogs::UIProgressDialog;
using UI::Dialogs::UITutorialDialog;
using UI::Dialogs::UITutorialMessage;

namespace {

using Widget = Handle<SceneObject>;

void SetButtonInteractable(Widget button, bool forceWindowInteractable, bool interactable) {
    if (!button) return;
    const auto window = forceWindowInteractable ? button->GetComponentInParent<IWindow>(true) : nullptr;
    if (const auto group = window ? window->Object().GetComponent<Engine::CanvasGroup>() : nullptr) {
        group->SetInteractable(interactable);
    }
    PointerEventListener::Get(button)->SetInteractable(interactable);
}

void SetDragDropInteractable(Widget object, bool interactable) {
    if (const auto item = object ? object->GetComponent<DragDropItem>() : nullptr) item->SetIsDraggable(interactable);
}

void SetMultipleDragDropInteractable(Widget a, Widget b, Widget c, Widget d, Widget e, bool interactable) {
    for (const Widget& object : {a, b, c, d, e}) SetDragDropInteractable(object, interactable);
}

// The shakes of the last locked buttons that were tapped, settled before the next ones start.
struct LockedButtonAnswer {
    std::vector<Handle<Engine::Tween>> shakes;
};

// Adds the locked button that a hit belongs to, if any. False when the hit takes the tap: on a button that is not
// locked, or on a tool, which the care screen answers itself.
bool AddLockedButton(SceneObject* hit, std::vector<SceneObject*>& locked) {
    for (SceneObject* object = hit; object; object = object->Parent()) {
        if (object->GetComponent<DragDropItem>()) return false;
        const auto listener = object->GetComponent<PointerEventListener>();
        if (!listener) continue;
        if (listener->IsActiveAndEnabled() && listener->IsInteractable()) return false;
        if (std::ranges::find(locked, object) == locked.end()) locked.push_back(object);
        return true;
    }
    return true;
}

// A third of the button's width, so that a small round button, as Back, is seen off its place while it shakes.
float SwingOf(const SceneObject& button) {
    constexpr float LeastSwing = 20;
    const Engine::RectTransform* const rect = Engine::RectTransform::Of(&button);
    // The swing moves it in its parent's space, where its own scale counts.
    return rect ? std::max(LeastSwing, rect->Size().x * button.GetTransform().LocalScale().x / 3) : LeastSwing;
}

// A tap on a button that a lesson has locked is answered on the button itself, as well as by the lesson: it shakes
// "not now". A button switched off altogether is locked too. Every locked button under the pointer shakes, down to
// one that takes the tap: a screen's own button beneath a dialog's would otherwise stand still where the other was.
void ShakeLockedButtonAtPointer() {
    const std::vector<Engine::PointerHit> hits =
        Engine::Raycaster::HitsAt(Engine::Vector2(Engine::Input::MousePosition()));
    std::vector<SceneObject*> locked;
    for (const Engine::PointerHit& hit : hits) {
        // Only what lies with the first, as the interface does, and not the world beneath it.
        if (!hit.sceneObject || hit.sceneObject->Layer() != hits.front().sceneObject->Layer()) break;
        if (!AddLockedButton(hit.sceneObject.Get(), locked)) break;
    }
    std::vector<Handle<Engine::Tween>>& shakes = Engine::Service<LockedButtonAnswer>().shakes;
    for (Handle<Engine::Tween>& shake : shakes) Extensions::TransformExtension::Settle(shake);
    shakes.clear();
    for (SceneObject* const object : locked) {
        shakes.push_back(Extensions::TransformExtension::ShakeNo(object->GetTransform(), SwingOf(*object)));
    }
}

void SetWindowInteractable(const std::string& windowName, bool interactable) {
    if (const auto window = FindWindow(windowName)) window->SetInteractable(interactable);
}

void SetWindowInteractableExcluding(const std::string& windowName, Widget excluding, bool interactable) {
    if (const auto window = FindWindow(windowName)) {
        Extensions::IWindowExtension::SetInteractableExcluding(*window, interactable, excluding);
    }
}

// The dialog keeps asking for the progress, so its getter holds on to the slots for as long as the action lives.
void ShowProgressDialog(AbstractSharedAction& action, Handle<Engine::Object> image, bool enableBackButton,
                        bool hideMenu, const FloatParameter& progress, const FloatParameter& target,
                        Engine::Callback<> setBackButtonTrigger) {
    const auto dialog = UIProgressDialog::Instance();
    if (!dialog) return;
    const auto share = [&progress, &target] { return target.Value() != 0 ? progress.Value() / target.Value() : 0; };
    dialog->Show(image.As<Engine::Sprite>(), Engine::Bind(&action, share), hideMenu, enableBackButton,
                 enableBackButton ? setBackButtonTrigger : nullptr);
}

void HideProgressDialog() {
    if (const auto dialog = UIProgressDialog::Instance()) dialog->Hide();
}

void ShowTutorialDialog(const std::string& message, Handle<Engine::Sprite> image) {
    if (const auto dialog = UITutorialDialog::Instance()) dialog->Show(image, message);
}

// Only a tap finishes it: a message that hides by itself goes on holding a state that waits.
void ShowTutorialMessage(AbstractSharedAction& action, const std::string& message, float time, bool sound,
                         bool cancelPrevious, bool wait) {
    if (const auto dialog = UITutorialMessage::Instance()) {
        dialog->Show(message, true, time, sound, cancelPrevious, action.BeginWork(wait));
    }
}

}  // namespace

void RegisterInterfaceActions(Engine::TypeRegistry& types) {
    constexpr std::string_view Shared = "Nestwell.GameLogic.Shared.Statemachine.Actions";

    const Family<Targeting<AbstractMenuAction, &AbstractMenuAction::FindMenu>> menu(types, Shared);
    menu.Function("SetMenuInteractable", In<bool>("interactable"), &IWindow::SetInteractable);

    const Family<AbstractSharedAction> ui(types, Shared);
    const Plain<bool> interactable("interactable", true);
    ui.Function("SetButtonInteractable", In<SceneObject>("button"), Plain<bool>("forceWindowInteractable"),
                interactable, &SetButtonInteractable);
    ui.Function("SetDragDropInteractable", In<SceneObject>("dragDropItem"), interactable, &SetDragDropInteractable);
    ui.Function("SetMultipleDragDropInteractable", In<SceneObject>("dragDropItem0"), In<SceneObject>("dragDropItem1"),
                In<SceneObject>("dragDropItem2"), In<SceneObject>("dragDropItem3"), In<SceneObject>("dragDropItem4"),
                interactable, &SetMultipleDragDropInteractable);
    ui.Function("ShakeLockedButtonAtPointer", &ShakeLockedButtonAtPointer);
    ui.Function("SetWindowInteractable", Plain<std::string>("windowName"), interactable, &SetWindowInteractable);
    ui.Function("SetWindowInteractableExcluding", Plain<std::string>("windowName"), In<SceneObject>("excluding"),
                interactable, &SetWindowInteractableExcluding);
    ui.Function("ShowProgressDialog", Self, In<Engine::Object>("image"), Plain<bool>("enableBackButton", true),
                Plain<bool>("hideMenu"), Slot<float>("progress"), Slot<float>("target"),
                FinishedTrigger("backButtonTrigger"), &ShowProgressDialog);
    ui.Function("HideProgressDialog", &HideProgressDialog);
    ui.Function("ShowTutorialDialog", Plain<std::string>("message"), Plain<Handle<Engine::Sprite>>("image"),
                &ShowTutorialDialog);
    ui.Function("ShowTutorialMessage", Self, Plain<std::string>("message"), Plain<float>("time", 1),
                Plain<bool>("sound", true), Plain<bool>("cancelPrevious", true), Plain<bool>("waitForFinish"),
                &ShowTutorialMessage);
}

}  // namespace Nestwell::GameActions
