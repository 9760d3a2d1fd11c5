/*
 * Describes a building asset to the engine's type system and answers lookups on it: localized
 * texts, an enclosure by id and the upgrades in its graph. The settings object is itself the state
 * machine controller, so the upgrade queries walk the graph it carries. When it is enabled it
 * links its enclosures back to itself, and EnclosureRecord::GetAnimalType relies on that link to
 * get from an enclosure to the animal type.
 */
#include "game/world/buildings/building_settings.hpp"

#include "engine/render/sprite.hpp"
#include "framework/foundation/extensions/list_extension.hpp"
#include "framework/foundation/localization/localizer.hpp"
#include "game/model/assets.hpp"
#include "game/model/items/item_settings.hpp"
#include "game/world/upgrades/building_statemachine.hpp"

namespace Nestwell::GameLogic::World::Buildings {

using Kavo::Localization::Localizer;

void BuildingSettings::Describe(Engine::Type<BuildingSettings>& type) {
    using namespace Kavo::AssetVerifier::Attributes;
    type.Base<StateMachineController>()
        .Field("id", &BuildingSettings::id, VerifyNotNullOrEmpty())
        .Field("image", &BuildingSettings::image)
        .Field("animalTypeIcon", &BuildingSettings::animalTypeIcon)
        .Field("buildingName", &BuildingSettings::buildingName)
        .Field("description", &BuildingSettings::description)
        .Field("animalType", &BuildingSettings::animalType)
        .Field("isUnlockedByDefault", &BuildingSettings::isUnlockedByDefault)
        .Field("unlockCredits", &BuildingSettings::unlockCredits)
        .Field("enclosures", &BuildingSettings::enclosures, VerifyContiguousAttribute())
        .Field("foodItem", &BuildingSettings::foodItem)
        .Field("treatItem", &BuildingSettings::treatItem);
}

Kavo::StateMachine::GraphClasses BuildingSettings::Classes() const {
    return Kavo::StateMachine::GraphClasses::Of<BuildingStatemachine, Statemachine::BuildingState,
                                                Statemachine::Transition>();
}

std::string BuildingSettings::GetLocalizedName() const { return Localizer::Get(buildingName); }

std::string BuildingSettings::GetLocalizedDescription() const { return Localizer::Get(description); }

// Skips empty slots in the list, and the first match wins if two enclosures share an id. Null when
// none matches.
Engine::Handle<EnclosureSettings> BuildingSettings::GetEnclosureSettingsById(std::string_view enclosureId) const {
    return Kavo::Extensions::ListExtension::FindFirstOrDefault(
        enclosures, [enclosureId](const auto& enclosure) { return enclosure && enclosure->Id() == enclosureId; });
}

Engine::Handle<BuildingStatemachine> BuildingSettings::GetBuildingStatemachine() const {
    return Graph().As<BuildingStatemachine>();
}

// Walks from the first valid node and remembers the last upgrade it passed. If the walk meets
// upgrade A, some other node and then upgrade B, asking for B gives A. Null comes back for A, for
// a node that is no upgrade and for one the walk doesn't reach.
Engine::Handle<UpgradeState> BuildingSettings::GetPreviousUpgradeState(
    Engine::Handle<Kavo::Graphs::INode> startNode) const {
    const auto machine = StateMachine();
    const auto first = machine ? machine->GetFirstValidNode() : nullptr;
    if (!first) return nullptr;

    std::deque<Engine::Handle<Kavo::Graphs::INode>> nodes;
    machine->GetOrderedNodesBreadthFirst(nodes, first);
    Engine::Handle<UpgradeState> previous;
    for (const auto& node : nodes) {
        const auto upgrade = node.As<UpgradeState>();
        if (!upgrade) continue;
        // This test has to come before `previous` moves on, or an upgrade would be returned as its
        // own predecessor.
        if (node == startNode) return previous;
        previous = upgrade;
    }
    return nullptr;
}

// A running copy shares the enclosures, which go on belonging to the designers' asset.
void BuildingSettings::OnEnable() {
    StateMachineController::OnEnable();
    for (const auto& enclosure : enclosures) {
        // Only a missing owner is filled in, so whichever object is enabled first keeps the
        // enclosure.
        if (enclosure && !enclosure->building) enclosure->building = this;
    }
}

void BuildingDatabase::GetAllBuildings(std::vector<Asset>& buildings) {
    FindAllStatic(buildings, [](Asset) { return true; });
}

void BuildingDatabase::FindAllStatic(std::vector<Asset>& buildings, const std::function<bool(Asset)>& predicate) {
    // Matches go behind what the list already holds: two entries and three matches make five.
    std::ranges::copy(FindAssets<BuildingSettings>(predicate), std::back_inserter(buildings));
}

}  // namespace Nestwell::GameLogic::World::Buildings
