#pragma once

#include "engine/core/log.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

// Calls `method` on each of the object's enabled components that has it.
template <class Handler, class... Arguments>
void Dispatch(Handle<SceneObject> target, void (Handler::*method)(Arguments&...), Arguments&... arguments) {
    if (!target) return;
    for (const Handle<Component>& component : target->GetComponents<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (handler && component->IsActiveAndEnabled())
            Guarded(component.Get(), [&] { (handler->*method)(arguments...); });
    }
}

// The object itself or its nearest ancestor that has an enabled Handler.
template <class Handler>
Handle<SceneObject> FindHandler(Handle<SceneObject> from) {
    for (SceneObject* object = from.Get(); object; object = object->Parent()) {
        for (const Component* component : object->Components()) {
            if (component->IsActiveAndEnabled() && SceneObject::Is<Handler>(*component)) return object;
        }
    }
    return {};
}

}  // namespace Engine
