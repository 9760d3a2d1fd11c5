#pragma once

#include "engine/core/flags.hpp"
#include "game/world/fwd.hpp"

namespace Nestwell::GameLogic::Animals {

// An animal is of one species; items and stays may name several.
enum class AnimalType { Hamster = 1, Rat = 2, Chinchilla = 4, Cat = 8, Dog = 16, Pony = 32, Duck = 64, Alpaca = 128 };
ENGINE_FLAGS(AnimalType);

}  // namespace Nestwell::GameLogic::Animals
