/*
 * Registers the component types of the menus and messages with the application, lets the dialogs
 * register their own, and then installs the object that serves as the game's screens.
 */
#include "game/screens/module.hpp"

#include "engine/core/type_registry.hpp"
#include "game/screens/dialogs/module.hpp"
#include "game/screens/game_screens.hpp"
#include "game/screens/menus/badge.hpp"
#include "game/screens/menus/enclosure_menu.hpp"
#include "game/screens/menus/finds_clear_of_counters.hpp"
#include "game/screens/menus/guest_words_label.hpp"
#include "game/screens/menus/hud_menu.hpp"
#include "game/screens/menus/locked_look.hpp"
#include "game/screens/menus/main_menu.hpp"
#include "game/screens/menus/pet_menu.hpp"
#include "game/screens/menus/tool_menus.hpp"
#include "game/screens/messages/floating_messages.hpp"
#include "game/screens/messages/notice_board.hpp"

namespace Nestwell {

void RegisterScreens(Engine::Application& application) {
    // Held by reference, so that the types land in the application's own registry.
    Engine::TypeRegistry& types = application.Types();
    types.Add<UI::UIMainMenu, UI::UIHUDMenu, UI::UIMinigameEnclosure>();
    types.Add<UI::UIMinigamePet, UI::UIMinigameShower, UI::UIMinigameCatCare>();
    types.Add<UI::UIMinigameEnclosureDragDropItem, UI::UIMinigameShowerDragDropItem>();
    types.Add<UI::Badge, UI::LockedLook, UI::GuestWordsLabel, UI::FindsClearOfCounters>();
    // The canvas goes in together with the two message components that it looks up on the objects
    // it spawns from its templates.
    types.Add<UI::UICanvas, UI::Shared::UIItemCollectMessage, UI::Shared::UISatisfactionMessage>();
    types.Add<UI::UINoticeBoard>();
    UI::Dialogs::RegisterDialogs(application);
    // Ownership of the screens passes to SetScreens.
    SetScreens(std::make_unique<UI::GameScreens>());
}

}  // namespace Nestwell
