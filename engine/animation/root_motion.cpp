/*
 * Turns the movement that clips give the motion bone into movement of the animator's object. Step
 * puts the bone back to its rest, measures how far the playing states have travelled since their
 * previous times, moves the root if asked to, and then serves a running match and a watched part.
 * Both of these rely on Predict, which strikes a future pose and returns to the present one. The
 * layer's times must have advanced before Step, since the way is measured between timeBefore and
 * time.
 */
#include "engine/animation/root_motion.hpp"

#include "engine/animation/animated_property.hpp"
#include "engine/animation/layer_player.hpp"

namespace Engine {
namespace {

using Stance = RootMotion::Stance;

// The tracks by which one clip moves the motion bone.
struct MotionTracks {
    MotionTracks(Handle<AnimationClip> clip, Handle<Transform> bone) {
        if (!clip || !bone) return;
        length = clip->length;
        for (const AnimationTrack& track : clip->tracks) {
            // The last name of the track's path must be the bone's whole name: "Rig/Hips" fits a
            // bone "Hips", but "Rig/LeftHips" does not.
            if (track.path != bone->Name() && !track.path.ends_with('/' + bone->Name())) continue;
            if (track.property->name == "position") position = &track;
            if (track.property->name == "rotation") rotation = &track;
        }
    }

    bool ChangesHeight() const {
        const auto differs = [this](Vector4 key) { return !Math::Approximately(key.y, position->values[0].y); };
        return position && std::ranges::any_of(position->values, differs);
    }

    Stance At(double time) const {
        const float seconds = static_cast<float>(std::clamp(time, 0.0, 1.0)) * length;
        const Vector4 turn = rotation ? rotation->Sample(seconds) : Vector4(0, 0, 0, 1);
        return {position ? Vector3(position->Sample(seconds)) : Vector3(), FromXyzw(turn.x, turn.y, turn.z, turn.w)};
    }

    // The way is expressed in the axes that the bone has at `from`, so ways that follow each other
    // are multiplied from left to right.
    Stance Between(double from, double to) const { return At(from).Inverted() * At(to); }

    // Each cycle goes on from where the one before it ended.
    Stance Looped(double from, double to) const {
        constexpr double MostCycles = 64;
        if (to < from) return Looped(to, from).Inverted();
        const double cycle = std::floor(from);
        double time = from - cycle, end = std::min(to - cycle, MostCycles);
        Stance way;
        // From 0.75 to 2.25, this adds 0.75 to 1, then the whole cycle 0 to 1, and the return adds
        // 0 to 0.25. MostCycles bounds the loop when a step spans a great many cycles.
        for (; end > 1; --end, time = 0) way = way * Between(time, 1);
        return way * Between(time, end);
    }

    const AnimationTrack* position = nullptr;
    const AnimationTrack* rotation = nullptr;
    float length = 0;
};

double CycleStart(const LayerPlayer& layer) {
    // Counting from timeBefore keeps a step that crosses a boundary in the cycle where it began:
    // from 1.9 to 2.1, the start is 1. A state that does not loop has one cycle, which starts at
    // 0.
    return layer.InfoOf(layer.Latest()).loop ? std::floor(layer.Latest().timeBefore) : 0;
}

}  // namespace

RootMotion::RootMotion(Skeleton& skeleton) : skeleton(skeleton) {
    if (const Handle<Transform> bone = skeleton.MotionBone()) {
        motionBoneRest = {bone->LocalPosition(), bone->LocalRotation()};
    }
}

Vector3 RootMotion::AngularVelocity() const {
    // A quaternion and its negative are the same turn. Taking the one whose w is not negative
    // gives the shorter way, so a turn of 350 degrees counts as 10 degrees in the other direction.
    const Quaternion turn = deltaRotation.w < 0 ? -deltaRotation : deltaRotation;
    return glm::axis(turn) * glm::angle(turn) * stepsPerSecond;
}

void RootMotion::Apply() {
    if (!hasMotion) return;
    skeleton.Root().Translate(deltaPosition, Space::World);
    skeleton.Root().Rotate(deltaRotation, Space::World);
}

void RootMotion::Step(float seconds, LayerPlayer& layer, bool movesRoot, const std::function<void()>& showPose) {
    stepsPerSecond = seconds != 0 ? 1 / seconds : 0;
    // The order matters: Measure takes the resting bone's rotation as its axes, Steer corrects
    // what remains after the root has moved, and the watched stance then includes that correction.
    HoldMotionBone();
    Measure(layer);
    if (movesRoot) Apply();
    if (match) Steer(layer, showPose);
    if (watched) watchedStance = Predict(watched->first, CycleStart(layer) + watched->second, layer, showPose);
}

void RootMotion::HoldMotionBone() {
    const Handle<Transform> bone = skeleton.MotionBone();
    if (!bone) return;
    bone->SetLocalPosition(motionBoneRest.position);
    bone->SetLocalRotation(motionBoneRest.rotation);
}

// Along the motion bone's axes, in the world's units.
Stance RootMotion::Travel(const LayerPlayer& layer, std::size_t entry, double from, double to) const {
    const LayerPlayer::Playing& playing = layer.playing[entry];
    const MotionTracks tracks(layer.ClipOf(playing), skeleton.MotionBone());
    Stance way = layer.InfoOf(playing).loop ? tracks.Looped(from, to) : tracks.Between(from, to);
    if (skeleton.MotionBone()) way.position *= skeleton.MotionBone()->Parent()->LossyScale();
    return way;
}

void RootMotion::Measure(const LayerPlayer& layer) {
    Stance step;
    hasMotion = false;
    for (std::size_t entry = 0; entry < layer.playing.size(); ++entry) {
        const LayerPlayer::Playing& playing = layer.playing[entry];
        const MotionTracks tracks(layer.ClipOf(playing), skeleton.MotionBone());
        const Stance way = Travel(layer, entry, playing.timeBefore, playing.time);
        // Later entries fade in over the earlier ones. With weights of 1 and 0.25, the step is
        // three quarters of the first way and one quarter of the second.
        step = {Lerp(step.position, way.position, playing.Weight()),
                Slerp(step.rotation, way.rotation, playing.Weight())};
        gravityWeight = Math::Lerp(gravityWeight, tracks.ChangesHeight() ? 0.0f : 1.0f, playing.Weight());
        hasMotion = hasMotion || tracks.position || tracks.rotation;
    }
    const Quaternion axes = hasMotion ? skeleton.MotionBone()->Rotation() : Quaternion();
    deltaPosition = axes * step.position;
    // The turn was measured in the bone's axes; multiplying by the axes and their inverse makes it
    // the same turn about the world's axes.
    deltaRotation = axes * step.rotation * Inverse(axes);
}

Transform& RootMotion::PartOf(AvatarTarget part) const {
    constexpr HumanBone Bones[] = {HumanBone::Hips, HumanBone::LeftFoot, HumanBone::RightFoot, HumanBone::LeftHand,
                                   HumanBone::RightHand};
    // Bones follows the order of AvatarTarget without Root. For Root, the subtraction wraps round
    // to the largest index, which fails the bounds check and so gives the root, as does a bone
    // that is not mapped.
    const std::size_t index = static_cast<std::size_t>(part) - 1;
    const Handle<Transform> bone = index < std::size(Bones) ? skeleton.Bone(Bones[index]) : nullptr;
    return bone ? *bone : skeleton.Root();
}

// Strikes the pose of that time for a moment, and adds the way that is still to go.
Stance RootMotion::Predict(AvatarTarget part, double time, LayerPlayer& layer, const std::function<void()>& showPose) {
    const auto poseAt = [&](double moment) {
        layer.playing.back().time = moment;
        showPose();
        // The pose may have moved the motion bone along its clip. Travel counts that way
        // separately, so it must not be in the pose too.
        HoldMotionBone();
    };
    const double now = layer.Latest().time;
    // The end of a cycle is meant, rather than the start of the next.
    poseAt(time > 0 ? time - 1e-6 : time);
    const Stance then = Stance::Of(PartOf(part));
    poseAt(now);

    const Stance anchor = Stance::Of(skeleton.MotionBone() ? *skeleton.MotionBone() : skeleton.Root());
    // The future pose was struck with the root at its present place. The way to go is measured in
    // the anchor's axes, so the anchor and its inverse carry it into the world before it is
    // applied to the part.
    return anchor * Travel(layer, layer.playing.size() - 1, now, time) * anchor.Inverted() * then;
}

void RootMotion::MatchTarget(const Match& request) {
    if (match) return;
    match = request;
    matchBegan.reset();
}

void RootMotion::InterruptMatchTarget(bool completeMatch) {
    if (match && completeMatch) {
        const Stance present = Stance::Of(PartOf(match->part));
        // Weigh overwrites the target, so it must run once for a match, and Steer has already run
        // it if the match has begun. With a weight of 0.5, a second pass would halve the remaining
        // distance again.
        if (!matchBegan) Weigh(present);
        Approach(present, 1);
    }
    match.reset();
}

void RootMotion::Steer(LayerPlayer& layer, const std::function<void()>& showPose) {
    const bool begins = !matchBegan;
    if (begins) matchBegan = {layer.EntryCount(), CycleStart(layer)};
    const auto [entry, cycle] = *matchBegan;
    const double now = layer.Latest().time, end = cycle + match->targetTime;
    // The entry count also tells a state that was entered again from one that simply plays on. A
    // match whose end lay at or before the start of this step has nothing left to steer.
    if (entry != layer.EntryCount() || layer.Latest().timeBefore >= end) return match.reset();

    const Stance unsteered = Predict(match->part, end, layer, showPose);
    if (begins) Weigh(unsteered);
    const double from = std::max(layer.Latest().timeBefore, cycle + match->startTime);
    // The share is this step's part of the time that is left, so the correction spreads evenly.
    // With the end at 0.9, a step from 0.4 to 0.5 takes 0.1 of 0.5, a fifth; the next takes 0.1 of
    // 0.4, a quarter of the remaining four fifths, which is a fifth of the whole again. Before the
    // start time the share is 0.
    if (now < end) return Approach(unsteered, now > from ? static_cast<float>((now - from) / (end - from)) : 0);
    Approach(unsteered, 1);
    match.reset();
}

// Leaves a target that is to be reached in full.
void RootMotion::Weigh(const Stance& unsteered) {
    Stance& target = match->target;
    target.position = unsteered.position + (target.position - unsteered.position) * match->positionWeight;
    target.rotation = Slerp(unsteered.rotation, target.rotation, match->rotationWeight);
}

// Moves the whole character, so that what stands at `from` goes that share of the way to the target.
void RootMotion::Approach(const Stance& from, float share) {
    const Stance to{Lerp(from.position, match->target.position, share),
                    Slerp(from.rotation, match->target.rotation, share)};
    // The movement that would take `from` to `to` is applied to the root, so the part keeps its
    // place relative to the root.
    const Stance root = to * from.Inverted() * Stance::Of(skeleton.Root());
    skeleton.Root().SetPosition(root.position);
    skeleton.Root().SetRotation(Normalized(root.rotation));
}

}  // namespace Engine
