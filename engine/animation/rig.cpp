/*
 * Ties the tracks of clips to the component properties that they animate, and carries poses to
 * those properties. Bind gives a property a numbered slot, and a pose holds its values in the same
 * order, so slots are appended and their numbers stay valid. In a step, Claim marks the slots in
 * use, RestPose gives the starting values, sampling and Blend change them, and Apply writes the
 * result to the components.
 */
#include "engine/animation/rig.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animated_property.hpp"
#include "engine/core/log.hpp"

namespace Engine {
namespace {

bool IsInMask(const std::string& path, std::span<const std::string> mask) {
    // The added slash lets a mask of "Arm" cover "Arm/Hand" but not "Armour". An empty mask covers
    // all paths.
    const auto covers = [&](const std::string& top) { return path == top || path.starts_with(top + '/'); };
    return mask.empty() || std::ranges::any_of(mask, covers);
}

Component* FindHolder(SceneObject& root, const AnimationTrack& track) {
    const Handle<SceneObject> object = track.path.empty() ? Handle<SceneObject>(root) : root.FindChild(track.path);
    return object ? track.property->holder(*object) : nullptr;
}

}  // namespace

void BoundClip::Sample(float seconds, Pose& pose) const {
    if (!clip) return;
    const std::vector<AnimationTrack>& tracks = clip->tracks;
    for (const auto [track, slot] : bindings) pose[slot] = tracks[track].Sample(seconds);
}

Rig::Rig(const Component& owner) : owner(owner), model(owner.GetComponentInChildren<ModelClips>(true)) {}

BoundClip Rig::Bind(Handle<AnimationClip> clip, std::span<const std::string> mask) {
    BoundClip bound{clip};
    if (!clip) return bound;
    SceneObject& root = clip->isFromModel && model ? model->GetSceneObject() : owner.GetSceneObject();
    for (std::size_t index = 0; index < clip->tracks.size(); ++index) {
        const AnimationTrack& track = clip->tracks[index];
        if (!IsInMask(track.path, mask)) continue;
        if (Component* holder = FindHolder(root, track)) {
            bound.bindings.push_back({index, SlotOf(*holder, *track.property)});
        } else {
            Log::Error(fmt::format("The clip \"{}\" finds no {} to animate at \"{}\".", clip->Name(),
                                   track.property->name, track.path),
                       &owner);
        }
    }
    return bound;
}

std::size_t Rig::SlotOf(Component& holder, const AnimatedProperty& property) {
    // Clips that move the same property of the same component share one slot, so that their values
    // can be blended there.
    const auto isSame = [&](const Slot& slot) { return slot.property == &property && slot.holder.Get() == &holder; };
    const std::size_t index = std::ranges::find_if(slots, isSame) - slots.begin();
    if (index == slots.size()) slots.push_back({holder, &property, property.read(holder)});
    return index;
}

void Rig::Claim(const BoundClip& clip) {
    for (const BoundClip::Binding& binding : clip.bindings) {
        Slot& slot = slots[binding.slot];
        // After a step that moved the slot, the component holds a clip's value, which must not be
        // taken for the rest. The rest is read afresh only when the last Apply left the slot
        // unmoved.
        if (!slot.isMoved && slot.holder) slot.rest = slot.property->read(*slot.holder);
        slot.isClaimed = true;
    }
}

void Rig::RestPose(Pose& pose) const {
    pose.resize(slots.size());
    std::ranges::transform(slots, pose.begin(), &Slot::rest);
}

void Rig::Blend(Pose& pose, const Pose& towards, float weight) const {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (pose[i] != towards[i])
            pose[i] = weight >= 1 ? towards[i] : slots[i].property->Blend(pose[i], towards[i], weight);
    }
}

// Equal values are not written again, so that a still pose leaves transforms and canvases clean.
void Rig::Apply(const Pose& pose) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        // The claim becomes isMoved and is cleared for the next step, while wasMoved keeps the
        // answer of the last one. A slot that has just lost its clips is thus written once more,
        // with the rest value if the pose began as RestPose, and then left alone.
        const bool wasMoved = std::exchange(slot.isMoved, std::exchange(slot.isClaimed, false));
        Component* holder = slot.isMoved || wasMoved ? slot.holder.Get() : nullptr;
        if (holder && slot.property->read(*holder) != pose[i]) slot.property->write(*holder, pose[i]);
    }
}

}  // namespace Engine
