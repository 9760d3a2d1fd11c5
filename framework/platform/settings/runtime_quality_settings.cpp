/*
 * Picks a quality level from the estimated fill rate, applies it together with a shader LOD limit,
 * and finds the entry of custom values that belongs to a level. Values are brought into the
 * serializer's form once, while content is read, so that later typed reads need only one format.
 * Lookups depend on the engine's current level, so the level has to be set before values are read
 * for it.
 */
#include "framework/platform/settings/runtime_quality_settings.hpp"

#include "engine/assets/content.hpp"
#include "engine/assets/content_reader.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/shader.hpp"
#include "engine/text/format.hpp"
#include "framework/platform/settings/quality_estimate.hpp"

namespace Kavo::Platform {
namespace {

using Serialization::Boxed;
using Serialization::CustomSerializer;

constexpr int DefaultShaderLod = 300;

struct Events {
    Engine::Multicast<> onQualityChanged;
};

// Plain text such as 200 or true becomes a serialized Boxed, the form that Get reads back. The
// number is tried first, so a text that both parsers accept is stored as an int. Text that neither
// accepts, such as a serialized record, stays as it was.
void ReadPair(RuntimeQualitySettings::Pair& pair, const Engine::ContentNode& node, Engine::ContentReader& reader) {
    reader.ReadFields(node, pair);
    if (const std::optional<int> number = Engine::ParseInt(pair.value)) {
        pair.value = *CustomSerializer::SerializeToString(Boxed<int>{*number});
    } else if (const std::optional<bool> flag = Engine::ParseBool(pair.value)) {
        pair.value = *CustomSerializer::SerializeToString(Boxed<bool>{*flag});
    }
}

}  // namespace

void RuntimeQualitySettings::Pair::Describe(Engine::Type<Pair>& type) {
    type.Field("key", &Pair::key).Field("value", &Pair::value).Reader(&ReadPair);
}

void RuntimeQualitySettings::CustomQualitySettings::Describe(Engine::Type<CustomQualitySettings>& type) {
    type.Field("data", &CustomQualitySettings::data)
        .Field("enableBuildTargetGroups", &CustomQualitySettings::enableBuildTargetGroups);
}

const RuntimeQualitySettings::Pair* RuntimeQualitySettings::CustomQualitySettings::Find(std::string_view key) const {
    const auto found = std::ranges::find(data, key, &Pair::key);
    return found != data.end() ? &*found : nullptr;
}

void RuntimeQualitySettings::Describe(Engine::Type<RuntimeQualitySettings>& type) {
    type.Base<DataAsset>().Field("customQualitySettings", &RuntimeQualitySettings::customQualitySettings);
}

void RuntimeQualitySettings::AutoChooseQualityLevel() {
    // Must come first: GetCustomData below reads the entry of the current level. The level is set
    // even without the resource, but the LOD limit then stays untouched.
    Engine::QualitySettings::SetLevel(QualityLevelFor(EstimateFillRate()));
    if (!Instance()) return;
    Engine::Shader::SetGlobalMaximumLod(GetCustomData("shaderLOD", DefaultShaderLod));
    OnQualityChanged()();
}

Engine::Multicast<>& RuntimeQualitySettings::OnQualityChanged() { return Engine::Service<Events>().onQualityChanged; }

Engine::Handle<RuntimeQualitySettings> RuntimeQualitySettings::Instance() {
    return Engine::LoadResource<Engine::Object>("RuntimeQualitySettings").As<RuntimeQualitySettings>();
}

const RuntimeQualitySettings::CustomQualitySettings* RuntimeQualitySettings::EntryFor(int level) {
    const auto settings = Instance();
    if (!settings || settings->customQualitySettings.empty()) return nullptr;
    const std::vector<CustomQualitySettings>& entries = settings->customQualitySettings;
    // With three entries, level 5 gives min(5, 2) = 2, the last one. The check for an empty list
    // above keeps size() - 1 from wrapping around.
    return &entries[std::min<std::size_t>(level < 0 ? Engine::QualitySettings::Level() : level, entries.size() - 1)];
}

}  // namespace Kavo::Platform
