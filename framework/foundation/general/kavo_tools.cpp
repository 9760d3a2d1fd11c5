/*
 * Holds the parts of the general tools that are not inline: destruction suited to the current
 * mode, reading the iOS version, and a random choice among enumerators.
 */
#include "framework/foundation/general/kavo_tools.hpp"

#include <charconv>

#include "engine/host/device.hpp"
#include "engine/math/random.hpp"
#include "engine/text/utf8.hpp"
#include "framework/foundation/extensions/object_extension.hpp"
#include "framework/foundation/extensions/scene_object_extension.hpp"

namespace Kavo::General::KavoTools {

void DestroyImmediate(Engine::Handle<Engine::Object> object, bool allowDestroyAssets) {
    // allowDestroyAssets counts only in this branch.
    if (Engine::Application::IsEditor() && !Engine::Application::IsPlaying()) {
        Extensions::ObjectExtension::Destroy(object, allowDestroyAssets);
    } else if (const auto sceneObject = object.As<Engine::SceneObject>()) {
        Extensions::SceneObjectExtension::Destroy(*sceneObject);
    } else {
        Engine::Destroy(object);
    }
}

float iOSVersion() { return iOSVersion(Engine::Device::OperatingSystem()); }

float iOSVersion(std::string_view operatingSystem) {
    const std::string version = Engine::Utf8::Replace(operatingSystem, "iPhone OS ", "");
    unsigned major = 0;
    // Reading stops at the first character that is not a digit: "iPhone OS 17_2" is cut to "17_2"
    // and gives 17. Text that starts otherwise gives -1.
    const bool isNumber = std::from_chars(version.data(), version.data() + version.size(), major).ec == std::errc();
    return isNumber ? static_cast<float>(major) : -1;
}

std::int64_t GetRandomValue(std::span<const Engine::Enumerator> enumerators, std::int32_t mask) {
    std::vector<std::int64_t> allowed;
    for (const auto& [name, value] : enumerators) {
        // The mask 5 admits 1, 4 and 5 but not 3. A zero enumerator passes under every mask.
        if ((value & mask) == value) allowed.push_back(value);
    }
    return allowed.empty() ? 0 : allowed[Engine::Random::Range(0, static_cast<int>(allowed.size()))];
}

}  // namespace Kavo::General::KavoTools
