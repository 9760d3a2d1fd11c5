/*
 * Declares the animator actions that work on the body behind an Animator: avatar and bones, root
 * motion, feet and pivots, inverse kinematics and target matching. DeclareAnimatorBody hands its
 * family to the groups in turn, so these actions share that family's namespace. The skeleton,
 * motion and ik parts of target.Body() hold much of the state they read and write, while root
 * position and rotation go through the animator's transform. Simple members are declared through
 * BodyMembers; calls that need more arguments or a conversion are written as lambdas.
 */
#include "engine/animation/animated_body.hpp"
#include "framework/actions/animator_action.hpp"

namespace Kavo::StateMachine::Actions {
namespace {

using Engine::Animator;
using Engine::AvatarTarget;
using Engine::Handle;
using Engine::HumanBone;
using Engine::IKGoal;
using Engine::IKHint;
using Engine::Quaternion;
using Engine::RootMotion;
using Engine::SceneObject;
using Engine::Skeleton;
using Engine::Vector3;

// Declares an action that reads a member of the animator's skeleton or root motion, or that sets one.
struct BodyMembers {
    // The caller names Value because it must match the Out setting, while Part and Member follow
    // from the pointer. Member may be a data member or a function without arguments: std::invoke
    // reads the one and calls the other.
    template <class Value, class Part, class Member>
    void Get(std::string_view name, std::string_view setting, Member Part::*member) const {
        // The lambda copies the member pointer and not this object, since the action runs after
        // the BodyMembers that declared it is gone.
        animator.Function(name, Out<Value>(setting), EveryFrame,
                          [member](Animator& target) -> Value { return std::invoke(member, PartOf<Part>(target)); });
    }

    // Takes a pointer to a data member only, because the action assigns through it; a value behind
    // a setter function, such as the body position, needs a lambda of its own. Value is deduced
    // from the field, so the setting has the field's exact type.
    template <class Value, class Part>
    void Set(std::string_view name, std::string_view setting, Value Part::*field) const {
        animator.Function(name, In<Value>(setting), EveryFrame,
                          [field](Animator& target, Value value) { PartOf<Part>(target).*field = value; });
    }

    template <class Part>
    static Part& PartOf(Animator& target) {
        // std::tie makes a tuple of references and std::get picks the one whose type is Part, so
        // PartOf<Skeleton> yields the skeleton. The tuple is temporary, but the reference is to
        // the body's own part, so writes through it last. A Part other than these two types does
        // not compile.
        return std::get<Part&>(std::tie(target.Body().skeleton, target.Body().motion));
    }

    // Borrowed, so a BodyMembers must not outlive the family; here it is a local of the declaring
    // functions.
    const AnimatorFamily& animator;
};

void DeclareAvatar(const AnimatorFamily& animator) {
    // The explicit return type turns the avatar handle into the Object handle that the setting
    // holds.
    animator.Function("GetAvatar", Out<Engine::Object>("result"),
                      [](Animator& target) -> Handle<Engine::Object> { return target.GetAvatar(); });
    // The setting is typed as a general Object, so the handle is narrowed to Avatar before it
    // reaches the animator.
    animator.Function("SetAvatar", In<Engine::Object>("avatar"), [](Animator& target, Handle<Engine::Object> avatar) {
        target.SetAvatar(avatar.As<Engine::Avatar>());
    });
    animator.Function("GetBoneTransform", Out<SceneObject>("boneTransform"), Plain<HumanBone>("boneId"), EveryFrame,
                      [](Animator& target, HumanBone id) -> Handle<SceneObject> {
                          // A skeleton may have no such bone, so the bone is tested before its
                          // object is taken; the result is then an empty handle.
                          const auto bone = target.Body().skeleton.Bone(id);
                          return bone ? &bone->GetSceneObject() : nullptr;
                      });
    animator.Function("SetBoneLocalRotation", In<Quaternion>("bodyRotation"), Plain<HumanBone>("boneId"), EveryFrame,
                      [](Animator& target, Quaternion rotation, HumanBone id) {
                          target.Body().skeleton.SetBoneLocalRotation(id, rotation);
                      });
}

void DeclareRoot(const AnimatorFamily& animator) {
    animator.Function("ApplyBuiltinRootMotion", EveryRootMotionPass,
                      [](Animator& target) { target.Body().motion.Apply(); });
    animator.Function("SetApplyRootMotion", In<bool>("applyRootMotion"),
                      [](Animator& target, bool applies) { target.applyRootMotion = applies; });
    animator.Function("GetAngularVelocity", Out<Vector3>("result"),
                      [](Animator& target) { return target.Body().motion.AngularVelocity(); });
    animator.Function("GetRootPosition", Out<Vector3>("rootPosition"), EveryFrame,
                      [](Animator& target) { return target.GetTransform().Position(); });
    animator.Function("SetRootPosition", In<Vector3>("rootPosition"), EveryFrame,
                      [](Animator& target, Vector3 position) { target.GetTransform().SetPosition(position); });
    // The result is a Vector3 of Euler angles, whereas SetRootRotation takes a Quaternion, so one
    // cannot be fed straight into the other.
    animator.Function("GetRootRotation", Out<Vector3>("rootPosition"), EveryFrame,
                      [](Animator& target) { return target.GetTransform().EulerAngles(); });
    animator.Function("SetRootRotation", In<Quaternion>("rootRotation"), EveryFrame,
                      [](Animator& target, Quaternion rotation) { target.GetTransform().SetRotation(rotation); });

    const BodyMembers members{animator};
    members.Get<Vector3>("GetVelocity", "velocity", &RootMotion::Velocity);
    members.Get<Vector3>("GetDeltaPosition", "deltaPosition", &RootMotion::DeltaPosition);
    members.Get<Quaternion>("GetDeltaRotation", "deltaRotation", &RootMotion::DeltaRotation);
    members.Get<float>("GetGravityWeight", "feetPivotActive", &RootMotion::GravityWeight);
    members.Get<bool>("GetLinearVelocityBlending", "linearVelocityBlending", &RootMotion::linearVelocityBlending);
    members.Set("SetLinearVelocityBlending", "linearVelocityBlending", &RootMotion::linearVelocityBlending);
}

void DeclareBodyAndFeet(const AnimatorFamily& animator) {
    animator.Function("SetBodyPosition", In<Vector3>("bodyPosition"), EveryFrame,
                      [](Animator& target, Vector3 position) { target.Body().skeleton.SetBodyPosition(position); });
    animator.Function("SetBodyRotation", In<Quaternion>("bodyRotation"), EveryFrame,
                      [](Animator& target, Quaternion rotation) { target.Body().skeleton.SetBodyRotation(rotation); });

    const BodyMembers members{animator};
    members.Get<Vector3>("GetBodyPosition", "bodyPosition", &Skeleton::BodyPosition);
    members.Get<Quaternion>("GetBodyRotation", "bodyRotation", &Skeleton::BodyRotation);
    members.Get<Vector3>("GetPivotPosition", "pivotPosition", &Skeleton::PivotPosition);
    members.Get<float>("GetPivotWeight", "pivotWeight", &Skeleton::PivotWeight);
    members.Get<float>("GetFeetPivotActive", "feetPivotActive", &Skeleton::feetPivotActive);
    members.Set("SetFeetPivotActive", "feetPivotActive", &Skeleton::feetPivotActive);
    members.Get<float>("GetHumanScale", "humanScale", &Skeleton::HumanScale);
    members.Get<float>("GetLeftFeetBottomHeight", "bottomHeight", &Skeleton::LeftFeetBottomHeight);
    members.Get<float>("GetRightFeetBottomHeight", "bottomHeight", &Skeleton::RightFeetBottomHeight);
    members.Get<bool>("GetStabilizeFeet", "stabilizeFeet", &Skeleton::stabilizeFeet);
    members.Set("SetStabilizeFeet", "stabilizeFeet", &Skeleton::stabilizeFeet);
}

// The object wins over the position: with a target at (1, 2, 3) a given (0, 0, 0) is ignored, and
// only an empty handle lets the position through. The object's place is read anew at each call, so
// a goal set on every pass follows a moving object.
Vector3 PlaceOr(Handle<SceneObject> object, Vector3 position) {
    return object ? object->GetTransform().Position() : position;
}

void DeclareGoals(const AnimatorFamily& animator) {
    const Plain<IKGoal> goal("goal");
    animator.Function("GetIKPosition", goal, Out<Vector3>("position"), EveryFrame,
                      [](Animator& target, IKGoal limb) { return target.Body().ik[limb].position; });
    animator.Function("GetIKPositionWeight", goal, Out<float>("weight"), EveryFrame,
                      [](Animator& target, IKGoal limb) { return target.Body().ik[limb].positionWeight; });
    animator.Function("SetIKPosition", goal, In<Vector3>("position"), In<SceneObject>("target"), EveryIKPass,
                      [](Animator& target, IKGoal limb, Vector3 position, Handle<SceneObject> object) {
                          target.Body().ik[limb].position = PlaceOr(object, position);
                      });
    animator.Function(
        "SetIKPositionWeight", goal, In<float>("weight"), EveryIKPass,
        [](Animator& target, IKGoal limb, float weight) { target.Body().ik[limb].positionWeight = weight; });
    animator.Function(
        "SetIKRotation", goal, In<Quaternion>("rotation"), EveryIKPass,
        [](Animator& target, IKGoal limb, Quaternion rotation) { target.Body().ik[limb].rotation = rotation; });
    animator.Function(
        "SetIKRotationWeight", goal, In<float>("weight"), EveryIKPass,
        [](Animator& target, IKGoal limb, float weight) { target.Body().ik[limb].rotationWeight = weight; });
}

void DeclareHintsAndGaze(const AnimatorFamily& animator) {
    // The ik part is indexed by IKGoal or IKHint, and the index type decides what comes back: a
    // goal has a position and a rotation with a weight for each, while a hint is used here with a
    // position and a single weight.
    const Plain<IKHint> hint("hint");
    animator.Function("GetIKHintPosition", hint, Out<Vector3>("position"), EveryFrame,
                      [](Animator& target, IKHint joint) { return target.Body().ik[joint].position; });
    animator.Function("GetIKHintPositionWeight", hint, Out<float>("weight"), EveryFrame,
                      [](Animator& target, IKHint joint) { return target.Body().ik[joint].weight; });
    animator.Function(
        "SetIKHintPosition", hint, In<Vector3>("position"), EveryFrame,
        [](Animator& target, IKHint joint, Vector3 position) { target.Body().ik[joint].position = position; });
    animator.Function("SetIKHintPositionWeight", hint, In<float>("weight"), EveryFrame,
                      [](Animator& target, IKHint joint, float weight) { target.Body().ik[joint].weight = weight; });

    // Resolves its target through PlaceOr as SetIKPosition does, so a change of precedence there
    // reaches both.
    animator.Function("SetLookAtPosition", In<Vector3>("position"), In<SceneObject>("target"), EveryIKPass,
                      [](Animator& target, Vector3 position, Handle<SceneObject> object) {
                          target.Body().ik.lookAtPosition = PlaceOr(object, position);
                      });
    animator.Function("SetLookAtWeight", In<float>("weight"), In<float>("bodyWeight"), In<float>("headWeight"),
                      In<float>("eyesWeight"), In<float>("clampWeight"), EveryIKPass,
                      [](Animator& target, float overall, float body, float head, float eyes, float clamp) {
                          // The braces fill lookAtWeights by position, so their order must follow
                          // its members. All five are replaced together: an action cannot change
                          // one weight and keep the others.
                          target.Body().ik.lookAtWeights = {overall, body, head, eyes, clamp};
                      });
}

void DeclareTargetMatching(const AnimatorFamily& animator) {
    animator.Function(
        "MatchTarget", Plain<AvatarTarget>("bodyPart"), In<Vector3>("matchPosition"), In<Quaternion>("matchRotation"),
        In<Vector3>("positionWeight"), In<float>("rotationWeight"), In<float>("startNormalizedTime"),
        In<float>("targetNormalizedTime"), EnterAndEveryUpdate,
        [](Animator& target, AvatarTarget part, Vector3 position, Quaternion rotation, Vector3 positionWeight,
           float rotationWeight, float start, float end) {
            // The rotation is normalised first, because a setting can hold a quaternion of any
            // length while a rotation needs length 1: (0, 0, 0, 2) becomes (0, 0, 0, 1). The inner
            // braces join position and rotation into one pose within the request.
            target.Body().motion.MatchTarget(
                {part, {position, Engine::Normalized(rotation)}, positionWeight, rotationWeight, start, end});
        });
    animator.Function("InterruptMatchTarget", In<bool>("completeMatch"),
                      [](Animator& target, bool completes) { target.Body().motion.InterruptMatchTarget(completes); });
    animator.Function(
        "SetTarget", Plain<AvatarTarget>("avatarTarget"), In<float>("targetNormalizedTime"), EveryFrame,
        [](Animator& target, AvatarTarget part, float time) { target.Body().motion.SetTarget(part, time); });
    // This reader and the next each take one half of Target(), from the same motion part that
    // SetTarget acts on.
    animator.Function("GetTargetPosition", Out<Vector3>("targetPosition"), EveryFrame,
                      [](Animator& target) { return target.Body().motion.Target().position; });
    animator.Function("GetTargetRotation", Out<Quaternion>("targetRotation"), EveryFrame,
                      [](Animator& target) { return target.Body().motion.Target().rotation; });
}

}  // namespace

// No group hands anything to the next; each needs only the family.
void DeclareAnimatorBody(const AnimatorFamily& animator) {
    DeclareAvatar(animator);
    DeclareRoot(animator);
    DeclareBodyAndFeet(animator);
    DeclareGoals(animator);
    DeclareHintsAndGaze(animator);
    DeclareTargetMatching(animator);
}

}  // namespace Kavo::StateMachine::Actions
