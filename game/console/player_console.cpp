/*
 * Draws the player page and carries out its cheats. OnGUI() runs top to bottom on each draw, and a
 * button's action runs inside that same call. Actions on saved data go through CurrentRecord(),
 * while those that need a live player ask RunningPlayer() and check it for null. Skipping the
 * tutorial uses both: the record gives the tutorial and the buildings, the player is needed for
 * the cleaning.
 */
#include "framework/foundation/localization/localizer.hpp"
#include "framework/foundation/preferences/preference_store_manager.hpp"
#include "game/console/pages.hpp"
#include "game/model/tutorial/tutorial_runtime.hpp"
#include "game/services/cloud_save.hpp"

namespace Nestwell::Console {
namespace {

namespace Gui = Engine::Gui;

// Passes null along at each step: no tutorial, no state machine or no state of exactly this name
// all give null, and the callers then leave the tutorial as it is.
Engine::Handle<Kavo::StateMachine::SerializedState> EndOf(Engine::Handle<TutorialStatemachineController> tutorial) {
    const auto machine = tutorial ? tutorial->GetTutorialStatemachine() : nullptr;
    return machine ? machine->FindStateByName("Save at End") : nullptr;
}

void Skip(TutorialRecord& tutorial) {
    // A running tutorial is moved through its runtime, otherwise the state is set on the record.
    // If a runtime exists but its machine lacks the end state, nothing happens; the record is not
    // tried instead.
    if (const auto runtime = tutorial.GetRuntime()) {
        if (const auto end = EndOf(tutorial.GetRuntimeTutorial())) runtime->SetState(end);
    } else if (const auto end = EndOf(tutorial.Tutorial())) {
        tutorial.SetState(end);
    }
}

void SkipTutorial() {
    const std::shared_ptr<PlayerRecord> record = CurrentRecord();
    // Just the first tutorial of the record is skipped. The emptiness test must come first, since
    // front() on an empty array is undefined.
    if (!record->Tutorials().IsEmpty()) Skip(*record->Tutorials().ToArray().front());
    LocalPlayer* player = RunningPlayer();
    if (player) record->Buildings().ForEach([player](const auto& building) { CleanEnclosures(*player, *building); });
}

void DrawCredits() {
    constexpr int Amount = 10000;
    LocalPlayer* player = RunningPlayer();
    // The button stands before the player test on purpose: && stops at the first false operand, so
    // the other order would leave the button undrawn while no game runs.
    if (Gui::Button("Add 10.000 Credits") && player) player->AddCredits(Amount, true);
    if (Gui::Button("Remove 10.000 Credits") && player) player->RemoveCredits(Amount);
}

}  // namespace

void PlayerConsole::OnGUI() {
    DrawLanguages();
    if (Gui::Button("Clear Preferences")) {
        Kavo::Platform::PreferenceStoreManager::DeleteAll();
        // The cloud save goes as well. The command line's --deleteall makes just the first of
        // these two calls.
        Platform::CloudSave::DeleteAll();
    }
    if (Gui::Button("Request Review")) LocalPlayer::ReviewRequest();
    // Makes the next spin due at once instead of after the usual interval.
    if (Gui::Button("Reset Daily Spin")) CurrentRecord()->SetNextSpinTime(Engine::DateTime::Now());
    if (Gui::Button("Clear Inventory")) CurrentRecord()->ClearInventory();
    if (Gui::Button("Skip Tutorial")) SkipTutorial();
    Gui::Row(DrawCredits);
}

void PlayerConsole::DrawLanguages() {
    using Kavo::Localization::Localizer;
    const int chosen = Gui::SelectionGrid(languageIndex, Localizer::Languages(), 3);
    // exchange() stores the new index and returns the old one. Going from 0 to 2 compares 0 with 2
    // and sets the language; the next draw compares 2 with 2 and does nothing.
    if (std::exchange(languageIndex, chosen) != chosen) Localizer::SetCurrentLanguage(Localizer::Languages()[chosen]);
}

}  // namespace Nestwell::Console
