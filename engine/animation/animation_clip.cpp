/*
 * Builds clips from written content or an imported model, and works out a track's value at a given
 * time. `ReadClip` goes through `ReadTrack` and `ReadKey`, while `Import` moves finished keys
 * over. Written rotations are Euler angles and imported ones quaternions; `inDegrees` tells them
 * apart, and `Sample` gives out a quaternion for both.
 */
#include "engine/animation/animation_clip.hpp"

#include <algorithm>
#include <charconv>

#include "engine/animation/animated_property.hpp"
#include "engine/assets/content_reader.hpp"
#include "engine/math/color.hpp"
#include "engine/math/scalar.hpp"
#include "engine/render/model_clip.hpp"

namespace Engine {
namespace {

using Kind = AnimatedProperty::Kind;

// The three names must stay in the table of `AnimatedProperty`, since `Interpolate` follows the
// pointer found here. What is neither position nor rotation counts as scale.
const AnimatedProperty* PropertyOf(const ModelChannel& channel) {
    using Property = ModelChannel::Property;
    if (channel.property == Property::Position) return AnimatedProperty::Find("position");
    return AnimatedProperty::Find(channel.property == Property::Rotation ? "rotation" : "scale");
}

Vector4 ReadKeyValue(const ContentNode& node, Kind kind, ContentReader& reader) {
    switch (kind) {
        case Kind::Switch: return {reader.Read<bool>(node) ? 1 : 0, 0, 0, 0};
        case Kind::Number: return {reader.Read<float>(node), 0, 0, 0};
        case Kind::Vector2: return {reader.Read<Vector2>(node), 0, 0};
        case Kind::Vector3: return {reader.Read<Vector3>(node), 0};
        case Kind::Rotation:
            // A lone number turns about z: 90 is read as (0, 0, 90).
            return {node.IsScalar() ? Vector3(0, 0, reader.Read<float>(node)) : reader.Read<Vector3>(node), 0};
        case Kind::Color: break;
    }
    const auto color = reader.Read<Color>(node);
    return {color.r, color.g, color.b, color.a};
}

void ReadKey(AnimationTrack& track, const ContentNode& key, ContentReader& reader) {
    if (key.Key() == "ease") return reader.Read(key, track.ease);
    if (key.Key() == "stepped") return reader.Read(key, track.stepped);

    float time = 0;
    const char* end = key.Key().data() + key.Key().size();
    // The number must reach to the end of the key: "1.5s" stops at the s and is refused.
    // `from_chars` also accepts "inf" and "nan", which `isfinite` keeps out.
    if (std::from_chars(key.Key().data(), end, time).ptr != end || !std::isfinite(time) || time < 0) {
        return reader.Error(key, fmt::format("expected the time of a key in seconds, found \"{}\"", key.Key()));
    }
    // `Interpolate` finds keys by binary search, which needs sorted times. A refused key adds
    // neither a time nor a value, so both lists stay equally long.
    if (!track.times.empty() && time <= track.times.back()) return reader.Error(key, "the times of keys must rise");
    track.times.push_back(time);
    track.values.push_back(ReadKeyValue(key, track.property->kind, reader));
}

// `Path/To/Object.property: {time: value, ...}`, or one value that holds throughout.
void ReadTrack(AnimationClip& clip, const ContentNode& node, Ease ease, ContentReader& reader) {
    // Split at the last dot, so that objects can have dots in their names: "Door.L.rotation" gives
    // the path "Door.L" and the property "rotation". Without a dot the whole key is the property
    // and the path stays empty.
    const std::size_t dot = node.Key().rfind('.');
    const bool hasPath = dot != std::string::npos;
    const std::string name = node.Key().substr(hasPath ? dot + 1 : 0);
    AnimationTrack track{.path = node.Key().substr(0, hasPath ? dot : 0), .property = AnimatedProperty::Find(name)};
    if (!track.property) {
        std::vector<std::string_view> known;
        for (const AnimatedProperty& property : AnimatedProperty::All()) known.push_back(property.name);
        return reader.Unknown(node, "clips cannot animate", name, known);
    }

    // Defaults, set before the keys are read because an `ease` or `stepped` among the keys
    // replaces them. Either one then counts for the whole track, wherever it stands.
    track.ease = ease;
    track.stepped = track.property->kind == Kind::Switch;
    track.inDegrees = track.property->kind == Kind::Rotation;
    if (node.IsMap()) {
        for (const ContentNode& key : node.Items()) ReadKey(track, key, reader);
    } else {
        // One key at 0 is enough for a constant, as `Interpolate` holds the first and last values
        // beyond their times.
        track.times = {0};
        track.values = {ReadKeyValue(node, track.property->kind, reader)};
    }
    // Kept out of the clip because `ReadClip` takes the last time and `Interpolate` the first
    // value of a track without checking for any.
    if (track.times.empty()) return reader.Error(node, "a track needs at least one key");
    clip.tracks.push_back(std::move(track));
}

void ReadClip(AnimationClip& clip, const ContentNode& node, ContentReader& reader) {
    reader.ReadFields(node, clip, {"ease", "tracks"});
    const ContentNode* tracks = node.Find("tracks");
    if (!tracks) return;
    if (!tracks->IsMap()) return reader.Error(*tracks, "tracks: expected properties with their keys");

    const Ease ease = node.Find("ease") ? reader.Read<Ease>(*node.Find("ease")) : Ease::Linear;
    for (const ContentNode& track : tracks->Items()) ReadTrack(clip, track, ease, reader);
    // A written length wins, even where keys go on beyond it. Otherwise the latest key decides:
    // tracks that end at 0.5 and 1.25 make a length of 1.25.
    if (node.Find("length")) return;
    for (const AnimationTrack& track : clip.tracks) clip.length = std::max(clip.length, track.times.back());
}

// `next` is the first key later than `time`, so a key already counts at its exact time. With keys
// at 0, 1 and 3, a time of 1.5 gives `next` = 2 and lies a quarter of the way from the second key
// to the third, before easing.
Vector4 Interpolate(const AnimationTrack& track, float time) {
    const std::size_t next = std::ranges::upper_bound(track.times, time) - track.times.begin();
    if (next == 0) return track.values.front();
    if (next == track.times.size() || track.stepped) return track.values[next - 1];

    const Vector4 from = track.values[next - 1], to = track.values[next];
    if (from == to) return from;
    const float t = Evaluate(track.ease, Math::InverseLerp(track.times[next - 1], track.times[next], time));
    // Angles mix number by number, so 0 to 720 passes 360 halfway and makes two full turns.
    // `Blend` would take the shorter way between two quaternions.
    return track.inDegrees ? glm::mix(from, to, t) : track.property->Blend(from, to, t);
}

}  // namespace

Vector4 AnimationTrack::Sample(float time) const {
    const Vector4 value = Interpolate(*this, time);
    if (!inDegrees) return value;
    const Quaternion rotation = FromEuler(Vector3(value));
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Base<DataAsset>().Field("length", &AnimationClip::length).Field("loop", &AnimationClip::loop);
    type.Reader(&ReadClip);
}

Handle<AnimationClip> AnimationClip::Import(ModelClip imported) {
    const Handle<AnimationClip> clip = CreateAsset<AnimationClip>();
    clip->SetName(std::move(imported.name));
    clip->length = imported.length;
    clip->isFromModel = true;
    for (ModelChannel& channel : imported.channels) {
        // `inDegrees` keeps its default of false, which marks the rotations as quaternions. The
        // path and the keys can be moved out because `imported` is this function's own copy.
        clip->tracks.push_back({.path = std::move(channel.path),
                                .property = PropertyOf(channel),
                                .times = std::move(channel.times),
                                .values = std::move(channel.values),
                                .stepped = channel.stepped});
    }
    return clip;
}

void ModelClips::Describe(Type<ModelClips>& type) { type.Base<Component>().Field("clips", &ModelClips::clips); }

Handle<AnimationClip> ModelClips::Find(std::string_view clipName) const {
    // Empty handles in the list are passed over, and of two clips with the same name the first is
    // found.
    const auto found = std::ranges::find_if(clips, [&](const auto& clip) { return clip && clip->Name() == clipName; });
    return found == clips.end() ? nullptr : *found;
}

}  // namespace Engine
