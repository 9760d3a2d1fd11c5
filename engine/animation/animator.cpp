/*
 * Runs the layers of a controller and poses the object by them. Parameters, layers, body and
 * recorded steps sit in one `Runtime`, which `Bound` makes on demand and `Rebind` throws away as a
 * whole. Frames and physics steps lead to `Evaluate`: it advances the layers or puts back a
 * recorded step, shows their pose, lets the behaviours follow, and leaves root motion and inverse
 * kinematics to `MoveBody`. Hooks that run on the way can replace the runtime, so `Evaluate` holds
 * on to the one it started with.
 */
#include "engine/animation/animator.hpp"

#include <algorithm>
#include <deque>

#include "engine/animation/animated_body.hpp"
#include "engine/animation/layer_behaviours.hpp"
#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type.hpp"
#include "engine/math/scalar.hpp"

namespace Engine {
namespace {

std::string Spell(AnimatorName name) {
    // A name can consist of a hash alone, with no text to show.
    return name.text.empty() ? fmt::format("with the hash {}", name.hash) : fmt::format("\"{}\"", name.text);
}

}  // namespace

struct Animator::Runtime {
    // What the layers were playing after one step. Parameter values and the layers' `weight` are
    // not kept, so playback poses with those of the moment.
    struct RecordedStep {
        float time;
        std::vector<std::vector<LayerPlayer::Playing>> layers;
    };

    // Without a controller the lists stay empty and lookups find nothing. `values.values` matches
    // `values.parameters` by index, and `behaviours` matches `layers`, so each pair must grow
    // together.
    explicit Runtime(const Animator& owner) : owner(owner), rig(owner) {
        if (!owner.controller) return;
        values.parameters = owner.controller->parameters;
        for (const AnimatorParameter& parameter : values.parameters) values.values.push_back(parameter.initial);
        for (const AnimatorLayer& layer : owner.controller->layers) {
            layers.emplace_back(layer, rig, owner);
            behaviours.emplace_back(layer);
        }
    }

    LayerPlayer* Layer(int index) { return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr; }

    // Calls `enter` with the layer and the state's number in it.
    template <class Enter>
    void WithState(AnimatorName name, int layerIndex, Enter enter) {
        // With `AnyLayer` the first layer that has the state wins. Otherwise only the given layer
        // is searched, and a number out of range ends in the warning below.
        for (int index = 0; index < std::ssize(layers); ++index) {
            if (layerIndex != AnyLayer && layerIndex != index) continue;
            if (const std::optional<int> state = layers[index].FindState(name.hash))
                return enter(layers[index], *state);
        }
        Complain("state", name);
    }

    // An empty name is a field that the designer has left blank.
    void Complain(std::string_view kind, AnimatorName name) const {
        if (!owner.controller || name.hash == 0) return;
        Log::Warning(fmt::format("The animator has no {} {}.", kind, Spell(name)), &owner);
    }

    // The layers claim first, then sample in order into one shared pose, which is applied once at
    // the end. `MoveBody` also hands this to the root motion as a callback, so it can run again
    // within a step and must not advance time.
    void ShowPose() {
        for (const LayerPlayer& layer : layers) layer.Claim(rig);
        rig.RestPose(pose);
        for (LayerPlayer& layer : layers) layer.Sample(rig, values, pose);
        rig.Apply(pose);
    }

    const Animator& owner;
    Rig rig;
    AnimatorValues values;
    std::vector<LayerPlayer> layers;
    std::deque<LayerBehaviours> behaviours;
    // Made when it is first needed.
    std::shared_ptr<AnimatedBody> body;
    Pose pose;
    std::deque<RecordedStep> recording;
};

void Animator::Describe(Type<Animator>& type) {
    type.Base<Component>()
        .Field("controller", &Animator::controller)
        .Field("avatar", &Animator::avatar)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode);
}

// Const because the getters need it too, hence the mutable `runtime`. The reference is good until
// `Rebind`.
Animator::Runtime& Animator::Bound() const {
    if (!runtime) runtime = std::make_shared<Runtime>(*this);
    return *runtime;
}

void Animator::SetController(Handle<AnimatorController> value) {
    controller = value;
    Rebind();
}

void Animator::Rebind() {
    recorder = {};
    // Taken out before anything is posed, so that hooks set off by `Apply` meet a new runtime
    // rather than this one. The local pointer keeps the old one alive to the end; the next call of
    // `Bound` makes its successor.
    const std::shared_ptr<Runtime> old = std::exchange(runtime, nullptr);
    if (!old) return;
    if (old->body) old->body->skeleton.Restore();
    Pose rest;
    old->rig.RestPose(rest);
    old->rig.Apply(rest);
}

void Animator::SetAvatar(Handle<Avatar> value) {
    avatar = value;
    // Only the body goes, while states and parameters stay. `Body` makes the next one with the new
    // avatar.
    if (const auto old = std::exchange(Bound().body, nullptr)) old->skeleton.Restore();
}

AnimatedBody& Animator::Body() const {
    std::shared_ptr<AnimatedBody>& body = Bound().body;
    if (!body) body = std::make_shared<AnimatedBody>(GetTransform(), avatar);
    return *body;
}

// The avatar is checked first, so that asking an animator without one builds no body.
// `IsMatchingTarget` does build one, and from then on `Evaluate` counts the animator as having a
// body.
bool Animator::IsHuman() const { return avatar && Body().skeleton.IsHuman(); }

bool Animator::HasRootMotion() const { return avatar && Body().motion.HasRootMotion(); }

bool Animator::IsMatchingTarget() const { return Body().motion.IsMatchingTarget(); }

bool Animator::IsOptimizable() const { return static_cast<bool>(avatar); }

// Gives the place where the value is stored, good until the runtime is replaced. A trigger answers
// to `Bool`, which is how `SetTrigger` and `GetBool` reach it. Name and type must both fit: asking
// for a float by an integer's name gives null and a warning.
double* Animator::FindParameter(AnimatorName name, AnimatorParameterType type) const {
    AnimatorValues& values = Bound().values;
    const auto found = std::ranges::find_if(values.parameters, [&](const AnimatorParameter& parameter) {
        const bool isTrigger = parameter.type == AnimatorParameterType::Trigger;
        return parameter.hash == name.hash && (isTrigger ? AnimatorParameterType::Bool : parameter.type) == type;
    });
    if (found != values.parameters.end()) return &values.values[found - values.parameters.begin()];
    Bound().Complain(fmt::format("{} parameter", NameOf(type)), name);
    return nullptr;
}

bool Animator::GetBool(AnimatorName name) const {
    const double* value = FindParameter(name, AnimatorParameterType::Bool);
    return value && *value != 0;
}

void Animator::SetBool(AnimatorName name, bool value) {
    if (double* stored = FindParameter(name, AnimatorParameterType::Bool)) *stored = value;
}

int Animator::GetInteger(AnimatorName name) const {
    const double* value = FindParameter(name, AnimatorParameterType::Int);
    return value ? Math::ToInt(*value) : 0;
}

void Animator::SetInteger(AnimatorName name, int value) {
    if (double* stored = FindParameter(name, AnimatorParameterType::Int)) *stored = value;
}

float Animator::GetFloat(AnimatorName name) const {
    const double* value = FindParameter(name, AnimatorParameterType::Float);
    return value ? static_cast<float>(*value) : 0;
}

void Animator::SetFloat(AnimatorName name, float value) {
    if (double* stored = FindParameter(name, AnimatorParameterType::Float)) *stored = value;
}

void Animator::SetFloat(AnimatorName name, float value, float dampTime, float deltaTime) {
    double* stored = FindParameter(name, AnimatorParameterType::Float);
    if (!stored) return;
    // An exponential share makes the result independent of the step size: two steps of 0.05 s get
    // as far as one of 0.1 s. With a `dampTime` of 0.1, one step of 0.1 s has a share of about
    // 0.63 and takes 0 to 6.3 on the way to 10. A `dampTime` of 0 or less jumps to the value.
    const float share = 1 - std::exp(-deltaTime / dampTime);
    *stored = dampTime > 0 ? Math::Lerp(static_cast<float>(*stored), value, share) : value;
}

void Animator::Play(AnimatorName state, int layer, std::optional<float> normalizedTime) {
    // A cross-fade without duration.
    CrossFade(state, 0, layer, normalizedTime);
}

void Animator::PlayInFixedTime(AnimatorName state, int layer, std::optional<float> seconds) {
    CrossFadeInFixedTime(state, 0, layer, seconds);
}

void Animator::CrossFade(AnimatorName state, float normalizedDuration, int layer, std::optional<float> normalizedTime) {
    Bound().WithState(state, layer, [&](LayerPlayer& player, int index) {
        // `Enter` takes the duration in seconds: 0.25 of a latest state that is 2 s long makes 0.5
        // s.
        player.Enter(index, normalizedDuration * player.LengthOf(player.Latest().state), normalizedTime);
    });
}

void Animator::CrossFadeInFixedTime(AnimatorName state, float duration, int layer, std::optional<float> seconds) {
    Bound().WithState(state, layer, [&](LayerPlayer& player, int index) {
        // The start goes the other way, from seconds to a share of the entered state: 0.5 s into 2
        // s is 0.25. A missing start must stay missing, since 0 would restart a state that is
        // already playing.
        player.Enter(index, duration, seconds ? std::optional(*seconds / player.LengthOf(index)) : std::nullopt);
    });
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    const LayerPlayer* player = Bound().Layer(layer);
    return player ? player->InfoOf(player->Current()) : AnimatorStateInfo();
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    const LayerPlayer* player = Bound().Layer(layer);
    // `IsInTransition` is also false for an unknown layer, so `player` is not null where it is
    // used. Outside a transition the hashes are 0, which `IsName` never matches.
    return IsInTransition(layer) ? player->InfoOf(player->Latest()) : AnimatorStateInfo();
}

Handle<AnimationClip> Animator::GetCurrentClip(int layer) const {
    const LayerPlayer* player = Bound().Layer(layer);
    return player ? player->ClipOf(player->Current()) : nullptr;
}

bool Animator::IsInTransition(int layer) const {
    const LayerPlayer* player = Bound().Layer(layer);
    return player && player->IsInTransition();
}

int Animator::LayerCount() const { return static_cast<int>(Bound().layers.size()); }

void Animator::SetLayerWeight(int layer, float weight) {
    if (LayerPlayer* player = Bound().Layer(layer)) player->weight = Math::Clamp01(weight);
}

void Animator::OnEnable() {
    // Both phases are joined whatever the mode, so `SetUpdateMode` can change it at any time. The
    // two handlers test for opposite modes, so only one of them moves the animator on.
    Application::Current().On(Phase::Animation).Add(this, &Animator::HandleFrame);
    Application::Current().On(Phase::Physics).Add(this, &Animator::HandlePhysicsStep);
}

void Animator::OnDisable() {
    Application::Current().On(Phase::Animation).Remove(this, &Animator::HandleFrame);
    Application::Current().On(Phase::Physics).Remove(this, &Animator::HandlePhysicsStep);
    // Looks at `runtime` directly, because `Bound` would build one just to reset it.
    if (!runtime) return;
    runtime->values.ClearTriggers();
    // If only the component was disabled, the object is still active and the layers keep their
    // states for later.
    if (GetSceneObject().IsActiveInHierarchy()) return;
    for (LayerPlayer& layer : runtime->layers) layer.Rewind();
}

void Animator::HandleFrame() {
    if (!IsActiveAndEnabled() || updateMode == AnimatorUpdateMode::AnimatePhysics) return;
    Evaluate(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::HandlePhysicsStep() {
    if (IsActiveAndEnabled() && updateMode == AnimatorUpdateMode::AnimatePhysics) Evaluate(Time::DeltaTime());
}

void Animator::Evaluate(float seconds) {
    // Only the object has to be active. A direct call moves a disabled animator too, unlike the
    // two handlers.
    if (!GetSceneObject().IsActiveInHierarchy()) return;
    if (recorder.isPlayingBack) {
        ShowRecordedStep();
    } else {
        Runtime& bound = Bound();
        // `speed` scales the layers alone; recording and root motion get the plain seconds. At
        // speed 2 a step of 0.1 s moves the states on by 0.2 s and the recording by 0.1 s.
        for (LayerPlayer& layer : bound.layers) layer.Advance(seconds * speed, bound.values);
        if (recorder.isRecording) Record(seconds);
    }
    // Held here because a clip can activate objects, whose hooks may rebind this animator.
    const std::shared_ptr<Runtime> held = runtime;
    // An avatar or a layer with an IK pass calls for a body. One that was made earlier through
    // `Body` goes on being used as well.
    const bool hasBody = avatar || held->body || std::ranges::any_of(held->layers, &LayerPlayer::HasIKPass);
    // Has to come before the new pose is shown, which would otherwise be overwritten by what is
    // restored.
    if (hasBody) Body().skeleton.Restore();
    held->ShowPose();
    for (std::size_t i = 0; i < held->layers.size(); ++i) held->behaviours[i].Follow(held->layers[i], *this);
    // A runtime that was replaced in the meantime must no longer move the body. `MoveBody` takes
    // the first layer, so there has to be one.
    if (hasBody && held == runtime && !held->layers.empty()) MoveBody(*held, seconds);
}

void Animator::MoveBody(Runtime& bound, float seconds) {
    // A hook may have called `SetAvatar`, which empties the body of this same runtime. The copy
    // also keeps the body alive through the callbacks below.
    const std::shared_ptr<AnimatedBody> body = bound.body;
    if (!body) return;
    body->motion.Step(seconds, bound.layers.front(), applyRootMotion, [&bound] { bound.ShowPose(); });
    for (const LayerBehaviours& layer : bound.behaviours) layer.TellState(&AnimatorBehaviour::OnStateMove, *this);
    // Comes after the `OnStateMove` calls, so that overrides set there count in the same step.
    body->skeleton.ApplyOverrides();

    for (int layer = 0; layer < std::ssize(bound.layers); ++layer) {
        if (!bound.layers[layer].HasIKPass()) continue;
        // The object's own scripts and then the layer's behaviours are called between `BeginPass`
        // and `Solve`, so what they ask for goes into this layer's pass.
        body->ik.BeginPass();
        GetSceneObject().SendMessage("OnAnimatorIK", layer);
        bound.behaviours[layer].TellState(&AnimatorBehaviour::OnStateIK, *this);
        body->ik.Solve();
    }
}

void Animator::StartRecording(int frameCount) {
    Bound().recording.clear();
    // Replacing the whole recorder sets the elapsed time back to 0 and ends a playback. A negative
    // count becomes 0, which keeps all steps.
    recorder = {.isRecording = true, .capacity = static_cast<std::size_t>(std::max(frameCount, 0))};
}

void Animator::StartPlayback() {
    const auto& recording = Bound().recording;
    recorder.isRecording = false;
    recorder.isPlayingBack = true;
    // The oldest step kept may not be the first one recorded. With room for 2 steps of 0.1 s, five
    // steps leave those at 0.4 and 0.5, and playback starts at 0.4.
    recorder.playbackTime = recording.empty() ? 0 : recording.front().time;
}

void Animator::Record(float seconds) {
    auto& recording = Bound().recording;
    // Added before the step is stamped, so a first step of 0.1 s stands at 0.1 rather than 0.
    recorder.elapsed += seconds;
    Runtime::RecordedStep& step = recording.emplace_back(Runtime::RecordedStep{recorder.elapsed});
    for (const LayerPlayer& layer : Bound().layers) step.layers.push_back(layer.playing);
    if (recorder.capacity > 0 && recording.size() > recorder.capacity) recording.pop_front();
}

void Animator::ShowRecordedStep() {
    Runtime& bound = Bound();
    // With nothing recorded the layers stay as they are, and `Evaluate` shows them standing still.
    if (bound.recording.empty()) return;
    // Finds the first step at or after the playback time. With steps at 0.1, 0.2 and 0.3, a time
    // of 0.15 shows the one at 0.2, and any time past 0.3 shows the last.
    const auto later =
        std::ranges::lower_bound(bound.recording, recorder.playbackTime, {}, &Runtime::RecordedStep::time);
    const Runtime::RecordedStep& step = later == bound.recording.end() ? bound.recording.back() : *later;
    // The counts match because a rebind drops the recording together with the layers. What is
    // written here stays, so after `StopPlayback` the layers go on from the step last shown.
    for (std::size_t i = 0; i < bound.layers.size(); ++i) bound.layers[i].playing = step.layers[i];
}

}  // namespace Engine
