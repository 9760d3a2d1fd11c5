#pragma once

#include <string>

#include "engine/core/object.hpp"
#include "engine/math/color.hpp"
#include "engine/math/quaternion.hpp"

namespace Engine {
class ContentNode;
class ContentReader;
}  // namespace Engine

namespace Kavo::StateMachine {
namespace Parameters {

enum class ParameterType {
    Float,
    Int,
    Bool,
    Trigger,
    String,
    Vector2,
    Vector3,
    Quaternion,
    Color,
    Object,
    SceneObject,
    Instance
};

// "sceneObject" for SceneObject.
std::string ContentName(ParameterType type);

// The member that holds a T, in anything that keeps one value of each kind under the names below.
template <class T, class Values>
auto& ValueField(Values& values) {
    if constexpr (std::is_same_v<T, bool>) return values.boolValue;
    if constexpr (std::is_same_v<T, int>) return values.intValue;
    if constexpr (std::is_same_v<T, float>) return values.floatValue;
    if constexpr (std::is_same_v<T, std::string>) return values.stringValue;
    if constexpr (std::is_same_v<T, Engine::Vector2>) return values.vector2Value;
    if constexpr (std::is_same_v<T, Engine::Vector3>) return values.vector3Value;
    if constexpr (std::is_same_v<T, Engine::Quaternion>) return values.quaternionValue;
    if constexpr (std::is_same_v<T, Engine::Color>) return values.colorValue;
    if constexpr (std::is_same_v<T, Engine::Handle<Engine::Object>>) return values.objectValue;
}

// One value of each kind that an asset can store. A parameter has them all; its type only says which is meant.
struct ParameterValues {
    static void Describe(Engine::Type<ParameterValues>& type);

    template <class T>
    T& Get() {
        return ValueField<T>(*this);
    }

    template <class T>
    const T& Get() const {
        return const_cast<ParameterValues*>(this)->Get<T>();
    }

    // Reads `float`, or `{float: 2.5}` with its value, and gives the type that it names.
    ParameterType ReadTyped(const Engine::ContentNode& node, Engine::ContentReader& reader);

    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    Engine::Vector2 vector2Value;
    Engine::Vector3 vector3Value;
    Engine::Quaternion quaternionValue;
    Engine::Color colorValue = Engine::Color::Black;
    Engine::Handle<Engine::Object> objectValue;
};

}  // namespace Parameters

using namespace Parameters;

}  // namespace Kavo::StateMachine
