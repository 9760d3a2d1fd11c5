#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/animation/rig.hpp"

namespace Engine {

// The values of an animator's parameters, in the controller's order.
struct AnimatorValues {
    float Get(const AnimatorNumber& number) const;
    bool Meet(const std::vector<AnimatorCondition>& conditions) const;
    bool HasTrigger(const std::vector<AnimatorCondition>& conditions) const;
    void TakeTriggers(const std::vector<AnimatorCondition>& conditions);
    void ClearTriggers();
    bool IsTrigger(std::size_t index) const { return parameters[index].type == AnimatorParameterType::Trigger; }

    std::vector<AnimatorParameter> parameters;
    std::vector<double> values;
};

// Runs one layer of one animator.
class LayerPlayer {
public:
    // A state that is playing, and fading in over those before it.
    struct Playing {
        float Weight() const { return fadeElapsed < fadeDuration ? fadeElapsed / fadeDuration : 1; }

        int state = 0;
        // In lengths of the state.
        double time = 0;
        double timeBefore = 0;
        float fadeDuration = 0;
        float fadeElapsed = 0;
    };

    LayerPlayer(AnimatorLayer layer, Rig& rig, const Component& owner);

    std::optional<int> FindState(int hash) const;
    float LengthOf(int state) const { return states[state].length; }

    bool HasIKPass() const { return layer.ikPass; }
    // Rises whenever a state is entered.
    int EntryCount() const { return entryCount; }

    void Rewind() { Enter(0, 0, 0); }
    // Without a time, a state that is playing already goes on.
    void Enter(int state, float fadeDuration, std::optional<float> normalizedTime);
    void Advance(float seconds, AnimatorValues& values);
    // Overrides `pose`, which holds the layers before this one. Claim comes first, for all layers.
    void Claim(Rig& rig) const;
    void Sample(const Rig& rig, const AnimatorValues& values, Pose& pose);

    bool IsInTransition() const { return playing.size() > 1; }
    const Playing& Current() const { return playing[playing.size() - (IsInTransition() ? 2 : 1)]; }
    const Playing& Latest() const { return playing.back(); }
    AnimatorStateInfo InfoOf(const Playing& entry) const;
    Handle<AnimationClip> ClipOf(const Playing& entry) const { return states[entry.state].bound.clip; }

    float weight;
    // Never empty. It has more than two entries only when a transition was interrupted.
    std::vector<Playing> playing{Playing{}};

private:
    struct BoundState {
        BoundClip bound;
        int shortNameHash;
        int fullPathHash;
        float length;
        bool loop;
    };

    const AnimatorTransition* FindTransition(const AnimatorValues& values) const;
    bool HasReached(float exitTime) const;
    float ClipTime(const Playing& entry, const AnimatorValues& values) const;

    AnimatorLayer layer;
    std::vector<BoundState> states;
    int entryCount = 0;
    Pose layerPose;
    Pose statePose;
};

}  // namespace Engine
