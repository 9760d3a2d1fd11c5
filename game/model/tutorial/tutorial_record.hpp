/*
 * Keeps a tutorial's saved state together with the asset it belongs to, and a passing link to the
 * controller while the tutorial runs. Describe adds only the asset reference to the base's fields,
 * so the link has to be set anew after loading.
 */
#pragma once

#include "framework/foundation/database/asset_ref.hpp"
#include "game/model/statemachine_record.hpp"
#include "game/model/tutorial/tutorial_statemachine.hpp"

namespace Nestwell::GameLogic::Tutorial {

// Where a tutorial resumes.
class TutorialRecord final : public AbstractStatemachineRecord {
public:
    static void Describe(Engine::Type<TutorialRecord>& type);

    explicit TutorialRecord(Engine::Handle<TutorialStatemachineController> tutorial)
        : AbstractStatemachineRecord(tutorial), tutorial(tutorial) {}
    // Used when reading; the asset reference is not set here but comes in as a described field.
    explicit TutorialRecord(Kavo::Serialization::ForReading reading) : AbstractStatemachineRecord(reading) {}

    Engine::Handle<TutorialStatemachineController> Tutorial() const { return tutorial.Asset(); }
    std::shared_ptr<TutorialController> Controller() const { return controller.lock(); }
    void SetController(std::weak_ptr<TutorialController> value) { controller = std::move(value); }

    // These three are empty while the tutorial does not run.
    Engine::Handle<TutorialRuntime> GetRuntime() const;
    Engine::Handle<TutorialStatemachineController> GetRuntimeTutorial() const;
    // Gives the base the running machine's controller, not the asset from Tutorial().
    Engine::Handle<Kavo::StateMachine::StateMachineController> GetController() const override {
        return GetRuntimeTutorial();
    }

    // Ignores a state that is not marked as saved.
    void SetState(Engine::Handle<Kavo::StateMachine::SerializedState> state) override;

private:
    Kavo::Database::AssetRef<TutorialStatemachineController> tutorial;
    // Weak, because the controller holds this record; a shared pointer back would keep both alive.
    std::weak_ptr<TutorialController> controller;
};

}  // namespace Nestwell::GameLogic::Tutorial
