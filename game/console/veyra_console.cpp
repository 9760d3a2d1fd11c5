/*
 * Draws the page for days and buildings, and does nothing at all without a running player. Above
 * the cards stand buttons that act on the whole game; each card then acts on one building. The
 * player and the list of buildings are fetched once per draw and passed down, so the helpers take
 * references and do no null checks on them.
 */
#include "game/console/pages.hpp"
#include "game/model/missions/mission_manager.hpp"
#include "game/world/buildings/building_manager.hpp"
#include "game/world/buildings/enclosure_controller.hpp"

namespace Nestwell::Console {
namespace {

namespace Gui = Engine::Gui;

void StartRandomMission(LocalPlayer& player, AnimalType animalType) {
    const auto enclosure = BuildingManager::FindFirstEnclosure([animalType](const auto& candidate) {
        const AnimalType kinds = candidate->GetAnimalType();
        // The enclosure's kinds must all lie within the requested ones. With bits, kinds 1 against
        // a request of 3 passes (1 & 3 is 1), while kinds 3 against a request of 1 fails (3 & 1 is
        // 1, not 3).
        return candidate->IsEmpty() && candidate->IsUnlocked() && (kinds & animalType) == kinds;
    });
    // With no empty, unlocked and fitting enclosure, no mission starts.
    if (enclosure) MissionManager::StartRandomMission(player, enclosure->Record());
}

void FinishChores(LocalPlayer& player, const BuildingRecord& building) {
    // Being constexpr, it can be used in the lambdas below without a capture.
    constexpr auto Filled = GameLogic::World::Buildings::BowlState::Filled;
    building.ForEachEnclosure([](const auto& enclosure) { enclosure->SetFoodBowlState(Filled); });
    building.ForEachEnclosure([](const auto& enclosure) { enclosure->SetWaterBowlState(Filled); });
    CleanEnclosures(player, building);
}

void DrawBuildingGUI(LocalPlayer& player, const BuildingRecord& building) {
    const auto settings = building.Settings();
    // Without settings there is neither a name for the card nor an animal type to unlock, so no
    // card is drawn.
    if (!settings) return;
    DrawCard(settings->BuildingName(), [&] {
        const bool unlocks = Gui::Button("Unlock");
        // Unlocking goes by the animal type of this building, not by the building itself.
        if (unlocks) player.UnlockBuildings(settings->GetAnimalType());
        const bool cleans = Gui::Button("Clean");
        if (cleans) CleanEnclosures(player, building);
        // The button comes first in the condition because || stops at the first true operand:
        // placed after the flags, it would not be drawn in a pass where Unlock or Clean was
        // clicked. Those two clicks save the record here, after their changes are made.
        if (Gui::Button("Level Up") || unlocks || cleans) LocalPlayer::SaveRecord(*player.Record());
    });
}

}  // namespace

void VeyraConsole::OnGUI() {
    LocalPlayer* player = RunningPlayer();
    if (!player) return;
    // Gathered before the buttons act, so that Finish All and the cards below work on the same
    // list.
    const auto buildings = player->Record()->Buildings().ToArray();
    if (Gui::Button("Cycle Day")) player->TryCycleDay();
    if (Gui::Button("Start Random Mission")) StartRandomMission(*player, AnimalType::Dog);
    if (Gui::Button("Finish All")) {
        for (const auto& building : buildings) FinishChores(*player, *building);
    }
    DrawCardList(buildingsScrollPosition, buildings,
                 [player](const auto& building) { DrawBuildingGUI(*player, *building); });
}

}  // namespace Nestwell::Console
