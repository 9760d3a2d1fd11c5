#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/bounds.hpp"
#include "engine/math/rect.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/collectibles/collectible.hpp"
#include "tests/support/driver.hpp"

namespace Nestwell {

// The box around the models below it.
Engine::Bounds ModelsOf(const Engine::SceneObject& object);
Engine::Bounds ModelsOf(const GameLogic::World::Collectible& find);

// The rectangle that the box's outline takes on the screen, seen by the main camera.
Engine::Rect OnScreen(const Engine::Bounds& box);

// The controls that take a tap anywhere within the oval that fits a box's outline on the screen, each named once.
std::set<std::string> ControlsOver(const Engine::Bounds& models);
std::set<std::string> ControlsOver(const GameLogic::World::Collectible& find);

// Each find of the scene that lies under a control, with the control.
std::vector<std::string> FindsUnderControls();

constexpr const char* Plots[] = {"Dog", "Cat", "Hamster", "Duck", "Rat", "Chinchilla", "Pony", "Alpaca"};

// The house of a plot's building, at its present level or for sale; not the box of its first pen, also named so.
Engine::SceneObject& HouseOf(std::string_view plot);

// The sign of a plot for sale, at the front of its site: a badge on a post, and a padlock.
Engine::Bounds SignOf(const Engine::SceneObject& site);

// The sign of a closed pen, in the middle of its floor: a padlock on a card, high on a post.
Engine::Bounds SignOf(const GameLogic::World::Buildings::Enclosure& closedPen);

// Each sign of a plot for sale or of a closed pen that the window shows some of, where it lies under a control, with
// the control.
std::vector<std::string> SignsUnderControls();

// Lays coins at every spawn point, as many at a time as may lie out, and lets `look` see each batch before it is
// collected. The player should hold no finds before, and no new ones come meanwhile.
void LayFindsInBatches(Testing::Driver& game, const std::function<void(size_t firstSpawnpoint)>& look);

}  // namespace Nestwell
