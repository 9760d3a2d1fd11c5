/*
 * Plays generated tones and one piece of the game's music and checks timing, loudness, pitch and
 * sides. The first fixture adds the sound files and spawns sources from YAML fields; the second
 * also opens a loopback device, so the mixed sound can be measured instead of played. Most checks
 * compare a measurement with an earlier one from the same test, which keeps them independent of
 * the absolute level.
 */
#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_effects.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/transform.hpp"
#include "tests/support/test_sound.hpp"

namespace {

using namespace Engine;
using namespace Testing;

// Loudness below this counts as nothing heard.
constexpr float Silence = 1e-4f;

struct Sources : testing::Test {
    Sources() {
        app.AddFile("second.wav", Tone(1));
        app.AddFile("long.wav", Tone(6));
        app.AddFile("stereo.wav", Tone(1, 441, 2));
    }

    // In the format string, doubled braces stand for single ones, so "loop: true" becomes
    // "AudioSource: {loop: true}". Unless the fields say otherwise, a source starts playing when
    // it is spawned.
    Handle<AudioSource> Source(std::string_view fields) {
        return app.Spawn(fmt::format("AudioSource: {{{}}}", fields))->GetComponent<AudioSource>();
    }

    TestApplication app{{}, {.contentFolder = NESTWELL_SOURCE_DIR "/content"}};
};

struct Loopback : Sources {
    // Stands in SetUp because ASSERT_TRUE cannot be used in a constructor. If it fails, the test
    // body is not run.
    void SetUp() override { ASSERT_TRUE(app.Service<AudioDevice>().OpenLoopback()); }

    float Loudness() { return ListenSettled(app).Loudness(); }
};

TEST_F(Sources, KeepTheSameTimeWithAndWithoutADevice) {
    const auto framesPlayed = [&](std::string_view fields, float delay) {
        const Handle<AudioSource> source = Source(fmt::format("clip: second.wav, playOnAwake: false, {}", fields));
        source->PlayDelayed(delay);
        int frames = 0;
        for (; source->IsPlaying(); ++frames) app.RunFrames();
        return frames;
    };
    // With the scale at 0 game time stands still, yet the sounds must run on and end.
    Time::SetScale(0);
    // At 60 frames a second, the one-second clip takes 60 frames, 90 with half a second of delay,
    // and 30 at double pitch.
    const std::vector silent{framesPlayed("", 0), framesPlayed("", 0.5f), framesPlayed("pitch: 2", 0)};
    EXPECT_NEAR(silent[0], 60, 1);
    EXPECT_NEAR(silent[1], 90, 2);
    EXPECT_NEAR(silent[2], 30, 1);

    ASSERT_TRUE(app.Service<AudioDevice>().OpenLoopback());
    // Compared without tolerance: the device must not change the timing by even one frame.
    EXPECT_EQ(silent, (std::vector{framesPlayed("", 0), framesPlayed("", 0.5f), framesPlayed("pitch: 2", 0)}));
}

TEST_F(Sources, PauseResumeSeekAndRewind) {
    const Handle<AudioSource> source = Source("clip: second.wav");
    app.RunSeconds(0.25f);
    source->Pause();
    app.RunSeconds(2);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    // The two seconds of pause do not count, so playback goes on from 0.25.
    EXPECT_NEAR(source->Time(), 0.25f, 0.02f);

    source->Stop();
    EXPECT_EQ(source->Time(), 0);
    // At 44,100 samples a second this is 0.5 s, and the quarter second played next leads to 0.75.
    source->SetTimeSamples(22050);
    source->Play();
    app.RunSeconds(0.25f);
    EXPECT_NEAR(source->Time(), 0.75f, 0.02f);

    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sources, AMissingDeviceCostsOneWarning) {
    testing::internal::CaptureStderr();
    // Whether a device opens depends on the machine, so the expected number of warnings follows
    // from the result.
    const bool isOpen = app.Service<AudioDevice>().Open();
    Source("clip: second.wav");
    app.RunSeconds(0.1f);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(app.TakeWarnings().size(), isOpen ? 0 : 1);
}

TEST_F(Sources, ADamagedFileIsAContentMistake) {
    app.AddFile("broken.ogg", "OggS and nothing more");
    EXPECT_FALSE(Source("clip: broken.ogg")->IsPlaying());
    EXPECT_TRUE(app.LoggedError("The sound \"broken.ogg\" cannot be played"));
}

TEST_F(Loopback, VolumeMuteGroupAndListenerScaleWhatIsHeard) {
    const Handle<AudioSource> source = Source("clip: second.wav, loop: true, outputAudioMixerGroup: {volume: 1}");
    const float full = Loudness();
    ASSERT_GT(full, 0.1f);
    source->SetVolume(0.5f);
    EXPECT_NEAR(Loudness() / full, 0.5f, 0.02f);
    source->outputAudioMixerGroup->volume = 0.5f;
    AudioListener::SetVolume(0.5f);
    // Source, group and listener multiply: 0.5 * 0.5 * 0.5 = 0.125. Ignoring the listener's volume
    // takes one factor away and leaves 0.25.
    EXPECT_NEAR(Loudness() / full, 0.125f, 0.02f);
    source->ignoreListenerVolume = true;
    EXPECT_NEAR(Loudness() / full, 0.25f, 0.02f);

    AudioListener::SetPaused(true);
    EXPECT_LT(Loudness(), Silence);
    source->ignoreListenerPause = true;
    EXPECT_NEAR(Loudness() / full, 0.25f, 0.02f);
    source->SetMuted(true);
    EXPECT_LT(Loudness(), Silence);
    // Muting silences the source but does not stop it.
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(Loopback, PitchPanAndDelayAreHeard) {
    for (const char* clip : {"second.wav", "stereo.wav"}) {
        const Handle<AudioSource> source = Source(fmt::format("clip: {}, pitch: 2, stereoPan: -1", clip));
        source->PlayDelayed(0.3f);
        // The delay of 0.3 s is not over yet, so nothing may be heard.
        EXPECT_LT(Listen(app, 0.25f).Loudness(), Silence);
        const Heard heard = ListenSettled(app, 0.3f);
        // Double pitch turns 441 Hz into 882 and shortens the clip to half a second. It ends 0.8 s
        // after the call, which the listening below passes.
        EXPECT_NEAR(heard.hertz, 882, 30) << clip;
        EXPECT_GT(heard.left, 2 * heard.right) << clip;
        Listen(app, 0.3f);
        EXPECT_LT(Loudness(), Silence);
    }
}

TEST_F(Loopback, ASoundInTheWorldFadesWithDistanceAndComesFromItsSide) {
    // Turned by 180 degrees, the listener has the positive x axis on its left.
    app.Spawn("{rotation: [0, 180, 0], AudioListener: {}}");
    // Doppler is off because the source jumps between measurements, which would otherwise shift
    // its pitch.
    const Handle<AudioSource> source = Source("clip: second.wav, loop: true, panLevelCustomCurve: 1, dopplerLevel: 0");
    const auto heardAt = [&](Vector3 place) {
        source->GetTransform().SetPosition(place);
        return ListenSettled(app);
    };
    const float near = heardAt({0, 0, 1}).Loudness();
    // By default loudness falls with the inverse of the distance: four times as far gives a
    // quarter.
    EXPECT_NEAR(heardAt({0, 0, 4}).Loudness() / near, 0.25f, 0.02f);
    const Heard beside = heardAt({1, 0, 0});
    EXPECT_GT(beside.left, 2 * beside.right);

    source->rolloffMode = AudioRolloffMode::Linear;
    source->maxDistance = 5;
    // Linear falloff runs from full at 1 to nothing at 5, so at 3 it is 1 - (3 - 1) / (5 - 1) =
    // 0.5.
    EXPECT_NEAR(heardAt({0, 0, 3}).Loudness() / near, 0.5f, 0.02f);
    EXPECT_LT(heardAt({0, 0, 6}).Loudness(), Silence);
}

TEST_F(Loopback, AnApproachingSoundRisesInPitch) {
    // The large minimum distance keeps the volume constant along the way, so only the pitch
    // changes.
    const Handle<AudioSource> source = Source("clip: second.wav, panLevelCustomCurve: 1, minDistance: 100");
    source->GetTransform().SetPosition({0, 0, 50});
    // 34.3 units a second is a tenth of the speed of sound, 343, which raises 441 Hz to 441 / (1 -
    // 0.1) = 490.
    app.On(Phase::Update).Add([source] { source->GetTransform().Translate({0, 0, -34.3f * Time::DeltaTime()}); });
    EXPECT_NEAR(ListenSettled(app, 0.5f).hertz, 490, 5);
}

TEST_F(Loopback, DecodedAndStreamedClipsLoopWithoutASeam) {
    for (const char* clip : {"second.wav", "long.wav"}) {
        const Handle<AudioSource> source = Source(fmt::format("clip: {}, loop: true", clip));
        const Heard steady = ListenSettled(app, 0.3f);
        // Seven seconds cross the end of the six-second clip as well as that of the short one.
        const Heard across = Listen(app, 7);
        EXPECT_NEAR(across.Loudness(), steady.Loudness(), 0.001f) << clip;
        // A click at the seam would show as a jump between neighbouring samples larger than any in
        // the steady tone.
        EXPECT_LT(across.largestStep, 1.05f * steady.largestStep) << clip;
        source->Stop();
    }
}

TEST_F(Loopback, TheGamesMusicStreamsAndGoesOnAfterAStall) {
    const Handle<AudioSource> source = Source("clip: sounds/music_title.ogg, loop: true");
    EXPECT_NEAR(source->Clip()->Length(), 38.4f, 0.1f);
    // Leaves 0.9 s before the end, so the next two seconds include the loop.
    source->SetTime(37.5f);
    EXPECT_GT(Listen(app, 2).Loudness(), 0.01f);
    // Takes three seconds of sound straight from the device while the game runs no frames, so the
    // stream gets no new data from it.
    app.Service<AudioDevice>().Listen(3);
    EXPECT_GT(Listen(app, 1).Loudness(), 0.01f);
}

TEST_F(Loopback, AnImportantSoundTakesAVoiceAndTheOtherGetsOneBackLater) {
    std::vector<Handle<AudioSource>> crowd;
    // Muted sources still occupy voices, so they fill the device without being heard.
    for (int i = 0; i < AudioDevice::VoiceCount; ++i) crowd.push_back(Source("clip: long.wav, mute: true"));
    Source("clip: long.wav, stereoPan: 1");
    EXPECT_LT(Loudness(), Silence);

    const Handle<AudioSource> important = Source("clip: long.wav, stereoPan: -1, priority: 0");
    const Heard first = ListenSettled(app);
    EXPECT_GT(first.left, 2 * first.right);

    important->Stop();
    // Two more sources than voices want to play by now. Stopping two leaves a voice for each of
    // the rest, so the one on the right must be heard.
    crowd.back()->Stop();
    const Heard later = ListenSettled(app);
    EXPECT_GT(later.right, 2 * later.left);
}

TEST_F(Loopback, ASoundRingsOnInAReverbZoneByItsMixUnlessItBypassesIt) {
    const Handle<SceneObject> zone = app.Spawn("AudioReverbZone: {minDistance: 2, maxDistance: 6, decayTime: 0.5}");
    // Measures only what rings on: it waits for the previous tail to fade, plays half a second,
    // stops the source and listens.
    const auto tail = [&](std::string_view fields) {
        Listen(app, 1);
        const Handle<AudioSource> source = Source(fmt::format("clip: second.wav, {}", fields));
        Listen(app, 0.5f);
        source->Stop();
        return ListenSettled(app).Loudness();
    };
    const float full = tail("");
    ASSERT_GT(full, 10 * Silence);
    EXPECT_NEAR(tail("reverbZoneMixCustomCurve: 0.25") / full, 0.25f, 0.05f);
    EXPECT_LT(tail("bypassReverbZones: true"), Silence);
    zone->GetTransform().SetPosition({4, 0, 0});
    // At a distance of 4, halfway between 2 and 6, half of the reverb is left.
    EXPECT_NEAR(tail("") / full, 0.5f, 0.05f);
}

TEST_F(Loopback, FiltersAtTheSourceAndTheListenerMuffleWhatDoesNotBypassThem) {
    app.AddFile("high.wav", Tone(1, 14700));
    const Handle<AudioSource> source = Source("clip: high.wav, loop: true");
    const float clear = Loudness();
    source->GetSceneObject().AddComponent<AudioLowPassFilter>()->treble = 0.5f;
    app.Spawn("{AudioListener: {}, AudioLowPassFilter: {treble: 0.5}}");
    // The tone now passes two filters, one at the source and one at the listener. Each bypass flag
    // below removes one of them.
    const float twice = Loudness();
    source->bypassEffects = true;
    const float once = Loudness();
    EXPECT_LT(twice, 0.6f * once);
    EXPECT_LT(once, 0.6f * clear);
    source->bypassListenerEffects = true;
    EXPECT_NEAR(Loudness() / clear, 1, 0.02f);
}

TEST_F(Loopback, OneShotsPlayOnTopOfEachOther) {
    const Handle<AudioSource> source = Source("clip: second.wav");
    const float single = Loudness();
    source->Stop();
    source->PlayOneShot(source->Clip());
    source->PlayOneShot(source->Clip(), 0.5f);
    // Both shots start together with the same wave, so they add up: 1 + 0.5 = 1.5.
    EXPECT_NEAR(Loudness() / single, 1.5f, 0.03f);
    Listen(app, 1);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
