/*
 * Exercises actions that deal with input, sound, screenshots, scenes, links, logging and debug
 * drawing. Each test brings about a situation through simulated fingers, files, a set clock or
 * elapsed time, runs actions in a machine, and looks at the machine's parameters or at what
 * reached the engine's services. Timing carries much of the meaning: several tests leave, stop or
 * re-enter a state to show which effects last beyond it.
 */
#include "engine/core/notices.hpp"
#include "engine/host/shell.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/time/wall_clock.hpp"
#include "tests/framework/actions/action_fixture.hpp"
#include "tests/support/offscreen.hpp"
#include "tests/support/playing_sounds.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tests/support/test_input.hpp"
#include "tests/support/test_sound.hpp"

namespace {

using namespace Engine;
using namespace Testing;
using InputEvents::Finger;
using Kavo::Audio::AudioObjectComponent;
using testing::ElementsAre;
using testing::Not;
using enum TouchPhase;

using InputActionsTest = ActionFixture;
using ApplicationActionsTest = ActionFixture;

TEST_F(InputActionsTest, ATouchIsAskedForByIndexAndAnswersWithItsFinger) {
    Input::SetTouchSupported(true);
    PostAndStep({Finger{5, Began, {10, 20}}});
    PostAndStep({Finger{5, Moved, {30, 20}}});
    // No index is given, yet the touch with finger id 5 is found, so index and id are separate
    // numbers. The delta is that of the latest step: 30 - 20 is not involved, only 30 - 10 = 20.
    const auto machine = Run("GetTouch: {fingerId: $Count, deltaPosition: $Flat}");
    EXPECT_EQ(machine->GetInt("Count"), 5);
    EXPECT_TRUE(Near(machine->GetVector2("Flat"), {20, 0}));
}

TEST_F(InputActionsTest, ThePointerIsLocatedOnTheRectangleUnderIt) {
    const char* actions =
        "GetPointerInputPosition: {position: $Vector, surface: $Found}, "
        "GetPointerInputPositionDelta: {result: $Flat}";
    app.Spawn("{PointerEventSystem: {}, AdvancedInputModule: {}}");
    const auto board = app.Spawn("{Canvas: {}, children: [{name: Board, Image: {}}]}")->FindChild("Board");
    Press({512, 324});
    // This point lies beside the board, so no surface is written.
    EXPECT_FALSE(Run(actions)->GetObject("Found"));

    MoveTo({640, 360});
    const auto machine = Run(actions);
    EXPECT_EQ(machine->GetObject("Found"), board);
    EXPECT_TRUE(Near(machine->GetVector3("Vector"), {640, 360, 0}));
    // The delta is a fraction of the screen, not pixels: 128 across gives 0.1 and 36 up gives
    // 0.05, which fits a canvas of 1280 by 720.
    EXPECT_TRUE(Near(machine->GetVector2("Flat"), {0.1f, 0.05f}));
    // With onSurface off the board is not reported, although the pointer is still on it.
    EXPECT_FALSE(Run("GetPointerInputPosition: {onSurface: false, surface: $Found}")->GetObject("Found"));
}

TEST_F(InputActionsTest, GesturesAreWrittenWhileTheyLastAndTheStateIsCurrent) {
    const auto machine = Run("GetPanGesture: {deltaTranslation: $Flat}, GetPinchGesture: {deltaScale: $Number}");
    // A leftover value shows that entry itself writes 0 when no pinch is going on.
    machine->SetFloat("Number", 9);
    machine.Reenter();
    EXPECT_EQ(machine->GetFloat("Number"), 0);
    Press({100, 100});
    MoveTo({150, 100});
    MoveTo({155, 107});
    // Only the last move counts, from (150, 100) to (155, 107), not the distance from the press.
    EXPECT_TRUE(Near(machine->GetVector2("Flat"), {5, 7}));
    Release();
    EXPECT_TRUE(Near(machine->GetVector2("Flat"), {}));

    PostAndStep({Finger{0, Began, {100, 100}}, Finger{1, Began, {200, 100}}});
    PostAndStep({Finger{1, Moved, {250, 100}}});
    // The fingers moved from 100 to 150 apart, a change in scale of 0.5. Once stopped, the machine
    // must not pick up the further move to 160.
    machine.runtime->Stop();
    PostAndStep({Finger{1, Moved, {260, 100}}});
    EXPECT_FLOAT_EQ(machine->GetFloat("Number"), 0.5f);
}

struct AudioActionsTest : ActionFixture {
    AudioActionsTest() {
        // The file has to exist before the audio object that names it is loaded.
        app.AddFile("purr.wav", Tone(1));
        purr = app.Load<Kavo::Audio::AudioObject>("{type: AudioObject, loopType: Clip, audioClips: purr.wav}");
    }

    Handle<Kavo::Audio::AudioObject> purr;
};

TEST_F(AudioActionsTest, ADelayedSoundOutlivesTheStateAndReadsItsTargetLate) {
    const char* action = "PlayAudio: {audio: $Other, target: $Target, result: $Found, delay: 0.5}";
    const auto machine = Run(action, {}, purr);
    // A second machine with the same pending sound is disposed at once. Disposal drops the sound,
    // whereas leaving the state, as the first machine does next, keeps it.
    Run(action, {}, purr).runtime->Dispose();
    machine.runtime->SetState(nullptr);
    app.RunSeconds(0.4f);
    EXPECT_FALSE(machine->GetObject("Found"));

    const auto cat = app.Spawn("{}");
    // Set 0.4 seconds into the delay of 0.5, and still used, because the target is read when the
    // sound begins.
    machine->SetObject("Target", cat);
    app.RunSeconds(0.2f);
    // Exactly one player: the disposed machine's sound never started.
    ASSERT_THAT(ActivePlayers(), ElementsAre(machine->GetObject("Found")));
    EXPECT_EQ(ActivePlayers()[0]->Parent().Get(), &cat->GetTransform());
}

TEST_F(AudioActionsTest, APlayerFollowsItsSwitchUntilItIsStopped) {
    // The order matters: PlayAudio writes Found before EnableAudio reads it. Hit is still false,
    // so the player begins paused.
    const auto machine =
        Run("PlayAudio: {audio: $Other, result: $Found}, EnableAudio: {audio: $Found, enable: $Hit}", {}, purr);
    const auto player = machine->GetObject("Found").As<AudioObjectComponent>();
    EXPECT_TRUE(player->IsPaused());
    // The player was picked up at entry, so clearing the parameter does not detach it from the
    // switch.
    machine->SetObject("Found", nullptr);
    machine->SetBool("Hit", true);
    app.RunFrames();
    EXPECT_TRUE(player->IsPlaying());

    // Given the audio asset, the action leaves the player alone; only the player itself is
    // accepted as something to stop.
    Run("StopAudio: {audio: $Other, immediate: true}", {}, purr);
    EXPECT_TRUE(player->IsRunning());
    Run("StopAudio: {audio: $Other, immediate: true}", {}, player);
    EXPECT_FALSE(player->IsRunning());
}

TEST_F(AudioActionsTest, ASourceOnAnInactiveChildIsReached) {
    Run("AudioSourcePlay: {@, audioObject: $Other}",
        app.Spawn("children: [{name: Throat, active: false, AudioObjectSource: {}}]"), purr);
    EXPECT_EQ(ActivePlayers().size(), 1u);
}

TEST_F(ApplicationActionsTest, ScreenshotsAreNumberedUnlessThePathIsGiven) {
    const Offscreen screen(8, 8);
    const TemporaryFolder folder;
    // Points the documents folder at a temporary one, so that no picture lands in the user's own.
    // It must be set before the first capture.
    setenv("XDG_DOCUMENTS_DIR", folder.Path().c_str(), true);
    app.AddFile("resources/RuntimePlayerSettings.yaml",
                "{type: RuntimePlayerSettings, productName: Pets, bundleVersion: '1.2'}");
    SetWallClock(DateTime(2024, 3, 5));

    const auto machine =
        Run("CaptureScreenshot: {targetFolder: 5, useDate: true, useBundleVersion: true, path: $Text}");
    // The second entry finds number 001 taken and moves on to 002. The product name supplies the
    // folder, and date and version go into the file name.
    machine.Reenter();
    EXPECT_EQ(machine->GetString("Text"), folder.Path() / "Pets/Screenshot_20240305_1.2_002.png");
    // Without the product name the picture goes straight into the documents folder, where
    // numbering begins at 001 again.
    Run("CaptureScreenshot: {targetFolder: Documents, useProductName: false}");
    Run(fmt::format("CaptureScreenshot: {{path: {}/own.png}}", folder.Path().string()));
    for (const char* name : {"Pets/Screenshot_20240305_1.2_002.png", "Screenshot_001.png", "own.png"})
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / name)) << name;

    // A regular file stands where a folder would be needed, so saving fails and must end in a
    // single warning.
    Run(fmt::format("CaptureScreenshot: {{path: {}/own.png/inside.png}}", folder.Path().string()));
    EXPECT_THAT(app.TakeWarnings(), ElementsAre(testing::HasSubstr("Could not save a screenshot at")));
}

TEST_F(ApplicationActionsTest, OnlyTheLoadThatRunsSetsItsTrigger) {
    app.AddFile("scenes/Yard.yaml", "[]");
    app.AddFile("scenes/Shed.yaml", "[]");
    const auto yard =
        Run("Scene.LoadScene: {sceneName: Yard, finishedTrigger: $Done}, "
            "GetActiveSceneName: {scene: $Text, everyFrame: $Hit}");
    // Asked for while the first load is still under way, this one does not run and its trigger
    // stays unset.
    const auto shed = Run("Scene.LoadScene: {sceneName: Shed, mode: Additive, finishedTrigger: $Done}");
    app.RunSeconds(0.5f);
    EXPECT_TRUE(yard->GetBool("Done"));
    EXPECT_FALSE(shed->GetBool("Done"));
    // Hit is false, so the name was read at entry only, before any scene was loaded.
    EXPECT_EQ(yard->GetString("Text"), "");

    yard->SetBool("Hit", true);
    // With the first load finished, entering again makes the request succeed. The load is
    // additive, so Yard stays the active scene.
    shed.Reenter();
    app.RunSeconds(0.5f);
    EXPECT_TRUE(Service<Scenes>().IsLoaded("Shed"));
    EXPECT_EQ(yard->GetString("Text"), "Yard");
}

TEST_F(ApplicationActionsTest, RequestsReachThePlatform) {
    Run("OpenURL: {url: 'https://example.org/?a=1;b'}, Vibrate, DebugBreak, Application.Quit");
    // The query and the semicolon must arrive unaltered.
    EXPECT_THAT(Service<Shell>().OpenedUrls(), ElementsAre("https://example.org/?a=1;b"));
    EXPECT_EQ(Service<Shell>().Vibrations(), 1);
    EXPECT_TRUE(app.IsQuitRequested());
}

TEST_F(ApplicationActionsTest, OpenURLRefusesWhatIsNoWebPageInThePlayersWords) {
    // A refused address is not handed to the shell. It leaves an error in the log and a notice for
    // the player, whose German text is checked here.
    Run("OpenURL: {url: 'file:///etc/passwd'}");
    EXPECT_THAT(Service<Shell>().OpenedUrls(), testing::IsEmpty());
    EXPECT_TRUE(app.LoggedError("file:///etc/passwd"));
    EXPECT_THAT(Engine::Notices::Next()->german, testing::HasSubstr("weder zu einer Webseite"));
}

TEST_F(ApplicationActionsTest, TheLogShowsTheRunningMachinesValues) {
    const auto machine = Run(R"(Debugging.Log: {logType: Warning, message: "%s {0}"},
        Debugging.Log: {logType: Warning, message: "{1} of {0}", objects: [$Text, $Count], everyFrame: true},
        Debugging.Log: {logType: Assert, message: Silent}, Debugging.Log: {logType: Exception, message: Silent})");
    machine->SetInt("Count", 3);
    machine->SetString("Text", "bones");
    app.RunFrames();
    // Without objects the braces and the percent sign are printed as they are. The second action
    // logs at entry, with Count 0 and an empty Text, and again after the change. The other two log
    // types add no warnings.
    EXPECT_THAT(app.TakeWarnings(), ElementsAre("%s {0}", "0 of ", "3 of bones"));

    // Index 1 does not exist in a list of one object; that must be logged as an error, not thrown.
    EXPECT_NO_THROW(Run(R"(Debugging.Log: {message: "{1}", objects: [$Count]})"));
    EXPECT_EQ(app.TakeErrors().size(), 1u);
}

TEST_F(ApplicationActionsTest, DebugLinesShowInADevelopmentBuildForTheirDuration) {
    const Offscreen screen;
    app.Spawn("{position: [0, 0, -5], Camera: {}}");
    app.Spawn("{position: [1, 0, -2], MeshRenderer: {mesh: Cube}}");
    const char* lines =
        R"(DrawLine: {start: [-3, 0, 0], end: [3, 0, 0], color: "#ff0000", duration: 1, depthTest: true},
                           DrawRay: {start: [2, -3, 0], direction: [0, 6, 0], color: "#00ff00"})";
    const auto red = LooksLike({255, 0, 0, 255}), green = LooksLike({0, 255, 0, 255});
    const auto pixel = [&](int x, int y) { return screen.Capture().At(x, y); };
    Run(lines);
    // Outside a debug build nothing is drawn.
    EXPECT_THAT(pixel(20, 32), Not(red));

    app.settings.isDebug = true;
    Run(lines);
    EXPECT_THAT(pixel(20, 32), red);
    // Here the cube stands in front of the red line, which is depth tested and therefore hidden.
    EXPECT_THAT(pixel(46, 32), Not(red));
    // The green ray also passes behind the cube but shows through it, since it asked for no depth
    // test.
    EXPECT_THAT(pixel(54, 36), green);
    app.RunFrames();
    EXPECT_THAT(pixel(20, 32), red);
    // With no duration given the ray lasts a single frame, while the line stays for its second.
    EXPECT_THAT(pixel(54, 36), Not(green));
    app.RunSeconds(1);
    EXPECT_THAT(pixel(20, 32), Not(red));
}

}  // namespace
