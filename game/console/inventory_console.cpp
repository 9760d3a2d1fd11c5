/*
 * Draws the player's item stacks beside a catalogue of all items, with buttons that add and
 * remove. Stacks come from the current record, which without a running game is loaded from
 * storage, and then the buttons do nothing.
 */
#include "game/console/pages.hpp"
#include "game/model/player/save_batch.hpp"

namespace Nestwell::Console {
namespace {

namespace Gui = Engine::Gui;

std::string NameOfItem(Engine::Handle<ItemSettings> item) { return item ? ShownName(item->ItemName()) : ""; }

void DrawStack(const std::shared_ptr<ItemRecord>& stack) {
    constexpr Gui::Layout Small{.width = 24};
    LocalPlayer* player = RunningPlayer();
    if (Gui::Button("+", Small) && player) player->AddItem(stack);
    Gui::Enabled(stack->Count() > 0, [&] {
        if (Gui::Button("-", Small) && player) player->RemoveItem(stack);
    });
    Gui::Label(fmt::format("{}x {}", stack->Count(), NameOfItem(stack->ItemSettings())), {.expand = true});
    if (!Gui::Button("x", Small) || !player) return;
    // Declared ahead of the loop so that its scope spans all the removals. A stack of 3 takes
    // three calls, and a refused removal ends the loop early.
    const SaveBatch batch;
    while (stack->Count() > 0 && player->RemoveItem(stack)) continue;
}

void DrawInventory() {
    for (const auto& stack : CurrentRecord()->Items().ToArray()) Gui::Row([&] { DrawStack(stack); });
}

}  // namespace

void InventoryConsole::OnGUI() {
    Gui::Row([this] {
        // The inventory is 500 wide, and the 0 below lets the catalogue fill the rest.
        DrawPane("Inventory", inventoryScrollPosition, 500, DrawInventory);
        DrawPane("All Items", itemListScrollPosition, 0, [this] { DrawAllItems(); });
    });
}

void InventoryConsole::DrawAllItems() {
    const Engine::Handle<ItemSettings> item = allItems.Draw(NameOfItem);
    // Each click adds a new record made from the chosen item. Draw gives null on passes without a
    // click.
    if (item && RunningPlayer()) RunningPlayer()->AddItem(std::make_shared<ItemRecord>(item));
}

}  // namespace Nestwell::Console
