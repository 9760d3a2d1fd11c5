/*
 * Lets a graph cancel a drag and read the primary pointer, either as a world point on the widget
 * beneath it or as its latest movement. Both readings are empty when there is no pointer.
 */
#include "engine/input/screen.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/media/input/advanced_input_module.hpp"
#include "game/actions/groups.hpp"
#include "game/screens/menus/care_drag_items.hpp"

namespace Nestwell::GameActions {

using Kavo::Input::AdvancedInputModule;

namespace {

// The world point under the pointer, on the widget that it is over.
std::optional<Vector3> GetInputPosition(bool onSurface, const SceneObjectParameter& surface) {
    const auto pointer = AdvancedInputModule::PrimaryPointer();
    if (!onSurface || !pointer || !pointer->pointerEnter) return {};
    const auto rectangle = pointer->pointerEnter->GetComponent<Engine::RectTransform>();
    if (!rectangle) return {};
    // Written only once a rectangle is found; every earlier return leaves the surface parameter as
    // it was.
    surface.SetValue(pointer->pointerEnter);
    return rectangle->ScreenToWorldPoint(pointer->position, pointer->PressEventCamera());
}

std::optional<Vector2> GetInputPositionDelta(bool normalize) {
    const auto pointer = AdvancedInputModule::PrimaryPointer();
    if (!pointer) return {};
    // Divides by the screen size to make the movement independent of resolution: 96 pixels across
    // a width of 1920 give 0.05.
    return normalize ? pointer->delta / Engine::Screen::Size() : pointer->delta;
}

}  // namespace

void RegisterMinigameInputActions(Engine::TypeRegistry& types) {
    const Family<AbstractAction> input(types, "Nestwell.GameLogic.Minigames.Statemachine.Actions.Input");
    input.Function("CancelDrag", &UI::UIMinigameShowerDragDropItem::Cancel);
    // The position is filled from the return value, whereas the surface is a slot that the
    // function writes itself.
    input.Function("GetInputPosition", Plain<bool>("onSurface", true), Out<Vector3>("position"),
                   Slot<SceneObject>("surface"), &GetInputPosition);
    input.Function("GetInputPositionDelta", Plain<bool>("normalize", true), Out<Vector2>("result"),
                   &GetInputPositionDelta);
}

}  // namespace Nestwell::GameActions
