/*
 * Switches a character between animation and physics by removing and adding its rigid bodies and
 * joints. Awake records them before it calls SetRagdoll, which may remove the originals, because
 * AddBodies builds new ones from those records alone. SetRagdoll changes bodies, colliders and
 * animations together and renews the lists that Pause and Continue walk. Contacts on the bones
 * reach the character's own events through forwarders added to each bone with a collider.
 */
#include "framework/media/animation/ragdoll_character.hpp"

#include "engine/animation/animation.hpp"
#include "engine/core/type.hpp"

namespace Kavo::Animation {
namespace {

// Used in both directions, from a joint to its record and back. A setting left out here would be
// lost when the joints are built anew.
template <class From, class To>
void CopyJointSettings(const From& from, To& to) {
    to.anchor = from.anchor;
    to.axis = from.axis;
    to.swingAxis = from.swingAxis;
    to.lowTwistLimit = from.lowTwistLimit;
    to.highTwistLimit = from.highTwistLimit;
    to.swing1Limit = from.swing1Limit;
    to.swing2Limit = from.swing2Limit;
    to.breakForce = from.breakForce;
    to.breakTorque = from.breakTorque;
}

// A bone that wakes again, as in a pool, is not heard twice.
template <class... Arguments>
void Relay(Engine::Multicast<Arguments...>& from, RagdollCharacter* owner, Engine::Multicast<Arguments...>& to) {
    // Clearing drops every listener, so only a forwarder that came from OwnForwarder may be passed
    // in. The lambda holds a reference to the outgoing event, which has to live as long as the
    // binding; here it belongs to the owner itself.
    from.Clear();
    from.Add(Engine::Bind(owner, [&to](Arguments... arguments) { to(arguments...); }));
}

// One that a designer put on the bone has filters and listeners of its own, and is left alone.
template <class Forwarder>
Engine::Handle<Forwarder> OwnForwarder(Engine::SceneObject& bone, std::vector<Engine::Handle<Engine::Component>>& own) {
    // A bone with two colliders comes by twice; the second time its forwarder is found here and no
    // further one is added.
    for (const auto& known : own) {
        const auto forwarder = known ? known.template As<Forwarder>() : nullptr;
        if (forwarder && &forwarder->GetSceneObject() == &bone) return forwarder;
    }
    const auto added = bone.AddComponent<Forwarder>();
    own.push_back(added);
    return added;
}

}  // namespace

void RagdollCharacter::Describe(Engine::Type<RagdollCharacter>& type) {
    type.Base<CachedComponent>()
        .Field("root", &RagdollCharacter::root)
        .Field("m_isRagdoll", &RagdollCharacter::m_isRagdoll)
        .Field("contrains", &RagdollCharacter::contrains)
        .Field("physicsMaterial", &RagdollCharacter::physicsMaterial);
}

void RagdollCharacter::Awake() {
    if (!root) root = GetTransform();
    for (const auto& collider : GetComponentsInChildren<Engine::Collider>()) {
        collider->sharedMaterial = physicsMaterial;
        ForwardContacts(collider->GetSceneObject());
    }
    // Existing records are kept at a later waking, when the bodies may have been removed and the
    // pose may have changed.
    if (rigidbodySettings.empty()) {
        for (const auto& body : GetComponentsInChildren<Engine::Rigidbody>()) Record(*body);
    }
    SetRagdoll(m_isRagdoll);
}

void RagdollCharacter::ForwardContacts(Engine::SceneObject& bone) {
    const auto triggers = OwnForwarder<Physics::TriggerDelegate>(bone, forwarders);
    Relay(triggers->TriggerEnter, this, TriggerEnter);
    Relay(triggers->TriggerStay, this, TriggerStay);
    Relay(triggers->TriggerExit, this, TriggerExit);
    const auto collisions = OwnForwarder<Physics::CollisionDelegate>(bone, forwarders);
    Relay(collisions->CollisionEnter, this, CollisionEnter);
    Relay(collisions->CollisionStay, this, CollisionStay);
    Relay(collisions->CollisionExit, this, CollisionExit);
}

void RagdollCharacter::Record(Engine::Rigidbody& body) {
    const Engine::Transform& bone = body.GetTransform();
    rigidbodySettings.push_back({body.Mass(), body.GetSceneObject(), bone.LocalPosition(), bone.LocalRotation(),
                                 body.AngularDrag(), body.Drag()});
    const auto joint = body.GetComponent<Engine::CharacterJoint>();
    if (!joint) return;
    CharacterJointSettings& settings = characterJointSettings.emplace_back();
    CopyJointSettings(*joint, settings);
    settings.sceneObject = body.GetSceneObject();
    if (joint->connectedBody) settings.connectedSceneObject = joint->connectedBody->GetSceneObject();
}

void RagdollCharacter::SetRagdoll(bool value) {
    m_isRagdoll = value;
    // The loops that follow use sceneObject unchecked, so the records of destroyed bones have to
    // go first.
    std::erase_if(rigidbodySettings, [](const auto& settings) { return !settings.sceneObject; });
    // A joint to a bone that is gone would hang from the world instead.
    std::erase_if(characterJointSettings, [](const CharacterJointSettings& settings) {
        // Tells a joint that never had a partner, which is kept, from one whose partner has since
        // been destroyed, which is dropped.
        const bool wasConnected = settings.connectedSceneObject != Engine::Handle<Engine::SceneObject>();
        return !settings.sceneObject || (wasConnected && !settings.connectedSceneObject);
    });

    // True after false rebuilds, and true after true keeps the bodies and their motion. False
    // removes on each call, so the original bodies go even if none were rebuilt before.
    if (std::exchange(hasRebuiltBodies, value) != value || !value) {
        RemoveBodies();
        if (value) AddBodies();
    }
    for (const RigidbodySettings& settings : rigidbodySettings) {
        // Outside the ragdoll the colliders are triggers, which report contacts but push nothing.
        if (const auto collider = settings.sceneObject->GetComponent<Engine::Collider>()) collider->isTrigger = !value;
    }
    // Fetched after the change, since handles from before a rebuild would point to destroyed
    // components.
    rigidbodies = GetComponentsInChildren<Engine::Rigidbody>();
    pausableRigidbodies = GetComponentsInChildren<Physics::PausableRigidbody>();
    SwitchAnimations();
}

// At once, so that the bones can have new ones in the same frame.
void RagdollCharacter::RemoveBodies() {
    for (const RigidbodySettings& settings : rigidbodySettings) {
        // The joint depends on the body of its bone, so the body goes last.
        Engine::DestroyImmediate(settings.sceneObject->GetComponent<Physics::PausableRigidbody>());
        Engine::DestroyImmediate(settings.sceneObject->GetComponent<Engine::CharacterJoint>());
        Engine::DestroyImmediate(settings.sceneObject->GetComponent<Engine::Rigidbody>());
    }
}

// The joints are tied in the recorded pose, from which their limits count, and the bodies then go back to the present.
void RagdollCharacter::AddBodies() {
    for (const RigidbodySettings& settings : rigidbodySettings) {
        const auto body = settings.sceneObject->AddComponent<Engine::Rigidbody>();
        body->SetMass(settings.mass);
        body->SetAngularDrag(settings.angularDrag);
        body->SetDrag(settings.drag);
        body->SetConstraints(contrains);
        // Has to come before the next loop moves the bones: it hands the present pose to the body
        // as the goal for the physics step.
        body->MovePosition(body->GetTransform().Position());
        body->MoveRotation(body->GetTransform().Rotation());
        settings.sceneObject->AddComponent<Physics::PausableRigidbody>();
    }
    for (const RigidbodySettings& settings : rigidbodySettings) {
        settings.sceneObject->GetTransform().SetLocalPosition(settings.localPosition);
        settings.sceneObject->GetTransform().SetLocalRotation(settings.localRotation);
    }
    // By now every bone is in its recorded pose and has its body, which AddJoint needs to find the
    // connected one.
    for (const CharacterJointSettings& settings : characterJointSettings) AddJoint(settings);
}

void RagdollCharacter::AddJoint(const CharacterJointSettings& settings) {
    const auto joint = settings.sceneObject->AddComponent<Engine::CharacterJoint>();
    CopyJointSettings(settings, *joint);
    const auto connected = settings.connectedSceneObject;
    if (connected) joint->connectedBody = connected->GetComponent<Engine::Rigidbody>();
}

void RagdollCharacter::SwitchAnimations() const {
    for (const auto& animation : GetComponentsInChildren<Engine::Animation>(true)) {
        // A playing animation would write bone poses against the physics. On the way back only
        // those marked to play automatically start again.
        if (m_isRagdoll) {
            animation->Stop();
        } else if (animation->playAutomatically) {
            animation->Play();
        }
    }
}

bool RagdollCharacter::Pause() {
    // The exchange gives the old flag, so a second Pause in a row touches no body and returns
    // false. Continue mirrors this.
    if (std::exchange(isPaused, true)) return false;
    for (const auto& body : pausableRigidbodies) {
        if (body && body->GetComponent<Engine::Rigidbody>()) body->Pause();
    }
    return true;
}

bool RagdollCharacter::Continue() {
    if (!std::exchange(isPaused, false)) return false;
    for (const auto& body : pausableRigidbodies) {
        if (body && body->GetComponent<Engine::Rigidbody>()) body->Continue();
    }
    return true;
}

}  // namespace Kavo::Animation
