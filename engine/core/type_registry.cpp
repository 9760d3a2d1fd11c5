/*
 * Finds registered types by full name or by the end of it. Each type is indexed under the part
 * after its last dot, so both searches look only at types that share this part and then compare
 * the rest.
 */
#include "engine/core/type_registry.hpp"

#include <algorithm>

namespace Engine {
namespace {

std::string_view LastName(std::string_view name) { return name.substr(name.rfind('.') + 1); }

// For "Kavo.General.Routine" and "General.Routine" the character at 20 - 15 - 1 = 4 is a dot, so
// it matches; "neral.Routine" does not. Equality is tested first, so the index cannot fall below
// zero.
bool HasTail(std::string_view name, std::string_view tail) {
    return name == tail || (name.ends_with(tail) && name[name.size() - tail.size() - 1] == '.');
}

}  // namespace

void TypeRegistry::Add(const TypeInfo& type) {
    const TypeInfo* known = Find(type.fullName);
    if (known == &type) return;
    if (known) throw std::logic_error(fmt::format("Two types are named {}.", type.fullName));
    types.push_back(&type);
    // The key is a view into fullName, so a registered type must neither be renamed nor destroyed
    // before the registry.
    byLastName.emplace(LastName(type.fullName), &type);
}

const TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> type) {
    // If this throws, nothing was registered and the type is simply freed. Moving the pointer
    // afterwards leaves the TypeInfo, and the views into its name, in place.
    Add(*type);
    return *owned.emplace_back(std::move(type));
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) const {
    for (auto [entry, end] = byLastName.equal_range(LastName(fullName)); entry != end; ++entry) {
        if (entry->second->fullName == fullName) return entry->second;
    }
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::FindByTail(std::string_view tail) const {
    std::vector<const TypeInfo*> found;
    for (auto [entry, end] = byLastName.equal_range(LastName(tail)); entry != end; ++entry) {
        if (HasTail(entry->second->fullName, tail)) found.push_back(entry->second);
    }
    // The multimap promises no useful order among different names, so sorting makes the result
    // repeatable.
    std::ranges::sort(found, {}, &TypeInfo::fullName);
    return found;
}

}  // namespace Engine
