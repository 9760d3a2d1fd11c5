/*
 * Plays one layer of a controller. `playing` holds the current state at its back and, before it,
 * those it is still fading over. Advance moves their times on, drops the hidden ones and may take
 * one transition; Sample then blends the rest into a pose. Times are in lengths of a state, so 1
 * is one full run whatever the clip's duration. AnimatorValues supplies the parameters and uses up
 * triggers.
 */
#include "engine/animation/layer_player.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.hpp"

namespace Engine {
namespace {

// A state with no clip, or with a still one, needs some length for its exit times to count in.
constexpr float StillLength = 1;

// Only a clip that content names outright is reported when missing. The state's own name is just a
// try, because a state may do without a clip.
Handle<AnimationClip> FindClip(const AnimatorState& state, Handle<ModelClips> model, const Component& owner) {
    if (state.clip) return state.clip;
    const bool isNamed = !state.modelClip.empty();
    const Handle<AnimationClip> clip = model ? model->Find(isNamed ? state.modelClip : state.name) : nullptr;
    if (!clip && isNamed) Log::Error(fmt::format("There is no model with a clip \"{}\".", state.modelClip), &owner);
    return clip;
}

}  // namespace

float AnimatorValues::Get(const AnimatorNumber& number) const {
    return number.parameter ? static_cast<float>(values[*number.parameter]) : number.constant;
}

// True for no conditions at all, so a transition with only an exit time depends on that alone.
bool AnimatorValues::Meet(const std::vector<AnimatorCondition>& conditions) const {
    return std::ranges::all_of(conditions, [this](const AnimatorCondition& condition) {
        return condition.parameter && condition.Holds(values[*condition.parameter]);
    });
}

// Call this and TakeTriggers only with conditions that Meet has accepted: both use the parameter
// without checking that there is one.
bool AnimatorValues::HasTrigger(const std::vector<AnimatorCondition>& conditions) const {
    return std::ranges::any_of(conditions, [this](const auto& condition) { return IsTrigger(*condition.parameter); });
}

// A trigger counts for one transition: setting it to 0 here keeps it from causing another in the
// next step.
void AnimatorValues::TakeTriggers(const std::vector<AnimatorCondition>& conditions) {
    for (const AnimatorCondition& condition : conditions) {
        if (IsTrigger(*condition.parameter)) values[*condition.parameter] = 0;
    }
}

void AnimatorValues::ClearTriggers() {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (IsTrigger(i)) values[i] = 0;
    }
}

LayerPlayer::LayerPlayer(AnimatorLayer source, Rig& rig, const Component& owner)
    : weight(source.weight), layer(std::move(source)) {
    // Keeps the order of the layer's states, so one index serves both lists.
    for (const AnimatorState& state : layer.states) {
        const Handle<AnimationClip> clip = FindClip(state, rig.Model(), owner);
        states.push_back({.bound = rig.Bind(clip, layer.mask),
                          .shortNameHash = NameHash(state.name),
                          .fullPathHash = NameHash(layer.name + '.' + state.name),
                          .length = clip && clip->length > 0 ? clip->length : StillLength,
                          .loop = state.loop.value_or(clip && clip->loop)});
    }
}

// Accepts the hash of "Walk" or of "Base Layer.Walk". Gives none if neither form matches.
std::optional<int> LayerPlayer::FindState(int hash) const {
    const auto found = std::ranges::find_if(
        states, [hash](const BoundState& state) { return state.shortNameHash == hash || state.fullPathHash == hash; });
    return found == states.end() ? std::nullopt : std::optional(static_cast<int>(found - states.begin()));
}

// Without a time, asking for the state that is already the latest lets it go on: with a fade
// nothing changes, and without one only the states fading beneath it are dropped. Giving a time
// always starts the state anew, even over itself.
void LayerPlayer::Enter(int state, float fadeDuration, std::optional<float> normalizedTime) {
    const bool goesOn = !normalizedTime && state == Latest().state;
    if (goesOn && fadeDuration > 0) return;
    // LayerBehaviours tells a new entry by this count, so it must not change when a state merely
    // goes on.
    if (!goesOn) ++entryCount;
    const double time = goesOn ? Latest().time : normalizedTime.value_or(0);
    if (!(fadeDuration > 0)) playing.clear();
    playing.push_back({.state = state, .time = time, .timeBefore = time, .fadeDuration = std::max(fadeDuration, 0.0f)});
}

void LayerPlayer::Advance(float seconds, AnimatorValues& values) {
    for (Playing& entry : playing) {
        entry.timeBefore = entry.time;
        // Half a second at speed 2 in a state 4 seconds long adds 0.25. The fade below counts
        // plain seconds, regardless of speed.
        entry.time += seconds * values.Get(layer.states[entry.state].speed) / LengthOf(entry.state);
        entry.fadeElapsed += std::abs(seconds);
    }
    // Searches from the newest state back to the first with full weight, which hides all before
    // it. Stepping on by one before base() makes the iterator point at that state itself, so it is
    // kept.
    const auto opaque = std::find_if(playing.rbegin(), playing.rend(), [](auto& entry) { return entry.Weight() >= 1; });
    playing.erase(playing.begin(), std::next(opaque).base());

    if (const AnimatorTransition* transition = FindTransition(values)) {
        // Only the chosen transition uses up its triggers; others stay set for a later one.
        values.TakeTriggers(transition->when);
        Enter(transition->to, transition->duration.value_or(layer.crossFade), transition->offset);
    }
}

const AnimatorTransition* LayerPlayer::FindTransition(const AnimatorValues& values) const {
    const auto isDue = [&](const AnimatorTransition& transition) {
        return values.Meet(transition.when) && (!transition.exitTime || HasReached(*transition.exitTime));
    };
    for (const AnimatorTransition& transition : layer.anyState) {
        const bool restarts = transition.to == Latest().state;
        // A condition such as a bool can stay true for many steps and would restart the state in
        // each. So a transition into the playing state also needs a trigger, which is used up.
        if (isDue(transition) && (!restarts || (transition.toSelf && values.HasTrigger(transition.when)))) {
            return &transition;
        }
    }
    // A state's own transitions wait until the fade into it is over.
    if (IsInTransition()) return nullptr;
    const std::vector<AnimatorTransition>& own = layer.states[Latest().state].transitions;
    const auto found = std::ranges::find_if(own, isDue);
    return found == own.end() ? nullptr : &*found;
}

// In a looping state an exit time of up to 1 comes round again, and counts only in the step that passes it.
bool LayerPlayer::HasReached(float exitTime) const {
    // Absolute values let a state that runs backwards reach its exit times too: -1.2 is past 1.
    const double time = std::abs(Latest().time), before = std::abs(Latest().timeBefore);
    if (!states[Latest().state].loop || exitTime > 1 || exitTime <= 0) return time >= exitTime;
    // For an exit time of 0.75, a step from 1.7 to 1.8 goes from floor(0.95) = 0 to floor(1.05) =
    // 1 and counts; the next, to 1.9, stays at 1 and does not.
    return std::floor(time - exitTime) > std::floor(before - exitTime);
}

float LayerPlayer::ClipTime(const Playing& entry, const AnimatorValues& values) const {
    const BoundState& state = states[entry.state];
    if (state.loop) {
        const double time = entry.time + values.Get(layer.states[entry.state].cycleOffset);
        // Taking off the floor also wraps negative times: -0.25 becomes 0.75, which is 1.5 seconds
        // into a clip of 2.
        return static_cast<float>(time - std::floor(time)) * state.length;
    }
    // A state that runs backwards begins at the clip's end.
    const bool isReversed = values.Get(layer.states[entry.state].speed) < 0 && entry.time <= 0;
    // Once backwards from the end: a time of -0.25 gives 0.75, and from -1 on it rests at the
    // clip's start.
    return static_cast<float>(std::clamp(entry.time + (isReversed ? 1 : 0), 0.0, 1.0)) * state.length;
}

// Skips a layer without weight just as Sample does, so that it claims nothing that it would not
// animate.
void LayerPlayer::Claim(Rig& rig) const {
    if (weight <= 0) return;
    for (const Playing& entry : playing) rig.Claim(states[entry.state].bound);
}

void LayerPlayer::Sample(const Rig& rig, const AnimatorValues& values, Pose& pose) {
    if (weight <= 0) return;
    layerPose = pose;
    for (const Playing& entry : playing) {
        // Each state starts from the pose of the layers below, not from the state before it.
        // `pose` must therefore stay unchanged until the last blend.
        statePose = pose;
        states[entry.state].bound.Sample(ClipTime(entry, values), statePose);
        // With weights of 1 and then 0.25, the older state keeps three quarters. The layer's own
        // weight applies once, to the finished mix.
        rig.Blend(layerPose, statePose, entry.Weight());
    }
    rig.Blend(pose, layerPose, weight);
}

// The time is not wrapped: 2.25 in a looping state means two full rounds and a quarter.
AnimatorStateInfo LayerPlayer::InfoOf(const Playing& entry) const {
    const BoundState& state = states[entry.state];
    return {state.shortNameHash, state.fullPathHash, static_cast<float>(entry.time), state.length, state.loop};
}

}  // namespace Engine
