/*
 * Lists a variant's data for the engine, builds the localization ids of its species and links its
 * skins back to it. The random name and the full list of names use one filter, so both draw on the
 * same ids.
 */
#include "game/world/animals/animal_settings.hpp"

#include "engine/render/sprite.hpp"
#include "framework/foundation/localization/localizer.hpp"
#include "game/world/minigames/minigame_settings.hpp"

namespace Nestwell::GameLogic::Animals {

void AnimalSettings::Describe(Engine::Type<AnimalSettings>& type) {
    type.Base<IdAsset>()
        .Field("unique", &AnimalSettings::unique)
        .Field("portraitImage", &AnimalSettings::portraitImage)
        .Field("animalType", &AnimalSettings::type)
        .Field("model", &AnimalSettings::model)
        .Field("behaviours", &AnimalSettings::behaviours)
        .Field("customMinigame", &AnimalSettings::customMinigame)
        .Field("unlocked", &AnimalSettings::unlocked)
        .Field("colour", &AnimalSettings::colour);
}

std::string AnimalSettings::Look() const {
    // Without a colour the id stands in; otherwise all such coats of a species would count as one
    // look.
    return colour.empty() ? Id() : fmt::format("{} {}", Engine::NameOf(type), colour);
}

namespace {

// A male hamster gives "Animal.Name.Hamster.Male".
std::string NameFilter(AnimalType type, Gender gender) {
    return fmt::format("Animal.Name.{}.{}", Engine::NameOf(type), Engine::NameOf(gender));
}

}  // namespace

std::string AnimalSettings::GetRandomAnimalName(AnimalType type, Gender gender) {
    return Kavo::Localization::Localizer::GetRandomLocaID(NameFilter(type, gender));
}

std::vector<std::string> AnimalSettings::GetAnimalNames(AnimalType type, Gender gender) {
    return Kavo::Localization::Localizer::FindLocaIDs(NameFilter(type, gender));
}

std::string AnimalSettings::GetAnimalTypeLocaId(AnimalType type) {
    const std::string_view species = Engine::NameOf(type);
    // A type without a name would otherwise give an id that ends in a dot.
    return species.empty() ? "" : fmt::format("PetType.Name.{}", species);
}

void AnimalSettings::OnEnable() {
    for (const Skin& behaviour : behaviours) {
        // Empty entries in the list are skipped. The link is not part of the skin's described
        // fields, so it is set here on each enable.
        if (behaviour) behaviour->animalSettings = this;
    }
}

}  // namespace Nestwell::GameLogic::Animals
