#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/animation/animator_controller.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

class Avatar;
struct AnimatedBody;

enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };

struct AnimatorStateInfo {
    // By its own name or as "Layer.State".
    bool IsName(AnimatorName name) const {
        return name.hash != 0 && (name.hash == shortNameHash || name.hash == fullPathHash);
    }

    int shortNameHash = 0;
    int fullPathHash = 0;
    // 1 for each time through the clip.
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;
};

// Runs a controller's states and poses its object, and those below it, by their clips.
// Every call is safe before it wakes, while it is inactive and without a controller. An unknown name is a warning.
// Disabling it clears the triggers; deactivating its object also takes it back to its first states.
class Animator : public Component {
public:
    // The first layer that has the state.
    static constexpr int AnyLayer = -1;

    static void Describe(Type<Animator>& type);

    Handle<AnimatorController> Controller() const { return controller; }
    void SetController(Handle<AnimatorController> value);
    // Starts afresh, and looks for its model and the objects that it moves again.
    void Rebind();

    Handle<Avatar> GetAvatar() const { return avatar; }
    void SetAvatar(Handle<Avatar> value);
    // Its bones, root motion and inverse kinematics. Good until it is rebound or has another avatar.
    AnimatedBody& Body() const;
    // Whether the root motion moves its object.
    bool applyRootMotion = false;

    // A trigger stays set until a transition takes it. GetBool tells whether it still is.
    void SetTrigger(AnimatorName name) { SetBool(name, true); }
    void ResetTrigger(AnimatorName name) { SetBool(name, false); }
    bool GetBool(AnimatorName name) const;
    void SetBool(AnimatorName name, bool value);
    int GetInteger(AnimatorName name) const;
    void SetInteger(AnimatorName name, int value);
    float GetFloat(AnimatorName name) const;
    void SetFloat(AnimatorName name, float value);
    // One step towards the value, which is about two thirds reached after `dampTime`.
    void SetFloat(AnimatorName name, float value, float dampTime, float deltaTime);

    // Without a start time a state begins at 0, unless it is playing already: then it simply goes on.
    void Play(AnimatorName state, int layer = AnyLayer, std::optional<float> normalizedTime = {});
    void PlayInFixedTime(AnimatorName state, int layer = AnyLayer, std::optional<float> seconds = {});
    // The duration counts in lengths of the state that is left.
    void CrossFade(AnimatorName state, float normalizedDuration, int layer = AnyLayer,
                   std::optional<float> normalizedTime = {});
    void CrossFadeInFixedTime(AnimatorName state, float duration, int layer = AnyLayer,
                              std::optional<float> seconds = {});

    // During a transition the current state is still the one that is left.
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    AnimatorStateInfo GetNextStateInfo(int layer = 0) const;
    Handle<AnimationClip> GetCurrentClip(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    int LayerCount() const;
    void SetLayerWeight(int layer, float weight);

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    void SetUpdateMode(AnimatorUpdateMode value) { updateMode = value; }

    // Moves on by this much at once, besides its own step in every frame.
    void Evaluate(float seconds);

    // Keeps the last `frameCount` steps, or all of them for 0. Playback shows the step at the playback time, which
    // counts from the start of the recording and moves only when it is set.
    void StartRecording(int frameCount);
    void StopRecording() { recorder.isRecording = false; }
    void StartPlayback();
    void StopPlayback() { recorder.isPlayingBack = false; }
    float PlaybackTime() const { return recorder.playbackTime; }
    void SetPlaybackTime(float seconds) { recorder.playbackTime = seconds; }

    bool IsInitialized() const { return controller && IsActiveAndEnabled(); }
    bool HasBoundPlayables() const { return IsInitialized() && LayerCount() > 0; }
    bool HasTransformHierarchy() const { return !GetSceneObject().Children().empty(); }

    bool IsHuman() const;
    bool HasRootMotion() const;
    bool IsMatchingTarget() const;
    // Both follow from the avatar: it knows its bones, and its centre is the hips as all layers have posed them.
    bool IsOptimizable() const;
    bool LayersAffectMassCenter() const { return IsHuman(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Runtime;

    struct Recorder {
        bool isRecording = false;
        bool isPlayingBack = false;
        std::size_t capacity = 0;
        float elapsed = 0;
        float playbackTime = 0;
    };

    // Made at first use, since others often call before this has woken.
    Runtime& Bound() const;
    double* FindParameter(AnimatorName name, AnimatorParameterType type) const;
    void HandleFrame();
    void HandlePhysicsStep();
    void MoveBody(Runtime& bound, float seconds);
    void Record(float seconds);
    void ShowRecordedStep();

    Handle<AnimatorController> controller;
    Handle<Avatar> avatar;
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    Recorder recorder;
    mutable std::shared_ptr<Runtime> runtime;
};

}  // namespace Engine
