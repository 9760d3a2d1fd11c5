#pragma once

#include <any>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/assets/content_node.hpp"
#include "engine/core/type.hpp"

namespace Engine {

class Content;
class SceneObject;

// Fills described values from the nodes of one file. A mistake is reported with its line and reading goes on,
// so nothing here throws and a value that could not be read stays as it was.
class ContentReader {
public:
    using Keys = std::initializer_list<std::string_view>;

    explicit ContentReader(Content& content) : content(content) {}

    void ReadValue(const ContentNode& node, const ValueInfo& info, void* value);

    template <class T>
    void Read(const ContentNode& node, T& value) {
        ReadValue(node, ValueOf<T>(), &value);
    }

    template <class T>
    T Read(const ContentNode& node) {
        T value{};
        Read(node, value);
        return value;
    }

    // Through the type's own reader if it has one, else field by field.
    void ReadObject(const ContentNode& node, const TypeInfo& type, void* object);
    // A map by name, or a list in the order of the description. `handled` are keys that the caller reads itself.
    void ReadFields(const ContentNode& node, const TypeInfo& type, void* object, Keys handled = {});

    template <class T>
    void ReadFields(const ContentNode& node, T& value, Keys handled = {}) {
        if constexpr (std::is_base_of_v<Object, T>) {
            ReadFields(node, value.GetType(), value.Address(), handled);
        } else {
            ReadFields(node, TypeOf<T>(), &value, handled);
        }
    }

    // A value that names its own type: `Type: {fields}`, `{type: Type, fields}` or just `Type`.
    struct Typed {
        const TypeInfo* type = nullptr;
        ContentNode fields;
    };

    // The type is null after a mistake.
    Typed ReadTyped(const ContentNode& node, const std::type_info& base);
    // The one registered subclass of `base` that can be made and whose full name ends in `name`; else null.
    const TypeInfo* FindType(const ContentNode& where, std::string_view name, const std::type_info& base);
    // Reads a new asset's fields, notes where it was written and runs its enable hook.
    void Fill(const ContentNode& fields, Object& asset);

    void Error(const ContentNode& where, std::string message);
    // Reports `<complaint> "<name>"`, with the nearest of the known names as a suggestion.
    void Unknown(const ContentNode& where, std::string_view complaint, std::string_view name,
                 const std::vector<std::string_view>& known);

    Content& GetContent() const { return content; }

    // The object from which paths to scene objects start; empty inside a data asset's file.
    Handle<SceneObject> sceneObject;
    // For an asset's own reader to tell the readers of the values inside it what they belong to.
    std::any context;

private:
    void ReadField(const ContentNode& entry, const TypeInfo& type, void* object);
    void ReadInOrder(const ContentNode& list, const TypeInfo& type, void* object);
    void ReadBool(const ContentNode& node, bool& value);
    template <class Number>
    void ReadNumber(const ContentNode& node, void* value);
    void ReadString(const ContentNode& node, std::string& value);
    void ReadEnum(const ContentNode& node, const ValueInfo& info, std::int32_t& value);
    void ReadElements(std::span<const ContentNode> nodes, const ValueInfo& info, void* container);
    void ReadMap(const ContentNode& node, const ValueInfo& info, void* map);
    void ReadRecord(const ContentNode& node, const ValueInfo& info, void* pointer);
    Handle<Object> ReadReference(const ContentNode& node, const ValueInfo& info);
    Handle<Object> FindBuiltIn(const ContentNode& node, const ValueInfo& info);
    Handle<Object> ReadTemplate(const ContentNode& node);
    ContentNode NameInPlace(const ContentNode& fields, Object& asset);
    Handle<Object> FindInScene(const ContentNode& node, const ValueInfo& info);
    Typed ReadTypedOr(const ContentNode& node, const TypeInfo* declared, const std::type_info& base);
    void Expected(const ContentNode& node, std::string_view what);

    Content& content;
};

}  // namespace Engine
