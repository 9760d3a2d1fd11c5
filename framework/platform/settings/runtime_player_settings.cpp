/*
 * Answers lookups by key from two sources in a fixed order: the pairs of the loaded resource, then
 * a short list made from the build revision. The typed getters go through GetString, and that
 * through FindPair, so they share one rule for missing and empty values before any parsing.
 * NamedValue puts a field of the resource ahead of that path. The resource is requested anew on
 * each lookup; only the build's list is kept here.
 */
#include "framework/platform/settings/runtime_player_settings.hpp"

#include <algorithm>

#include "engine/assets/content.hpp"
#include "engine/text/format.hpp"
#include "framework/platform/settings/build_revision.hpp"

namespace Kavo::Platform {
namespace {

// Filled on the first call and kept until the program ends, so a pointer that FindIn takes into it
// stays valid.
const std::vector<RuntimePlayerSettings::Pair>& BuildPairs() {
    static const std::vector<RuntimePlayerSettings::Pair> pairs{
        {"bundleVersion", std::string(BuildRevision::Version())},
        {"gitShortCommit", std::string(BuildRevision::Commit())},
    };
    return pairs;
}

// With duplicate keys the first pair wins. The result points into the given vector, which must
// outlive it.
const RuntimePlayerSettings::Pair* FindIn(const std::vector<RuntimePlayerSettings::Pair>& pairs, std::string_view key) {
    const auto found = std::ranges::find(pairs, key, &RuntimePlayerSettings::Pair::key);
    return found != pairs.end() ? &*found : nullptr;
}

}  // namespace

void RuntimePlayerSettings::Pair::Describe(Engine::Type<Pair>& type) {
    type.Field("key", &Pair::key).Field("value", &Pair::value);
}

void RuntimePlayerSettings::Describe(Engine::Type<RuntimePlayerSettings>& type) {
    type.Base<DataAsset>()
        .Field("companyName", &RuntimePlayerSettings::companyName)
        .Field("productName", &RuntimePlayerSettings::productName)
        .Field("bundleVersion", &RuntimePlayerSettings::bundleVersion)
        .Field("bundleIdentifier", &RuntimePlayerSettings::bundleIdentifier)
        .Field("data", &RuntimePlayerSettings::data);
}

std::string RuntimePlayerSettings::GetString(std::string_view key, std::string defaultValue) {
    const Pair* pair = FindPair(key);
    // A pair of the resource hides the build's pair of the same key even when its value is empty,
    // so the result is then the default.
    return pair && !pair->value.empty() ? pair->value : defaultValue;
}

bool RuntimePlayerSettings::GetBool(std::string_view key, bool defaultValue) {
    const std::string text = GetString(key);
    return text.empty() ? defaultValue : Engine::ParseBool(text).value_or(false);
}

int RuntimePlayerSettings::GetInt(std::string_view key, int defaultValue) {
    const std::string text = GetString(key);
    // With a default of 5, a missing value gives 5, while the text "abc" gives 0.
    return text.empty() ? defaultValue : Engine::ParseInt(text).value_or(0);
}

float RuntimePlayerSettings::GetFloat(std::string_view key, float defaultValue) {
    const std::string text = GetString(key);
    return text.empty() ? defaultValue : Engine::ParseFloat(text, Engine::Culture::Current()).value_or(0);
}

Engine::Handle<RuntimePlayerSettings> RuntimePlayerSettings::Instance() {
    return Engine::LoadResource<Engine::Object>("RuntimePlayerSettings").As<RuntimePlayerSettings>();
}

std::string RuntimePlayerSettings::NamedValue(std::string RuntimePlayerSettings::*field, std::string_view key) {
    const auto settings = Instance();
    return settings && !(*settings.*field).empty() ? *settings.*field : GetString(key);
}

const RuntimePlayerSettings::Pair* RuntimePlayerSettings::FindPair(std::string_view key) {
    const auto settings = Instance();
    const Pair* pair = settings ? FindIn(settings->data, key) : nullptr;
    return pair ? pair : FindIn(BuildPairs(), key);
}

}  // namespace Kavo::Platform
