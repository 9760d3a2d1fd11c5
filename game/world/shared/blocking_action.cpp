/*
 * Lets an action hold its state until its work reports back.
 */
#include "game/world/shared/blocking_action.hpp"

namespace Nestwell::GameLogic::Shared::Statemachine::Actions {

void AbstractBlockingAction::Describe(Engine::Type<AbstractBlockingAction>& type) { type.Base<SerializedAction>(); }

Engine::Callback<> AbstractBlockingAction::BeginWork(bool wait) {
    // Set before the callback is handed out: work that ends at once would otherwise have its
    // finish overwritten.
    SetFinished(!wait);
    return Engine::Bind(this, &AbstractBlockingAction::SetFinished, true);
}

void AbstractSharedAction::Describe(Engine::Type<AbstractSharedAction>& type) { type.Base<AbstractBlockingAction>(); }

}  // namespace Nestwell::GameLogic::Shared::Statemachine::Actions
