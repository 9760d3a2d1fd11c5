#pragma once

#include "engine/scene/component.hpp"

namespace Engine {

// The player's ears. With none enabled, sounds are heard from the world's origin.
class AudioListener : public Component {
public:
    static void Describe(Type<AudioListener>& type);

    // The one that was enabled last.
    static Handle<AudioListener> Current();

    // These hold for all sources but those that ignore them.
    static float Volume();
    static void SetVolume(float value);
    static bool IsPaused();
    static void SetPaused(bool value);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
