#pragma once

#include <span>

#include "engine/scene/scene_object.hpp"

namespace Kavo::General::KavoTools {

// At once only in the editor outside play mode. Otherwise at the end of the frame, and a scene object's subtree is
// told.
void DestroyImmediate(Engine::Handle<Engine::Object> object, bool allowDestroyAssets = false);

inline void SetActive(Engine::SceneObject& object, bool active) { object.SetActive(active); }

// The major version in the operating system's text; -1 on any other system.
float iOSVersion();
float iOSVersion(std::string_view operatingSystem);

std::int64_t GetRandomValue(std::span<const Engine::Enumerator> enumerators, std::int32_t mask);

// One of the values whose bits are all in the mask; zero when there is none.
template <class T>
T GetRandomEnumValue(T enumMask) {
    static_assert(std::is_enum_v<T>, "T must be an enumerated type");
    return static_cast<T>(GetRandomValue(Engine::EnumeratorsOf<T>(), static_cast<std::int32_t>(enumMask)));
}

}  // namespace Kavo::General::KavoTools
