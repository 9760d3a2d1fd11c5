#pragma once

#include <memory>
#include <string>

#include "engine/animation/animation_clip.hpp"

namespace Engine {

// Plays one clip at a time, with no controller and no blending. What it has moved stays where it is left.
class Animation : public Component {
public:
    static void Describe(Type<Animation>& type);

    // Starts `clip`, or without one the model's first clip. False when there is none. A playing clip goes on.
    bool Play();
    // A clip of the model that it sits on.
    bool Play(std::string_view clipName);
    void Stop() { playing.reset(); }
    bool IsPlaying() const { return playing != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    Handle<AnimationClip> clip;
    bool playAutomatically = true;
    // Also loops a clip that does not say so itself.
    bool loop = false;

private:
    struct Playing;

    bool Begin(Handle<AnimationClip> next);
    void HandleFrame();

    std::shared_ptr<Playing> playing;
};

}  // namespace Engine
