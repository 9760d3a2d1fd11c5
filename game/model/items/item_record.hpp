#pragma once

#include "framework/foundation/serialization/serialized_unique.hpp"
#include "game/model/items/item_settings.hpp"

namespace Nestwell::GameLogic::Items {

// A stack of one item.
class ItemRecord final : public Kavo::Serialization::SerializedUnique {
public:
    static void Describe(Engine::Type<ItemRecord>& type);

    // Holds the item's own count of what it refers to.
    explicit ItemRecord(Engine::Handle<Items::ItemSettings> item);
    explicit ItemRecord(Kavo::Serialization::ForReading reading) : SerializedUnique(reading) {}

    // Empty when no asset has the saved id.
    Engine::Handle<Items::ItemSettings> ItemSettings() const;
    const std::string& ItemSettingsId() const { return itemSettingsId; }

    int Count() const { return attributes.count; }
    void SetCount(int value) { attributes.count = value; }
    int Price() const { return attributes.price; }
    void SetPrice(int value) { attributes.price = value; }

    // Empty also when the item's asset is missing.
    template <class T>
    Engine::Handle<T> GetComponent() const {
        const auto item = ItemSettings();
        return item ? item->template GetComponent<T>() : nullptr;
    }

    bool IsFoodFor(AnimalType animals) const;
    bool IsTreatFor(AnimalType animals) const;

    std::string GetLocalizedName() const;
    std::string GetLocalizedDescriptionName() const;

private:
    std::string itemSettingsId;
    ItemAttributes attributes;
    mutable Engine::Handle<Items::ItemSettings> cachedItem;
};

}  // namespace Nestwell::GameLogic::Items
