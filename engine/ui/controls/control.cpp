/*
 * Registers the interactable flag as a field, and works out on each call whether the control can
 * be operated just now.
 */
#include "engine/ui/controls/control.hpp"

#include "engine/core/type.hpp"
#include "engine/ui/canvas_group.hpp"

namespace Engine {

void Control::Describe(Type<Control>& type) {
    type.Base<UIBehaviour>().Requires<RectTransform>().Field("interactable", &Control::interactable);
}

bool Control::IsInteractable() const {
    return IsActiveAndEnabled() && interactable && GroupState::Of(&GetSceneObject()).interactable;
}

}  // namespace Engine
