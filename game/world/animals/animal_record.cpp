/*
 * Keeps a guest's saved state and reaches the spawned animal through its controller, if there is
 * one. A change of satisfaction is checked and stored, then announced as an event, and then handed
 * to the controller for display. The spawn point is saved as an id and looked up in the enclosure
 * on each call, so the answer depends on what is in the scene.
 */
#include "game/world/animals/animal_record.hpp"

#include "framework/foundation/localization/localizer.hpp"
#include "game/model/events.hpp"
#include "game/world/animals/animal_controller.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/enclosure_record.hpp"

namespace Nestwell::GameLogic::Animals {

using Kavo::Serialization::Serializable;

void AnimalAttributes::Describe(Engine::Type<AnimalAttributes>& type) {
    Serializable(type).Field("satisfaction", &AnimalAttributes::satisfaction);
}

// The controller is not among the fields, so a loaded guest counts as not spawned until it is
// bound again.
void AnimalRecord::Describe(Engine::Type<AnimalRecord>& type) {
    Serializable(type)
        .Base<AbstractAgentRecord>()
        .Field("attributes", &AnimalRecord::attributes)
        .Field("name", &AnimalRecord::name)
        .Field("animalSettings", &AnimalRecord::animalSettings)
        .Field("enclosure", &AnimalRecord::enclosure)
        .Field("mission", &AnimalRecord::mission)
        .Field("spawnpointId", &AnimalRecord::spawnpointId)
        .Field("gender", &AnimalRecord::gender);
}

AnimalRecord::AnimalRecord(Engine::Handle<AnimalSettings> settings, std::string name, Gender gender,
                           AnimalAttributes attributes)
    : attributes(attributes), name(std::move(name)), animalSettings(settings), gender(gender) {}

std::string AnimalRecord::GetLocalizedName() const { return Kavo::Localization::Localizer::Get(name); }

std::shared_ptr<IAgentController> AnimalRecord::Controller() const { return GetAnimalController(); }

Engine::Handle<IAgent> AnimalRecord::Agent() const {
    const auto bound = GetAnimalController();
    return bound ? bound->Agent() : nullptr;
}

void AnimalRecord::SetController(const std::shared_ptr<IAgentController>& value) {
    // Null, or a controller of another type, leaves the record without one.
    controller = std::dynamic_pointer_cast<AnimalController>(value);
}

const Spawnpoint* AnimalRecord::GetSpawnpoint() const {
    const auto home = Enclosure();
    const auto inScene = home ? home->GetEnclosure() : nullptr;
    return inScene && spawnpointId ? inScene->GetSpawnpointByGuid(*spawnpointId) : nullptr;
}

void AnimalRecord::SetSpawnpoint(const Spawnpoint* value) {
    // Null clears the id, and AnimalManager::Initialize then looks for a free point.
    spawnpointId = value ? std::optional(value->Guid()) : std::nullopt;
}

bool AnimalRecord::AddRemoveSatisfaction(int points) {
    // Added in 64 bits so that large points cannot overflow. From 3, +1 gives 4 and is accepted,
    // while +2 gives 5 and is refused: the value stays 3 and is not cut to 4.
    const std::int64_t wanted = std::int64_t{attributes.satisfaction} + points;
    const bool isAccepted = wanted >= AnimalAttributes::MinSatisfaction && wanted <= AnimalAttributes::MaxSatisfaction;
    if (isAccepted) {
        attributes.satisfaction = static_cast<int>(wanted);
        // Sent after the value is stored, so listeners read the new one. shared_from_this needs
        // the record to be owned by a shared_ptr and throws otherwise.
        Send<SatisfactionChangedEvent>([this](auto& event) { event.Animal = shared_from_this(); });
    }
    // Comes last because the controller picks its icon from the stored satisfaction, which after a
    // refusal is the old one.
    if (const auto bound = GetAnimalController()) bound->OnAddRemoveSatisfaction(points);
    return isAccepted;
}

void AnimalRecord::GiveTreat(const std::shared_ptr<ItemRecord>& treatItem) {
    // Without a controller the treat has no effect, and the caller is not told.
    if (const auto bound = GetAnimalController()) bound->GiveTreat(treatItem);
}

void AnimalSettingsRecord::Describe(Engine::Type<AnimalSettingsRecord>& type) {
    Serializable(type)
        .Base<SerializedUnique>()
        .Field("animalSettings", &AnimalSettingsRecord::animalSettings)
        .Field("unlocked", &AnimalSettingsRecord::unlocked);
}

}  // namespace Nestwell::GameLogic::Animals
