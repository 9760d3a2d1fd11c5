/*
 * Describes items to content and resolves their references in two ways: Referred() takes one step,
 * while Origin() repeats that step to the end of the chain. Enabling an item also links its
 * components back to it.
 */
#include "game/model/items/item_settings.hpp"

#include "engine/render/sprite.hpp"
#include "framework/foundation/serialization/serializable.hpp"
#include "framework/media/audio/audio_object.hpp"

namespace Nestwell::GameLogic::Items {
namespace {

// References that loop end here.
constexpr int LongestReferenceChain = 32;

}  // namespace

void ItemAttributes::Describe(Engine::Type<ItemAttributes>& type) {
    Kavo::Serialization::Serializable(type)
        .Field("price", &ItemAttributes::price)
        .Field("count", &ItemAttributes::count);
}

void ItemSettings::Describe(Engine::Type<ItemSettings>& type) {
    // In content, "type" at the top of a file names the asset's class.
    type.Base<IdAsset>()
        .Field("itemType", &ItemSettings::type)
        .Field("reference", &ItemSettings::reference)
        .Field("itemName", &ItemSettings::itemName)
        .Field("itemDescription", &ItemSettings::itemDescription)
        .Field("image", &ItemSettings::image)
        .Field("smallIcon", &ItemSettings::smallIcon)
        .Field("typeIcon", &ItemSettings::typeIcon)
        .Field("attributes", &ItemSettings::attributes)
        .Field("components", &ItemSettings::components)
        .Field("rewardSound", &ItemSettings::rewardSound)
        .Field("pickSound", &ItemSettings::pickSound);
}

// Links only the item's own components, not those of an item it refers to. Empty entries are
// skipped.
void ItemSettings::OnEnable() {
    for (const auto& component : components) {
        if (component) component->item = this;
    }
}

// Never null: a Reference whose reference is empty stands for itself. The cast is needed because a
// handle holds a non-const item.
Engine::Handle<ItemSettings> ItemSettings::Referred() const {
    return type == ItemType::Reference && reference ? reference
                                                    : Engine::Handle<ItemSettings>(const_cast<ItemSettings*>(this));
}

// The end is an item that refers to itself: from A to B to C, two steps reach C. A loop stops
// after 32 steps at whichever item is reached then.
const ItemSettings& ItemSettings::Origin() const {
    const ItemSettings* item = this;
    for (int step = 0; step < LongestReferenceChain && item->Referred() != item; ++step) item = item->Referred().Get();
    return *item;
}

// An entry is no asset, so it names no base.
void WeightedRandomItemSettings::Describe(Engine::Type<WeightedRandomItemSettings>& type) {
    type.Field("itemSettings", &WeightedRandomItemSettings::itemSettings, Engine::Required)
        .Field("randomWeight", &WeightedRandomItemSettings::randomWeight);
}

}  // namespace Nestwell::GameLogic::Items
