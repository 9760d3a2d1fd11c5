#pragma once

#include <optional>

#include "framework/media/effects/effect_settings.hpp"
#include "framework/media/playback/pooled_player.hpp"

namespace Engine {
class Animation;
class ParticleSystem;
}  // namespace Engine

namespace Kavo::Effects {

// Shows one effect at a time, as an instance of each entry's template beneath itself.
class EffectComponent : public Playback::AbstractPlayer, public Playback::PlayerEvents<EffectComponent> {
public:
    static void Describe(Engine::Type<EffectComponent>& type);

    // `onCompleted` runs when the effect ends or a frame after it is stopped, but not when another takes its place.
    void Play(Engine::Handle<EffectSettings> effectSettings, CompletionHandler onCompleted = {});
    // False when it is not running.
    bool Stop();
    void Destroy() { Stop(); }

    // Both are none while it waits in the pool.
    Engine::Handle<EffectSettings> CurrentEffectSettings() const { return currentEffectSettings; }
    const Effect* CurrentEffect() const;

    void OnDestroy() override;

private:
    Engine::Coroutine PlayEntry(Playback::Cue cue) override;
    void PauseEntry() override;
    void ContinueEntry() override;
    void OnReturnedToPool() override;

    bool HasInstance() const;
    bool IsEntryPlaying() const;
    void StopEntry();
    void ReturnInstance();

    Engine::Handle<EffectSettings> currentEffectSettings;
    std::optional<int> currentEffectIndex;
    Engine::Handle<Engine::SceneObject> currentInstance;
    Engine::Handle<Engine::ParticleSystem> cachedParticleSystem;
    Engine::Handle<Engine::Animation> cachedAnimation;
};

}  // namespace Kavo::Effects
