/*
 * Defines how a saved record, its agent in the scene and the controller between them are tied
 * together. The controller shares ownership of the record and holds a handle to the agent, while
 * the agent has only a weak link back. Animations pass from controller to agent, and the agent
 * reaches its record through the controller.
 */
#pragma once

#include "framework/foundation/general/cached_component.hpp"
#include "game/world/agents/agent_record.hpp"
#include "game/world/minigames/minigame_target.hpp"

namespace Nestwell::GameLogic::Agent {

// The index to pass with an animation. No agent reads it.
inline constexpr int AnyIndex = -1;

class IEntity {
public:
    // Virtual, so that an agent can be deleted through a pointer to this base.
    virtual ~IEntity() = default;
};

// The scene's side of something that has a record.
class IAgent : public IEntity {
public:
    virtual std::shared_ptr<IAgentController> Controller() const = 0;
    virtual void SetController(const std::shared_ptr<IAgentController>& value) = 0;
    virtual std::shared_ptr<IAgentRecord> Record() const = 0;
    virtual Engine::Transform& Transform() const = 0;

    virtual void TriggerAnimation(const std::string& trigger, int index = AnyIndex) = 0;
    virtual void PlayAnimation(const std::string& name, int index = AnyIndex) = 0;
    // In the world.
    virtual void MovePosition(Engine::Vector3 position) = 0;
    virtual void MoveRotation(Engine::Quaternion rotation) = 0;
};

// Binds a record to its agent.
class IAgentController : public IMinigameTarget {
public:
    virtual std::shared_ptr<IAgentRecord> Record() const = 0;
    virtual Engine::Handle<IAgent> Agent() const = 0;

    virtual void TriggerAnimation(const std::string& trigger, int index = AnyIndex) = 0;
    virtual void PlayAnimation(const std::string& name, int index = AnyIndex) = 0;
};

class AbstractAgent : public Kavo::General::CachedComponent, public IAgent {
public:
    // Null before a controller is set, after OnDestroy, and once the controller's last owner has
    // let go.
    std::shared_ptr<IAgentController> Controller() const override { return controller.lock(); }
    void SetController(const std::shared_ptr<IAgentController>& value) override { controller = value; }
    std::shared_ptr<IAgentRecord> Record() const override;
    Engine::Transform& Transform() const override { return GetTransform(); }

    void MovePosition(Engine::Vector3 position) override { GetTransform().SetPosition(position); }
    void MoveRotation(Engine::Quaternion rotation) override { GetTransform().SetRotation(rotation); }

    // An override that still needs the controller or the record has to fetch it before calling
    // this.
    void OnDestroy() override { controller.reset(); }

private:
    // Does not keep the controller alive: someone else must hold a shared_ptr to it, or the link
    // lapses.
    std::weak_ptr<IAgentController> controller;
};

class AbstractAgentController : public IAgentController {
public:
    // Both still answer after Dispose.
    std::shared_ptr<IAgentRecord> Record() const override { return record; }
    Engine::Handle<IAgent> Agent() const override { return agent; }

    void TriggerAnimation(const std::string& trigger, int index = AnyIndex) override;
    void PlayAnimation(const std::string& name, int index = AnyIndex) override;

    // Takes back the record's and the agent's links to this.
    virtual void Dispose();

protected:
    // Stores its two ends and no more. SetController wants a shared_ptr to the controller, which
    // cannot exist yet during construction, so the links back have to be made afterwards.
    AbstractAgentController(std::shared_ptr<AbstractAgentRecord> record, Engine::Handle<IAgent> agent)
        : record(std::move(record)), agent(agent) {}

private:
    // A strong share, so the record lives at least as long as this controller.
    std::shared_ptr<AbstractAgentRecord> record;
    Engine::Handle<IAgent> agent;
};

}  // namespace Nestwell::GameLogic::Agent
