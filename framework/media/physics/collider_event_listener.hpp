#pragma once

#include "engine/physics/collision.hpp"
#include "engine/physics2d/collision_2d.hpp"
#include "framework/foundation/general/cached_component.hpp"

namespace Kavo::Physics {

// Turns the contacts of its object into events. Listener is the class that derives from it.
template <class Listener, class Collider, class Collision>
class AbstractColliderEventListener : public General::CachedComponent,
                                      public Engine::ICollisionHandler<Collision>,
                                      public Engine::ITriggerHandler<Collider> {
public:
    using CollisionDelegate = Engine::Multicast<const Collision&>;
    using ColliderDelegate = Engine::Multicast<Engine::Handle<Collider>>;

    static void Describe(Engine::Type<Listener>& type);

    // Adds one to an object that has none.
    static Engine::Handle<Listener> Get(Engine::Handle<Engine::SceneObject> sceneObject);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Also false when this listener, or one above it, was not interactable as its parent last changed.
    bool IsInteractable() const { return groupsAllowInteraction && interactable; }

    void OnReturnedToPool();
    void OnParentChanged() override;

    CollisionDelegate onCollisionEnter;
    CollisionDelegate onCollisionStay;
    CollisionDelegate onCollisionExit;
    ColliderDelegate onTriggerEnter;
    ColliderDelegate onTriggerStay;
    ColliderDelegate onTriggerExit;

private:
    void OnCollision(Engine::ContactPhase phase, const Collision& collision) override;
    void OnTrigger(Engine::ContactPhase phase, Collider& other) override;

    bool interactable = true;
    bool groupsAllowInteraction = true;
};

class ColliderEventListener
    : public AbstractColliderEventListener<ColliderEventListener, Engine::Collider, Engine::Collision> {};

class Collider2DEventListener
    : public AbstractColliderEventListener<Collider2DEventListener, Engine::Collider2D, Engine::Collision2D> {};

}  // namespace Kavo::Physics
