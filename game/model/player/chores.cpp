/*
 * Decides which chores keep a day from ending, and leads the player to one of them. FindOpen runs
 * the predicates below over the enclosures and gathers the answers as flags; ShowHint takes such
 * flags, picks one chore and searches the record again for a place where it is due. The flags
 * carry no enclosure, so the record may have changed between the two calls, and a search that
 * finds nothing logs a warning instead of showing a hint.
 */
#include "game/model/player/chores.hpp"

#include "engine/core/log.hpp"
#include "framework/foundation/extensions/string_extension.hpp"
#include "framework/foundation/localization/localizer.hpp"
#include "game/model/player/player_record.hpp"
#include "game/model/screens.hpp"
#include "game/world/buildings/building.hpp"
#include "game/world/buildings/building_record.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/buildings/enclosure_record.hpp"

namespace Nestwell::GameLogic::Player::Chores {
namespace {

using Kavo::Extensions::StringExtension::Substitute;
using Kavo::Localization::Localizer;
using SharedEnclosure = std::shared_ptr<EnclosureRecord>;

constexpr float HintSeconds = 3;

bool IsDirty(const SharedEnclosure& enclosure) { return enclosure->IsDirty(); }

// An empty bowl counts only where animals live, so an unoccupied enclosure never holds up the day
// for food.
bool NeedsFood(const SharedEnclosure& enclosure) {
    return !enclosure->IsEmpty() && enclosure->FoodBowlState() == BowlState::Empty;
}

bool NeedsWater(const SharedEnclosure& enclosure) {
    return !enclosure->IsEmpty() && enclosure->WaterBowlState() == BowlState::Empty;
}

// An enclosure without a controller is passed over, and the tap then has no effect.
void Visit(const SharedEnclosure& enclosure) {
    if (const auto controller = enclosure->Controller()) controller->TryInteraction();
}

// The scene object of the house that words about the record name, or none.
Engine::Handle<Engine::SceneObject> HouseOf(const BuildingRecord& building) {
    const auto house = building.Building();
    return house ? Engine::Handle<Engine::SceneObject>(house->GetSceneObject()) : nullptr;
}

// Searches when the hint is tapped, not when it is shown, so an enclosure that was cleaned in
// between is not visited.
void VisitDirtyEnclosure(const BuildingRecord& building) {
    const SharedEnclosure enclosure = building.FindFirst(IsDirty);
    if (!enclosure) return Engine::Log::Warning("No dirty enclosure found but day cycle error says so.");
    Visit(enclosure);
}

void ShowDirtHint(IPlayer& player) {
    const auto building = player.Record()->Buildings().FindFirst(&BuildingRecord::IsDirty);
    if (!building) return Engine::Log::Warning("No dirty building found but day cycle error says so.");
    const std::string name = building->Settings() ? building->Settings()->GetLocalizedName() : "";
    Screens().ShowHint(Substitute(Localizer::Get("TutorialMessage.DayCycle.EnclosureDirty"), "BUILDING", name),
                       HintSeconds, Engine::Bind(&player.Session(), [building] { VisitDirtyEnclosure(*building); }),
                       HouseOf(*building));
}

// The predicate is the one that FindOpen used for the same flag, so both agree on what counts as
// need. The word in need goes only into the log.
void ShowBowlHint(IPlayer& player, bool (*isInNeed)(const SharedEnclosure&), std::string_view need,
                  std::string_view locaId) {
    const SharedEnclosure enclosure = player.Record()->Buildings().FindFirstEnclosure(isInNeed);
    if (!enclosure) return Engine::Log::Warning(fmt::format("No {} animal found but day cycle error says so.", need));
    const auto guest = enclosure->GetAnimal(0);
    // The first guest decides the kind. Without a guest, or without its settings, the enclosure's
    // own kind stands in.
    const AnimalType kind = guest && guest->Settings() ? guest->Settings()->Type() : enclosure->GetAnimalType();
    // Beside the kind, the guests' own names, which tell two pens of one kind apart.
    const auto stay = guest ? guest->Mission() : nullptr;
    const std::string text =
        Substitute(Localizer::Get(locaId), {{"PETTYPE", Localizer::Get(AnimalSettings::GetAnimalTypeLocaId(kind))},
                                            {"PETNAME", stay ? stay->GetLocalizedAnimalNames() : ""}});
    // Without a building record the hint is still shown, but with a null handle in place of the
    // house.
    const auto building = enclosure->GetBuildingRecord();
    Screens().ShowHint(text, HintSeconds, Engine::Bind(&player.Session(), [enclosure] { Visit(enclosure); }),
                       building ? HouseOf(*building) : nullptr);
}

}  // namespace

// Does not stop at the first chore: a dirty enclosure and a thirsty animal give 1 | 2 = 3.
CycleDayError FindOpen(PlayerRecord& record) {
    auto open = CycleDayError::None;
    if (record.Buildings().FindFirstEnclosure(IsDirty)) open |= CycleDayError::EnclosureIsDirty;
    if (record.Buildings().FindFirstEnclosure(NeedsFood)) open |= CycleDayError::AnimalNeedsFood;
    if (record.Buildings().FindFirstEnclosure(NeedsWater)) open |= CycleDayError::AnimalNeedsWater;
    return open;
}

// The order of the branches sets the urgency, not the flag values. With water and food both open,
// 2 | 4 = 6, the hungry hint is shown and the thirsty one waits for a later attempt. None matches
// no branch, so callers need not test for it.
void ShowHint(IPlayer& player, CycleDayError open) {
    if (Engine::HasAny(open, CycleDayError::EnclosureIsDirty)) {
        ShowDirtHint(player);
    } else if (Engine::HasAny(open, CycleDayError::AnimalNeedsFood)) {
        ShowBowlHint(player, NeedsFood, "hungry", "TutorialMessage.DayCycle.AnimalHungry");
    } else if (Engine::HasAny(open, CycleDayError::AnimalNeedsWater)) {
        ShowBowlHint(player, NeedsWater, "thirsty", "TutorialMessage.DayCycle.AnimalThirsty");
    }
}

}  // namespace Nestwell::GameLogic::Player::Chores
