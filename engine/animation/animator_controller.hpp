#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.hpp"
#include "engine/animation/animator_behaviour.hpp"
#include "engine/text/name_hash.hpp"

namespace Engine {

// A state or a parameter, by its name or by the NameHash of it. Only for passing as an argument.
struct AnimatorName {
    AnimatorName(int hash) : hash(hash) {}
    AnimatorName(std::string_view text) : hash(NameHash(text)), text(text) {}
    AnimatorName(const std::string& text) : AnimatorName(std::string_view(text)) {}
    AnimatorName(const char* text) : AnimatorName(std::string_view(text)) {}

    int hash;
    std::string_view text;
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    double initial = 0;
};

// Parameters of every type are numbers here: "Walking" stands for "Walking != 0".
struct AnimatorCondition {
    enum class Comparison { Equal, NotEqual, Less, Greater };

    static void Describe(Type<AnimatorCondition>& type);

    bool Holds(double value) const;

    // None after a mistake in content; the condition then never holds.
    std::optional<int> parameter;
    Comparison comparison = Comparison::NotEqual;
    double threshold = 0;
};

// A number, or the float parameter that holds it.
struct AnimatorNumber {
    static void Describe(Type<AnimatorNumber>& type);

    float constant = 0;
    std::optional<int> parameter;
};

struct AnimatorTransition {
    static void Describe(Type<AnimatorTransition>& type);

    int to = 0;
    std::vector<AnimatorCondition> when;
    // In lengths of the state that is left. With no conditions it is 1 unless given.
    std::optional<float> exitTime;
    // Seconds; the layer's `crossFade` unless given.
    std::optional<float> duration;
    // Where the new state starts, in lengths of it.
    float offset = 0;
    // For a transition from any state: whether its trigger may start the playing state again.
    bool toSelf = true;
};

struct AnimatorState {
    static void Describe(Type<AnimatorState>& type);

    std::string name;
    // At most one is set. With neither, the state plays the model's clip of its own name, if there is one.
    Handle<AnimationClip> clip;
    std::string modelClip;
    // The clip's own unless given.
    std::optional<bool> loop;
    AnimatorNumber speed{1};
    // Shifts a looping clip, in lengths of it, so that a herd does not move in step.
    AnimatorNumber cycleOffset;
    std::vector<AnimatorTransition> transitions;
    std::vector<Handle<AnimatorBehaviour>> behaviours;
    // The sub-machine that it belongs to, if any.
    std::string machine;
};

// A state machine that begins in its first state. What it animates overrides the layers before it, by its weight.
struct AnimatorLayer {
    static void Describe(Type<AnimatorLayer>& type);

    std::string name = "Base Layer";
    float weight = 1;
    // When given, only the objects at these paths and below them are animated.
    std::vector<std::string> mask;
    float crossFade = 0;
    std::vector<AnimatorState> states;
    // These are tried first, from whichever state, and also interrupt a transition.
    std::vector<AnimatorTransition> anyState;
    // The behaviours of each sub-machine.
    std::map<std::string, std::vector<Handle<AnimatorBehaviour>>> machines;
    // Whether the animator's object is sent "OnAnimatorIK", with the layer's number, in each step.
    bool ikPass = false;
};

// In content the first layer's fields stand at the top, and `layers` lists the further ones.
class AnimatorController : public DataAsset {
public:
    static void Describe(Type<AnimatorController>& type);

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
};

}  // namespace Engine
