/*
 * Declares the items of the game, the amounts they stand for and their weighted entries in random
 * lists. An item may refer to another, and its getters then differ in where they read: the count
 * is its own, the components come from one step along the reference, and price, texts, pictures
 * and sounds come from the end of the chain. Whoever adds a getter has to choose one of these
 * three.
 */
#pragma once

#include "framework/foundation/database/object_database.hpp"
#include "game/model/fwd.hpp"
#include "game/model/items/item_components.hpp"
#include "game/model/sub_assets.hpp"

namespace Nestwell::GameLogic::Items {

// Only Reference makes Referred() follow the reference; a Default item ignores one that is set.
enum class ItemType { Default, Reference };

struct ItemAttributes {
    static void Describe(Engine::Type<ItemAttributes>& type);

    int price = 0;
    int count = 1;
};

// Something that the player can own. A Reference item is another amount of the item that it refers to.
class ItemSettings final : public Kavo::Database::IdAsset {
public:
    using Components = std::vector<Engine::Handle<AbstractItemComponent>>;

    static void Describe(Engine::Type<ItemSettings>& type);

    ItemType Type() const { return type; }
    // The field as content set it, which may be empty or go unused; Referred() is the one that
    // heeds the type.
    Engine::Handle<ItemSettings> Reference() const { return reference; }
    // The item's own count, even on a Reference: count 10 that refers to an item of price 3 reads
    // as Count() 10 and Price() 3.
    int Count() const { return attributes.count; }
    // The item that it refers to, by one step, or else itself.
    Engine::Handle<ItemSettings> Referred() const;

    // These come from the end of the chain of references. Name and description are localization ids.
    const std::string& ItemName() const { return Origin().itemName; }
    const std::string& Description() const { return Origin().itemDescription; }
    int Price() const { return Origin().attributes.price; }
    Engine::Handle<Engine::Sprite> Image() const { return Origin().image; }
    Engine::Handle<Engine::Sprite> SmallIcon() const { return Origin().smallIcon; }
    Engine::Handle<Engine::Sprite> TypeIcon() const { return Origin().typeIcon; }
    Engine::Handle<Kavo::Audio::AudioObject> RewardSound() const { return Origin().rewardSound; }
    Engine::Handle<Kavo::Audio::AudioObject> PickSound() const { return Origin().pickSound; }

    // One step only: where A refers to B and B to C, A shows the components of B, not those of C.
    // The result refers into that asset's own list, so it must not outlive it.
    const Components& GetComponents() const { return Referred()->components; }

    Engine::Handle<AbstractItemComponent> GetComponent(const Engine::TypeInfo& wanted) const {
        return SubAssets::FindFirst(GetComponents(), wanted);
    }

    template <class T>
    Engine::Handle<T> GetComponent() const {
        return GetComponent(Engine::TypeOf<T>()).template As<T>();
    }

    // Appends to `results`.
    template <class T>
    void GetComponents(std::vector<Engine::Handle<T>>& results,
                       const Engine::TypeInfo& wanted = Engine::TypeOf<T>()) const {
        // The type searched for may be given apart from the type of the handles that are filled
        // in.
        SubAssets::FindAll(results, GetComponents(), wanted);
    }

private:
    void OnEnable() override;
    const ItemSettings& Origin() const;

    ItemType type = ItemType::Default;
    Engine::Handle<ItemSettings> reference;
    std::string itemName;
    std::string itemDescription;
    Engine::Handle<Engine::Sprite> image;
    Engine::Handle<Engine::Sprite> smallIcon;
    Engine::Handle<Engine::Sprite> typeIcon;
    // When the item refers to another, only the count is read from here by the getters.
    ItemAttributes attributes;
    // Passed over by GetComponents() when the item refers to another, though OnEnable() still
    // links them to this item.
    Components components;
    Engine::Handle<Kavo::Audio::AudioObject> rewardSound;
    Engine::Handle<Kavo::Audio::AudioObject> pickSound;
};

class ItemDatabase final : public Kavo::Database::AbstractGenericObjectDatabase<ItemSettings> {};

// An entry of a WeightedRandomList of items.
class WeightedRandomItemSettings {
public:
    static void Describe(Engine::Type<WeightedRandomItemSettings>& type);

    WeightedRandomItemSettings() = default;
    WeightedRandomItemSettings(Engine::Handle<Items::ItemSettings> item, float weight)
        : itemSettings(item), randomWeight(weight) {}

    Engine::Handle<Items::ItemSettings> ItemSettings() const { return itemSettings; }
    float RandomWeight() const { return randomWeight; }

private:
    Engine::Handle<Items::ItemSettings> itemSettings;
    // Entries that give no weight all weigh the same.
    float randomWeight = 1;
};

}  // namespace Nestwell::GameLogic::Items
