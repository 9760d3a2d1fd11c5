#include "framework/media/module.hpp"

#include "engine/core/type_registry.hpp"
#include "framework/media/audio/audio_manager.hpp"
#include "framework/media/audio/audio_object_source.hpp"
#include "framework/media/effects/effect_manager.hpp"
#include "framework/media/input/advanced_input_module.hpp"

namespace Kavo {

void RegisterMedia(Engine::Application& application) {
    Engine::TypeRegistry& types = application.Types();
    types.Add<Audio::AudioManager, Audio::AudioObject, Audio::AudioObjectComponent, Audio::AudioObjectSource>();
    types.Add<Effects::EffectComponent, Effects::EffectManager, Effects::EffectSettings>();
    types.Add<Input::AdvancedEventSystem, Input::AdvancedInputModule>();
}

}  // namespace Kavo
