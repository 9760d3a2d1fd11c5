/*
 * Decides how described values and fields appear in the stream. PrimitiveOf maps a value's kind to
 * a primitive, and StoredFieldsOf puts a class's fields in stored order and settles their names.
 */
#include "framework/foundation/serialization/stored_form.hpp"

#include <fmt/format.h>

#include "engine/time/date_time.hpp"

namespace Kavo::Serialization {

Nrbf::Primitive PrimitiveOf(const Engine::ValueInfo& value) {
    using Engine::ValueKind;
    using Nrbf::Primitive;
    switch (value.kind) {
        case ValueKind::Bool: return Primitive::Boolean;
        case ValueKind::Byte: return Primitive::Byte;
        case ValueKind::Int32: return Primitive::Int32;
        case ValueKind::UInt32: return Primitive::UInt32;
        case ValueKind::Int64: return Primitive::Int64;
        case ValueKind::Float: return Primitive::Single;
        case ValueKind::Double: return Primitive::Double;
        case ValueKind::Struct:
            // Dates and time spans are described as structs, so the C++ type has to tell them from
            // the structs stored inline.
            if (*value.cppType == typeid(Engine::DateTime)) return Primitive::DateTime;
            if (*value.cppType == typeid(Engine::TimeSpan)) return Primitive::TimeSpan;
            return Primitive::None;
        default: return Primitive::None;
    }
}

std::vector<StoredField> StoredFieldsOf(const Engine::TypeInfo& type) {
    std::vector<StoredField> stored;
    stored.reserve(type.fields.size());
    for (const Engine::TypeInfo* level = &type; level; level = level->base) {
        // type.fields holds the inherited fields too, so each pass picks those of one level.
        for (const Engine::FieldInfo& field : type.fields) {
            if (field.declaredBy != level) continue;
            // If a subclass and its Base both declare id, FindField returns the subclass's, and
            // the other becomes Base+id.
            const bool isHidden = type.FindField(field.name) != &field;
            stored.push_back(
                {isHidden ? fmt::format("{}+{}", level->ShortName(), field.name) : std::string(field.name), &field});
        }
    }
    return stored;
}

}  // namespace Kavo::Serialization
