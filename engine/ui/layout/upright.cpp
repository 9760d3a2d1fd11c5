/*
 * Moves an object between its written parent and another as the canvas above it turns. Each late
 * update compares the canvas's shape with the last one acted on, so the hierarchy changes only at
 * a turn.
 */
#include "engine/ui/layout/upright.hpp"

#include "engine/ui/canvas.hpp"

namespace Engine {

std::optional<bool> IsUpright(const Component& component) {
    const Handle<Canvas> canvas = component.GetComponentInParent<Canvas>();
    if (!canvas) return std::nullopt;
    const Vector2 area = canvas->GetRectTransform().GetRect().Size();
    // A square canvas, say 800 by 800, is not upright.
    return area.y > area.x;
}

void UprightParent::Describe(Type<UprightParent>& type) {
    type.Base<UIBehaviour>().Field("parent", &UprightParent::parent);
}

void UprightParent::LateUpdate() {
    const std::optional<bool> isUpright = IsUpright(*this);
    if (!isUpright || !parent || wasUpright == isUpright) return;
    wasUpright = isUpright;

    SceneObject& object = GetSceneObject();
    // Taken before the first move, while the object still stands in its written place.
    if (!writtenParent) {
        writtenParent = object.Parent();
        writtenIndex = object.SiblingIndex();
    }
    if (*isUpright) {
        object.SetParent(parent, false);
    } else {
        object.SetParent(writtenParent, false);
        // Comes after SetParent because the index counts among the siblings under the written
        // parent.
        object.SetSiblingIndex(writtenIndex);
    }
}

}  // namespace Engine
