/*
 * Finds component classes by full name, and tells the engine's classes from others by the prefix
 * "Engine.".
 */
#include "framework/statemachine/class_names.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type_registry.hpp"

namespace Kavo::StateMachine {

using Engine::Component;
using Engine::Handle;
using Engine::TypeInfo;

const TypeInfo* FindComponentClass(std::string_view name) {
    // "Game.Door, Main" becomes "Game.Door". Without a comma, find gives npos and the whole name
    // is kept.
    const std::string_view fullName = name.substr(0, name.find(','));
    for (const TypeInfo* registered : Engine::Application::Current().Types().All()) {
        // Bases are walked as well, so a base that is not registered itself can be found. The
        // first class of that name decides: if it is no component, the search ends with null.
        for (const TypeInfo* type = registered; type; type = type->base) {
            if (type->fullName == fullName) return type->IsA(typeid(Component)) ? type : nullptr;
        }
    }
    return nullptr;
}

bool IsEngineClass(const TypeInfo& type) { return type.fullName.starts_with("Engine."); }

Handle<Component> AsScriptComponent(Handle<Engine::Object> object) {
    return object && !IsEngineClass(object->GetType()) ? object.As<Component>() : nullptr;
}

}  // namespace Kavo::StateMachine
