/*
 * Turns a source's settings and its place in the scene into voices on the audio device. Play and
 * its kin create a Playback, which keeps its own clock; each audio frame, HandleFrame computes one
 * mix and Advance applies it to the main clip and to the one-shots, dropping those that are over.
 * Since the clock does not depend on the device, a playback without a voice goes on silently and
 * can come back at the right place.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_effects.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/math/scalar.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {
namespace {

constexpr float SpeedOfSound = 343;
constexpr float LowestPitch = 0.01f;
constexpr float HighestPitch = 8;

float DopplerShift(float approachSpeed) {
    // Approaching at 34.3 m/s raises the pitch to 1.11. The limits keep the divisor well above
    // zero and the result between 0.5 and 2.
    return SpeedOfSound / (SpeedOfSound - Math::Clamp(approachSpeed, -SpeedOfSound, SpeedOfSound / 2));
}

float TrebleOf(const AudioSource& source) {
    const Handle<AudioListener> listener = source.bypassListenerEffects ? nullptr : AudioListener::Current();
    // A filter beside both the source and the listener counts once.
    const bool isListeners = listener && &listener->GetSceneObject() == &source.GetSceneObject();
    const float own = source.bypassEffects || isListeners ? 1 : AudioLowPassFilter::TrebleAt(source);
    return own * (listener ? AudioLowPassFilter::TrebleAt(*listener) : 1);
}

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Base<Component>()
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("mute", &AudioSource::mute)
        .Field("pitch", &AudioSource::pitch)
        .Field("stereoPan", &AudioSource::stereoPan)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake);
    DescribeAsPartOf(type);
}

void AudioSource::OnEnable() {
    Application::Current().On(Phase::Audio).Add(this, &AudioSource::HandleFrame);
    Application::Current().On(Phase::Physics).Add(this, &AudioSource::HandlePhysicsStep);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Application::Current().On(Phase::Audio).Remove(this, &AudioSource::HandleFrame);
    Application::Current().On(Phase::Physics).Remove(this, &AudioSource::HandlePhysicsStep);
    Stop();
}

// No frame runs during the pause, and the first one after it lets the voices go on.
void AudioSource::OnApplicationPause(bool paused) {
    const auto hold = [paused](const Playback& playback) {
        if (paused && playback.voice) playback.voice->Update({.isHeld = true});
    };
    if (main) hold(*main);
    std::ranges::for_each(oneShots, hold);
}

void AudioSource::PlayDelayed(float seconds) {
    // Playing while the main clip is paused only resumes it, whatever the delay. If only one-shots
    // were paused, they resume and the clip starts as well.
    if (std::exchange(isPaused, false) && main) return;
    if (!clip || !IsActiveAndEnabled()) return;
    // A start time set beforehand is used up here, so the next play begins at 0.
    main = Playback{.clip = clip, .delay = std::max(seconds, 0.0f), .seconds = std::exchange(startTime, 0)};
    // A distance from an earlier play would look like a sudden jump and bend the pitch.
    lastDistance.reset();
    approachSpeed = 0;
    // A delayed clip claims its voice now. It stays silent because Advance does not update it
    // until the delay is over.
    TakeVoice(*main, loop);
}

void AudioSource::PlayOneShot(Handle<AudioClip> shot, float volumeScale) {
    if (!shot || !IsActiveAndEnabled()) return;
    TakeVoice(oneShots.emplace_back(Playback{.clip = shot, .volumeScale = std::max(volumeScale, 0.0f)}), false);
}

// With nothing playing this stays false, so a later play is not taken for a resume.
void AudioSource::Pause() { isPaused = main || !oneShots.empty(); }

void AudioSource::Stop() {
    main.reset();
    oneShots.clear();
    startTime = 0;
    isPaused = false;
}

void AudioSource::SetClip(Handle<AudioClip> value) {
    // Setting the same clip again does not interrupt it. One-shots play on in either case.
    if (std::exchange(clip, value) == value) return;
    main.reset();
    startTime = 0;
}

float AudioSource::Time() const { return main ? static_cast<float>(main->seconds) : startTime; }

void AudioSource::SetTime(float seconds) {
    seconds = clip ? Math::Clamp(seconds, 0, clip->Length()) : 0;
    if (!main) {
        startTime = seconds;
        return;
    }
    main->seconds = seconds;
    // The old voice has already queued sound from the former position, so a new one is needed.
    TakeVoice(*main, loop);
}

void AudioSource::SetTimeSamples(int samples) {
    if (clip) SetTime(static_cast<float>(samples) / static_cast<float>(clip->Frequency()));
}

void AudioSource::SetVolume(float value) { volume = Math::Clamp01(value); }

// The voice has read ahead, perhaps across the end of the clip.
void AudioSource::SetLoop(bool value) {
    if (std::exchange(loop, value) != value && main) TakeVoice(*main, loop);
}

void AudioSource::HandlePhysicsStep() {
    if (velocityUpdateMode == AudioVelocityUpdateMode::Fixed) MeasureApproach(Time::DeltaTime());
}

void AudioSource::HandleFrame() {
    if (!main && oneShots.empty()) return;
    if (velocityUpdateMode != AudioVelocityUpdateMode::Fixed) MeasureApproach(Time::DeltaTime());
    const VoiceMix mix = Mix();
    if (main && !Advance(*main, mix, loop)) main.reset();
    std::erase_if(oneShots, [&](Playback& shot) { return !Advance(shot, mix, false); });
}

void AudioSource::MeasureApproach(float seconds) {
    const float distance = glm::length(OffsetFromListener());
    // Positive when coming nearer: from 10 to 9 in 0.02 s is 50. Without an earlier distance or
    // any time passed it is 0.
    approachSpeed = lastDistance && seconds > 0 ? (*lastDistance - distance) / seconds : 0;
    lastDistance = distance;
}

Vector3 AudioSource::OffsetFromListener() const {
    const Vector3 position = GetTransform().Position();
    const Handle<AudioListener> listener = AudioListener::Current();
    if (!listener) return position;
    const Transform& ears = listener->GetTransform();
    // In the listener's own axes, so that Mix can read x as left and right.
    return ears.InverseTransformDirection(position - ears.Position());
}

VoiceMix AudioSource::Mix() const {
    const Vector3 offset = OffsetFromListener();
    const float distance = glm::length(offset);
    const float reach = Math::InverseLerp(0, maxDistance, distance);
    // At 0 the sound is flat and distance, direction and Doppler shift do nothing; at 1 they apply
    // in full.
    const float blend = Math::Clamp01(panLevelCustomCurve.Evaluate(reach));
    // A spread of 0 keeps the full side, 180 centres the sound, and 360 swaps left and right.
    const float side = Normalized(offset).x * (1 - spreadCustomCurve.Evaluate(reach) / 180);

    // A volume of 0.5 with an attenuation of 0.2 and a blend of 0.5 gives 0.5 * 0.6 = 0.3.
    float gain = mute ? 0 : Math::Clamp01(volume) * Math::Lerp(1, Attenuation(distance), blend);
    if (!ignoreListenerVolume) gain *= AudioListener::Volume();
    if (outputAudioMixerGroup) gain *= std::max(outputAudioMixerGroup->Gain(), 0.0f);
    const Reverberation surroundings = bypassReverbZones ? Reverberation() : AudioReverbZone::AroundListener();
    return {.gain = gain,
            .pitch = Math::Clamp(pitch * DopplerShift(approachSpeed * dopplerLevel * blend), LowestPitch, HighestPitch),
            .pan = Math::Clamp(Math::Lerp(stereoPan, side, blend), -1, 1),
            .treble = TrebleOf(*this),
            .reverb = surroundings.level * Math::Clamp01(reverbZoneMixCustomCurve.Evaluate(reach)),
            .decayTime = surroundings.decayTime,
            .isHeld = isPaused || (AudioListener::IsPaused() && !ignoreListenerPause)};
}

void AudioSource::TakeVoice(Playback& playback, bool loops) const {
    // Dropping the old voice first frees its channel for the search that follows.
    playback.voice.reset();
    if (!playback.clip) return;
    const int frame = Math::RoundToInt(playback.seconds * playback.clip->Frequency());
    playback.voice = Service<AudioDevice>().TakeVoice({playback.clip, frame, loops, priority});
}

bool AudioSource::Advance(Playback& playback, VoiceMix mix, bool loops) const {
    if (!playback.clip) return false;
    // Unscaled time, so slowing the game down does not slow the sound. A held playback stands
    // still, its delay included.
    const float elapsed = mix.isHeld ? 0 : Time::UnscaledDeltaTime();
    if (playback.delay > 0) {
        playback.delay -= elapsed;
        // The frame that ends the delay still returns here; the sound starts on the next one.
        return true;
    }

    // A playback that got no voice, or lost it, asks again each frame and joins in at its current
    // time.
    if (!playback.voice || playback.voice->IsLost()) TakeVoice(playback, loops);
    mix.gain *= playback.volumeScale;
    if (playback.voice) playback.voice->Update(mix);

    const float length = playback.clip->Length();
    // The clock runs at the pitch, as the device does: 0.02 s at pitch 2 moves it on by 0.04.
    playback.seconds += elapsed * mix.pitch;
    if (loops && length > 0) playback.seconds = std::fmod(playback.seconds, length);
    if (playback.seconds < length) return true;
    // The device may still be a little behind the clock, and dropping the voice would cut off the
    // tail.
    if (playback.voice) playback.voice->LetFinish();
    return false;
}

}  // namespace Engine
