/*
 * Passes an object's collision and trigger contacts on to subscribers, with one template for both
 * 3D and 2D. A contact arrives in OnCollision or OnTrigger with its phase, which selects the
 * enter, stay or exit event. Nothing is raised unless the listener's own flag and the stored
 * result of OnParentChanged both allow it.
 */
#include "framework/media/physics/collider_event_listener.hpp"

#include "engine/core/type.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics2d/collider_2d.hpp"

namespace Kavo::Physics {

using Engine::ContactPhase;
using Engine::Handle;

template <class Listener, class Collider, class Collision>
void AbstractColliderEventListener<Listener, Collider, Collision>::Describe(Engine::Type<Listener>& type) {
    type.template Base<General::CachedComponent>()
        .Field("interactable", &AbstractColliderEventListener::interactable)
        .Message("OnReturnedToPool", &Listener::OnReturnedToPool);
}

template <class Listener, class Collider, class Collision>
Handle<Listener> AbstractColliderEventListener<Listener, Collider, Collision>::Get(
    Handle<Engine::SceneObject> sceneObject) {
    // The handle is used unchecked, so it must not be null.
    return sceneObject->GetOrAddComponent<Listener>();
}

template <class Listener, class Collider, class Collision>
void AbstractColliderEventListener<Listener, Collider, Collision>::OnReturnedToPool() {
    // Drops the handlers, so that those of one use of a pooled object are not called in the next.
    // The two interactable flags keep their values.
    onCollisionEnter = onCollisionStay = onCollisionExit = {};
    onTriggerEnter = onTriggerStay = onTriggerExit = {};
}

template <class Listener, class Collider, class Collision>
void AbstractColliderEventListener<Listener, Collider, Collision>::OnParentChanged() {
    // The result is stored, which spares each contact a walk up the hierarchy.
    groupsAllowInteraction =
        std::ranges::all_of(GetSceneObject().template GetComponentsInParent<Listener>(true), &Listener::Interactable);
}

template <class Listener, class Collider, class Collision>
void AbstractColliderEventListener<Listener, Collider, Collision>::OnCollision(ContactPhase phase,
                                                                               const Collision& collision) {
    // The order of the three events ties them to the phases. They have the same type, so a swapped
    // pair would still compile.
    if (IsInteractable()) Engine::ForPhase(phase, onCollisionEnter, onCollisionStay, onCollisionExit)(collision);
}

template <class Listener, class Collider, class Collision>
void AbstractColliderEventListener<Listener, Collider, Collision>::OnTrigger(ContactPhase phase, Collider& other) {
    if (IsInteractable()) Engine::ForPhase(phase, onTriggerEnter, onTriggerStay, onTriggerExit)(other);
}

// The member bodies are visible only in this file, so both versions have to be instantiated here;
// without these lines, code that uses the listeners would not link.
template class AbstractColliderEventListener<ColliderEventListener, Engine::Collider, Engine::Collision>;
template class AbstractColliderEventListener<Collider2DEventListener, Engine::Collider2D, Engine::Collision2D>;

}  // namespace Kavo::Physics
