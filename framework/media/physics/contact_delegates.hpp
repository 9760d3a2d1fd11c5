#pragma once

#include <map>

#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/scene/layers.hpp"
#include "framework/foundation/general/cached_component.hpp"

namespace Kavo::Physics {

// Forwards the collisions with objects on one of the layers, or with the tag.
class CollisionDelegate : public General::CachedComponent, public Engine::ICollisionHandler<Engine::Collision> {
public:
    using CollisionDel = Engine::Multicast<const Engine::Collision&>;

    static void Describe(Engine::Type<CollisionDelegate>& type);

    std::string targetTag;
    Engine::LayerMask targetLayerMask = Engine::LayerMask::Everything();
    CollisionDel CollisionEnter;
    CollisionDel CollisionStay;
    CollisionDel CollisionExit;

private:
    void OnCollision(Engine::ContactPhase phase, const Engine::Collision& collision) override;
};

// Forwards the trigger contacts with colliders on one of the layers, or with the tag. Disabling it stops only the
// first.
template <class Collider>
class AbstractTriggerDelegate : public General::CachedComponent {
public:
    // Its object's first collider, and the other one.
    using TriggerEvent = Engine::Multicast<Engine::Handle<Collider>, Engine::Handle<Collider>>;

    static void Describe(Engine::Type<AbstractTriggerDelegate>& type);

    void Awake() override { cachedCollider = GetComponent<Collider>(); }
    virtual void OnReturnedToPool() { TriggerEnter = TriggerStay = TriggerExit = {}; }

    std::string targetTag;
    Engine::LayerMask targetLayerMask = Engine::LayerMask::Everything();
    // Leaves out other colliders that are triggers themselves.
    bool ignoreTrigger = false;
    TriggerEvent TriggerEnter;
    TriggerEvent TriggerStay;
    TriggerEvent TriggerExit;

protected:
    AbstractTriggerDelegate() = default;

    virtual void PerformTriggerAction(Collider& other, Engine::ContactPhase phase);

    Engine::Handle<Collider> cachedCollider;
};

class TriggerDelegate : public AbstractTriggerDelegate<Engine::Collider>,
                        public Engine::ITriggerHandler<Engine::Collider> {
    void OnTrigger(Engine::ContactPhase phase, Engine::Collider& other) override { PerformTriggerAction(other, phase); }
};

class TriggerDelegate2D : public AbstractTriggerDelegate<Engine::Collider2D>,
                          public Engine::ITriggerHandler<Engine::Collider2D> {
    void OnTrigger(Engine::ContactPhase phase, Engine::Collider2D& other) override {
        PerformTriggerAction(other, phase);
    }
};

// Reports each body that leaves its trigger on the other side from where it came in.
class TriggerPassDelegate : public AbstractTriggerDelegate<Engine::Collider> {
public:
    static void Describe(Engine::Type<TriggerPassDelegate>& type);

    void Awake() override;
    void OnReturnedToPool() override;

    // Of the plane between the two sides, in the object's own coordinates.
    Engine::Vector3 separationNormal;
    // With no `trigger` it adds one of its own, for these layers.
    Engine::LayerMask layerMask = Engine::LayerMask::Everything();
    Engine::Handle<TriggerDelegate> trigger;
    TriggerEvent OnTriggerPassed;

private:
    void HandleTriggerEnterEvent(Engine::Handle<Engine::Collider> thisCollider, Engine::Handle<Engine::Collider> other);
    void HandleTriggerExitEvent(Engine::Handle<Engine::Collider> thisCollider, Engine::Handle<Engine::Collider> other);
    // 1 or -1.
    float SideOf(const Engine::Collider& other) const;

    std::map<Engine::Handle<Engine::Rigidbody>, float> enteredRigidbody;
};

}  // namespace Kavo::Physics
