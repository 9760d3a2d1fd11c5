#pragma once

#include "game/screens/messages/ui_canvas.hpp"

// Rewards on their way to the menus, one piece every tenth of a second. Arriving coins light up the coin displays.
// `onCompleted` runs just after the last piece has left.
namespace Nestwell::UI::Rewards {

void ShowCoins(UICanvas::Sprite coin, int count, UICanvas::Sound arrivalSound, Engine::Vector3 from,
               Engine::Callback<> onCompleted = {}, UICanvas::Way via = {});
// "x3 Name" rises as the pieces set off.
void ShowItem(std::shared_ptr<ItemRecord> item, Engine::Vector3 from, Engine::Callback<> onCompleted = {});

}  // namespace Nestwell::UI::Rewards
