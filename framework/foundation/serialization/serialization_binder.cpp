/*
 * Resolves stored class names to type descriptions. BindToType sends a name through the chain of
 * replacers and then to Find, which tries the classes already met before the registry. A registry
 * hit goes to Meet, which also takes in the classes that its fields declare.
 */
#include "framework/foundation/serialization/serialization_binder.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type_registry.hpp"

namespace Kavo::Serialization {
namespace {

using Engine::Application;
using Engine::TypeInfo;

class ReplacerChain {
public:
    ReplacerChain() {
        const TypeInfo& base = Engine::TypeOf<Replacer>();
        for (const TypeInfo* type : Application::Current().Types().All()) {
            if (!type->makeRecord || !type->IsA(base)) continue;
            const std::shared_ptr<void> replacer = type->makeRecord();
            // The aliasing pointer shares ownership of the whole record while pointing at its
            // Replacer base.
            replacers.emplace_back(replacer, static_cast<Replacer*>(type->Upcast(replacer.get(), base)));
        }
    }

    std::string Apply(std::string typeName) const {
        std::string assemblyName(LibraryName);
        // A replacer that edits the names but returns false hands its edits on to the next one.
        for (const auto& replacer : replacers) {
            if (replacer->ReplaceType(assemblyName, typeName)) break;
        }
        return typeName;
    }

private:
    using Replacer = AbstractCustomSerializationTypeReplacer;

    std::vector<std::shared_ptr<Replacer>> replacers;
};

}  // namespace

const TypeInfo* CustomSerializationBinder::BindToType(std::string_view assemblyName, std::string_view typeName) {
    if (assemblyName.empty() || typeName.empty()) return nullptr;
    return Find(Engine::Service<ReplacerChain>().Apply(std::string(typeName)));
}

const TypeInfo* CustomSerializationBinder::Find(std::string_view typeName) {
    if (const auto found = met.find(typeName); found != met.end()) return found->second;
    const TypeInfo* registered = Application::Current().Types().Find(typeName);
    if (registered) Meet(*registered);
    return registered;
}

void CustomSerializationBinder::Meet(const TypeInfo& type) {
    // Entering the type before its fields ends the recursion for classes that refer to themselves.
    // The first type met keeps the name.
    if (!met.emplace(type.fullName, &type).second) return;
    for (const Engine::FieldInfo& field : type.fields) {
        // A list of lists of records is unwrapped down to the record.
        const Engine::ValueInfo* value = field.value;
        while (value->element) value = value->element;
        if (value->kind == Engine::ValueKind::Struct || value->kind == Engine::ValueKind::Record) Meet(value->type());
    }
}

}  // namespace Kavo::Serialization
