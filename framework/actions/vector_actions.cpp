#include "framework/actions/families.hpp"
#include "framework/statemachine/declaration.hpp"

// The families of vectors and of rotations.
namespace Kavo::StateMachine::Actions {
namespace {

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

template <class Result, class T>
void DeclareUnary(const Family<>& family, std::string_view name, std::string_view input, Result (*function)(T)) {
    family.Function(name, In<T>(input), EveryFrame, Out<Result>("result"), function);
}

template <class Result, class A, class B = A>
void DeclareBinary(const Family<>& family, std::string_view name, std::string_view a, std::string_view b,
                   std::type_identity_t<Result (*)(A, B)> function, Timing timing = EveryFrame) {
    family.Function(name, In<A>(a), In<B>(b), timing, Out<Result>("result"), function);
}

template <class V>
void DeclareAxis(const Family<>& family, std::string_view name, const Vector3* axis) {
    family.Function(name, Out<V>("result"), [axis] { return V(*axis); });
}

// Blends by the frame's time, which `smooth` scales only on the scaled clock.
template <class T>
void DeclareBlend(const Family<>& family, std::string_view name, std::string_view from, std::string_view to,
                  std::type_identity_t<T (*)(T, T, float)> blend) {
    family.Function(name, In<T>(from), In<T>(to), In<float>("smooth"), Plain<bool>("unscaled"), EveryFrameByDefault,
                    Out<T>("result"), [blend](T a, T b, float smooth, bool unscaled) {
                        return blend(a, b,
                                     unscaled ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime() * smooth);
                    });
}

template <class V>
void DeclareArithmetic(const Family<>& family) {
    DeclareBinary<V, V>(family, "Add", "a", "b", [](V a, V b) { return a + b; });
    DeclareBinary<V, V>(family, "Subtract", "a", "b", [](V a, V b) { return a - b; });
    DeclareBinary<V, V, float>(family, "Multiply", "a", "multiplier", [](V a, float b) { return a * b; });
    DeclareBinary<V, V, float>(family, "Divide", "a", "b", [](V a, float b) { return a / b; });
    DeclareBinary<V, V>(
        family, "Scale", "a", "b", [](V a, V b) { return a * b; }, EveryFrameByDefault);
    DeclareBinary<V, V>(family, "Max", "a", "b", [](V a, V b) { return glm::max(a, b); });
    DeclareBinary<V, V>(family, "Min", "a", "b", [](V a, V b) { return glm::min(a, b); });
}

template <class V>
void DeclareGeometry(const Family<>& family) {
    DeclareBinary<float, V>(family, "Dot", "a", "b", Engine::Dot);
    DeclareBinary<float, V>(family, "Angle", "from", "to", Engine::Angle);
    DeclareBinary<float, V>(family, "Distance", "a", "b", Engine::Distance);
    DeclareBinary<V, V>(family, "Reflect", "direction", "normal", Engine::Reflect);
    DeclareUnary<float, V>(family, "GetMagnitude", "vector", Engine::Magnitude);
    DeclareUnary<float, V>(family, "SqrtMagnitude", "vector", Engine::SqrMagnitude);
    DeclareUnary<V, V>(family, "Normalize", "vector", Engine::Normalized);
    DeclareAxis<V>(family, "Left", &Engine::Axis::Left);
    DeclareAxis<V>(family, "Right", &Engine::Axis::Right);
    DeclareAxis<V>(family, "Up", &Engine::Axis::Up);
    DeclareAxis<V>(family, "Down", &Engine::Axis::Down);
}

template <class V>
void DeclareMotion(const Family<>& family) {
    DeclareBlend<V>(family, "Lerp", "a", "b", Engine::Lerp);
    DeclareBlend<V>(family, "LerpUnclamped", "a", "b", Engine::LerpUnclamped);
    family.Function("MoveTowards", In<V>("from"), In<V>("to"), In<float>("maxDistanceDelta"), EveryFrameByDefault,
                    Out<V>("result"), Engine::MoveTowards<V::length()>);
    family.Function("SmoothDamp", In<V>("current"), In<V>("target"), Working<V>(), In<float>("smoothTime"),
                    In<float>("maxSpeed"), In<float>("deltaTime"), EveryFrameByDefault, Out<V>("result"),
                    static_cast<V (*)(V, V, V&, float, float, float)>(Engine::SmoothDamp));
}

template <class V>
Family<> VectorFamily(Engine::TypeRegistry& types, std::string_view name) {
    const Family family(types, name);
    DeclareArithmetic<V>(family);
    DeclareGeometry<V>(family);
    DeclareMotion<V>(family);
    return family;
}

Vector2 DropZ(Vector3 vector) { return vector; }

}  // namespace

void RegisterVector2Actions(Engine::TypeRegistry& types) {
    const Family family = VectorFamily<Vector2>(types, "Kavo.StateMachine.Actions.Vector2");
    DeclareBinary<Vector2, Vector2, float>(family, "ClampMagnitude", "from", "maxLength", Engine::ClampMagnitude);
    DeclareBinary<Vector2, float>(family, "Set", "x", "y", [](float x, float y) { return Vector2(x, y); });
    DeclareUnary(family, "FromVector3", "vector", DropZ);
    DeclareUnary(
        family, "ToVector3", "vector", +[](Vector2 vector) { return Vector3(vector, 0); });
}

void RegisterVector3Actions(Engine::TypeRegistry& types) {
    const Family family = VectorFamily<Vector3>(types, "Kavo.StateMachine.Actions.Vector3");
    DeclareBinary<Vector3, Vector3, float>(family, "ClampMagnitude", "vector", "maxLength", Engine::ClampMagnitude);
    DeclareBinary<Vector3, Vector3>(family, "Cross", "a", "b", Engine::Cross);
    DeclareBinary<Vector3, Vector3>(family, "Project", "direction", "normal", Engine::Project);
    DeclareBinary<Vector3, Vector3>(family, "ProjectOnPlane", "direction", "normal", Engine::ProjectOnPlane);
    DeclareBlend<Vector3>(family, "Slerp", "a", "b", Engine::Slerp);
    DeclareBlend<Vector3>(family, "SlerpUnclamped", "a", "b", Engine::SlerpUnclamped);
    DeclareAxis<Vector3>(family, "Forward", &Engine::Axis::Forward);
    DeclareAxis<Vector3>(family, "Back", &Engine::Axis::Back);
    // Whatever their names say, both give two components.
    DeclareUnary(family, "FromVector2", "vector", DropZ);
    DeclareUnary(family, "ToVector3", "vector", DropZ);

    family.Function("Set", In<float>("x"), In<float>("y"), In<float>("z"), EveryFrame, Out<Vector3>("result"),
                    [](float x, float y, float z) { return Vector3(x, y, z); });
    family.Function("RotateTowards", In<Vector3>("from"), In<Vector3>("to"), In<float>("maxRadiansDelta"),
                    In<float>("maxMagnitudeDelta"), EveryFrameByDefault, Out<Vector3>("result"),
                    [](Vector3 from, Vector3 to, float radians, float magnitude) {
                        return Engine::RotateTowards(from, to, radians, magnitude);
                    });
}

void RegisterQuaternionActions(Engine::TypeRegistry& types) {
    const Family family(types, "Kavo.StateMachine.Actions.Quaternion");
    family.Function("Identity", Out<Quaternion>("result"), [] { return Quaternion(); });
    DeclareUnary<Quaternion, Vector3>(family, "Euler", "euler", Engine::FromEuler);
    DeclareUnary<Quaternion, Quaternion>(family, "Inverse", "rotation", Engine::Inverse);
    DeclareBinary<Quaternion, float, Vector3>(family, "AngleAxis", "angle", "axis", Engine::AngleAxis);
    DeclareBinary<Quaternion, Vector3>(family, "FromToRotation", "fromDirection", "toDirection",
                                       Engine::FromToRotation);
    DeclareBinary<float, Quaternion>(family, "Dot", "a", "b", Engine::Dot);
    DeclareBinary<float, Quaternion>(family, "Angle", "from", "to", Engine::Angle);
    // It scales a vector: no rotation takes part.
    DeclareBinary<Vector3, Vector3, float>(family, "Multiply", "a", "multiplier",
                                           [](Vector3 a, float b) { return a * b; });
    DeclareBlend<Quaternion>(family, "Lerp", "from", "to", Engine::Lerp);
    DeclareBlend<Quaternion>(family, "LerpUnclamped", "from", "to", Engine::LerpUnclamped);
    DeclareBlend<Quaternion>(family, "Slerp", "from", "to", Engine::Slerp);
    DeclareBlend<Quaternion>(family, "SlerpUnclamped", "from", "to", Engine::SlerpUnclamped);

    family.Function("Set", In<float>("x"), In<float>("y"), In<float>("z"), In<float>("w"), EveryFrame,
                    Out<Quaternion>("result"), Engine::FromXyzw);
    family.Function("LookRotation", In<Vector3>("forward", Engine::Axis::Forward), In<Vector3>("up", Engine::Axis::Up),
                    EveryFrame, Out<Quaternion>("result"), Engine::LookRotation);
    family.Function("RotateTowards", In<Quaternion>("from"), In<Quaternion>("to"), In<float>("maxDegressDelta"),
                    EveryFrameByDefault, Out<Quaternion>("result"), [](Quaternion from, Quaternion to, float degrees) {
                        return Engine::RotateTowards(from, to, degrees);
                    });
}

}  // namespace Kavo::StateMachine::Actions
