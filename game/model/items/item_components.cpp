/*
 * Registers what content can set on the components of items; food and treats add no field of their
 * own to animalType.
 */
#include "game/model/items/item_components.hpp"

#include "engine/core/type.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/world/animals/animal_type.hpp"

namespace Nestwell::GameLogic::Items {

// The item handle is no field here, since ItemSettings::OnEnable sets it.
void AbstractItemComponent::Describe(Engine::Type<AbstractItemComponent>& type) { type.Base<DataAsset>(); }

void AbstractEdibleComponent::Describe(Engine::Type<AbstractEdibleComponent>& type) {
    type.Base<AbstractItemComponent>().Field("animalType", &AbstractEdibleComponent::animalType);
}

void ModelComponent::Describe(Engine::Type<ModelComponent>& type) {
    type.Base<AbstractItemComponent>().Field("model", &ModelComponent::model, Engine::Required);
}

}  // namespace Nestwell::GameLogic::Items
