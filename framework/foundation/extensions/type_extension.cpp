/*
 * Answers questions about described classes and builds callbacks that reach their members by name.
 * The field queries filter a class's description through Holds, and template arguments are read
 * from the class's full name. The callback makers look a member up once, then capture its
 * description and the target's address, so a call needs no further lookup.
 */
#include "framework/foundation/extensions/type_extension.hpp"

#include "engine/core/log.hpp"
#include "framework/foundation/serialization/serializable.hpp"

namespace Kavo::Extensions::TypeExtension {
namespace {

using Engine::TypeInfo;

// The exact comparison comes first, so a type without a description can still match itself.
// Subclasses are found only through a description, and without one the answer is false.
bool Holds(const Engine::ValueInfo& value, const std::type_info& target) {
    if (*value.cppType == target) return true;
    const TypeInfo* held = value.type ? &value.type() : Engine::FindDescription(*value.cppType);
    return held && held->IsA(target);
}

// Returns a null that the callers can pass straight on as their empty callback.
std::nullptr_t LogMissing(std::string_view propertyName) {
    Engine::Log::Info(fmt::format("could not find property with name: {}", propertyName));
    return nullptr;
}

// Without a "<" the search gives npos, and substr then keeps the whole name.
std::string_view WithoutArguments(std::string_view name) { return name.substr(0, name.find('<')); }

}  // namespace

// The results are views into the type's full name and must not outlive that text.
std::vector<std::string_view> GetGenericArguments(const TypeInfo& type) {
    const std::string_view name = type.fullName;
    std::vector<std::string_view> arguments;
    int depth = 0;
    for (std::size_t i = 0, start = 0; i < name.size(); ++i) {
        // Only separators at depth 1 end an argument, so "Map<int, List<A, B>>" gives "int" and
        // "List<A, B>". This test must come before the depth is lowered below, or the last ">"
        // would be seen at depth 0 and its argument lost.
        if (depth == 1 && (name[i] == ',' || name[i] == '>')) {
            const std::size_t first = name.find_first_not_of(' ', start);
            arguments.push_back(name.substr(first, name.find_last_not_of(' ', i - 1) + 1 - first));
            start = i + 1;
        }
        if (name[i] == '<' && ++depth == 1) start = i + 1;
        if (name[i] == '>') --depth;
    }
    return arguments;
}

Fields GetFields(const TypeInfo& type, const std::type_info& target) {
    Fields fields;
    for (const Engine::FieldInfo& field : type.fields) {
        // The pointers lead into the description's own list and are valid as long as that is.
        if (Holds(*field.value, target)) fields.push_back(&field);
    }
    return fields;
}

Fields GetAllFields(const TypeInfo& type, const std::type_info& target) {
    Fields fields = GetFields(type, target);
    // Being stable, the sort keeps the description's order within a class. The test for different
    // classes is needed because a class also counts as its own IsA, and a sort must not place an
    // element before its equal.
    std::ranges::stable_sort(fields, [](const auto* a, const auto* b) {
        return a->declaredBy != b->declaredBy && a->declaredBy->IsA(*b->declaredBy);
    });
    return fields;
}

bool IsSerializable(const TypeInfo& type) { return Serialization::SerializableMark::Of(type) != nullptr; }

Engine::Callback<void(const Engine::MessageArgument&)> CreateMethodDelegate(Engine::Object& target,
                                                                            std::string_view methodName) {
    const Engine::MessageInfo* method = target.GetType().FindMessage(methodName);
    if (!method) return nullptr;
    // The raw address is used only through Bind, which ties the callback to the target's life.
    return Engine::Bind(&target, [method, object = target.Address()](const Engine::MessageArgument& argument) {
        (*method)(object, argument);
    });
}

Engine::Callback<std::string()> CreatePropertyGetterDelegate(Engine::Object& target, std::string_view propertyName) {
    const Engine::PropertyInfo* property = target.GetType().FindProperty(propertyName);
    if (!property) return LogMissing(propertyName);
    return Engine::Bind(&target, [property, object = target.Address()] { return (*property)(object); });
}

Engine::Callback<void(const void*)> CreatePropertySetterDelegate(Engine::Object& target, std::string_view propertyName,
                                                                 const Engine::ValueInfo& value) {
    const Engine::FieldInfo* field = target.GetType().FindField(propertyName);
    if (!field) return LogMissing(propertyName);
    // The callback gets an untyped pointer, so the type is checked here, before it exists. The
    // descriptions are compared by address: the caller must pass the very one that the field
    // refers to.
    if (field->value != &value || !value.assign)
        throw std::invalid_argument(fmt::format("{} cannot be set to a value of that type.", propertyName));
    return Engine::Bind(
        &target, [assign = value.assign, to = field->In(target.Address())](const void* from) { assign(to, from); });
}

bool SimpleTypeComparer::operator()(const TypeInfo& a, const TypeInfo& b) const {
    return WithoutArguments(a.fullName) == WithoutArguments(b.fullName);
}

}  // namespace Kavo::Extensions::TypeExtension
