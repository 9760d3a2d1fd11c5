#pragma once

#include "engine/core/type_info.hpp"
#include "framework/foundation/serialization/nrbf.hpp"

// How described values appear in the stream, for writer and reader alike:
//   numbers, dates and time spans   primitives
//   enumeration                     an inline object of its class, holding the number
//   struct                          an inline object
//   record                          a reference to an object that is written once
//   list                            a reference to an array
//   map                             a reference to an array of inline entries, each a key and a value
//   optional                        null, or the value
namespace Kavo::Serialization {

inline constexpr std::string_view EnumMember = "value__";
inline constexpr std::string_view EntryClass = "Kavo.Dictionary.Entry";
inline constexpr std::string_view KeyMember = "key";
inline constexpr std::string_view ValueMember = "value";

// A date and time is its ticks, with its kind in the two highest bits.
inline constexpr int DateTimeKindShift = 62;

// None for a value that is not stored as a primitive.
Nrbf::Primitive PrimitiveOf(const Engine::ValueInfo& value);

struct StoredField {
    std::string name;
    const Engine::FieldInfo* field;
};

// The class's own fields, then each base's in turn. A field whose name a subclass uses again is "Base+name".
std::vector<StoredField> StoredFieldsOf(const Engine::TypeInfo& type);

}  // namespace Kavo::Serialization
