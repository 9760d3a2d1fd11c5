/*
 * Makes the audio types known to an application and sets one import function for three sound file
 * extensions.
 */
#include "engine/audio/module.hpp"

#include "engine/assets/content.hpp"
#include "engine/audio/audio_effects.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/type_registry.hpp"

namespace Engine {
namespace {

std::vector<Handle<Object>> ImportSound(const ImportRequest& request, ContentReader&) {
    return {AudioClip::Import(request.path, request.bytes)};
}

}  // namespace

void RegisterAudio(Application& application) {
    application.Types().Add<AudioListener, AudioMixerGroup, AudioSource, AudioLowPassFilter, AudioReverbZone>();
    for (const char* extension : {".ogg", ".wav", ".flac"}) {
        // Service makes Content here if nothing has used it yet, which also settles its place in
        // the order services end.
        application.Service<Content>().AddImporter(extension, &ImportSound);
    }
}

}  // namespace Engine
