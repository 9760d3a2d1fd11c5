/*
 * Keeps a stack as the id of an item with a price and count of its own, and finds the asset from
 * the id when it is first asked for. Kinds of food and localized texts all go through
 * ItemSettings(), so a missing asset gives false or an empty text.
 */
#include "game/model/items/item_record.hpp"

#include "framework/foundation/localization/localizer.hpp"
#include "game/model/assets.hpp"

namespace Nestwell::GameLogic::Items {
namespace {

using Kavo::Localization::Localizer;

bool Suits(Engine::Handle<AbstractEdibleComponent> edible, AnimalType animals) {
    return edible && Engine::HasAny(edible->AnimalType(), animals);
}

}  // namespace

void ItemRecord::Describe(Engine::Type<ItemRecord>& type) {
    Kavo::Serialization::Serializable(type)
        .Base<SerializedUnique>()
        .Field("itemSettingsId", &ItemRecord::itemSettingsId)
        .Field("attributes", &ItemRecord::attributes);
}

// Follows one step of a reference: an item of count 5 that refers to another gives the other's id
// with count 5. The price starts at 0. The item must not be null.
ItemRecord::ItemRecord(Engine::Handle<Items::ItemSettings> item)
    : itemSettingsId(item->Referred()->Id()), attributes{.count = item->Count()}, cachedItem(item->Referred()) {}

Engine::Handle<Items::ItemSettings> ItemRecord::ItemSettings() const {
    // A failed search is not remembered, so the next call searches again.
    if (!cachedItem) cachedItem = FindAsset<Items::ItemSettings>(itemSettingsId);
    return cachedItem;
}

bool ItemRecord::IsFoodFor(AnimalType animals) const { return Suits(GetComponent<FoodComponent>(), animals); }

bool ItemRecord::IsTreatFor(AnimalType animals) const { return Suits(GetComponent<TreatComponent>(), animals); }

std::string ItemRecord::GetLocalizedName() const {
    // ItemSettings() must run first, as it fills the cachedItem that is read after it.
    return ItemSettings() ? Localizer::Get(cachedItem->ItemName()) : "";
}

std::string ItemRecord::GetLocalizedDescriptionName() const {
    return ItemSettings() ? Localizer::Get(cachedItem->Description()) : "";
}

}  // namespace Nestwell::GameLogic::Items
