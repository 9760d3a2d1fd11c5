/*
 * Lets a character be driven either by its animation or by physics bodies on its bones, and lets
 * that physics be paused. The settings structs hold plain values for bodies and joints while the
 * handle lists point at live components, so the first can outlast the second. Being a ragdoll and
 * being paused are separate flags, and the contacts of the bones come out through one set of
 * events.
 */
#pragma once

#include "engine/physics/joint.hpp"
#include "framework/media/physics/contact_delegates.hpp"
#include "framework/media/physics/pausable_rigidbody.hpp"

namespace Kavo::Animation {

// Switches a character between its animation and physics. While it is animated its bones have no bodies and no joints:
// those are rebuilt from what they were when it woke.
class RagdollCharacter : public General::CachedComponent, public General::IPausable {
public:
    static void Describe(Engine::Type<RagdollCharacter>& type);

    bool IsRagdoll() const { return m_isRagdoll; }
    void SetRagdoll(bool value);
    // Hands out the list itself, not a copy, so iterators into it end when the list grows or is
    // cleared.
    const std::vector<Engine::Handle<Engine::Rigidbody>>& Rigidbodies() const { return rigidbodies; }

    void Awake() override;
    bool IsPaused() const override { return isPaused; }
    bool Pause() override;
    bool Continue() override;

    // Those of all bones.
    Physics::TriggerDelegate::TriggerEvent TriggerEnter, TriggerStay, TriggerExit;
    Physics::CollisionDelegate::CollisionDel CollisionEnter, CollisionStay, CollisionExit;

private:
    struct RigidbodySettings {
        float mass;
        Engine::Handle<Engine::SceneObject> sceneObject;
        Engine::Vector3 localPosition;
        Engine::Quaternion localRotation;
        float angularDrag;
        float drag;
    };

    // Both ends are named by scene object, not by body: a body that is removed and added again is
    // a new component, and a handle to the old one would not lead to it.
    struct CharacterJointSettings {
        Engine::Vector3 anchor, axis, swingAxis;
        Engine::SoftJointLimit lowTwistLimit, highTwistLimit, swing1Limit, swing2Limit;
        float breakForce, breakTorque;
        Engine::Handle<Engine::SceneObject> sceneObject;
        Engine::Handle<Engine::SceneObject> connectedSceneObject;
    };

    void ForwardContacts(Engine::SceneObject& bone);
    void Record(Engine::Rigidbody& body);
    void AddBodies();
    void AddJoint(const CharacterJointSettings& settings);
    void RemoveBodies();
    void SwitchAnimations() const;

    Engine::Handle<Engine::Transform> root;
    bool m_isRagdoll = false;
    Engine::RigidbodyConstraints contrains = Engine::RigidbodyConstraints::None;
    Engine::Handle<Engine::PhysicsMaterial> physicsMaterial;

    bool isPaused = false;
    bool hasRebuiltBodies = false;
    std::vector<Engine::Handle<Engine::Rigidbody>> rigidbodies;
    std::vector<Engine::Handle<Physics::PausableRigidbody>> pausableRigidbodies;
    std::vector<RigidbodySettings> rigidbodySettings;
    std::vector<CharacterJointSettings> characterJointSettings;
    std::vector<Engine::Handle<Engine::Component>> forwarders;
};

}  // namespace Kavo::Animation
