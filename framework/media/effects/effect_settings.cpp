/*
 * Binds the content keys of effects and their entries to the members that hold them, and lets an
 * entry be written in a short form.
 */
#include "framework/media/effects/effect_settings.hpp"

#include "engine/assets/content_reader.hpp"

namespace Kavo::Effects {
namespace {

// A scalar node is read as the template alone, and the other members keep their defaults: no delay
// and a probability of 1. Any other node is read field by field.
void ReadEntry(Effect& entry, const Engine::ContentNode& node, Engine::ContentReader& reader) {
    node.IsScalar() ? reader.Read(node, entry.objectTemplate) : reader.ReadFields(node, entry);
}

}  // namespace

void Effect::Describe(Engine::Type<Effect>& type) {
    // The strings are the keys used in content. A member can be renamed freely, but a changed key
    // no longer matches content written with the old one.
    type.Field("name", &Effect::name)
        .Field("template", &Effect::objectTemplate)
        .Field("delay", &Effect::delay)
        .Field("randomDelay", &Effect::randomDelay)
        .Field("probability", &Effect::probability)
        .Reader(&ReadEntry);
}

void EffectSettings::Describe(Engine::Type<EffectSettings>& type) {
    type.Base<DataAsset>()
        .Field("useTimeout", &EffectSettings::useTimeout)
        .Field("time", &EffectSettings::time)
        .Field("delay", &EffectSettings::delay)
        .Field("playbackInterval", &EffectSettings::playbackInterval)
        .Field("maxSimultaneousPlaybacks", &EffectSettings::maxSimultaneousPlaybacks)
        .Field("stopOnSceneLoad", &EffectSettings::stopOnSceneLoad)
        .Field("pickType", &EffectSettings::pickType)
        .Field("loopType", &EffectSettings::loopType)
        .Field("effects", &EffectSettings::effects);
}

}  // namespace Kavo::Effects
