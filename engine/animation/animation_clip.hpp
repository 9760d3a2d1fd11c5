#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_asset.hpp"
#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/ease.hpp"

namespace Engine {

struct AnimatedProperty;
struct ModelClip;

// How one property of one object changes over time.
struct AnimationTrack {
    Vector4 Sample(float time) const;

    // Empty for the animated object itself.
    std::string path;
    const AnimatedProperty* property = nullptr;
    // Rising, never empty, and as many as `values`.
    std::vector<float> times;
    std::vector<Vector4> values;
    Ease ease = Ease::Linear;
    // A key's value holds until the next key.
    bool stepped = false;
    // The keys are Euler angles, so that a turn can be longer than half a circle.
    bool inDegrees = false;
};

// A movement, imported with a model or written by hand.
class AnimationClip : public DataAsset {
public:
    static void Describe(Type<AnimationClip>& type);
    static Handle<AnimationClip> Import(ModelClip imported);

    float length = 0;
    bool loop = false;
    // Its paths start at the root of the model, rather than at the object that plays it.
    bool isFromModel = false;
    std::vector<AnimationTrack> tracks;
};

// Stands at the root of a model that has clips. Their paths start here.
class ModelClips : public Component {
public:
    static void Describe(Type<ModelClips>& type);

    Handle<AnimationClip> Find(std::string_view clipName) const;

    std::vector<Handle<AnimationClip>> clips;
};

}  // namespace Engine
