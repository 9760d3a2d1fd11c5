#pragma once

#include "engine/core/callback.hpp"
#include "engine/core/type.hpp"

// Questions about described classes. The plain ones are TypeInfo's own: base, IsA, fields, FindField, FindProperty.
namespace Kavo::Extensions::TypeExtension {

using Fields = std::vector<const Engine::FieldInfo*>;

// The fields that hold a `target` or a subclass of it: by value, as a record or through a handle. GetFields gives them
// in the description's order; GetAllFields gives the class's own first, then each base's in turn.
Fields GetFields(const Engine::TypeInfo& type, const std::type_info& target);
Fields GetAllFields(const Engine::TypeInfo& type, const std::type_info& target);

template <class T>
Fields GetFields(const Engine::TypeInfo& type) {
    return GetFields(type, typeid(T));
}

template <class T>
Fields GetAllFields(const Engine::TypeInfo& type) {
    return GetAllFields(type, typeid(T));
}

bool IsSerializable(const Engine::TypeInfo& type);

template <class T>
const T* GetCustomAttribute(const Engine::FieldInfo& field) {
    return field.FindMark<T>();
}

template <class T>
const T* GetCustomAttribute(const Engine::TypeInfo& type, bool inherit = true) {
    for (const auto& mark : type.marks) {
        if (const auto* found = dynamic_cast<const T*>(mark.get())) return found;
    }
    return inherit && type.base ? GetCustomAttribute<T>(*type.base) : nullptr;
}

template <class T>
bool HasCustomAttribute(const auto& member, auto... inherit) {
    return GetCustomAttribute<T>(member, inherit...) != nullptr;
}

// Each of these is empty when the target's class has no such member, and does nothing once the target is gone.
Engine::Callback<void(const Engine::MessageArgument&)> CreateMethodDelegate(Engine::Object& target,
                                                                            std::string_view methodName);
// These two also log a missing member. The setter writes the field of that name, which must be a T.
Engine::Callback<std::string()> CreatePropertyGetterDelegate(Engine::Object& target, std::string_view propertyName);
Engine::Callback<void(const void*)> CreatePropertySetterDelegate(Engine::Object& target, std::string_view propertyName,
                                                                 const Engine::ValueInfo& value);

template <class T>
Engine::Callback<void(const T&)> CreatePropertySetterDelegate(Engine::Object& target, std::string_view propertyName) {
    const auto set = CreatePropertySetterDelegate(target, propertyName, Engine::ValueOf<T>());
    if (!set) return nullptr;
    return Engine::Bind(&target, [set](const T& value) { set(&value); });
}

// Two classes are equal when their names are, whatever their template arguments.
struct SimpleTypeComparer {
    bool operator()(const Engine::TypeInfo& a, const Engine::TypeInfo& b) const;
};

}  // namespace Kavo::Extensions::TypeExtension
