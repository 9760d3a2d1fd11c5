/*
 * Copies, walks and prints values of any described type, guided by their ValueInfo. Each task is a
 * recursion: CopyFields and ForEachField go through the fields of a class, while CopyValue and
 * VisitInside go into a single value and come back to them for structs and records. ToText does
 * the same through FieldsText. Records are followed without noting which were seen, so they must
 * not form a ring; handles are not followed.
 */
#include <fmt/format.h>

#include "engine/core/type.hpp"

namespace Engine {
namespace {

using FieldVisitor = std::function<void(const FieldInfo&, void*)>;

template <class T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}

void CopyValue(const ValueInfo& info, void* to, const void* from, const CloneMap* clones);

// `to` and `from` must be different containers, since the target is reset before the source is
// read.
void CopyElements(const ValueInfo& info, void* to, const void* from, const CloneMap* clones) {
    const std::size_t size = info.size(from);
    info.reset(to, size);
    // A map is empty after `reset`, so `at` would have nothing to return; `insert` makes the place
    // for each value.
    if (info.kind == ValueKind::Map) {
        return info.forEachEntry(
            from, [&](MapKey key, void* value) { CopyValue(*info.element, info.insert(to, key), value, clones); });
    }
    for (std::size_t i = 0; i < size; ++i) CopyValue(*info.element, info.at(to, i), info.at(from, i), clones);
}

void CopyRecord(const ValueInfo& info, void* to, const void* from, const CloneMap* clones) {
    const auto [type, original] = info.pointee(from);
    // An empty pointer has no type, so the target becomes empty too. A record that has no
    // description or cannot be made anew is shared instead of copied.
    if (!type || !type->makeRecord) return info.assign(to, from);
    // Made from the exact type, so a subclass stays one. Two pointers to the same record get a
    // copy each.
    const std::shared_ptr<void> copy = type->makeRecord();
    CopyFields(*type, copy.get(), original, clones);
    // The pointer needs the part of the declared class: if that lies at 16 in the record, it
    // points 16 bytes past the start.
    info.point(to, copy, type->Upcast(copy.get(), info.type()));
}

void CopyHandle(AnyHandle& to, const AnyHandle& from, const CloneMap* clones) {
    to = from;
    if (!clones) return;
    // If 5 was cloned as 9, a handle to 5 now leads to 9, while a handle to 7 without an entry
    // keeps its target.
    if (const auto clone = clones->find(from.GetIdentity()); clone != clones->end()) to = AnyHandle(clone->second);
}

void CopyValue(const ValueInfo& info, void* to, const void* from, const CloneMap* clones) {
    // Covers optionals, lists and maps, which have no `assign` and would otherwise fall through to
    // the end uncopied.
    if (info.element) return CopyElements(info, to, from, clones);
    if (info.kind == ValueKind::Record) return CopyRecord(info, to, from, clones);
    if (info.kind == ValueKind::Handle) return CopyHandle(*static_cast<AnyHandle*>(to), As<AnyHandle>(from), clones);
    // A struct that lists no fields is one indivisible value.
    if (info.kind == ValueKind::Struct && !info.type().fields.empty()) return CopyFields(info.type(), to, from, clones);
    // A value that cannot be copied is left as it is in the target.
    if (info.assign) info.assign(to, from);
}

// Elements are not reported themselves, only the fields within them. A list field of three structs
// with two numbers each gives 1 + 3 * 2 = 7 visits.
void VisitInside(const ValueInfo& info, void* value, const FieldVisitor& visit) {
    if (info.element) {
        for (std::size_t i = 0; i < info.size(value); ++i) VisitInside(*info.element, info.at(value, i), visit);
    } else if (info.kind == ValueKind::Struct) {
        ForEachField(info.type(), value, visit);
    } else if (info.kind == ValueKind::Record) {
        if (const Instance record = info.pointee(value); record.type) ForEachField(*record.type, record.address, visit);
    }
}

std::string EnumText(const ValueInfo& info, std::int32_t value) {
    const std::string_view name = NameOf(info.enumerators(), value);
    return name.empty() ? fmt::to_string(value) : std::string(name);
}

// Leaves the brackets to the caller: an optional 5 prints as 5, a list as [5].
std::string ElementsText(const ValueInfo& info, const void* container) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < info.size(container); ++i)
        texts.push_back(ToText(*info.element, info.at(container, i)));
    return fmt::format("{}", fmt::join(texts, ", "));
}

// Doubled braces print as single ones. Text keys have no quotes but text values do, as in {door:
// "open"}.
std::string EntriesText(const ValueInfo& info, const void* map) {
    std::vector<std::string> texts;
    info.forEachEntry(map, [&](MapKey key, void* value) {
        std::visit([&](auto name) { texts.push_back(fmt::format("{}: {}", name, ToText(*info.element, value))); }, key);
    });
    return fmt::format("{{{}}}", fmt::join(texts, ", "));
}

std::string FieldsText(Instance instance) {
    if (!instance.type) return "none";
    // Also finds a property inherited from a base; the one of the subclass wins.
    if (const PropertyInfo* text = instance.type->FindProperty(TextProperty)) return (*text)(instance.address);
    std::vector<std::string> texts;
    for (const FieldInfo& field : instance.type->fields) {
        texts.push_back(fmt::format("{}: {}", field.name, ToText(*field.value, field.In(instance.address))));
    }
    return fmt::format("{{{}}}", fmt::join(texts, ", "));
}

}  // namespace

void CopyFields(const TypeInfo& type, void* to, const void* from, const CloneMap* clones) {
    // The list already holds the inherited fields, with offsets from the start of this class, so
    // the bases need no loop of their own.
    for (const FieldInfo& field : type.fields) CopyValue(*field.value, field.In(to), field.In(from), clones);
}

void ForEachField(const TypeInfo& type, void* object, const FieldVisitor& visit) {
    for (const FieldInfo& field : type.fields) {
        // Visited before its inside, so if the visitor replaces the value, the walk goes on in the
        // new one.
        visit(field, field.In(object));
        VisitInside(*field.value, field.In(object), visit);
    }
}

std::string ToText(const ValueInfo& info, const void* value) {
    switch (info.kind) {
        case ValueKind::Bool: return fmt::to_string(As<bool>(value));
        case ValueKind::Byte: return fmt::to_string(int{As<std::uint8_t>(value)});
        case ValueKind::Int32: return fmt::to_string(As<std::int32_t>(value));
        case ValueKind::UInt32: return fmt::to_string(As<std::uint32_t>(value));
        case ValueKind::Int64: return fmt::to_string(As<std::int64_t>(value));
        case ValueKind::Float: return fmt::to_string(As<float>(value));
        case ValueKind::Double: return fmt::to_string(As<double>(value));
        case ValueKind::String: return fmt::format("\"{}\"", As<std::string>(value));
        case ValueKind::Enum: return EnumText(info, As<std::int32_t>(value));
        case ValueKind::Optional: return info.size(value) ? ElementsText(info, value) : "none";
        case ValueKind::List: return fmt::format("[{}]", ElementsText(info, value));
        case ValueKind::Map: return EntriesText(info, value);
        case ValueKind::Struct: return FieldsText({&info.type(), const_cast<void*>(value)});
        case ValueKind::Record: return FieldsText(info.pointee(value));
        case ValueKind::Handle: return ObjectIn(value) ? ObjectIn(value)->Path() : "none";
    }
    // Reached only by a value outside the enumeration. Without a default case, compilers can warn
    // when a new kind is not handled above.
    return {};
}

void RequiredMark::Check(const ValueInfo& info, const void* value, std::vector<Finding>& findings) const {
    // Numbers, texts, lists and structs are never none, so on them the mark finds nothing, not
    // even for an empty text.
    if (IsNone(info, value)) findings.emplace_back("The field value can not be null.");
}

Object* ObjectIn(const void* handle) {
    // The cast passes null on, and gives null as well for something tracked that is not an Object.
    return dynamic_cast<Object*>(Tracked::Find(As<AnyHandle>(handle).GetIdentity()));
}

bool IsNone(const ValueInfo& info, const void* value) {
    switch (info.kind) {
        case ValueKind::Optional: return info.size(value) == 0;
        // Asks for the address and not the type, which is also null for a record of an undescribed
        // subclass.
        case ValueKind::Record: return info.pointee(value).address == nullptr;
        case ValueKind::Handle: return !As<AnyHandle>(value);
        default: return false;
    }
}

}  // namespace Engine
