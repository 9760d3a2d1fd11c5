#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

template <class T>
class Type;

inline constexpr int LayerCount = 32;
inline constexpr int DefaultLayer = 0;
inline constexpr int IgnoreRaycastLayer = 2;
inline constexpr int WaterLayer = 4;
inline constexpr int InterfaceLayer = 5;
inline constexpr int FirstProjectLayer = 8;

// A set of layers. Content gives a list of names, "Everything", or {except: [names]}.
struct LayerMask {
    static void Describe(Type<LayerMask>& type);

    constexpr LayerMask(std::int32_t bits = 0) : bits(bits) {}

    static constexpr LayerMask Everything() { return -1; }
    static constexpr LayerMask Of(int layer) { return layer >= 0 && layer < LayerCount ? 1 << layer : 0; }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    bool operator==(const LayerMask&) const = default;

    std::int32_t bits;
};

// The application's layer names. The content's project file adds its own.
struct LayerNames {
    std::array<std::string, LayerCount> names{"Default", "", "IgnoreRaycast", "", "Water", "UI"};
};

std::optional<int> FindLayer(std::string_view name);

class ContentNode;
class ContentReader;

// A layer's name or number.
int ReadLayer(const ContentNode& node, ContentReader& reader);

}  // namespace Engine
