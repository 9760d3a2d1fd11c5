/*
 * Joins the scene side of a tutorial to its saved side. The controller shares ownership of the
 * record, while the record and the behaviour hold the controller only weakly, so both links lapse
 * once its owner lets it go. The behaviour keeps the runtime from InitializeStatemachine to
 * ShutdownStatemachine and advances it at each Update.
 */
#pragma once

#include "framework/foundation/general/cached_component.hpp"
#include "game/model/tutorial/tutorial_runtime.hpp"

namespace Nestwell::GameLogic::Tutorial {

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
    // The state machine asset to run; tutorialController below is the link to the record.
    Engine::Handle<TutorialStatemachineController> controller;
    std::vector<TutorialParameter> parameterList;
    std::weak_ptr<TutorialController> tutorialController;
    // Null means that nothing runs, which Update and ShutdownStatemachine accept.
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
    // Null when there is no behaviour or its machine is not running.
    Engine::Handle<TutorialRuntime> Runtime() const { return tutorial ? tutorial->Runtime() : nullptr; }

private:
    // Private, since a controller made without Create would lack the links back from record and
    // behaviour.
    TutorialController(std::shared_ptr<TutorialRecord> record, Engine::Handle<TutorialBehaviour> tutorial)
        : record(std::move(record)), tutorial(tutorial) {}

    std::shared_ptr<TutorialRecord> record;
    Engine::Handle<TutorialBehaviour> tutorial;
};

}  // namespace Nestwell::GameLogic::Tutorial
