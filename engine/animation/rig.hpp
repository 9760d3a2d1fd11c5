#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.hpp"

namespace Engine {

// A value for each slot of a rig.
using Pose = std::vector<Vector4>;

// A clip whose tracks have found their slots.
struct BoundClip {
    struct Binding {
        std::size_t track;
        std::size_t slot;
    };

    // Changes only the slots that it animates.
    void Sample(float seconds, Pose& pose) const;

    Handle<AnimationClip> clip;
    std::vector<Binding> bindings;
};

// The properties below one component that its clips move, each in a slot of its own.
// A property that no clip moves any longer goes back to where it was, and is then left alone.
class Rig {
public:
    explicit Rig(const Component& owner);

    // The first model at or below the owner's object, if it has clips.
    Handle<ModelClips> Model() const { return model; }
    // With a mask, only the tracks at or below those paths. A track that finds nothing to move is an error in the log.
    BoundClip Bind(Handle<AnimationClip> clip, std::span<const std::string> mask = {});

    // A step: Claim each clip that takes part, start from RestPose, sample and blend, then Apply.
    void Claim(const BoundClip& clip);
    void RestPose(Pose& pose) const;
    void Blend(Pose& pose, const Pose& towards, float weight) const;
    void Apply(const Pose& pose);

private:
    struct Slot {
        Handle<Component> holder;
        const AnimatedProperty* property;
        Vector4 rest;
        bool isClaimed = false;
        bool isMoved = false;
    };

    std::size_t SlotOf(Component& holder, const AnimatedProperty& property);

    const Component& owner;
    Handle<ModelClips> model;
    std::vector<Slot> slots;
};

}  // namespace Engine
