/*
 * Gives world tests a fixture that looks into the scene, and a graph action that calls back into
 * the test. The two meet in the Script service: a test puts a function there under a name, and a
 * Cue with that name runs it when its state is entered.
 */
#pragma once

#include <map>

#include "engine/animation/animator.hpp"
#include "engine/render/camera.hpp"
#include "game/world/shared/blocking_action.hpp"
#include "tests/game/model/model_test.hpp"
#include "tests/support/near.hpp"
#include "tests/support/test_input.hpp"

namespace Nestwell {

// `Cue: {step: Name}` in a graph runs what the test has put under that name, and counts the exits from its state.
class Cue final : public AbstractSharedAction {
public:
    struct Script {
        std::map<std::string, std::function<void(Cue&)>> steps;
        int exits = 0;
    };

    static void Describe(Engine::Type<Cue>& type) { type.Base<AbstractSharedAction>().Field("step", &Cue::step); }

    void OnStateEnter() override {
        // Looking up an unknown name adds an empty function, which is skipped, so a step without
        // code does nothing.
        if (const auto& run = Engine::Service<Script>().steps[step]) run(*this);
    }
    void OnStateExit() override { ++Engine::Service<Script>().exits; }

private:
    std::string step;
};

class WorldTest : public ModelTest {
protected:
    // Graphs can name Cue only once its type is registered, so this comes before any test loads
    // one.
    WorldTest() { game.Types().Add<Cue>(); }

    static Engine::Handle<Engine::SceneObject> Find(std::string_view path) { return Engine::SceneObject::Find(path); }

    static Engine::Vector2 OnScreen(Engine::Vector3 point) {
        return Engine::Vector2(Engine::Camera::Main()->WorldToScreenPoint(point));
    }

    // Of the first animator at or below the object.
    static bool Shows(std::string_view path, const std::string& state) {
        return Find(path)->GetComponentInChildren<Engine::Animator>()->GetCurrentStateInfo().IsName(state);
    }

    static bool IsTriggered(const Engine::SceneObject& object, const std::string& trigger) {
        return object.GetComponent<Engine::Animator>()->GetBool(trigger);
    }

    // Climbs one level at a time, with a frame after each upgrade. From level 1, a call with 2
    // makes one upgrade; at or above the level it does nothing.
    void RaiseKennelTo(int level) {
        const auto kennel = game.Building("kennel");
        while (kennel->GetCurrentLevel() < level) {
            game.Record().UpgradeBuildingNoCheck(kennel, kennel->GetUpgradeState(kennel->GetCurrentLevel() + 1, true));
            game.RunFrames();
        }
    }

    // The load replaces the records, so a guest fetched earlier is no longer the one in the game.
    void Reload() {
        player.Save();
        player.Load();
        game.RunFrames();
    }

    Cue::Script& script = Engine::Service<Cue::Script>();
};

}  // namespace Nestwell
