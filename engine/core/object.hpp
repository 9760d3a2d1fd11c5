#pragma once

#include <memory>
#include <string>

#include "engine/core/flags.hpp"
#include "engine/core/handle.hpp"

namespace Engine {

struct TypeInfo;
template <class T>
class Type;
template <class T>
const TypeInfo& TypeOf();

enum class HideFlags {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};
ENGINE_FLAGS(HideFlags);

// A scene object, a component or an asset. The engine owns it; everyone else holds a Handle.
// Its memory stays until the end of the frame in which it is destroyed.
class Object : public Tracked {
public:
    static void Describe(Type<Object>&) {}

    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& Name() const { return name; }
    virtual void SetName(std::string value) { name = std::move(value); }
    // How the log refers to it.
    virtual std::string Path() const { return Name(); }
    // "Name (Full.Type.Name)".
    std::string ToString() const;

    HideFlags GetHideFlags() const { return hideFlags; }
    void SetHideFlags(HideFlags value) { hideFlags = value; }

    const TypeInfo& GetType() const { return *typeInfo; }
    // The address from which the type's fields are counted.
    void* Address() const { return const_cast<void*>(dynamic_cast<const void*>(this)); }

    // Its described fields have just been written from content or from the object it was cloned from.
    virtual void OnFieldsSet() {}

protected:
    // Runs once, as it is destroyed. Its handles still work.
    virtual void Dismantle() {}
    bool IsBeingDestroyed() const { return isBeingDestroyed; }

private:
    friend class ObjectStore;

    std::string name;
    const TypeInfo* typeInfo = nullptr;
    std::uint32_t storeIndex = 0;
    HideFlags hideFlags = HideFlags::None;
    bool isBeingDestroyed = false;
};

// Hands a new object to the engine. No hook runs.
Object& Adopt(std::unique_ptr<Object> object, const TypeInfo& type);

// Destroys it at the end of this frame, or of the first frame after `delay` seconds. A dead handle is ignored.
void Destroy(Handle<Object> object, float delay = 0);
void DestroyImmediate(Handle<Object> object);

}  // namespace Engine
