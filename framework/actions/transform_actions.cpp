#include "engine/scene/transform.hpp"
#include "framework/actions/families.hpp"
#include "framework/actions/scene_object_action.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {
namespace {

using Engine::Handle;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Space;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using AbstractTransformAction = SceneComponentAction<Transform, Lookup::Cached>;
using TransformFamily = Family<AbstractTransformAction>;

constexpr std::string_view Namespace = "Kavo.StateMachine.Actions.Transform";

void DeclareReaders(const TransformFamily& transform) {
    const Out<Vector3> vector("result");
    transform.Function("GetChildCount", EveryFrame, Out<int>("result"), &Transform::ChildCount);
    transform.Function("GetEulerAngles", EveryFrame, vector, &Transform::EulerAngles);
    transform.Function("GetLocalEulerAngles", EveryFrame, vector, &Transform::LocalEulerAngles);
    transform.Function("GetPosition", EveryFrame, vector, &Transform::Position);
    transform.Function("GetLocalPosition", EveryFrame, vector, &Transform::LocalPosition);
    transform.Function("GetRotation", EveryFrame, Out<Quaternion>("result"), &Transform::Rotation);
    transform.Function("GetLocalRotation", EveryFrame, Out<Quaternion>("result"), &Transform::LocalRotation);
    transform.Function("GetParent", EveryFrame, Out<Engine::Object>("result"), &Transform::Parent);
    transform.Function("GetRoot", EveryFrame, Out<Engine::Object>("result"),
                       [](Transform& own) { return Handle<Transform>(own.GetSceneObject().Root().GetTransform()); });

    const Out<Vector2> withoutZ("result");
    transform.Function("GetForward", EveryFrame, withoutZ, [](Transform& own) { return Vector2(own.Forward()); });
    transform.Function("GetRight", EveryFrame, withoutZ, [](Transform& own) { return Vector2(own.Right()); });
    transform.Function("GetUp", EveryFrame, withoutZ, [](Transform& own) { return Vector2(own.Up()); });
}

void DeclareConverters(const TransformFamily& transform) {
    const In<Vector3> direction("direction"), point("point"), vector("vector");
    const Out<Vector3> result("result");
    transform.Function("TransformDirection", direction, EveryFrame, result, &Transform::TransformDirection);
    transform.Function("TransformPoint", point, EveryFrame, result, &Transform::TransformPoint);
    transform.Function("TransformVector", vector, EveryFrame, result, &Transform::TransformVector);
    transform.Function("InverseTransformDirection", direction, EveryFrame, result,
                       &Transform::InverseTransformDirection);
    transform.Function("InverseTransformPoint", point, EveryFrame, result, &Transform::InverseTransformPoint);
    transform.Function("InverseTransformVector", vector, EveryFrame, result, &Transform::InverseTransformVector);
}

void DeclareWriters(const TransformFamily& transform) {
    transform.Function("SetPosition", In<Vector3>("position"), EveryFrame, &Transform::SetPosition);
    transform.Function("SetLocalPosition", In<Vector3>("localPosition"), EveryFrame, &Transform::SetLocalPosition);
    transform.Function("SetGetRotation", In<Quaternion>("rotation"), EveryFrame, &Transform::SetRotation);
    transform.Function("SetLocalRotation", In<Quaternion>("localRotation"), EveryFrame, &Transform::SetLocalRotation);
    transform.Function("SetEulerAngles", In<Vector3>("eulerAngles"), EveryFrame, &Transform::SetEulerAngles);
    transform.Function("SetLocalEulerAngles", In<Vector3>("localEulerAngles"), EveryFrame,
                       &Transform::SetLocalEulerAngles);
    transform.Function("SetPositionAndRotation", In<Vector3>("position"), In<Quaternion>("rotation"), EveryFrame,
                       [](Transform& own, Vector3 position, Quaternion rotation) {
                           own.SetPosition(position);
                           own.SetRotation(rotation);
                       });
    transform.Function("Translate", In<Vector3>("translation"), EveryFrame,
                       [](Transform& own, Vector3 translation) { own.Translate(translation); });
    transform.Function(
        "Rotate", In<Vector3>("eulerAngles"), Plain<Space>("space", Space::World), EveryFrame,
        [](Transform& own, Vector3 degrees, Space space) { own.Rotate(Engine::FromEuler(degrees), space); });
    transform.Function("RotateAround", In<Vector3>("point"), In<Vector3>("axis"), In<float>("angle"), EveryFrame,
                       &Transform::RotateAround);
    transform.Function("LookAt", In<Vector3>("target"), EveryFrame,
                       [](Transform& own, Vector3 target) { own.LookAt(target); });
}

void SetSiblingIndex(Transform& own, int index) { own.GetSceneObject().SetSiblingIndex(index); }

void DeclareHierarchy(const TransformFamily& transform) {
    transform.Function("SetParent", In<SceneObject>("sceneObjectParent"), Plain<bool>("worldPositionStays", true),
                       EveryFrame, [](Transform& own, Handle<SceneObject> parent, bool worldPositionStays) {
                           own.GetSceneObject().SetParent(parent, worldPositionStays);
                       });
    transform.Function("SetAsFirstSibling", EveryFrame, [](Transform& own) { SetSiblingIndex(own, 0); });
    transform.Function("SetAsLastSibling", EveryFrame,
                       [](Transform& own) { SetSiblingIndex(own, std::numeric_limits<int>::max()); });
    transform.Function("SetSiblingIndex", In<int>("index"), EveryFrame, SetSiblingIndex);
}

// Keeps the object that `target` names when the state is entered.
class AbstractAimingAction : public AbstractTransformAction {
public:
    static void Describe(Engine::Type<AbstractAimingAction>& type) {
        type.Base<AbstractTransformAction>().Field("target", &AbstractAimingAction::target);
    }

    void OnStateEnter() override {
        AbstractTransformAction::OnStateEnter();
        aim = target.Value();
    }

    Handle<Engine::SceneObject> Aim() const { return aim; }

private:
    SceneObjectParameter target;
    Handle<Engine::SceneObject> aim;
};

std::optional<float> TurnRate(Transform& own, AbstractAimingAction& action, float angleOffset, float responseTime) {
    if (!action.Aim()) return {};
    Vector3 way = action.Aim()->GetTransform().Position() - own.Position();
    way.y = 0;
    const float angle = way == Vector3() ? 0 : Engine::SignedAngle(own.Forward(), way, own.Up());
    return (angle + angleOffset) * Engine::Math::DegToRad / responseTime;
}

}  // namespace

void RegisterTransformActions(Engine::TypeRegistry& types) {
    const TransformFamily transform(types, Namespace);
    DeclareReaders(transform);
    DeclareConverters(transform);
    DeclareWriters(transform);
    DeclareHierarchy(transform);

    const Family<AbstractAimingAction> aiming(types, Namespace);
    aiming.Function("GetAngularVelocity", Self, In<float>("angleOffset"), In<float>("responseTime"),
                    Out<float>("result"), EveryFrameByDefault, TurnRate);
}

}  // namespace Kavo::StateMachine::Actions
