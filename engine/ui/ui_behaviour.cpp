/*
 * Registers the interface base on top of Component and resolves its rectangle, throwing with the
 * object's path when none exists.
 */
#include "engine/ui/ui_behaviour.hpp"

#include "engine/core/type.hpp"

namespace Engine {

void UIBehaviour::Describe(Type<UIBehaviour>& type) { type.Base<Component>(); }

RectTransform& UIBehaviour::GetRectTransform() const {
    RectTransform* rect = RectTransform::Of(&GetSceneObject());
    if (!rect) throw MissingObjectError(Path() + " has no rectangle.");
    return *rect;
}

}  // namespace Engine
