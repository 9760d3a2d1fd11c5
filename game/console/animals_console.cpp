/*
 * Draws a console page with a card for each animal of the running game, whose buttons change its
 * satisfaction, mission, bowls and enclosure, or remove it. The page is drawn anew on each pass,
 * and a press is acted on in the pass that reports it. Controls are drawn even when the mission or
 * enclosure they act on is missing, and the null check comes after the button, so that cards keep
 * the same layout.
 */
#include "engine/core/scope_exit.hpp"
#include "framework/foundation/localization/localizer.hpp"
#include "game/console/pages.hpp"
#include "game/world/animals/animal_manager.hpp"

namespace Nestwell::Console {
namespace {

namespace Gui = Engine::Gui;
using GameLogic::Animals::AnimalAttributes;
using GameLogic::World::Buildings::BowlState;

// 1 or -1 for the button that was pressed, else 0.
int DrawStepper(std::string_view caption, std::string_view value) {
    // Filled in by the lambda, which has run by the time Row returns.
    int step = 0;
    Gui::Row([&] {
        Gui::Label(caption, {.expand = true});
        Gui::Label(value);
        if (Gui::Button("+", {.width = 25})) step = 1;
        if (Gui::Button("-", {.width = 25})) step = -1;
    });
    return step;
}

std::optional<BowlState> DrawBowl(std::string_view caption) {
    // Stays empty when no button was pressed, which is not the same as choosing Empty.
    std::optional<BowlState> chosen;
    Gui::Row([&] {
        Gui::Label(caption, {.expand = true});
        if (Gui::Button("O", {.width = 25})) chosen = BowlState::Filled;
        if (Gui::Button("o", {.width = 25})) chosen = BowlState::WasFilled;
        if (Gui::Button(".", {.width = 25})) chosen = BowlState::Empty;
    });
    return chosen;
}

void DrawStay(LocalPlayer& player, const std::shared_ptr<MissionRecord>& stay) {
    // The current day is moved to the last one before the attempt to finish, so a stay at 2/5 is
    // at 5/5 when TryFinishMission sees it.
    if (Gui::Button("Finish Mission") && stay) {
        stay->SetCurrentDay(stay->Duration());
        player.TryFinishMission(stay, {});
    }
    const int step = DrawStepper("Current Day", stay ? fmt::format("{}/{}", stay->CurrentDay(), stay->Duration()) : "");
    // At 2/5 a press on + writes 3. Without a press the step is 0 and the same day is written
    // back.
    if (stay) stay->SetCurrentDay(stay->CurrentDay() + step);
}

void DrawEnclosure(const std::shared_ptr<EnclosureRecord>& enclosure) {
    // The bowl is drawn in the initializer, before the enclosure is checked, so its buttons show
    // either way.
    if (const auto state = DrawBowl("Food"); state && enclosure) enclosure->SetFoodBowlState(*state);
    if (const auto state = DrawBowl("Water"); state && enclosure) enclosure->SetWaterBowlState(*state);
    Gui::Row([&] {
        if (Gui::Button("Dirty") && enclosure) enclosure->SetDirty(true);
        if (Gui::Button("Clean") && enclosure) enclosure->SetDirty(false);
    });
}

// The record goes first, then the animal in the scene, which exists only if the record has a
// controller.
void Kill(LocalPlayer& player, const std::shared_ptr<AnimalRecord>& animal) {
    player.Record()->RemoveAnimal(animal);
    if (const auto controller = animal->GetAnimalController()) AnimalManager::DestroyAnimal(controller);
}

void DrawAnimalGUI(LocalPlayer& player, const std::shared_ptr<AnimalRecord>& animal) {
    DrawCard(animal->GetLocalizedName(), [&] {
        const std::string satisfaction =
            fmt::format("{}/{}", animal->Satisfaction(), AnimalAttributes::MaxSatisfaction);
        // Both 1 and -1 count as true, so just a pass without a press skips the change.
        if (const int step = DrawStepper("Satisfaction", satisfaction)) animal->AddRemoveSatisfaction(step);
        if (Gui::Button("Kill")) Kill(player, animal);
        // Read after the Kill button, so a removed animal still finishes its card, with whatever
        // mission and enclosure its record has left.
        const std::shared_ptr<MissionRecord> stay = animal->Mission();
        Gui::Enabled(stay != nullptr, [&] { DrawStay(player, stay); });
        DrawEnclosure(animal->Enclosure());
    });
}

}  // namespace

void AnimalsConsole::OnGUI() {
    using Kavo::Localization::Localizer;
    LocalPlayer* player = RunningPlayer();
    if (!player) return;
    Localizer::SetSuppressWarnings(true);
    // Turns the warnings back on however the function is left, even by an exception. It sets them
    // to on, not to their earlier state.
    const Engine::ScopeExit warnAgain([] { Localizer::SetSuppressWarnings(false); });
    // Cards are drawn from an array of the animals, as Kill removes from the player's collection
    // during the walk.
    DrawCardList(animalsScrollPosition, player->Record()->Animals().ToArray(),
                 [player](const auto& animal) { DrawAnimalGUI(*player, animal); });
}

}  // namespace Nestwell::Console
