/*
 * Turns a type-erased instance into a serializer record, a text or a typed address, and builds one
 * from a record.
 */
#include "framework/statemachine/parameters/any_instance.hpp"

#include "framework/foundation/serialization/binary_formatter.hpp"

namespace Kavo::StateMachine::Parameters {

AnyInstance::AnyInstance(const Serialization::AnyRecord& record) : object(record.object) {
    // An empty record leaves the type as void.
    if (record) type = record.type->cppType;
}

Serialization::AnyRecord AnyInstance::ToRecord() const {
    if (!*this) return {};
    // The description is looked up by the object's exact class, not by a base.
    if (const Engine::TypeInfo* description = Engine::FindDescription(*type)) return {description, object};
    throw Serialization::SerializationException(fmt::format("{} cannot be serialized.", Engine::FullNameOf(*type)));
}

std::string AnyInstance::ToString() const {
    if (!*this) return {};
    const std::shared_ptr<Engine::Object> engineObject = As<Engine::Object>();
    return engineObject ? engineObject->ToString() : Engine::FullNameOf(*type);
}

// dynamic_cast needs a static type to start from. The run-time's test for catch clauses does not.
void* AnyInstance::Upcast(const std::type_info& wanted) const {
    void* address = Address();
    // On a match the call may move the address to the base part within the object, so the changed
    // address is returned.
    return address && wanted.__do_catch(type, &address, 1) ? address : nullptr;
}

}  // namespace Kavo::StateMachine::Parameters
