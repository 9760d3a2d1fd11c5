/*
 * Keeps the enabled listeners in one shared service, along with the volume and pause that sources
 * read as they mix. Both settings belong to the service, so they stay when listeners come and go.
 */
#include "engine/audio/audio_listener.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/math/scalar.hpp"

namespace Engine {
namespace {

struct Listening {
    // In the order they were enabled. Disabling the last one hands hearing back to the one before
    // it.
    std::vector<Handle<AudioListener>> listeners;
    float volume = 1;
    bool isPaused = false;
};

}  // namespace

void AudioListener::Describe(Type<AudioListener>& type) { type.Base<Component>(); }

Handle<AudioListener> AudioListener::Current() {
    const auto& listeners = Service<Listening>().listeners;
    return listeners.empty() ? nullptr : listeners.back();
}

float AudioListener::Volume() { return Service<Listening>().volume; }
void AudioListener::SetVolume(float value) { Service<Listening>().volume = Math::Clamp01(value); }
bool AudioListener::IsPaused() { return Service<Listening>().isPaused; }
void AudioListener::SetPaused(bool value) { Service<Listening>().isPaused = value; }

void AudioListener::OnEnable() { Service<Listening>().listeners.emplace_back(this); }
void AudioListener::OnDisable() { std::erase(Service<Listening>().listeners, Handle<AudioListener>(this)); }

}  // namespace Engine
