/*
 * Describes how an enclosure's settings and those of its toys are serialized, and ties the two
 * together at run time. Each toy gets its link to the enclosure when the enclosure is enabled,
 * while the food and treat items are read from the building and are null until that link is set.
 */
#include "game/world/buildings/enclosure_settings.hpp"

#include "engine/render/sprite.hpp"
#include "framework/foundation/extensions/list_extension.hpp"
#include "framework/media/audio/audio_object.hpp"
#include "game/world/buildings/building_settings.hpp"

namespace Nestwell::GameLogic::World::Buildings {

void EnclosureSettings::Describe(Engine::Type<EnclosureSettings>& type) {
    type.Base<IdAsset>()
        .Field("interactableObjects", &EnclosureSettings::interactableObjects)
        .Field("isUnlocked", &EnclosureSettings::isUnlocked);
}

Engine::Handle<ItemSettings> EnclosureSettings::FoodItem() const { return building ? building->FoodItem() : nullptr; }

Engine::Handle<ItemSettings> EnclosureSettings::TreatItem() const { return building ? building->TreatItem() : nullptr; }

// The first match wins when two toys share an id. Empty entries in the list are passed over.
Engine::Handle<InteractableObjectSettings> EnclosureSettings::GetInteractableObjectSettingsById(
    std::string_view objectId) const {
    return Kavo::Extensions::ListExtension::FindFirstOrDefault(
        interactableObjects, [objectId](const auto& object) { return object && object->Id() == objectId; });
}

// The back link is not among the described fields, so it is set here for each toy. A toy listed by
// two enclosures points to whichever was enabled last.
void EnclosureSettings::OnEnable() {
    SetHideFlags(Engine::HideFlags::HideInHierarchy);
    for (const auto& object : interactableObjects) {
        if (object) object->enclosure = this;
    }
}

void InteractableObjectSettings::Describe(Engine::Type<InteractableObjectSettings>& type) {
    type.Base<IdAsset>()
        .Field("model", &InteractableObjectSettings::model)
        .Field("isUnlocked", &InteractableObjectSettings::isUnlocked)
        .Field("animalTrigger", &InteractableObjectSettings::animalTrigger)
        .Field("objectTrigger", &InteractableObjectSettings::objectTrigger)
        .Field("time", &InteractableObjectSettings::time)
        .Field("image", &InteractableObjectSettings::image)
        .Field("sound", &InteractableObjectSettings::sound, Engine::Required)
        .Field("standpoint", &InteractableObjectSettings::standpoint)
        .Field("ride", &InteractableObjectSettings::ride);
}

}  // namespace Nestwell::GameLogic::World::Buildings
