#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/math/bounds.hpp"
#include "game/world/collectibles/collectible.hpp"
#include "tests/support/driver.hpp"

namespace Nestwell {

Engine::Bounds ModelsOf(const GameLogic::World::Collectible& find);

// The controls that take a tap anywhere within the oval that fits a find's outline on the screen, each named once.
std::set<std::string> ControlsOver(const GameLogic::World::Collectible& find);

// Each find of the scene that lies under a control, with the control.
std::vector<std::string> FindsUnderControls();

// Lays coins at every spawn point, as many at a time as may lie out, and lets `look` see each batch before it is
// collected. The player should hold no finds before, and no new ones come meanwhile.
void LayFindsInBatches(Testing::Driver& game, const std::function<void(size_t firstSpawnpoint)>& look);

}  // namespace Nestwell
