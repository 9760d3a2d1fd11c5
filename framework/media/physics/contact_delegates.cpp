/*
 * Filters physics contacts by layer or tag and forwards those that pass as enter, stay and exit
 * events. CollisionDelegate does so for collisions, and PerformTriggerAction for the triggers of
 * both 3D and 2D. TriggerPassDelegate builds on this: it subscribes to a TriggerDelegate, notes
 * the side on which a rigid body enters, and compares it with the side on which the body leaves.
 * The map of entered bodies links these two steps.
 */
#include "framework/media/physics/contact_delegates.hpp"

#include "engine/core/type.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Kavo::Physics {

using Engine::Collider;
using Engine::ContactPhase;
using Engine::Handle;

namespace {

// An empty tag matches nothing, so leaving the field unset lets no object through by its tag.
bool HasTag(const Engine::SceneObject& object, const std::string& tag) { return !tag.empty() && object.Tag() == tag; }

}  // namespace

void CollisionDelegate::Describe(Engine::Type<CollisionDelegate>& type) {
    type.Base<CachedComponent>()
        .Field("targetTag", &CollisionDelegate::targetTag)
        .Field("targetLayerMask", &CollisionDelegate::targetLayerMask);
}

void CollisionDelegate::OnCollision(ContactPhase phase, const Engine::Collision& collision) {
    const Engine::SceneObject& other = *collision.sceneObject;
    // One match is enough, so the tag widens the filter: an object outside the mask still passes
    // if it has the tag. With the default mask the tag makes no difference.
    if (!targetLayerMask.Contains(other.Layer()) && !HasTag(other, targetTag)) return;
    Engine::ForPhase(phase, CollisionEnter, CollisionStay, CollisionExit)(collision);
}

template <class Collider>
void AbstractTriggerDelegate<Collider>::Describe(Engine::Type<AbstractTriggerDelegate>& type) {
    type.template Base<CachedComponent>()
        .Field("targetTag", &AbstractTriggerDelegate::targetTag)
        .Field("targetLayerMask", &AbstractTriggerDelegate::targetLayerMask)
        .Field("ignoreTrigger", &AbstractTriggerDelegate::ignoreTrigger)
        .Message("OnReturnedToPool", &AbstractTriggerDelegate::OnReturnedToPool);
}

template <class Collider>
void AbstractTriggerDelegate<Collider>::PerformTriggerAction(Collider& other, ContactPhase phase) {
    // Tested first, so it also keeps out triggers that have the tag.
    if (ignoreTrigger && other.isTrigger) return;
    const Engine::SceneObject& object = other.GetSceneObject();
    if (!(IsEnabled() && targetLayerMask.Contains(object.Layer())) && !HasTag(object, targetTag)) return;
    Engine::ForPhase(phase, TriggerEnter, TriggerStay, TriggerExit)(cachedCollider, other);
}

// The headers hold only declarations of these members, so both versions are instantiated here for
// the linker.
template class AbstractTriggerDelegate<Engine::Collider>;
template class AbstractTriggerDelegate<Engine::Collider2D>;

void TriggerPassDelegate::Describe(Engine::Type<TriggerPassDelegate>& type) {
    type.Base<AbstractTriggerDelegate>()
        .Field("separationNormal", &TriggerPassDelegate::separationNormal)
        .Field("layerMask", &TriggerPassDelegate::layerMask)
        .Field("trigger", &TriggerPassDelegate::trigger);
}

void TriggerPassDelegate::Awake() {
    AbstractTriggerDelegate::Awake();
    // A trigger that was assigned beforehand keeps its own filter, and layerMask is not applied to
    // it.
    if (!trigger) {
        trigger = GetSceneObject().AddComponent<TriggerDelegate>();
        trigger->SetHideFlags(Engine::HideFlags::NotEditable | Engine::HideFlags::DontSave);
        trigger->targetLayerMask = layerMask;
    }
    // A pool wakes it again, and a trigger on another object has kept its handlers.
    trigger->TriggerEnter.Remove(this, &TriggerPassDelegate::HandleTriggerEnterEvent);
    trigger->TriggerExit.Remove(this, &TriggerPassDelegate::HandleTriggerExitEvent);
    trigger->TriggerEnter.Add(this, &TriggerPassDelegate::HandleTriggerEnterEvent);
    trigger->TriggerExit.Add(this, &TriggerPassDelegate::HandleTriggerExitEvent);
}

// Forgetting the bodies keeps a side noted in one use from counting as a pass in the next.
void TriggerPassDelegate::OnReturnedToPool() {
    AbstractTriggerDelegate::OnReturnedToPool();
    OnTriggerPassed.Clear();
    enteredRigidbody.clear();
}

// Projects the way from this centre to the other one onto the normal, turned into world space.
// With a normal of (1, 0, 0), no rotation and a centre at x 5, a collider at x 3 gives -2 and so
// -1, and one at x 9 gives 4 and so 1.
float TriggerPassDelegate::SideOf(const Collider& other) const {
    const Engine::Vector3 center = cachedCollider ? cachedCollider->GetBounds().center : GetTransform().Position();
    return Engine::Math::Sign(
        Engine::Dot(other.GetBounds().center - center, GetTransform().TransformDirection(separationNormal)));
}

void TriggerPassDelegate::HandleTriggerEnterEvent(Handle<Collider>, Handle<Collider> other) {
    // Clears out entries whose body handle has become null, since an exit may never come for them.
    std::erase_if(enteredRigidbody, [](const auto& entered) { return !entered.first; });
    // Colliders without a rigid body are ignored. If a body enters with several colliders,
    // try_emplace keeps the side of the first.
    if (const Handle<Engine::Rigidbody> body = other->AttachedRigidbody())
        enteredRigidbody.try_emplace(body, SideOf(*other));
}

void TriggerPassDelegate::HandleTriggerExitEvent(Handle<Collider> thisCollider, Handle<Collider> other) {
    // Extracting the entry makes the first collider to leave decide for the whole body; later
    // exits find nothing. In at -1 and out at 1 is reported, while in and out at -1 is not.
    const auto entered = enteredRigidbody.extract(other->AttachedRigidbody());
    if (entered && entered.mapped() != SideOf(*other)) OnTriggerPassed(thisCollider, other);
}

}  // namespace Kavo::Physics
