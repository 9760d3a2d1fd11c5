/*
 * Draws the quest page as two panes side by side: the quests in the current record, and a
 * catalogue of quest settings to accept from. Picking a catalogue entry creates a fresh record
 * from its settings and hands it to the running player.
 */
#include "game/console/pages.hpp"

namespace Nestwell::Console {
namespace {

namespace Gui = Engine::Gui;

void DrawQuestGUI(const std::shared_ptr<QuestRecord>& quest) {
    // The card takes its title from the settings, so a quest whose settings are missing is passed
    // over.
    if (!quest->Settings()) return;
    DrawCard(quest->Settings()->Name(), [] {
        Gui::Row([] {
            for (const char* caption : {"Finish", "Trigger", "Restart"}) Gui::Button(caption);
        });
    });
}

}  // namespace

void QuestsConsole::OnGUI() {
    Gui::Row([this] {
        DrawPane("Quests", questScrollPosition, 500, [] { CurrentRecord()->Quests().ForEach(DrawQuestGUI); });
        DrawPane("All Quests", questListScrollPosition, 0, [this] { DrawAllQuests(); });
    });
}

void QuestsConsole::DrawAllQuests() {
    const auto quest = allQuests.Draw([](Engine::Handle<QuestSettings> settings) { return settings->QuestName(); });
    // The player is checked before Create(), so no record is made that nobody would accept.
    if (quest && RunningPlayer()) RunningPlayer()->AcceptQuest(QuestRecord::Create(quest));
}

}  // namespace Nestwell::Console
