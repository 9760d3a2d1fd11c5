/*
 * Builds and searches the descriptions of classes. A Detail::Description names its class after the
 * C++ type, lets the describe function fill in the rest, and then enters itself in a map by type,
 * where FindDescription looks. Inherit copies the base's lists to the front with shifted offsets,
 * so a lookup by name needs no walk through the bases and searches from the back. Fields and
 * subclasses keep pointers to a TypeInfo, so it must stay at its address.
 */
#include "engine/core/type_info.hpp"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <typeindex>

#include "engine/core/type.hpp"

namespace Engine {
namespace {

// The last of a name wins, so a subclass can replace what it inherits.
template <class Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](auto& entry) { return entry.name == name; });
    return found != entries.rend() ? &*found : nullptr;
}

// Takes the base's entries by value, because the offsets are shifted here and the base's own list
// must stay as it is. A field at 8 in a base that lies at 16 ends up at 24.
template <class Entry>
void InheritAll(std::vector<Entry>& entries, std::vector<Entry> inherited, std::ptrdiff_t offset) {
    for (Entry& entry : inherited) entry.offset += offset;
    entries.insert(entries.begin(), inherited.begin(), inherited.end());
}

void ReplaceAll(std::string& text, std::string_view old, std::string_view replacement) {
    for (auto at = text.find(old); at != std::string::npos; at = text.find(old, at + replacement.size())) {
        text.replace(at, old.size(), replacement);
    }
}

// Looks for the last dot before any `<`, so dots in template arguments do not count:
// "Kavo.List<Kavo.Item>" gives "List<Kavo.Item>". Without a dot, npos + 1 is 0 and the whole name
// stays.
std::string_view WithoutNamespace(std::string_view name) { return name.substr(name.rfind('.', name.find('<')) + 1); }

std::unordered_map<std::type_index, const TypeInfo*>& Descriptions() {
    static std::unordered_map<std::type_index, const TypeInfo*> descriptions;
    return descriptions;
}

}  // namespace

void MessageArgument::ThrowMismatch(const std::type_info& wanted) const {
    throw std::invalid_argument(fmt::format("The message needs a {} but was sent {}.", FullNameOf(wanted),
                                            value.has_value() ? "a " + FullNameOf(value.type()) : "nothing"));
}

std::string_view TypeInfo::ShortName() const { return WithoutNamespace(fullName); }

bool TypeInfo::IsA(const TypeInfo& other) const { return this == &other || (base && base->IsA(other)); }

bool TypeInfo::IsA(const std::type_info& other) const { return *cppType == other || (base && base->IsA(other)); }

// Adds up the offsets on the way: a base at 16 whose own base lies at 8 gives `object` + 24.
void* TypeInfo::Upcast(void* object, const TypeInfo& ancestor) const {
    if (this == &ancestor) return object;
    return base ? base->Upcast(static_cast<char*>(object) + baseOffset, ancestor) : nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const { return FindNamed(fields, name); }
const MessageInfo* TypeInfo::FindMessage(std::string_view name) const { return FindNamed(messages, name); }
const PropertyInfo* TypeInfo::FindProperty(std::string_view name) const { return FindNamed(properties, name); }
const ReaderInfo* TypeInfo::FindKey(std::string_view name) const { return FindNamed(keys, name); }

Object& TypeInfo::CreateObject() const {
    if (!makeObject) throw std::invalid_argument(fmt::format("No object of the type {} can be made.", fullName));
    return Adopt(makeObject(), *this);
}

void TypeInfo::Inherit(const TypeInfo& from, std::ptrdiff_t offset) {
    base = &from;
    baseOffset = offset;
    InheritAll(fields, from.fields, offset);
    InheritAll(messages, from.messages, offset);
    InheritAll(properties, from.properties, offset);
    InheritAll(keys, from.keys, offset);
    requirements.insert(requirements.begin(), from.requirements.begin(), from.requirements.end());
    // A reader of the class itself wins, whether it was set before or after Base was called.
    if (reader.function) return;
    reader = from.reader;
    reader.offset += offset;
}

void TypeInfo::AddField(std::string_view name, const ValueInfo& value, std::ptrdiff_t offset) {
    fields.push_back({name, &value, offset, this});
}

std::string FullNameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // Must come before the dots go in, as the pattern contains "::". "Kavo::(anonymous
    // namespace)::Door" becomes "Kavo.Door".
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

std::string ShortNameOf(const std::type_info& type) { return std::string(WithoutNamespace(FullNameOf(type))); }

const TypeInfo* FindDescription(const std::type_info& type) {
    const auto found = Descriptions().find(type);
    return found != Descriptions().end() ? found->second : nullptr;
}

Detail::Description::Description(const std::type_info& type, void (*describe)(TypeInfo&)) {
    info.fullName = FullNameOf(type);
    info.cppType = &type;
    // Runs after the name is set, so that Named can replace it, and before the map entry, so that
    // FindDescription never returns a half-filled description.
    describe(info);
    Descriptions().emplace(type, &info);
}

Detail::Description::~Description() = default;

}  // namespace Engine
