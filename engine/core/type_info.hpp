#pragma once

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/enum_names.hpp"
#include "engine/core/object.hpp"

// What descriptions are made of, with all C++ types erased. type.hpp has the means to write one.
namespace Engine {

class ContentNode;
class ContentReader;

enum class ValueKind {
    Bool,
    Byte,
    Int32,
    UInt32,
    Int64,
    Float,
    Double,
    String,
    Enum,      // 32 bits wide
    Optional,  // std::optional
    List,      // std::vector
    Map,       // a table with text or int keys, such as std::map
    Struct,    // a described class, held by value
    Record,    // std::shared_ptr to a described class or to a subclass
    Handle,
};

// A described object and its exact type.
struct Instance {
    const TypeInfo* type = nullptr;
    void* address = nullptr;
};

using MapKey = std::variant<std::string_view, std::int32_t>;
using EntryVisitor = std::function<void(MapKey key, void* value)>;

// How to work with a value of one C++ type, given its address. Only the members of its kind are set.
struct ValueInfo {
    ValueKind kind;
    // Of the value itself; for a record or a handle, of what it points at.
    const std::type_info* cppType = nullptr;
    // Null for a type that cannot be copied.
    void (*assign)(void* to, const void* from) = nullptr;

    // Enum
    std::span<const Enumerator> (*enumerators)() = nullptr;

    // Optional (none or one element), List, Map
    const ValueInfo* element = nullptr;
    std::size_t (*size)(const void* container) = nullptr;
    void (*reset)(void* container, std::size_t size) = nullptr;
    void* (*at)(const void* container, std::size_t index) = nullptr;

    // Map. `reset` empties it, and makes room so that this many insertions move no value.
    const ValueInfo* key = nullptr;
    void (*forEachEntry)(const void* map, const EntryVisitor& visit) = nullptr;
    void* (*insert)(void* map, MapKey key) = nullptr;

    // Struct, Record, and Handle to a data asset: the declared class.
    const TypeInfo& (*type)() = nullptr;

    // Record. `record` points at the whole object, and `base` at its part of the declared class.
    Instance (*pointee)(const void* pointer) = nullptr;
    void (*point)(void* pointer, const std::shared_ptr<void>& record, void* base) = nullptr;

    // Handle. The value is an AnyHandle.
    bool (*accepts)(const Object& object) = nullptr;
};

// One complaint of a mark about a value.
struct Finding {
    std::string message;
    bool isError = true;
};

// An attribute of a field. A mark may state a rule, which the content check applies.
class Mark {
public:
    virtual ~Mark() = default;
    virtual void Check(const ValueInfo&, const void* /*value*/, std::vector<Finding>&) const {}
};

struct FieldInfo {
    std::string_view name;
    const ValueInfo* value;
    std::ptrdiff_t offset;
    // The class that listed it.
    const TypeInfo* declaredBy = nullptr;
    std::vector<std::shared_ptr<const Mark>> marks;

    void* In(void* object) const { return static_cast<char*>(object) + offset; }
    const void* In(const void* object) const { return static_cast<const char*>(object) + offset; }

    template <class M>
    const M* FindMark() const {
        for (const auto& mark : marks) {
            if (const auto* found = dynamic_cast<const M*>(mark.get())) return found;
        }
        return nullptr;
    }
};

// The argument of a named message: nothing, or any one value.
class MessageArgument {
public:
    MessageArgument() = default;
    MessageArgument(const char* text) : value(std::string(text)) {}

    template <class T>
    MessageArgument(T given) {
        if constexpr (std::is_convertible_v<T, Handle<Object>>) {
            value = Handle<Object>(given);
        } else {
            value = std::move(given);
        }
    }

    // Throws when the receiver wants something else than was sent.
    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, MessageArgument>) {
            return *this;
        } else if constexpr (IsHandle<T>) {
            return Exactly<Handle<Object>>().template As<std::remove_reference_t<decltype(*T())>>();
        } else {
            return Exactly<T>();
        }
    }

private:
    template <class T>
    const T& Exactly() const {
        const T* held = std::any_cast<T>(&value);
        if (!held) ThrowMismatch(typeid(T));
        return *held;
    }

    [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

    std::any value;
};

// A function of a described class that is found by name. Subclasses inherit it.
template <class Result, class... Arguments>
struct Member {
    std::string_view name;
    std::function<Result(void* object, Arguments...)> function;
    std::ptrdiff_t offset = 0;

    Result operator()(void* object, Arguments... arguments) const {
        return function(static_cast<char*>(object) + offset, arguments...);
    }
};

using MessageInfo = Member<void, const MessageArgument&>;
using PropertyInfo = Member<std::string>;
using ReaderInfo = Member<void, const ContentNode&, ContentReader&>;

// The per-frame hooks that a component class overrides.
struct FrameHooks {
    bool update = false;
    bool fixedUpdate = false;
    bool lateUpdate = false;
};

// The description of one class. All lists include what it inherits, the base's entries first.
struct TypeInfo {
    std::string fullName;
    const std::type_info* cppType = nullptr;
    const TypeInfo* base = nullptr;
    std::ptrdiff_t baseOffset = 0;

    std::vector<FieldInfo> fields;
    std::vector<MessageInfo> messages;
    std::vector<PropertyInfo> properties;
    // Shorthand keys of content that are not fields.
    std::vector<ReaderInfo> keys;
    // Reads the whole value from content, in place of the field-by-field form.
    ReaderInfo reader;
    // Components that are added first when a scene object lacks them.
    std::vector<const TypeInfo& (*)()> requirements;
    // Attributes of the class. They are not inherited.
    std::vector<std::shared_ptr<const Mark>> marks;
    FrameHooks frameHooks;

    // At most one is set, and neither for an abstract class.
    std::function<std::unique_ptr<Object>()> makeObject;
    std::shared_ptr<void> (*makeRecord)() = nullptr;

    std::string_view ShortName() const;
    bool IsA(const TypeInfo& other) const;
    bool IsA(const std::type_info& other) const;
    // The part of `object` that is an `ancestor`; null when it is none.
    void* Upcast(void* object, const TypeInfo& ancestor) const;

    const FieldInfo* FindField(std::string_view name) const;
    const MessageInfo* FindMessage(std::string_view name) const;
    const PropertyInfo* FindProperty(std::string_view name) const;
    const ReaderInfo* FindKey(std::string_view name) const;

    // A new object with default fields, owned by the engine. No hook runs.
    Object& CreateObject() const;

    void Inherit(const TypeInfo& from, std::ptrdiff_t offset);
    void AddField(std::string_view name, const ValueInfo& value, std::ptrdiff_t offset);
};

// "Kavo.General.Routine" for Kavo::General::Routine.
std::string FullNameOf(const std::type_info& type);
std::string ShortNameOf(const std::type_info& type);

// The description of a class that TypeOf has described, as registering does; else null.
const TypeInfo* FindDescription(const std::type_info& type);

// Which object stands for which in a copy. Handles to others stay as they are.
using CloneMap = std::unordered_map<Identity, Identity>;

// Copies the described fields. Lists and records are copied deeply; objects behind handles are not.
void CopyFields(const TypeInfo& type, void* to, const void* from, const CloneMap* clones = nullptr);

// Calls `visit` for each described field of an object, and of the structs and records inside it.
void ForEachField(const TypeInfo& type, void* object, const std::function<void(const FieldInfo&, void* value)>& visit);

// The value as content would give it.
std::string ToText(const ValueInfo& info, const void* value);

}  // namespace Engine
