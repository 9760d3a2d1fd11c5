/*
 * Tells the engine's type system which fields of a sound and of its clip entries can be read from
 * content, and resolves the category a sound belongs to. Entries have a reader of their own, so
 * they can be written in a short or a full form.
 */
#include "framework/media/audio/audio_object.hpp"

#include "engine/assets/content_reader.hpp"

namespace Kavo::Audio {
namespace {

// A scalar node fills in only the clip, and the other fields keep their defaults, such as volume,
// pitch and probability 1. Any other node is read field by field.
void ReadEntry(AudioObjectClip& entry, const Engine::ContentNode& node, Engine::ContentReader& reader) {
    node.IsScalar() ? reader.Read(node, entry.clip) : reader.ReadFields(node, entry);
}

}  // namespace

void AudioObjectClip::Describe(Engine::Type<AudioObjectClip>& type) {
    type.Field("name", &AudioObjectClip::name)
        .Field("clip", &AudioObjectClip::clip)
        .Field("volume", &AudioObjectClip::volume)
        .Field("randomVolume", &AudioObjectClip::randomVolume)
        .Field("delay", &AudioObjectClip::delay)
        .Field("randomDelay", &AudioObjectClip::randomDelay)
        .Field("pan", &AudioObjectClip::pan)
        .Field("probability", &AudioObjectClip::probability)
        .Field("pitch", &AudioObjectClip::pitch)
        .Field("randomPitch", &AudioObjectClip::randomPitch)
        .Field("fadeIn", &AudioObjectClip::fadeIn)
        .Field("fadeOut", &AudioObjectClip::fadeOut)
        .Reader(&ReadEntry);
}

void AudioObject::Describe(Engine::Type<AudioObject>& type) {
    type.Base<DataAsset>()
        .Field("volume", &AudioObject::volume)
        .Field("delay", &AudioObject::delay)
        .Field("playbackInterval", &AudioObject::playbackInterval)
        .Field("maxSimultaneousPlaybacks", &AudioObject::maxSimultaneousPlaybacks)
        .Field("stopOnSceneLoad", &AudioObject::stopOnSceneLoad)
        .Field("pickClipType", &AudioObject::pickClipType)
        .Field("loopType", &AudioObject::loopType)
        .Field("randomStartSample", &AudioObject::randomStartSample)
        .Field("audioClips", &AudioObject::audioClips)
        .Field("categoryType", &AudioObject::categoryType)
        .Field("category", &AudioObject::category);
    DescribeAsPartOf(type);
}

// The text in category counts only for Custom. The view then points into this object and must not
// outlive it, while the two built-in ids are constants.
std::string_view AudioObject::Category() const {
    if (categoryType == CategoryType::Sfx) return SfxCategoryId;
    if (categoryType == CategoryType::Music) return MusicCategoryId;
    return category;
}

}  // namespace Kavo::Audio
