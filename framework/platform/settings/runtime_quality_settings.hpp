#pragma once

#include "engine/core/data_asset.hpp"
#include "engine/core/multicast.hpp"
#include "framework/foundation/serialization/boxed.hpp"
#include "framework/foundation/serialization/custom_serializer.hpp"

namespace Kavo::Platform {

// Chooses the quality level, and keeps values by key for each level, from the resource "RuntimeQualitySettings".
// Without that resource every value is its default.
class RuntimeQualitySettings final : public Engine::DataAsset {
public:
    struct Pair {
        static void Describe(Engine::Type<Pair>& type);

        std::string key;
        // The serializer's text. Content may also write a whole number, true or false.
        std::string value;
    };

    struct CustomQualitySettings {
        static void Describe(Engine::Type<CustomQualitySettings>& type);

        bool HasKey(std::string_view key) const { return Find(key) != nullptr; }

        // T is bool, int, an enumeration, or a shared_ptr to a record. The default stands in for a missing or empty
        // value, and for one that cannot be read.
        template <class T>
        T Get(std::string_view key, T defaultValue) const {
            using Serialization::CustomSerializer;
            const Pair* pair = Find(key);
            if (!pair) return defaultValue;
            if constexpr (std::is_enum_v<T>) {
                return static_cast<T>(Get(key, static_cast<int>(defaultValue)));
            } else if constexpr (std::is_integral_v<T>) {
                const auto boxed = CustomSerializer::DeserializeFromString<Serialization::Boxed<T>>(pair->value);
                return boxed ? boxed->value : defaultValue;
            } else {
                const T record = CustomSerializer::DeserializeFromString<typename T::element_type>(pair->value);
                return record ? record : defaultValue;
            }
        }

        std::vector<Pair> data;
        // For design tools only.
        int enableBuildTargetGroups = -1;

    private:
        const Pair* Find(std::string_view key) const;
    };

    static void Describe(Engine::Type<RuntimeQualitySettings>& type);

    static void AutoChooseQualityLevel();
    // Raised once a level has been chosen and applied, provided that there is the resource.
    static Engine::Multicast<>& OnQualityChanged();

    // A negative level is the current one, and one beyond the last entry reads that.
    template <class T>
    static T GetCustomData(std::string_view key, T defaultValue, int level = -1) {
        const CustomQualitySettings* entry = EntryFor(level);
        return entry ? entry->Get(key, defaultValue) : defaultValue;
    }

private:
    static Engine::Handle<RuntimeQualitySettings> Instance();
    static const CustomQualitySettings* EntryFor(int level);

    std::vector<CustomQualitySettings> customQualitySettings;
};

}  // namespace Kavo::Platform
