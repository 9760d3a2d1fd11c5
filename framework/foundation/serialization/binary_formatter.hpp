#pragma once

#include "engine/core/type.hpp"
#include "engine/crypto/crypto.hpp"
#include "framework/foundation/serialization/serialization_exception.hpp"

namespace Kavo::Serialization {

// A record whose class is known only at run time. Empty for none.
struct AnyRecord {
    const Engine::TypeInfo* type = nullptr;
    std::shared_ptr<void> object;

    explicit operator bool() const { return object != nullptr; }

    // Null for none. Throws InvalidCastException for a record that is not a T.
    template <class T>
    std::shared_ptr<T> As() const {
        return {object, static_cast<T*>(Upcast(Engine::TypeOf<T>()))};
    }

    // The address of its `wanted` part, by the same rules.
    void* Upcast(const Engine::TypeInfo& wanted) const;
};

// The root of a graph that is about to be written: a record, a pointer to one, or null. It owns nothing.
struct GraphRoot {
    GraphRoot(std::nullptr_t) {}
    GraphRoot(const AnyRecord& record) : declared(record.type), instance{record.type, record.object.get()} {}

    template <class T>
    GraphRoot(const std::shared_ptr<T>& record) : GraphRoot(record.get()) {}

    template <class T>
    GraphRoot(const T& record) : GraphRoot(&record) {}

    template <class T>
    GraphRoot(T* record) : declared(&Engine::TypeOf<std::remove_const_t<T>>()) {
        using Record = std::remove_const_t<T>;
        const std::shared_ptr<Record> unowned(std::shared_ptr<void>(), const_cast<Record*>(record));
        instance = Engine::ValueOf<std::shared_ptr<Record>>().pointee(&unowned);
    }

    const Engine::TypeInfo* declared = nullptr;
    Engine::Instance instance;
};

// Graphs of serializable records as MS-NRBF streams. Sharing, cycles and subclasses survive; a subclass of a field's
// declared class must be registered. Both directions throw SerializationException.
namespace BinaryFormatter {

Engine::Bytes Serialize(const GraphRoot& root);

// A member that the stream lacks keeps its default, and one that the class lacks is skipped.
// The root's class must be `expected` or a registered one.
AnyRecord Deserialize(Engine::ByteView bytes, const Engine::TypeInfo* expected = nullptr);

template <class T>
std::shared_ptr<T> Deserialize(Engine::ByteView bytes) {
    return Deserialize(bytes, &Engine::TypeOf<T>()).template As<T>();
}

}  // namespace BinaryFormatter
}  // namespace Kavo::Serialization
