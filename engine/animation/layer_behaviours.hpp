#pragma once

#include <deque>

#include "engine/animation/animator_behaviour.hpp"
#include "engine/animation/layer_player.hpp"
#include "engine/core/owned.hpp"

namespace Engine {

// One animator's copies of one layer's behaviours.
class LayerBehaviours {
public:
    using Hook = void (AnimatorBehaviour::*)(Animator&);

    explicit LayerBehaviours(const AnimatorLayer& layer);

    // Tells them of a change of state since the last call, or else of an update.
    void Follow(const LayerPlayer& player, Animator& animator);
    // Those of the current state and of its sub-machine.
    void TellState(Hook hook, Animator& animator) const;

private:
    using List = std::vector<Handle<AnimatorBehaviour>>;

    struct StateBehaviours {
        List own;
        std::string machine;
    };

    List CopyOf(const List& originals);
    void TellMachine(Hook hook, Animator& animator) const;

    std::deque<Owned<AnimatorBehaviour>> copies;
    std::vector<StateBehaviours> states;
    std::map<std::string, List> machines;
    const StateBehaviours* current = nullptr;
    int entryCount = 0;
};

}  // namespace Engine
