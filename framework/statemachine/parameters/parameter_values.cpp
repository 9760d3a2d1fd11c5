/*
 * Reads a parameter's type and, if given, its value from content into ParameterValues. ReadTyped
 * settles the form of the node, ReadType turns the name into an enumerator, and ReadValue picks
 * the member for that type. Mistakes are reported to the reader and do not stop the call, which
 * then gives Bool where no type could be found.
 */
#include "framework/statemachine/parameters/parameter_values.hpp"

#include "engine/assets/content_reader.hpp"

namespace Kavo::StateMachine::Parameters {
namespace {

// Compares exactly with ContentName, so `float` matches and `Float` does not. The names gathered
// on the way matter only when nothing matches: by then the list is complete and goes into the
// report.
std::optional<ParameterType> ReadType(const Engine::ContentNode& where, std::string_view name,
                                      Engine::ContentReader& reader) {
    std::vector<std::string> names;
    for (const Engine::Enumerator& enumerator : Engine::EnumeratorsOf<ParameterType>()) {
        const auto type = static_cast<ParameterType>(enumerator.value);
        if (names.emplace_back(ContentName(type)) == name) return type;
    }
    reader.Unknown(where, "there is no parameter type", name, {names.begin(), names.end()});
    return std::nullopt;
}

void ReadValue(ParameterValues& values, ParameterType type, const Engine::ContentNode& node,
               Engine::ContentReader& reader) {
    using enum ParameterType;
    // Trigger shares boolValue and SceneObject shares objectValue, so these pairs are stored alike
    // and differ only in type. A new enumerator needs a case here.
    switch (type) {
        case Float: return reader.Read(node, values.floatValue);
        case Int: return reader.Read(node, values.intValue);
        case Bool:
        case Trigger: return reader.Read(node, values.boolValue);
        case String: return reader.Read(node, values.stringValue);
        case Vector2: return reader.Read(node, values.vector2Value);
        case Vector3: return reader.Read(node, values.vector3Value);
        case Quaternion: return reader.Read(node, values.quaternionValue);
        case Color: return reader.Read(node, values.colorValue);
        case Object:
        case SceneObject: return reader.Read(node, values.objectValue);
        // Only a value is refused: plain `instance` never gets here, as ReadTyped returns earlier
        // for a scalar.
        case Instance: return reader.Error(node, "an instance cannot be given a value here");
    }
}

}  // namespace

std::string ContentName(ParameterType type) {
    std::string name(Engine::NameOf(type));
    // Lowers the first letter alone, so inner capitals stay. ReadType depends on this spelling, so
    // a change here changes what content must say.
    name[0] = static_cast<char>(std::tolower(name[0]));
    return name;
}

// There is no entry for an instance, which ParameterValues does not hold. A new kind needs a
// member, an entry here and a branch in ValueField.
void ParameterValues::Describe(Engine::Type<ParameterValues>& type) {
    type.Field("boolValue", &ParameterValues::boolValue)
        .Field("intValue", &ParameterValues::intValue)
        .Field("floatValue", &ParameterValues::floatValue)
        .Field("stringValue", &ParameterValues::stringValue)
        .Field("vector2Value", &ParameterValues::vector2Value)
        .Field("vector3Value", &ParameterValues::vector3Value)
        .Field("quaternionValue", &ParameterValues::quaternionValue)
        .Field("colorValue", &ParameterValues::colorValue)
        .Field("objectValue", &ParameterValues::objectValue);
}

ParameterType ParameterValues::ReadTyped(const Engine::ContentNode& node, Engine::ContentReader& reader) {
    // A bare type name leaves the values untouched.
    if (node.IsScalar()) return ReadType(node, node.Text(), reader).value_or(ParameterType::Bool);
    // Exactly one entry is allowed, so a caller with further keys must remove them first, as
    // SerializedParameter::Read does with `hidden`.
    if (!node.IsMap() || node.Size() != 1) {
        reader.Error(node, "expected a parameter's type, as in \"float\" or \"{float: 2.5}\"");
        return ParameterType::Bool;
    }
    const Engine::ContentNode& value = node.Items().front();
    const std::optional<ParameterType> type = ReadType(value, value.Key(), reader);
    // For `{float: 2.5}` the key gives Float and 2.5 goes to floatValue. With `{float: ~}` the
    // type is still Float and floatValue stays as it was.
    if (type && !value.IsNull()) ReadValue(*this, *type, value, reader);
    return type.value_or(ParameterType::Bool);
}

}  // namespace Kavo::StateMachine::Parameters
