#pragma once

#include <algorithm>
#include <iterator>

#include "engine/core/callback.hpp"
#include "engine/core/type.hpp"

// Questions about described classes. A class's methods are its messages. A member that is not there gives null.
namespace Kavo::Extensions::TypeExtension {

using Fields = std::vector<const Engine::FieldInfo*>;

inline const Engine::TypeInfo* GetBaseType(const Engine::TypeInfo& type) { return type.base; }
inline bool IsAssignableFrom(const Engine::TypeInfo& type, const Engine::TypeInfo& other) { return other.IsA(type); }
// False for the class itself.
inline bool IsSubclassOf(const Engine::TypeInfo& type, const Engine::TypeInfo& base) {
    return type.base && type.base->IsA(base);
}

inline bool IsEnum(const Engine::ValueInfo& value) { return value.kind == Engine::ValueKind::Enum; }
// A bool or a number.
inline bool IsPrimitive(const Engine::ValueInfo& value) { return value.kind < Engine::ValueKind::String; }

// The full names of a class template's arguments.
std::vector<std::string_view> GetGenericArguments(const Engine::TypeInfo& type);
inline bool IsGenericType(const Engine::TypeInfo& type) { return !GetGenericArguments(type).empty(); }

// These include what the class inherits.
inline const std::vector<Engine::FieldInfo>& GetFields(const Engine::TypeInfo& type) { return type.fields; }
inline const std::vector<Engine::PropertyInfo>& GetProperties(const Engine::TypeInfo& type) { return type.properties; }
inline const std::vector<Engine::MessageInfo>& GetMethods(const Engine::TypeInfo& type) { return type.messages; }

inline const Engine::FieldInfo* GetField(const Engine::TypeInfo& type, std::string_view name) {
    return type.FindField(name);
}

inline const Engine::PropertyInfo* GetProperty(const Engine::TypeInfo& type, std::string_view name) {
    return type.FindProperty(name);
}

inline const Engine::MessageInfo* GetMethod(const Engine::TypeInfo& type, std::string_view name) {
    return type.FindMessage(name);
}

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

// The marks of a field or a class. A class's own come before those of its bases.
template <class T = Engine::Mark, class Member>
std::vector<const T*> GetCustomAttributes(const Member& member, [[maybe_unused]] bool inherit = true) {
    std::vector<const T*> found;
    for (const auto& mark : member.marks) {
        if (const auto* wanted = dynamic_cast<const T*>(mark.get())) found.push_back(wanted);
    }
    if constexpr (std::is_same_v<Member, Engine::TypeInfo>) {
        if (inherit && member.base) std::ranges::copy(GetCustomAttributes<T>(*member.base), std::back_inserter(found));
    }
    return found;
}

template <class T>
const T* GetCustomAttribute(const auto& member, bool inherit = true) {
    const std::vector<const T*> found = GetCustomAttributes<T>(member, inherit);
    return found.empty() ? nullptr : found.front();
}

template <class T>
bool HasCustomAttribute(const auto& member, bool inherit = true) {
    return GetCustomAttribute<T>(member, inherit) != nullptr;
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
