/*
 * Runs a real window on SDL's offscreen driver and checks the path from SDL events through the
 * host to input, focus, pausing and quitting. The fixture pushes an event and runs one host frame,
 * after which the test reads the engine's state. Further tests cover windows that cannot open, the
 * words shown to the player then, window placement, the search for a link opener and frame pacing.
 * Several tests change environment variables, which outlive them in the process, so each window
 * test sets the video driver it needs.
 */
#include "engine/host/host.hpp"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "engine/core/notices.hpp"
#include "engine/host/device.hpp"
#include "engine/host/message_box.hpp"
#include "engine/host/shell.hpp"
#include "engine/input/input.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tests/support/test_application.hpp"

namespace Engine {
namespace {

using namespace std::chrono_literals;

// Mesa's drivers keep memory that they never free, which the leak checker reports once SDL unloads them as it quits.
// A driver that stays loaded keeps that memory reachable.
void KeepTheGraphicsDriverLoaded() {
    const auto pin = [](dl_phdr_info* library, std::size_t, void*) {
        // Opening the library again with RTLD_NODELETE keeps it mapped even after SDL closes its
        // own handle. The handle from this call is not needed.
        if (std::string_view(library->dlpi_name).ends_with("_dri.so"))
            dlopen(library->dlpi_name, RTLD_NOW | RTLD_NODELETE);
        // Zero tells dl_iterate_phdr to go on to the next library.
        return 0;
    };
    dl_iterate_phdr(pin, nullptr);
}

struct HostTest : testing::Test {
    // The members are built before this body runs, so the window has already loaded the driver
    // that is to be pinned.
    HostTest() { KeepTheGraphicsDriverLoaded(); }

    // Static, because it runs while the window member is being built and also serves tests without
    // this fixture. The driver has to be chosen before the window starts SDL's video.
    static WindowOptions Offscreen() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return {.width = 640, .height = 360};
    }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        host.RunFrame();
    }
    void SendToWindow(SDL_WindowEventID id) {
        Send({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}});
    }

    // The order matters: the host is built from the window and the application, so it comes last
    // and is destroyed first.
    Window window{Offscreen()};
    Testing::TestApplication app;
    Host host{window, app};
};

TEST_F(HostTest, TheWindowsEventsReachInputInScreenCoordinates) {
    EXPECT_EQ(Screen::Size(), Vector2(640, 360));
    EXPECT_GT(Screen::Dpi(), 0);
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 30, .y = 9}});
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // SDL counts y down from the top, the engine up from the bottom: 360 - 1 - 9 = 350.
    EXPECT_EQ(Input::MousePosition(), Vector3(30, 350, 0));
    // The back key of a phone arrives as Escape.
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_AC_BACK}}});
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_q}}});
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape) && Input::GetKey(KeyCode::Q));

    SendToWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(app.IsFocused() || Input::AnyKey());

    Service<Shell>().SetClipboardText("Zoë");
    EXPECT_EQ(Service<Shell>().ClipboardText(), "Zoë");
}

TEST_F(HostTest, NoFramesRunWhileMinimisedAndTheWaitIsNotGameTime) {
    host.RunFrame();
    SendToWindow(SDL_WINDOWEVENT_MINIMIZED);
    host.RunFrame();
    EXPECT_TRUE(app.IsPaused());
    // Only the frame before minimising has counted; the two host frames since then ran no game
    // frame.
    EXPECT_EQ(Time::FrameCount(), 1);
    SendToWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(Time::FrameCount(), 2);
    // The first step after the wait is one refresh of the display, however long the window was
    // minimised.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / Screen::CurrentResolution().refreshRate);
}

TEST_F(HostTest, ATerminationSignalEndsTheLoopEvenWhileMinimised) {
    SendToWindow(SDL_WINDOWEVENT_MINIMIZED);
    // The signal is already raised when the loop starts. Were it missed while minimised, Run would
    // not return.
    std::raise(SIGTERM);
    host.Run();
    EXPECT_TRUE(app.IsQuitRequested());
}

TEST(WindowTest, StaysHiddenUntilAHostShowsIt) {
    Window window(HostTest::Offscreen());
    KeepTheGraphicsDriverLoaded();
    EXPECT_FALSE(window.IsShown());
    Testing::TestApplication app;
    const Host host(window, app);
    EXPECT_TRUE(window.IsShown());
}

TEST(WindowTest, NoDisplayIsAnErrorOfOneLine) {
    setenv("SDL_VIDEODRIVER", "none", 1);
    EXPECT_THAT([] { Window window({}); }, testing::ThrowsMessage<HostError>(testing::HasSubstr("no display")));
}

// In a process of its own, since the graphics driver reads the versions that it offers once, as it is loaded.
TEST(WindowTest, ADisplayThatCannotDrawTheGameSaysSoInThePlayersWords) {
    // This style starts the test program afresh for the child, so that no driver loaded by an
    // earlier test is carried over.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto openWithoutOpenGlEs3 = [] {
        setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
        try {
            Window window(HostTest::Offscreen());
        } catch (const PlayerError& error) {
            std::fputs(error.words.german.c_str(), stderr);
            std::exit(1);
        }
        // Reaching this means that the window opened, and the exit code then fails the test.
        std::exit(0);
    };
    EXPECT_EXIT(openWithoutOpenGlEs3(), testing::ExitedWithCode(1), "Dieser Bildschirm kann das Spiel nicht zeichnen");
}

TEST(WindowTest, AGameThatCannotStartSaysWhyInThePlayersLanguageAndLeavesTheLibrarysWordsToTheTerminal) {
    const PlayerWords own{"The store is locked.", "Der Speicher ist gesperrt."};
    EXPECT_EQ(WhyItCannotStart(PlayerError(own)), own);
    // The player gets general words in place of the library's message, which may name functions
    // such as the one here.
    const PlayerWords plain = WhyItCannotStart(HostError("Cannot open a window: X11_CreateWindow failed"));
    EXPECT_THAT(plain.In("German"), testing::StartsWith("Das Spiel kann auf diesem Computer nicht starten."));
    EXPECT_THAT(plain.english, testing::Not(testing::HasSubstr("X11")));
}

// Cases: a frame of 1 by 26 by 1 by 1 pixels, as a window manager draws, and none.
TEST(WindowTest, OpensAtThePreferredShapeInsideTheUsableAreaWithItsFrame) {
    constexpr glm::ivec2 Wide{1280, 720};
    constexpr WindowFrame Frame{.left = 1, .top = 26, .right = 1, .bottom = 1};
    struct Case {
        ScreenArea usable;
        WindowFrame frame;
        ScreenArea expected;
    };
    // The window with its frame is centred, and position and size describe the inside. In the
    // second case the frame leaves 1278 by 693; 693 * 16 / 9 gives a width of 1232, and x is (1280
    // - 1234) / 2 + 1 = 24. A usable area that is taller than wide turns the shape round: 1253 * 9
    // / 16 gives 704.
    const Case cases[] = {
        {{{0, 0}, {1920, 1080}}, Frame, {{320, 192}, Wide}},
        {{{0, 0}, {1280, 720}}, Frame, {{24, 26}, {1232, 693}}},
        {{{0, 0}, {1024, 768}}, Frame, {{1, 109}, {1022, 574}}},
        {{{0, 0}, {720, 1280}}, Frame, {{8, 26}, {704, 1253}}},
        {{{100, 30}, {1280, 720}}, {}, {{100, 30}, Wide}},
        {{{0, 0}, {200, 100}}, {}, {{11, 0}, {177, 100}}},
    };
    for (const auto& [usable, frame, expected] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", usable.size.x, usable.size.y));
        const ScreenArea place = PlaceWindow(usable, frame, Wide);
        EXPECT_EQ(place.position, expected.position);
        EXPECT_EQ(place.size, expected.size);
    }
}

TEST(DeviceTest, OpensAddressesOnlyWithAnOpenerOnTheSearchPath) {
    const std::string path = std::getenv("PATH");
    const Testing::TemporaryFolder folder;
    const std::filesystem::path opener = folder.Path() / "xdg-open";
    const auto canOpenWith = [&](const std::string& search) {
        setenv("PATH", search.c_str(), 1);
        return Device::CanOpenUrls();
    };
    EXPECT_FALSE(canOpenWith(folder.Path()));
    std::ofstream(opener) << "#!/bin/sh\n";
    // The opener exists now but may not be executed, which does not count.
    EXPECT_FALSE(canOpenWith(folder.Path()));
    std::filesystem::permissions(opener, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    // The search goes on past a folder that does not exist and past an empty entry.
    EXPECT_TRUE(canOpenWith("/nowhere::" + folder.Path().string()));
    EXPECT_FALSE(canOpenWith(""));
    // Later tests in this process need the real search path again.
    setenv("PATH", path.c_str(), 1);
}

TEST(FramePacerTest, KeepsToTheSlowerRateAndNeverHurries) {
    FramePacer pacer;
    const auto start = pacer.NextFrame(FramePacer::Clock::time_point(1h), 60, -1);
    // The wait is counted from the previous frame and not from the time passed in, and the
    // display's 60 wins over the faster 500.
    EXPECT_NEAR((pacer.NextFrame(start + 2ms, 60, 500) - start) / 1.0ms, 16.5, 0.2);
    const auto late = start + 1s;
    // A frame that comes a second late starts at once, and the missed frames are not made up for.
    EXPECT_EQ(pacer.NextFrame(late, 60, -1), late);
    // 20 frames a second are slower than 60, so the next one is due 1000 / 20 = 50 ms after the
    // late frame.
    EXPECT_NEAR((pacer.NextFrame(late + 2ms, 60, 20) - late) / 1.0ms, 50, 0.01);
}

}  // namespace
}  // namespace Engine
