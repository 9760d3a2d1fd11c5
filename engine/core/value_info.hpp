/*
 * Maps each supported C++ type to one constant ValueInfo, made at compile time. ValueOf leads to
 * ValueInfoOf, which asks the matching ValueTraits; containers refer in turn to the ValueInfo of
 * their elements, so nested types such as a list of optionals need no code of their own. The
 * functions stored there take bare addresses and cast them back to the type they were made for.
 */
#pragma once

#include <map>
#include <optional>

#include "engine/core/type_info.hpp"

// Derives the ValueInfo of a C++ type.
namespace Engine {

class DataAsset;

namespace Detail {

// A specialization for a further container must be declared before ValueInfoOf is first used with
// that type.
template <class T>
struct ValueTraits;

template <class T>
inline constexpr ValueInfo ValueInfoOf = ValueTraits<T>::Make();

// The address must be that of a T itself, since a cast from void* cannot adjust for a base class.
// T may be const, as in PlainValue.
template <class T>
T& Cast(const void* value) {
    return *static_cast<T*>(const_cast<void*>(value));
}

template <class T>
constexpr ValueInfo PlainValue(ValueKind kind, const std::type_info& type = typeid(T)) {
    ValueInfo info{kind, &type};
    if constexpr (std::is_copy_assignable_v<T>) {
        info.assign = [](void* to, const void* from) { Cast<T>(to) = Cast<const T>(from); };
    }
    return info;
}

// Only exact types match. Whatever is neither listed nor an enumeration counts as a Struct, and so
// needs a description.
template <class T>
constexpr ValueKind KindOf() {
    if constexpr (std::is_same_v<T, bool>) return ValueKind::Bool;
    if constexpr (std::is_same_v<T, std::uint8_t>) return ValueKind::Byte;
    if constexpr (std::is_same_v<T, std::int32_t>) return ValueKind::Int32;
    if constexpr (std::is_same_v<T, std::uint32_t>) return ValueKind::UInt32;
    if constexpr (std::is_same_v<T, std::int64_t>) return ValueKind::Int64;
    if constexpr (std::is_same_v<T, float>) return ValueKind::Float;
    if constexpr (std::is_same_v<T, double>) return ValueKind::Double;
    if constexpr (std::is_same_v<T, std::string>) return ValueKind::String;
    return std::is_enum_v<T> ? ValueKind::Enum : ValueKind::Struct;
}

template <class T>
struct ValueTraits {
    static constexpr ValueInfo Make() {
        ValueInfo info = PlainValue<T>(KindOf<T>());
        if constexpr (KindOf<T>() == ValueKind::Enum) {
            // ToText reads the value through a std::int32_t, so another width would be misread.
            static_assert(sizeof(T) == sizeof(std::int32_t), "Described enumerations are 32 bits wide.");
            info.enumerators = &EnumeratorsOf<T>;
        } else if constexpr (KindOf<T>() == ValueKind::Struct) {
            // Only the address of TypeOf is kept. Calling it here would make a class whose fields
            // lead back to itself enter its own description while that is still being made.
            info.type = &TypeOf<T>;
        }
        return info;
    }
};

template <class T>
struct ValueTraits<std::optional<T>> {
    using Optional = std::optional<T>;

    // `assign` stays null, as copying goes through the element. `reset` with any size above zero
    // makes one default value, and `at` ignores the index but needs a value to be there.
    static constexpr ValueInfo Make() {
        return {.kind = ValueKind::Optional,
                .cppType = &typeid(Optional),
                .element = &ValueInfoOf<T>,
                .size = [](const void* optional) -> std::size_t { return Cast<Optional>(optional).has_value(); },
                .reset =
                    [](void* optional, std::size_t size) {
                        Cast<Optional>(optional).reset();
                        if (size > 0) Cast<Optional>(optional).emplace();
                    },
                .at = [](const void* optional, std::size_t) -> void* { return &*Cast<Optional>(optional); }};
    }
};

template <class T>
struct ValueTraits<std::vector<T>> {
    using List = std::vector<T>;

    // `reset` builds a new list of default elements, so nothing of the old ones survives, even at
    // the same size. The elements must be default constructible.
    static constexpr ValueInfo Make() {
        return {.kind = ValueKind::List,
                .cppType = &typeid(List),
                .element = &ValueInfoOf<T>,
                .size = [](const void* list) { return Cast<List>(list).size(); },
                .reset = [](void* list, std::size_t size) { Cast<List>(list) = List(size); },
                .at = [](const void* list, std::size_t index) -> void* { return &Cast<List>(list)[index]; }};
    }
};

// All but `size` and `reset`, for a map that has `[]` and enumerates pairs.
template <class Map, class Key, class Value>
constexpr ValueInfo MapValue() {
    static_assert(std::is_same_v<Key, std::string> || std::is_same_v<Key, std::int32_t>, "Keys are texts or ints.");
    ValueInfo info{ValueKind::Map, &typeid(Map)};
    info.key = &ValueInfoOf<Key>;
    info.element = &ValueInfoOf<Value>;
    // Steps from the first entry on each call, so forEachEntry is cheaper for going through a
    // whole std::map.
    info.at = [](const void* map, std::size_t index) -> void* {
        return const_cast<Value*>(&std::next(Cast<Map>(map).begin(), index)->second);
    };
    info.forEachEntry = [](const void* map, const EntryVisitor& visit) {
        // A text key is passed as a view into the map and holds only as long as its entry.
        for (auto& entry : Cast<Map>(map)) visit(entry.first, const_cast<Value*>(&entry.second));
    };
    info.insert = [](void* map, MapKey key) -> void* {
        // A key of the wrong alternative throws std::bad_variant_access. A key that is already
        // there gives its existing value, a new one a default value.
        return &Cast<Map>(map)[Key(std::get < std::is_same_v<Key, std::string> ? 0 : 1 > (key))];
    };
    return info;
}

template <class Key, class Value, class Order>
struct ValueTraits<std::map<Key, Value, Order>> {
    using Map = std::map<Key, Value, Order>;

    static constexpr ValueInfo Make() {
        ValueInfo info = MapValue<Map, Key, Value>();
        info.size = [](const void* map) { return Cast<Map>(map).size(); };
        // The size is not needed: insertions into a std::map never move its values.
        info.reset = [](void* map, std::size_t) { Cast<Map>(map).clear(); };
        return info;
    }
};

template <class T>
struct ValueTraits<std::shared_ptr<T>> {
    using Pointer = std::shared_ptr<T>;

    // The type is null for a subclass that has no description.
    static Instance Pointee(const void* pointer) {
        T* record = Cast<Pointer>(pointer).get();
        if (!record) return {};
        if constexpr (std::is_polymorphic_v<T>) {
            // The address is that of the whole object, to match the offsets in the description of
            // its exact type. It is set even if that description is null, which keeps such a
            // record apart from an empty pointer.
            if (typeid(*record) != typeid(T)) return {FindDescription(typeid(*record)), dynamic_cast<void*>(record)};
        }
        return {&TypeOf<T>(), record};
    }

    static constexpr ValueInfo Make() {
        ValueInfo info = PlainValue<Pointer>(ValueKind::Record, typeid(T));
        info.type = &TypeOf<T>;
        info.pointee = &Pointee;
        info.point = [](void* pointer, const std::shared_ptr<void>& record, void* base) {
            // Shares ownership of the whole record but points at its T part, which may lie at
            // another address.
            Cast<Pointer>(pointer) = Pointer(record, static_cast<T*>(base));
        };
        return info;
    }
};

template <class T>
struct ValueTraits<Handle<T>> {
    static constexpr ValueInfo Make() {
        ValueInfo info = PlainValue<Handle<T>>(ValueKind::Handle, typeid(T));
        info.accepts = &IsInstanceOf<T, Object>;
        // Stays null for handles to other classes, so check it before calling.
        if constexpr (std::is_base_of_v<DataAsset, T>) info.type = &TypeOf<T>;
        return info;
    }
};

}  // namespace Detail

template <class T>
constexpr const ValueInfo& ValueOf() {
    return Detail::ValueInfoOf<T>;
}

// The living object in a value of the kind Handle, or null.
Object* ObjectIn(const void* handle);

// An empty optional or record, or a handle without a living object.
bool IsNone(const ValueInfo& info, const void* value);

}  // namespace Engine
