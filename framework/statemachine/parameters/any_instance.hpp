#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/handle.hpp"

namespace Kavo::Serialization {
struct AnyRecord;
}

namespace Kavo::StateMachine::Parameters {

// Any run-time object, or none: the value of an instance parameter. It shares a record, follows a handle, or keeps a
// copy of a plain value. Two are equal when they hold the same object.
class AnyInstance {
public:
    AnyInstance() = default;
    AnyInstance(std::nullptr_t) {}
    AnyInstance(const Serialization::AnyRecord& record);

    template <class T>
    AnyInstance(const std::shared_ptr<T>& shared) {
        if (shared) Hold(shared, *shared);
    }

    // Counts as none once the object is gone.
    template <class T>
    AnyInstance(const Engine::Handle<T>& handle) : tracked(handle) {
        if (handle) Hold(nullptr, *handle);
    }

    template <class T>
    static AnyInstance Of(T value) {
        return std::make_shared<T>(std::move(value));
    }

    explicit operator bool() const { return Address() != nullptr; }
    friend bool operator==(const AnyInstance& a, const AnyInstance& b) { return a.Address() == b.Address(); }

    // Null unless it is a T, which may be a base class or an interface. An object that came by handle is not kept
    // alive by the pointer: make a Handle of it.
    template <class T>
    std::shared_ptr<T> As() const {
        T* part = static_cast<T*>(Upcast(typeid(T)));
        return part ? std::shared_ptr<T>(object, part) : nullptr;
    }

    // Null unless T is its very class.
    template <class T>
    std::shared_ptr<T> Exactly() const {
        return *type == typeid(T) ? As<T>() : nullptr;
    }

    // For the serializer. Empty for none, and throws SerializationException for a class without a description.
    Serialization::AnyRecord ToRecord() const;
    // An engine object's own text, else the name of the class. Empty for none.
    std::string ToString() const;

private:
    template <class T>
    void Hold(const std::shared_ptr<const void>& keeper, const T& held) {
        const void* whole = &held;
        if constexpr (std::is_polymorphic_v<T>) whole = dynamic_cast<const void*>(&held);
        object = {keeper, const_cast<void*>(whole)};
        type = &typeid(held);
    }

    void* Address() const { return tracked.IsSet() && !tracked ? nullptr : object.get(); }
    void* Upcast(const std::type_info& wanted) const;

    // Points at the whole object, whose exact class `type` is.
    std::shared_ptr<void> object;
    const std::type_info* type = &typeid(void);
    Engine::AnyHandle tracked;
};

}  // namespace Kavo::StateMachine::Parameters
