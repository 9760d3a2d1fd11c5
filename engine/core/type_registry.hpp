#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/type.hpp"

namespace Engine {

// The types that content and saved games may name. Each module's Register function adds its own.
class TypeRegistry {
public:
    template <class... Types>
    void Add() {
        (Add(TypeOf<Types>()), ...);
    }

    // Adding a type again changes nothing; another type of the same full name is an error.
    void Add(const TypeInfo& type);
    // For descriptions that are put together at run time and have no class of their own.
    const TypeInfo& Add(std::unique_ptr<TypeInfo> type);

    const TypeInfo* Find(std::string_view fullName) const;
    // The types whose full name is `tail` or ends in a dot and `tail`.
    std::vector<const TypeInfo*> FindByTail(std::string_view tail) const;
    // In the order they were added.
    const std::vector<const TypeInfo*>& All() const { return types; }

private:
    std::vector<const TypeInfo*> types;
    std::vector<std::unique_ptr<TypeInfo>> owned;
    std::unordered_multimap<std::string_view, const TypeInfo*> byLastName;
};

}  // namespace Engine
