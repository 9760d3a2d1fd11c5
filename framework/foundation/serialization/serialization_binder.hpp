#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/type.hpp"

namespace Kavo::Serialization {

// The one library that stored classes belong to.
inline constexpr std::string_view LibraryName = "Game";

// Keeps saved games readable after a class is renamed. Registering a subclass puts it into the chain.
class AbstractCustomSerializationTypeReplacer {
public:
    static void Describe(Engine::Type<AbstractCustomSerializationTypeReplacer>&) {}

    virtual ~AbstractCustomSerializationTypeReplacer() = default;

    // True when it has rewritten the names, which ends the chain.
    virtual bool ReplaceType(std::string& assemblyName, std::string& typeName) = 0;
};

// Finds the running program's class for a stored name, whichever library it was stored under. It knows the registered
// classes, and the declared classes of the fields of every class that it has met.
class CustomSerializationBinder {
public:
    // Null for an unknown class.
    const Engine::TypeInfo* BindToType(std::string_view assemblyName, std::string_view typeName);

    // The class of that name, with no replacer asked.
    const Engine::TypeInfo* Find(std::string_view typeName);
    void Meet(const Engine::TypeInfo& type);

private:
    std::unordered_map<std::string_view, const Engine::TypeInfo*> met;
};

}  // namespace Kavo::Serialization
