/*
 * Switches user input for a whole window by walking the scene object that holds it.
 */
#include "framework/interface/window/window.hpp"

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "engine/ui/controls/slider.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"

namespace Kavo::UI::Window {

// No earlier state is kept: a scroll view that was off before the window was locked is on after it
// is unlocked.
void IWindow::SetInteractable(bool interactable) {
    const Engine::SceneObject& object = Object();
    if (const auto group = object.GetComponent<Engine::CanvasGroup>()) group->SetInteractable(interactable);
    Extensions::SceneObjectExtension::SetInteractable(object, interactable);
    for (const auto& view : object.GetComponentsInChildren<Engine::ScrollView>(true)) view->SetEnabled(interactable);
    for (const auto& bar : object.GetComponentsInChildren<Engine::Scrollbar>(true)) bar->SetInteractable(interactable);
}

}  // namespace Kavo::UI::Window
