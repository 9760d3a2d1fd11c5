/*
 * Plays sounds through the audio manager and checks the whole life of a player: taken from the
 * pool, set up from its audio object, advanced with simulated time and returned to the pool. Most
 * tests read the state of players and sources; those built on the loopback fixture measure the
 * mixed output instead. A player handle stays usable after its return, which lets a test see both
 * that it was pooled and that the next sound reuses it.
 */
#include "engine/audio/audio_device.hpp"
#include "framework/foundation/general/routine.hpp"
#include "framework/foundation/module.hpp"
#include "framework/foundation/pooling/scene_object_pool.hpp"
#include "framework/foundation/preferences/preference_store_manager.hpp"
#include "framework/media/audio/audio_manager.hpp"
#include "framework/media/audio/audio_object_source.hpp"
#include "framework/media/module.hpp"
#include "tests/support/near.hpp"
#include "tests/support/playing_sounds.hpp"
#include "tests/support/test_sound.hpp"

namespace {

using namespace Kavo::Audio;
using Engine::AnimationCurve;
using Engine::Handle;
using Kavo::Platform::PreferenceStoreManager;
using Testing::ActivePlayers;
using Player = AudioManager::Player;

// Upper bound for a measured loudness that counts as no sound at all.
constexpr float Silence = 1e-4f;

// The application is declared last but is still constructed before the constructor body runs, so
// the files can be added there. Both tones last one second, which the waiting times in the tests
// rely on.
struct Sounds : testing::Test {
    Sounds() {
        app.AddFile("a.wav", Testing::Tone(1));
        app.AddFile("b.wav", Testing::Tone(1, 882));
        app.AddFile("loop.yaml", "{type: AudioObject, loopType: Clip, audioClips: a.wav}");
    }

    Handle<AudioObject> Sound(std::string_view fields) {
        // Doubled braces are literal ones for fmt, so the fields land inside a single YAML map.
        return app.Load<AudioObject>(fmt::format("{{type: AudioObject, {}}}", fields));
    }

    Player Play(std::string_view fields) { return AudioManager::Play(Sound(fields)); }
    Handle<Engine::AudioClip> Clip(const char* path) {
        return app.Service<Engine::Content>().Load<Engine::AudioClip>(path);
    }
    static Handle<Engine::AudioSource> SourceOf(Player player) { return player->GetComponent<Engine::AudioSource>(); }
    static bool IsPooled(Player player) { return Kavo::Pooling::SceneObjectPool::Contains(player->GetSceneObject()); }

    Testing::TestApplication app{{&Kavo::RegisterFoundation, &Kavo::RegisterMedia}};
};

struct HeardSounds : Sounds {
    // The loopback is opened here rather than in a constructor because ASSERT_TRUE returns from
    // its function, which a constructor does not allow; a failure here also skips the test body.
    void SetUp() override { ASSERT_TRUE(app.Service<Engine::AudioDevice>().OpenLoopback()); }

    float Loudness() { return Testing::ListenSettled(app).Loudness(); }
};

TEST_F(Sounds, ACategoryReadsItsChoicesOnceAndStoresEveryChange) {
    PreferenceStoreManager::SetFloat("AudioCategoryVolumeVoices", 0.5f);
    app.Spawn("AudioManager: {categories: {name: Voices, volume: 0.8}}");
    AudioManager::Instance()->DuckCategory("Voices", 0.5f);
    // The volume from the scene, the stored choice and the ducking multiply: 0.8 * 0.5 * 0.5 =
    // 0.2. Without the second argument only the stored 0.5 comes back.
    EXPECT_FLOAT_EQ(AudioManager::GetVolume("Voices", true), 0.2f);
    // Changing the stored value behind the manager's back must have no effect, since the category
    // has already read it.
    PreferenceStoreManager::SetFloat("AudioCategoryVolumeVoices", 1);
    EXPECT_EQ(AudioManager::GetVolume("Voices"), 0.5f);

    EXPECT_EQ(AudioManager::GetVolume("Music"), 1);
    // Reading a volume must not write a preference; the key appears with the first SetVolume.
    EXPECT_FALSE(PreferenceStoreManager::HasKey("AudioCategoryVolumeMusic"));
    AudioManager::SetVolume("Music", 0.25f);
    AudioManager::Mute("Sfx", true);
    EXPECT_EQ(PreferenceStoreManager::GetFloat("AudioCategoryVolumeMusic"), 0.25f);
    EXPECT_TRUE(PreferenceStoreManager::GetBool("AudioCategoryIsMutedSfx"));

    // A category that does not exist is not created by muting it, and it reports volume 0 rather
    // than the usual 1.
    AudioManager::Mute("Unknown", true);
    EXPECT_FALSE(AudioManager::GetIsMuted("Unknown"));
    EXPECT_EQ(AudioManager::GetVolume("Unknown"), 0);
}

TEST_F(Sounds, TheLimitCountsEachPlayerOnceHoweverItEnds) {
    const auto sound = Sound("maxSimultaneousPlaybacks: 2, audioClips: a.wav");
    const Player first = AudioManager::Play(sound), second = AudioManager::Play(sound);
    EXPECT_FALSE(AudioManager::Play(sound));
    // Stopping frees the place at once, before the player is back in the pool, so the next Play
    // succeeds in the same frame.
    EXPECT_TRUE(first->Stop(true));
    EXPECT_FALSE(first->Stop(true));
    EXPECT_TRUE(AudioManager::Play(sound));
    app.RunFrames(2);
    EXPECT_TRUE(IsPooled(first));
    // The first player's return to the pool must not free its place a second time: second and the
    // newest player still fill the limit of two.
    EXPECT_FALSE(AudioManager::Play(sound));

    // A player destroyed from outside has to give up its place too, although it was not stopped.
    Engine::DestroyImmediate(second->GetSceneObject());
    EXPECT_TRUE(AudioManager::Play(sound));
    app.RunSeconds(1.1f);
    EXPECT_TRUE(AudioManager::Play(sound) && AudioManager::Play(sound));
}

TEST_F(Sounds, PlayByIdFindsListedSoundsOnly) {
    app.AddFile("a.yaml", "{type: AudioObject, audioClips: b.wav}");
    // The null entry checks that the search by name passes over gaps in the list. Names come from
    // the file names without their extension.
    app.Spawn("AudioManager: {categories: {name: Sfx, audioObjects: [null, loop.yaml, a.yaml]}}");
    EXPECT_EQ(AudioManager::Play("loop")->CurrentAudioObject()->Name(), "loop");
    EXPECT_EQ(AudioManager::PlayOneShot(Clip("a.wav"))->CurrentAudioObject()->Name(), "a");
    EXPECT_FALSE(AudioManager::Play("missing"));
    EXPECT_FALSE(AudioManager::PlayOneShot(nullptr));
    EXPECT_TRUE(app.LoggedError("Trying to play a 'null' audio clip!"));
}

TEST_F(Sounds, AnEntrySetsUpTheSourceAndThePlayerFollowsItsParent) {
    const auto bird = app.Spawn("position: [1, 2, 3]");
    // Equal bounds make the random ranges exact. The volume is 0.5 + 0.1 = 0.6. The delays add up
    // to 0.5 s; half of the one-second clip at pitch 0.25 + 0.25 = 0.5 takes another 1 s, so the
    // end falls at 1.5 s, between the two waits below.
    const Player player =
        AudioManager::Play(Sound(R"(volume: 0.5, delay: 0.25, randomStartSample: [0.5, 0.5], priority: 7,
        audioClips: {clip: a.wav, randomVolume: [0.1, 0.1], delay: 0.25, pitch: 0.25, randomPitch: [0.25, 0.25]})"),
                           bird->GetTransform());
    EXPECT_FLOAT_EQ(SourceOf(player)->Volume(), 0.6f);
    EXPECT_EQ(player->SourceSettings().priority, 7);
    player->ModifyVolume(2);
    // The doubled volume would exceed 1 and is capped there.
    EXPECT_EQ(SourceOf(player)->Volume(), 1);

    bird->GetTransform().SetPosition({4, 5, 6});
    app.RunSeconds(1.4f);
    EXPECT_TRUE(Near(player->GetTransform().Position(), {4, 5, 6}));
    EXPECT_TRUE(player->IsPlaying());
    app.RunSeconds(0.2f);
    // A pooled player must let go of its sound and parent, or its next use would still follow the
    // old bird.
    EXPECT_TRUE(IsPooled(player) && !player->CurrentAudioObject() && !player->Parent());
}

TEST_F(Sounds, ASequencePlaysItsEntriesInTurn) {
    // The entry without a clip takes no time: after 1.1 s the third entry is already playing.
    const Player player = Play("loopType: SequenceOnce, audioClips: [a.wav, {name: nothing}, b.wav]");
    EXPECT_EQ(player->CurrentAudioClip()->clip, Clip("a.wav"));
    app.RunSeconds(1.1f);
    EXPECT_EQ(player->CurrentAudioClip()->clip, Clip("b.wav"));
    app.RunSeconds(1);
    EXPECT_TRUE(IsPooled(player));
}

TEST_F(Sounds, NothingToPlayNeitherHangsNorKeepsItsPlace) {
    for (const char* loopType : {"None", "Clip", "Sequence"}) {
        const auto empty = Sound(fmt::format("loopType: {}, maxSimultaneousPlaybacks: 1", loopType));
        // With a limit of one, the second round works only if the first empty sound gave its place
        // back.
        for (int i = 0; i < 2; ++i) EXPECT_TRUE(IsPooled(AudioManager::Play(empty)));
    }
    // This sequence repeats without ever finding a clip, so it has to yield between turns;
    // otherwise the frames below would not come to an end.
    const Player player = Play("loopType: Sequence, audioClips: {name: nothing}");
    app.RunFrames(3);
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(Sounds, ASoftStopFinishesOnceEvenWhenTheEntryEndsFirst) {
    // The fade takes 0.5 s. Stopped at 0.1 s, the clip outlasts the fade; stopped at 0.9 s, only
    // 0.1 s of the clip is left and the entry ends first. Both ways must lead to one callback.
    for (const float playedBefore : {0.1f, 0.9f}) {
        const Player player = Play("loopType: Sequence, audioClips: [{clip: a.wav, fadeIn: 0.1, fadeOut: 0.5}]");
        app.RunSeconds(playedBefore);
        int finished = 0;
        player->Stop(false, [&finished] { ++finished; });
        EXPECT_TRUE(!player->IsRunning() && player->IsPlaying());
        app.RunSeconds(0.6f);
        EXPECT_TRUE(IsPooled(player));
        // The extra second gives a late second callback time to arrive while the counter it refers
        // to still exists.
        app.RunSeconds(1);
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(Sounds, ALateCompletionOrAnOldPauseDoesNotTouchTheNextSound) {
    const Player player = Play("audioClips: a.wav");
    Kavo::Pooling::SceneObjectPool::ReturnToPool(player->GetSceneObject());
    // The test means something only if the pool hands out the same player again, hence the fatal
    // check.
    ASSERT_EQ(Play("audioClips: b.wav"), player);
    app.RunFrames(3);
    EXPECT_TRUE(player->IsPlaying());

    player->Pause();
    // Starting a new sound on a paused player has to clear the pause, for the player and its
    // source alike.
    player->Play(Sound("audioClips: a.wav"));
    app.RunFrames(3);
    EXPECT_TRUE(player->IsPlaying() && !player->IsPaused() && SourceOf(player)->IsPlaying());
}

TEST_F(Sounds, AnApplicationPauseResumesOnlyWhatWasPlaying) {
    const Player playing = Play("audioClips: a.wav"), paused = Play("audioClips: a.wav");
    app.RunSeconds(0.5f);
    EXPECT_TRUE(paused->Pause());
    EXPECT_FALSE(paused->Pause() || playing->Continue());
    app.SetPaused(true);
    // Two seconds exceed the clip's length, so a source that kept running would have finished; its
    // time must still stand at 0.5.
    app.RunSeconds(2);
    app.SetPaused(false);
    EXPECT_TRUE(playing->IsPlaying() && paused->IsPaused());
    EXPECT_NEAR(SourceOf(playing)->Time(), 0.5f, 0.02f);
}

TEST_F(Sounds, DuckingFollowsItsCurvesAndComesBack) {
    const Player player = Play("loopType: Clip, audioClips: a.wav");
    AudioManager::Instance()->DuckCategory("Sfx", AnimationCurve::Linear(0, 1, 1, 0.2f),
                                           AnimationCurve::Linear(0, 0.2f, 1, 1), 1);
    // The fall takes 1 s, the hold 1 s and the rise 1 s, sampled every half second: 0.6 halfway
    // down, 0.2 through the hold, 0.6 halfway up, then 1. The sound names no category and is
    // ducked as Sfx.
    for (const float volume : {0.6f, 0.2f, 0.2f, 0.2f, 0.6f, 1.0f}) {
        app.RunSeconds(0.5f);
        EXPECT_NEAR(SourceOf(player)->Volume(), volume, 0.04f);
    }
}

TEST_F(Sounds, ASourcePausesAndStopsWithItsObject) {
    const auto object = app.Spawn(R"({position: [1, 0, 0], AudioObjectSource:
        {audioObject: loop.yaml, playOnAwake: true, threeD: true, useCustomAttributes: true, maxDistance: 9}})");
    const Player player = ActivePlayers().at(0);
    EXPECT_EQ(player->SourceSettings().maxDistance, 9);
    EXPECT_EQ(player->SourceSettings().SpatialBlend(), 1);
    EXPECT_TRUE(Near(player->GetTransform().Position(), {1, 0, 0}));
    object->SetActive(false);
    EXPECT_TRUE(player->IsPaused());
    object->SetActive(true);
    EXPECT_TRUE(player->IsPlaying());
    Engine::DestroyImmediate(object);
    app.RunFrames(2);
    EXPECT_TRUE(IsPooled(player));
}

TEST_F(Sounds, ASourceKeepsOnlyItsCurrentPlayer) {
    const auto source = app.Spawn("AudioObjectSource: {audioObject: loop.yaml}")->GetComponent<AudioObjectSource>();
    source->Play();
    source->Play();
    app.RunFrames(3);
    source->Stop(true);
    EXPECT_TRUE(ActivePlayers().empty());

    // This sequence has no clips, so its player goes straight back to the pool and may be handed
    // to the next caller. Stopping the source afterwards must not reach that new owner.
    source->Play(Sound("loopType: Sequence"));
    const Player someoneElses = Play("audioClips: a.wav");
    source->Stop(true);
    EXPECT_TRUE(someoneElses->IsRunning());
}

TEST_F(HeardSounds, VolumeAndMuteReachOnlyTheirOwnCategory) {
    Play("categoryType: Music, loopType: Clip, audioClips: a.wav");
    const float full = Loudness();
    // The level is used as a divisor below, so a silent start has to end the test here.
    ASSERT_GT(full, 0.1f);
    // The music is already playing while the categories grow in number; the volume set afterwards
    // must still reach it.
    for (int i = 0; i < 20; ++i) AudioManager::Instance()->AddCategory(std::to_string(i));
    AudioManager::SetVolume("Music", 0.25f);
    AudioManager::Mute("Sfx", true);
    Play("audioClips: b.wav");
    EXPECT_NEAR(Loudness() / full, 0.25f, 0.01f);
    AudioManager::Mute("Music", true);
    EXPECT_LT(Loudness(), Silence);
}

TEST_F(HeardSounds, MusicCrossFadesAndAVolumeChangeOutlastsTheFade) {
    // Panning the first piece fully left and the second fully right lets each fade be measured on
    // its own channel. The doubled braces survive as literal ones, and fmt::runtime is needed
    // because the format is a variable, not a constant.
    const char* music = "categoryType: Music, loopType: Clip, audioClips: {{clip: {}, pan: {}, fadeIn: 1, fadeOut: 1}}";
    const Player first = AudioManager::CrossFadeMusic(Sound(fmt::format(fmt::runtime(music), "a.wav", -1)));
    const float start = Testing::Listen(app, 0.05f).left;
    Testing::Listen(app, 1);
    const float full = Testing::Listen(app, 0.1f).left;
    // A one-second fade has reached only 0.05 by the end of the first 0.05 s.
    EXPECT_LT(start, 0.06f * full);

    AudioManager::CrossFadeMusic(Sound(fmt::format(fmt::runtime(music), "b.wav", 1)));
    Testing::Listen(app, 0.45f);
    // The window runs from 0.45 to 0.55 s of the fade, where both pieces average half their level.
    const Testing::Heard middle = Testing::Listen(app, 0.1f);
    EXPECT_NEAR(middle.left / full, 0.5f, 0.06f);
    EXPECT_NEAR(middle.right / full, 0.5f, 0.06f);

    // Set in the middle of the fade, the new volume must not be overwritten when the fade
    // finishes.
    AudioManager::SetVolume("Music", 0.5f);
    Testing::Listen(app, 0.6f);
    EXPECT_NEAR(Testing::Listen(app, 0.1f).right / full, 0.5f, 0.02f);
    EXPECT_TRUE(IsPooled(first));
}

TEST_F(HeardSounds, ClipMusicCrossFadesOnItsOwnSources) {
    AudioManager::PlayMusic(Clip("a.wav"));
    // PlayMusic with a bare clip is expected to stay silent until ContinueMusic is called.
    EXPECT_LT(Loudness(), Silence);
    AudioManager::ContinueMusic();
    const float full = Loudness();

    bool isDone = false;
    AudioManager::CrossFadeMusic(Clip("b.wav"), 0.5f, [&isDone] { isDone = true; });
    EXPECT_EQ(AudioManager::CurrentMusic(), Clip("b.wav"));
    Testing::Listen(app, 1);
    // This window lies beyond the clip's single second, so the music must also have looped. The
    // pitch tells which of the two clips is heard.
    const Testing::Heard after = Testing::Listen(app, 0.5f);
    EXPECT_TRUE(isDone);
    EXPECT_NEAR(after.hertz, 882, 5);
    EXPECT_NEAR(after.Loudness() / full, 1, 0.02f);
    AudioManager::PauseMusic();
    EXPECT_LT(Loudness(), Silence);
}

TEST_F(HeardSounds, BareClipsAreLeftOutBeyondTheirLimit) {
    // PlayClipOnce returns a routine that does its work when run, so it is handed to
    // Routine::Create.
    const auto play = [&] { Kavo::General::Routine::Create(AudioManager::PlayClipOnce(Clip("a.wav"), 0.5f, 1, 0)); };
    play();
    EXPECT_TRUE(app.LoggedError("AudioManager missing!"));
    AudioManager::Instance();
    play();
    const float single = Loudness();
    Testing::Listen(app, 1);
    for (int i = 0; i < 4; ++i) play();
    // Equal tones started together add up, so twice the level of one means that two of the four
    // were heard.
    EXPECT_NEAR(Loudness() / single, 2, 0.05f);
}

TEST_F(Sounds, ABareClipWithoutItsSourceIsOnlyReportedAndStillCountedDown) {
    Engine::DestroyImmediate(AudioManager::Instance()->GetComponent<Engine::AudioSource>());
    const auto play = [&] { Kavo::General::Routine::Create(AudioManager::PlayClipOnce(Clip("a.wav"), 1, 1, 0.1f)); };
    // The second round shows that the clips of the first were counted down even though no source
    // could play them; the wait of 0.2 s outlasts the 0.1 passed to each.
    for (int round = 0; round < 2; ++round) {
        play();
        play();
        EXPECT_TRUE(app.Logged(Engine::LogLevel::Info, "has been destroyed"));
        app.RunSeconds(0.2f);
    }
}

}  // namespace
