/*
 * Names the two genders, numbered from 1, so zero is neither.
 */
#pragma once

#include "game/world/fwd.hpp"

namespace Nestwell::GameLogic::Agent {

enum class Gender { Male = 1, Female = 2 };

}  // namespace Nestwell::GameLogic::Agent
