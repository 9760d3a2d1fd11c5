#pragma once

#include "game/model/player/player.hpp"

// What must be done before a day can end.
namespace Nestwell::GameLogic::Player::Chores {

CycleDayError FindOpen(PlayerRecord& record);

// Names the most urgent of them in a hint that leads to its enclosure when it is tapped.
void ShowHint(IPlayer& player, CycleDayError open);

}  // namespace Nestwell::GameLogic::Player::Chores
