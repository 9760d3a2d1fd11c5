/*
 * Reads layers and layer masks from content. A mask may be given in several forms, tried in turn,
 * and the names or numbers in a list go through ReadLayer one by one, their bits being joined.
 */
#include "engine/scene/layers.hpp"

#include <algorithm>

#include "engine/assets/content_reader.hpp"
#include "engine/core/application.hpp"

namespace Engine {
namespace {

void ReadMask(LayerMask& mask, const ContentNode& node, ContentReader& reader) {
    mask = {};
    if (const ContentNode* excepted = node.Find("except")) {
        // Excepting layer 2 alone reads a mask of 4 and stores its inverse, -5, which has all
        // other bits set.
        mask.bits = ~reader.Read<LayerMask>(*excepted).bits;
    } else if (node.IsMap()) {
        reader.ReadFields(node, mask);
    } else if (node.Text() == "Everything") {
        mask = LayerMask::Everything();
    } else if (node.IsNumber()) {
        reader.Read(node, mask.bits);
    } else {
        for (const ContentNode& layer : node.AsList()) mask.bits |= LayerMask::Of(ReadLayer(layer, reader)).bits;
    }
}

}  // namespace

void LayerMask::Describe(Type<LayerMask>& type) {
    type.Field("bits", &LayerMask::bits).Reader(&ReadMask).Property(TextProperty, &LayerMask::bits);
}

std::optional<int> FindLayer(std::string_view name) {
    const auto& names = Service<LayerNames>().names;
    const auto found = std::ranges::find(names, name);
    // Slots without a name hold an empty string, so an empty name would otherwise match the first
    // of those.
    if (name.empty() || found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin());
}

int ReadLayer(const ContentNode& node, ContentReader& reader) {
    if (node.IsNumber()) {
        const int layer = reader.Read<int>(node);
        if (layer >= 0 && layer < LayerCount) return layer;
    } else if (const auto layer = FindLayer(node.Text())) {
        return *layer;
    }
    // Reached by unknown names and by numbers outside 0 to 31; both are reported before the
    // default layer is returned.
    const auto& names = Service<LayerNames>().names;
    reader.Unknown(node, "there is no layer", node.Text(), {names.begin(), names.end()});
    return DefaultLayer;
}

}  // namespace Engine
