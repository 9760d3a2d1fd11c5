/*
 * Registers functions that store random points, numbers and rotations, each tagged EveryFrame.
 * Points and ranges go through templates, so circle and sphere, or float and int, share one
 * declaration.
 */
#include "engine/math/random.hpp"
#include "framework/actions/families.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {
namespace {

// Only x and y are written, also of a point in space.
template <class Point>
void DeclarePoint(const Family<>& family, std::string_view name, Point (*draw)()) {
    // The draw is scaled before it is cut to two components, so with radius 2 a sphere point (0.6,
    // 0, 0.8) gives (1.2, 0).
    family.Function(name, In<float>("radius", 1), Out<Engine::Vector2>("result"), EveryFrame,
                    [draw](float radius) { return Engine::Vector2(draw() * radius); });
}

template <class Number>
void DeclareRange(const Family<>& family, std::string_view name) {
    family.Function(name, In<Number>("min"), In<Number>("max"), Out<Number>("store"), EveryFrame,
                    [](Number min, Number max) { return Engine::Random::Range(min, max); });
}

}  // namespace

void RegisterRandomActions(Engine::TypeRegistry& types) {
    namespace Random = Engine::Random;
    const Family random(types, "Kavo.StateMachine.Actions.Random");
    DeclarePoint(random, "InsideCircle", Random::InsideUnitCircle);
    DeclarePoint(random, "InsideSphere", Random::InsideUnitSphere);
    DeclarePoint(random, "OnSphere", Random::OnUnitSphere);
    DeclareRange<float>(random, "RandomRangeFloat");
    DeclareRange<int>(random, "RandomRangeInt");
    random.Function("RandomValue", Out<float>("store"), EveryFrame, Random::Value);
    random.Function("Rotation", Out<Engine::Quaternion>("result"), EveryFrame, Random::Rotation);
    // Draws from the same source as Rotation, so the two differ in name only.
    random.Function("RotationUniform", Out<Engine::Quaternion>("result"), EveryFrame, Random::Rotation);
}

}  // namespace Kavo::StateMachine::Actions
