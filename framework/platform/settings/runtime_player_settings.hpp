#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_asset.hpp"

namespace Kavo::Platform {

// The build's identity and its further values by key, from the resource "RuntimePlayerSettings". Behind the
// resource's pairs stand what the build knows of itself: "bundleVersion" and "gitShortCommit". Without the resource
// every other value is its default.
class RuntimePlayerSettings final : public Engine::DataAsset {
public:
    struct Pair {
        static void Describe(Engine::Type<Pair>& type);

        std::string key;
        std::string value;
    };

    static void Describe(Engine::Type<RuntimePlayerSettings>& type);

    // An empty field falls back on the pair of the same name.
    static std::string CompanyName() { return NamedValue(&RuntimePlayerSettings::companyName, "companyName"); }
    static std::string ProductName() { return NamedValue(&RuntimePlayerSettings::productName, "productName"); }
    static std::string BundleVersion() { return NamedValue(&RuntimePlayerSettings::bundleVersion, "bundleVersion"); }
    static std::string BundleIdentifier() {
        return NamedValue(&RuntimePlayerSettings::bundleIdentifier, "bundleIdentifier");
    }

    static bool HasKey(std::string_view key) { return FindPair(key) != nullptr; }
    // The default stands in for a missing or empty value. One that does not parse gives false or 0.
    static std::string GetString(std::string_view key, std::string defaultValue = {});
    static std::string Get(std::string_view key, std::string defaultValue = {}) {
        return GetString(key, std::move(defaultValue));
    }
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);

private:
    static Engine::Handle<RuntimePlayerSettings> Instance();
    static std::string NamedValue(std::string RuntimePlayerSettings::*field, std::string_view key);
    static const Pair* FindPair(std::string_view key);

    std::string companyName;
    std::string productName;
    std::string bundleVersion;
    std::string bundleIdentifier;
    std::vector<Pair> data;
};

}  // namespace Kavo::Platform
