/*
 * Keeps the RectTransform lookup out of the header, which only forward-declares that class.
 */
#include "framework/foundation/general/cached_component.hpp"

#include "engine/ui/rect_transform.hpp"

namespace Kavo::General {

Engine::Handle<Engine::RectTransform> CachedComponent::GetRectTransform() const {
    return Engine::RectTransform::Of(&GetSceneObject());
}

}  // namespace Kavo::General
