#pragma once

#include "framework/foundation/serialization/serialized_unique.hpp"
#include "game/world/fwd.hpp"

namespace Nestwell::GameLogic::Agent {

// The saved side of something that lives in the world.
class IAgentRecord {
public:
    virtual ~IAgentRecord() = default;

    virtual std::shared_ptr<IAgentController> Controller() const = 0;
    virtual void SetController(const std::shared_ptr<IAgentController>& value) = 0;
};

class AbstractAgentRecord : public Kavo::Serialization::SerializedUnique, public IAgentRecord {
public:
    static void Describe(Engine::Type<AbstractAgentRecord>& type);

    // Empty while it is not in the scene.
    virtual Engine::Handle<IAgent> Agent() const = 0;

protected:
    using SerializedUnique::SerializedUnique;
};

}  // namespace Nestwell::GameLogic::Agent
