/*
 * Supplies state machines with the actions that look up, read and change buildings, enclosures and
 * their interactable objects, and that unlock animals for the local player. Actions reach their
 * object in one of two ways: the free functions take a settings asset and search for its record,
 * while the two action classes read a record from a parameter and pass it on through Target().
 * From the record, control goes on to the controller or the scene object, either of which can be
 * absent, so the lookups check each link. RegisterWorldActions ties the functions to their names
 * and parameters, and has to run before a state machine can use them by name.
 */
#include "game/actions/groups.hpp"
#include "game/actions/lookups.hpp"
#include "game/model/player/local_player.hpp"
#include "game/world/buildings/building.hpp"
#include "game/world/buildings/building_manager.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/interactable_object.hpp"

namespace Nestwell::GameActions {

namespace {

// Base for actions on an enclosure that the state machine already holds as a record. The
// registered name differs from the C++ class name, so the class can be renamed without touching
// that string.
class SharedEnclosureAction : public AbstractSharedAction {
public:
    static void Describe(Engine::Type<SharedEnclosureAction>& type) {
        type.Base<AbstractSharedAction>()
            .Named("Nestwell.GameLogic.Shared.Statemachine.Actions.World.AbstractEnclosureAction")
            .Field("enclosure", &SharedEnclosureAction::enclosure);
    }

    // Exactly asks for an EnclosureRecord, so a parameter that holds some other kind of record is
    // no target.
    std::shared_ptr<EnclosureRecord> Target() const { return enclosure.Value().Exactly<EnclosureRecord>(); }

private:
    InstanceParameter enclosure;
};

// Base for actions on a building's controller. The parameter holds the record, not the controller,
// and the step between them is taken anew at each call, so a controller that was replaced in the
// meantime is picked up.
class BuildingControllerAction : public AbstractSharedAction {
public:
    static void Describe(Engine::Type<BuildingControllerAction>& type) {
        type.Base<AbstractSharedAction>()
            .Named("Nestwell.GameLogic.Shared.Statemachine.Actions.World.BuildingControllerAction")
            .Field("buildingRecord", &BuildingControllerAction::buildingRecord);
    }

    // Null both when the parameter holds no building record and when the record has no controller
    // at the moment.
    std::shared_ptr<BuildingController> Target() const {
        const auto record = buildingRecord.Value().Exactly<BuildingRecord>();
        return record ? record->Controller() : nullptr;
    }

private:
    InstanceParameter buildingRecord;
};

// A settings asset without a record and a record without a building in the scene end alike, with
// ObjectOf given null.
FoundObject GetBuilding(Handle<BuildingSettings> settings) {
    const auto record = FindBuilding(settings);
    return ObjectOf(record ? record->Building() : nullptr);
}

FoundObject GetEnclosure(Handle<EnclosureSettings> settings) {
    const auto record = FindEnclosure(settings);
    return ObjectOf(record ? record->GetEnclosure() : nullptr);
}

// Goes by way of the enclosure: the settings name their enclosure, its record is looked up, and
// that record is asked for the object. A null asset, or an enclosure that is not found, stops the
// chain before anything is dereferenced.
FoundObject GetInteractable(Handle<InteractableObjectSettings> settings) {
    const auto enclosure = settings ? FindEnclosure(settings->Enclosure()) : nullptr;
    return ObjectOf(enclosure ? ToyOf(enclosure->TryGetInteractableObject(settings)) : nullptr);
}

// The first building of that animal type wins, in the order of the player's collection. Buildings
// without settings are passed over, as their type can't be read.
AnyInstance GetBuildingRecord(AnimalType type) {
    return LocalPlayer::Instance().Record()->Buildings().FindFirst(
        [type](const auto& building) { return building->Settings() && building->Settings()->GetAnimalType() == type; });
}

// A record alone is not enough here: without a controller the result is an empty optional, just as
// if the record had not been found. GetEnclosure differs, as it asks the record for its enclosure
// object and not for a controller.
std::optional<AnyInstance> GetEnclosureRecord(Handle<EnclosureSettings> settings) {
    const auto record = FindEnclosure(settings);
    if (!record || !record->Controller()) return {};
    return record;
}

// The interaction type is the name in the object's settings, so renaming such an asset changes
// what state machines compare against.
std::optional<std::string> GetAnimalInteractionType(const AnyInstance& value) {
    const auto record = value.Exactly<InteractableObjectRecord>();
    if (!record || !record->Settings()) return {};
    return record->Settings()->Name();
}

// Without a building there is no answer, which is kept apart from the answer false.
std::optional<bool> GetIsInteractable(const BuildingController& controller) {
    if (!controller.Building()) return {};
    return controller.IsInteractable();
}

void SetAllBuildingInteractable(bool interactable) {
    BuildingManager::ForEachBuilding([interactable](const auto& building) { building->SetInteractable(interactable); });
}

// The early return matters: a null asset would otherwise equal the settings of any building that
// has none, and switch those. Each building visited must have a record, as it is dereferenced
// unchecked. The loop does not stop at a match, so all buildings that share the settings are
// switched.
void SetBuildingInteractable(Handle<BuildingSettings> settings, bool interactable) {
    if (!settings) return;
    BuildingManager::ForEachBuilding([=](const auto& building) {
        if (building->Record()->Settings() == settings) building->SetInteractable(interactable);
    });
}

void SetBuildingLevel(Handle<BuildingSettings> settings, int level) {
    if (const auto building = FindBuilding(settings)) building->SetCurrentLevel(level, true);
}

// The flag is passed on as it is, so despite the name the action can also be given false.
void UnlockBuilding(Handle<BuildingSettings> settings, bool unlocked) {
    if (const auto building = FindBuilding(settings)) building->SetUnlocked(unlocked);
}

void SetEnclosureDirty(Handle<EnclosureSettings> settings, bool dirty) {
    if (const auto enclosure = FindEnclosure(settings)) enclosure->SetDirty(dirty);
}

// The list is taken by value, so dropping its empty entries leaves the action's own list as it
// was. With {A, null, B}, logical_not is true for the null alone, and UnlockAnimals receives {A,
// B}. An empty list is still passed on.
void UnlockAnimalVariation(std::vector<Handle<AnimalSettings>> animals) {
    std::erase_if(animals, std::logical_not<>());
    LocalPlayer::Instance().Record()->UnlockAnimals(animals);
}

}  // namespace

// Each family joins a base class with a name prefix, and the functions of a targeting family
// receive what Target() returns as their first argument. The strings for actions and parameters
// have to stay in step with the state machines that refer to them.
void RegisterWorldActions(Engine::TypeRegistry& types) {
    constexpr std::string_view World = "Nestwell.GameLogic.Shared.Statemachine.Actions.World";

    const Family<AbstractSharedAction> world(types, World);
    // This descriptor and the next are shared by several actions, so a new parameter name here
    // changes it for all of them at once.
    const Plain<Handle<BuildingSettings>> buildingAsset("building");
    const Plain<Handle<EnclosureSettings>> enclosureAsset("enclosure");
    world.Function("GetBuilding", buildingAsset, Out<SceneObject>("result"), &GetBuilding);
    world.Function("GetBuildingRecord", Plain<AnimalType>("type", AnimalType::Cat), Out<AnyInstance>("result"),
                   &GetBuildingRecord);
    world.Function("GetEnclosure", enclosureAsset, Out<SceneObject>("result"), &GetEnclosure);
    world.Function("GetEnclosureRecord", enclosureAsset, Out<AnyInstance>("result"), &GetEnclosureRecord);
    world.Function("GetInteractable", Plain<Handle<InteractableObjectSettings>>("interactable"),
                   Out<SceneObject>("result"), &GetInteractable);
    world.Function("GetAnimalInteractionType", In<AnyInstance>("interactableRecord"), Out<std::string>("result"),
                   &GetAnimalInteractionType);
    world.Function("SetAllBuildingInteractable", Plain<bool>("interactable"), &SetAllBuildingInteractable);
    world.Function("SetBuildingInteractable", buildingAsset, Plain<bool>("interactable"), &SetBuildingInteractable);
    world.Function("SetBuildingLevel", buildingAsset, Plain<int>("level", 1), &SetBuildingLevel);
    world.Function("UnlockBuilding", buildingAsset, Plain<bool>("unlocked", true), &UnlockBuilding);
    world.Function("SetEnclosureDirty", enclosureAsset, Plain<bool>("dirty"), &SetEnclosureDirty);

    const Family<BuildingControllerAction> building(types, World);
    building.Function("GetIsInteractable", Out<bool>("result"), &GetIsInteractable);
    building.Function("SetIsInteractable", In<bool>("interactable", true), &BuildingController::SetInteractable);
    building.Function("EnableInteractableObjects", In<bool>("interactable", true),
                      &BuildingController::EnableInteractableObjects);

    const Family<SharedEnclosureAction> enclosure(types, World);
    // Both bowl setters share this parameter and its default of Filled.
    const Plain<BowlState> state("state", BowlState::Filled);
    enclosure.Function("GetIsDirty", Out<bool>("result"), &EnclosureRecord::IsDirty);
    enclosure.Function("GetEnclosureObject", Out<SceneObject>("result"),
                       [](const EnclosureRecord& record) { return ObjectOf(record.GetEnclosure()); });
    enclosure.Function("GetUnlockedInteractableCount", Out<int>("result"),
                       &EnclosureRecord::UnlockedInteractableObjectCount);
    // Sets the bowl on the record directly, without the player, unlike GiveFood and GiveWater
    // below.
    enclosure.Function("SetFoodBowlState", state, &EnclosureRecord::SetFoodBowlState);
    enclosure.Function("SetWaterBowlState", state, &EnclosureRecord::SetWaterBowlState);
    // Feeding goes through the local player, which takes a shared pointer. shared_from_this needs
    // a record that a shared_ptr already owns, as the one from Target() is.
    enclosure.Function("GiveFood",
                       [](EnclosureRecord& record) { LocalPlayer::Instance().GiveFood(record.shared_from_this()); });
    enclosure.Function("GiveWater",
                       [](EnclosureRecord& record) { LocalPlayer::Instance().GiveWater(record.shared_from_this()); });

    // A label for designers that goes nowhere. Only minigames admit it.
    const Family<AbstractAnimalAction> animal(types, World);
    animal.Function("TrackAnimalInteraction", In<std::string>("interaction"), [](const std::string&) {});

    // These actions are registered under the Animals prefix, not the World one used above.
    const Family<AbstractSharedAction> animals(types, "Nestwell.GameLogic.Shared.Statemachine.Actions.Animals");
    animals.Function("UnlockAnimalVariation", Plain<std::vector<Handle<AnimalSettings>>>("animals"),
                     &UnlockAnimalVariation);
}

}  // namespace Nestwell::GameActions
