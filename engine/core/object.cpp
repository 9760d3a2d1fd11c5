/*
 * Takes objects from adoption to release. Adopt lists an object as living; Destroy files a
 * sentence for EndFrame, DestroyImmediate acts at once, and both lead to DestroyNow, which moves
 * the object to the destroyed list. FreeDestroyed later releases the memory.
 */
#include "engine/core/object.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object_store.hpp"
#include "engine/core/time.hpp"
#include "engine/core/type_info.hpp"

namespace Engine {

std::string Object::ToString() const { return fmt::format("{} ({})", Name(), GetType().fullName); }

Object& Adopt(std::unique_ptr<Object> object, const TypeInfo& type) {
    return Application::Current().Objects().Adopt(std::move(object), type);
}

void Destroy(Handle<Object> object, float delay) {
    // A negative or NaN delay counts as zero.
    if (object) Application::Current().Objects().DestroyAt(object, Time::Precise() + (delay > 0 ? delay : 0));
}

void DestroyImmediate(Handle<Object> object) {
    if (object) Application::Current().Objects().DestroyNow(*object);
}

Object& ObjectStore::Adopt(std::unique_ptr<Object> object, const TypeInfo& type) {
    object->typeInfo = &type;
    object->storeIndex = static_cast<std::uint32_t>(living.size());
    return *living.emplace_back(std::move(object));
}

void ObjectStore::DestroyAt(Handle<Object> object, double time) { sentences.push_back({object, time}); }

void ObjectStore::DestroyNow(Object& object) {
    // Dismantle may ask for the same object again; the flag ends that nested call.
    if (std::exchange(object.isBeingDestroyed, true)) return;
    Guarded(&object, [&] { object.Dismantle(); });
    object.Expire();

    // The last object fills the gap: destroying index 1 of 5 gives the object at 4 index 1. The
    // index is read after Dismantle, which may have moved this object by destroying others.
    living.back()->storeIndex = object.storeIndex;
    std::swap(living[object.storeIndex], living.back());
    destroyed.push_back(std::move(living.back()));
    living.pop_back();
}

// Repeats because dismantling one object may sentence others that are already due.
void ObjectStore::EndFrame(double time) {
    while (DestroyDue(time)) continue;
    FreeDestroyed();
}

void ObjectStore::DestroyAll() {
    while (!living.empty() || !destroyed.empty()) {
        while (!living.empty()) DestroyNow(*living.back());
        FreeDestroyed();
    }
}

bool ObjectStore::DestroyDue(double time) {
    // Collected first, since destroying may add sentences while the list is being filtered.
    std::vector<Handle<Object>> due;
    std::erase_if(sentences, [&](const Sentence& sentence) {
        if (sentence.time <= time) due.push_back(sentence.object);
        return sentence.time <= time;
    });
    for (Handle<Object> object : due) DestroyImmediate(object);
    return !due.empty();
}

void ObjectStore::FreeDestroyed() {
    // A destructor may destroy further objects.
    while (!destroyed.empty()) std::exchange(destroyed, {}).clear();
}

}  // namespace Engine
