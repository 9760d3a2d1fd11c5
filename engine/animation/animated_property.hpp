#pragma once

#include <span>
#include <string_view>

#include "engine/math/vector.hpp"

namespace Engine {

class Component;
class SceneObject;

// Something of a scene object that clips can move. Whatever its type, its value travels as four numbers.
struct AnimatedProperty {
    enum class Kind { Switch, Number, Vector2, Vector3, Rotation, Color };

    static std::span<const AnimatedProperty> All();
    // Null for an unknown name.
    static const AnimatedProperty* Find(std::string_view name);

    Vector4 Blend(Vector4 from, Vector4 to, float t) const;

    std::string_view name;
    Kind kind;
    // The component that has it, or null. The other two take only what this gave.
    Component* (*holder)(const SceneObject& object);
    Vector4 (*read)(const Component& holder);
    void (*write)(Component& holder, Vector4 value);
};

}  // namespace Engine
