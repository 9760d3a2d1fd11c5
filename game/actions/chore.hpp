/*
 * Names the five chores whose completion IsChoreDone reads from an enclosure's record.
 */
#pragma once

namespace Nestwell::GameLogic::Shared::Statemachine::Conditions::Animals {

enum class Chore { Food, Water, Clean, Treat, Pet };

}  // namespace Nestwell::GameLogic::Shared::Statemachine::Conditions::Animals

namespace Nestwell {
using GameLogic::Shared::Statemachine::Conditions::Animals::Chore;
}
