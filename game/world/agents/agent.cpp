/*
 * Carries calls across the links between record, controller and agent: an agent asks its
 * controller for the record, and a controller passes animations on to its agent. A missing partner
 * makes the call do nothing or give null.
 */
#include "game/world/agents/agent.hpp"

namespace Nestwell::GameLogic::Agent {

void AbstractAgentRecord::Describe(Engine::Type<AbstractAgentRecord>& type) {
    Kavo::Serialization::Serializable(type).Base<SerializedUnique>();
}

std::shared_ptr<IAgentRecord> AbstractAgent::Record() const {
    // The local shared_ptr keeps the controller alive while its record is fetched.
    const auto bound = Controller();
    return bound ? bound->Record() : nullptr;
}

void AbstractAgentController::TriggerAnimation(const std::string& trigger, int index) {
    if (agent) agent->TriggerAnimation(trigger, index);
}

void AbstractAgentController::PlayAnimation(const std::string& name, int index) {
    if (agent) agent->PlayAnimation(name, index);
}

void AbstractAgentController::Dispose() {
    if (record) record->SetController(nullptr);
    if (agent) agent->SetController(nullptr);
}

}  // namespace Nestwell::GameLogic::Agent
