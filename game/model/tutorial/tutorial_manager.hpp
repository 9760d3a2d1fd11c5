#pragma once

#include "framework/foundation/general/cached_component.hpp"
#include "framework/foundation/singleton/singleton.hpp"
#include "framework/statemachine/runtime.hpp"
#include "game/model/tutorial/tutorial_record.hpp"

namespace Nestwell::GameLogic::Tutorial {

// The running machine of one tutorial. It starts from its record, and keeps that up to date.
class TutorialRuntime final : public Kavo::StateMachine::StateMachineRuntime {
public:
    TutorialRuntime(Engine::Handle<TutorialStatemachineController> asset, std::shared_ptr<TutorialRecord> record);

    // Null once it is disposed.
    const std::shared_ptr<TutorialRecord>& Record() const { return record; }
    Engine::Handle<TutorialStatemachine> GetTutorialStatemachine() const;
    Engine::Handle<TutorialStatemachineController> StatemachineInstance() const;

    // The record's state, when there is one, comes before `initialState`.
    void Start(Engine::Handle<Kavo::StateMachine::SerializedState> initialState = {}) override;
    void SetState(Engine::Handle<Kavo::StateMachine::SerializedState> state) override;
    void Dispose() override;

private:
    std::shared_ptr<TutorialRecord> record;
};

// Runs one tutorial in the scene while a game is loaded.
class TutorialBehaviour final : public Kavo::General::CachedComponent {
public:
    static void Describe(Engine::Type<TutorialBehaviour>& type);

    Engine::Handle<TutorialStatemachineController> GetTutorialStatemachineController() const { return controller; }
    std::shared_ptr<TutorialController> Controller() const { return tutorialController.lock(); }
    void SetController(std::weak_ptr<TutorialController> value) { tutorialController = std::move(value); }
    std::shared_ptr<TutorialRecord> Record() const;
    Engine::Handle<TutorialRuntime> Runtime() const { return runtime; }

    void InitializeStatemachine();
    void ShutdownStatemachine();

    void Update() override;
    void OnDestroy() override;

private:
    Engine::Handle<TutorialStatemachineController> controller;
    std::vector<TutorialParameter> parameterList;
    std::weak_ptr<TutorialController> tutorialController;
    Engine::Handle<TutorialRuntime> runtime;
};

// Binds a tutorial's record to its behaviour.
class TutorialController final {
public:
    // Also links both back to it.
    static std::shared_ptr<TutorialController> Create(std::shared_ptr<TutorialRecord> record,
                                                      Engine::Handle<TutorialBehaviour> behaviour);
    void Dispose();

    Engine::Handle<TutorialBehaviour> Tutorial() const { return tutorial; }
    const std::shared_ptr<TutorialRecord>& Record() const { return record; }
    Engine::Handle<TutorialRuntime> Runtime() const { return tutorial ? tutorial->Runtime() : nullptr; }

private:
    TutorialController(std::shared_ptr<TutorialRecord> record, Engine::Handle<TutorialBehaviour> tutorial)
        : record(std::move(record)), tutorial(tutorial) {}

    std::shared_ptr<TutorialRecord> record;
    Engine::Handle<TutorialBehaviour> tutorial;
};

// Starts the scene's tutorials when a game is loaded, and stops them when it is shut down.
class TutorialManager final : public Kavo::Singleton::AbstractSingleton<TutorialManager> {
public:
    // Of two behaviours with one asset, only the first runs.
    static void Initialize(IPlayer& player);
    static void Shutdown();

    static Engine::Handle<TutorialRuntime> TryGetTutorialRuntime(const std::shared_ptr<TutorialRecord>& record);

private:
    std::vector<std::shared_ptr<TutorialController>> tutorialControllers;
};

}  // namespace Nestwell::GameLogic::Tutorial
