#pragma once

#include "engine/core/data_asset.hpp"
#include "game/model/fwd.hpp"

namespace Nestwell::GameLogic::Items {

// One role of an item.
class AbstractItemComponent : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<AbstractItemComponent>& type);

    Engine::Handle<ItemSettings> Item() const { return item; }

protected:
    AbstractItemComponent() { SetHideFlags(Engine::HideFlags::HideInHierarchy); }

private:
    friend class Items::ItemSettings;

    Engine::Handle<ItemSettings> item;
};

// The item never enters the inventory: it turns into count times price credits.
class CoinComponent final : public AbstractItemComponent {};

// Something that animals of certain kinds eat.
class AbstractEdibleComponent : public AbstractItemComponent {
public:
    static void Describe(Engine::Type<AbstractEdibleComponent>& type);

    Nestwell::AnimalType AnimalType() const { return animalType; }

protected:
    AbstractEdibleComponent() = default;

private:
    Nestwell::AnimalType animalType{};
};

class FoodComponent final : public AbstractEdibleComponent {};
class TreatComponent final : public AbstractEdibleComponent {};

// What the item looks like when it lies in the world.
class ModelComponent final : public AbstractItemComponent {
public:
    static void Describe(Engine::Type<ModelComponent>& type);

    Engine::Handle<Engine::SceneObject> Model() const { return model; }

private:
    Engine::Handle<Engine::SceneObject> model;
};

}  // namespace Nestwell::GameLogic::Items
