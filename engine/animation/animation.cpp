/*
 * Plays a single clip on an object, frame by frame. `Begin` makes a `Playing`, which binds the
 * clip to the object's rig; `HandleFrame` then advances its time, samples it into a pose and
 * applies that. A null `playing` means stopped, which is also how a finished clip ends.
 */
#include "engine/animation/animation.hpp"

#include "engine/animation/rig.hpp"
#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/math/scalar.hpp"

namespace Engine {

struct Animation::Playing {
    Playing(const Component& owner, Handle<AnimationClip> clip) : rig(owner), bound(rig.Bind(clip)) {}

    // Must stay declared before `bound`, which is made from it: members are initialised in this
    // order.
    Rig rig;
    BoundClip bound;
    Pose pose;
    float seconds = 0;
};

void Animation::Describe(Type<Animation>& type) {
    type.Base<Component>()
        .Field("clip", &Animation::clip)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("loop", &Animation::loop);
}

bool Animation::Play() {
    if (clip) return Begin(clip);
    const Handle<ModelClips> model = GetComponentInChildren<ModelClips>(true);
    return model && !model->clips.empty() && Begin(model->clips.front());
}

bool Animation::Play(std::string_view clipName) {
    const Handle<ModelClips> model = GetComponentInChildren<ModelClips>(true);
    return model && Begin(model->Find(clipName));
}

bool Animation::Begin(Handle<AnimationClip> next) {
    if (!next) return false;
    if (!playing || playing->bound.clip != next) playing = std::make_shared<Playing>(*this, next);
    return true;
}

void Animation::OnEnable() {
    Application::Current().On(Phase::Animation).Add(this, &Animation::HandleFrame);
    // A clip that was started before this was enabled is left to run.
    if (playAutomatically && !playing) Play();
}

void Animation::OnDisable() {
    Application::Current().On(Phase::Animation).Remove(this, &Animation::HandleFrame);
    Stop();
}

void Animation::HandleFrame() {
    // Held here because a clip can deactivate objects, whose hooks may stop it.
    const std::shared_ptr<Playing> now = playing;
    if (!now || !now->bound.clip) return Stop();

    const AnimationClip& current = *now->bound.clip;
    now->seconds += Time::DeltaTime();
    if (loop || current.loop) {
        // In a clip of 2 s, 1.9 s plus a step of 0.3 s goes on at 0.2 s. A clip without length
        // stays at 0.
        now->seconds = current.length > 0 ? Math::Repeat(now->seconds, current.length) : 0;
    } else if (now->seconds >= current.length) {
        // Clamped so that the last pose is the clip's very end. Stopping comes before `Apply`, so
        // a clip that a hook starts from there is not stopped again; `now` keeps this one alive
        // until it is shown.
        now->seconds = current.length;
        Stop();
    }
    now->rig.Claim(now->bound);
    now->rig.RestPose(now->pose);
    now->bound.Sample(now->seconds, now->pose);
    now->rig.Apply(now->pose);
}

}  // namespace Engine
