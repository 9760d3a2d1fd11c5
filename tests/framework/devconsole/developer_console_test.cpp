/*
 * Drives the console with simulated keys, typed lines and taps, and judges it by what the GUI
 * shows, what the clipboard holds and which pixels are drawn. The fixture spawns one console
 * object; Open makes it visible and Enter submits a line to it. The last test leaves the console
 * aside and edits a small described struct through the drawing helpers in GUIUtility.
 */
#include "framework/devconsole/developer_console.hpp"

#include "engine/host/shell.hpp"
#include "engine/input/gestures.hpp"
#include "framework/devconsole/gui_utility.hpp"
#include "framework/devconsole/log_console.hpp"
#include "framework/devconsole/module.hpp"
#include "framework/platform/module.hpp"
#include "tests/support/offscreen.hpp"
#include "tests/support/test_gui.hpp"

namespace Kavo::Console {
namespace {

using namespace Testing;
using Engine::KeyCode;
namespace Gui = Engine::Gui;

struct DeveloperConsoleTest : testing::Test {
    // The component is not enabled in this setup, as the first test checks, so its drawing is
    // hooked up by hand here. The key press alone shows nothing.
    void Open() {
        Gui::OnDraw().Add(console.Get(), &DeveloperConsole::OnGUI);
        PressKey(KeyCode::Backslash);
        app.RunFrames(5);
    }

    void Enter(std::string line) {
        TypeText(std::move(line));
        PressKey(KeyCode::Return);
        app.RunFrames(2);
    }

    TestApplication app{{RegisterPlatform, RegisterDeveloperConsole}};
    Engine::Handle<DeveloperConsole> console =
        app.Spawn("{name: Console, CanvasGroup: {}, DeveloperConsole: {}}")->GetComponent<DeveloperConsole>();
};

TEST_F(DeveloperConsoleTest, SwitchesItselfOffYetCollectsTheLog) {
    console->GetSceneObject().SetActive(true);
    Engine::Log::Warning("Early");
    PressKey(KeyCode::Backslash);
    EXPECT_FALSE(console->IsActiveAndEnabled());
    EXPECT_FALSE(GuiShows("Close"));

    Open();
    EXPECT_TRUE(GuiShows("Early"));
}

TEST_F(DeveloperConsoleTest, KeepsPointersAndGesturesFromTheGameWhileOpen) {
    const auto tap = std::make_shared<Engine::TapRecognizer>();
    Engine::Gestures::Add(tap);
    int taps = 0;
    tap->onRecognized.Add(Engine::Bind(tap, [&] { ++taps; }));
    const auto blocker = console->GetComponent<Engine::CanvasGroup>();
    EXPECT_FALSE(blocker->BlocksRaycasts());

    Open();
    TapControl("Toggle Stats");
    EXPECT_TRUE(blocker->BlocksRaycasts());
    EXPECT_EQ(taps, 0);

    TapControl("Close");
    app.RunFrames(60);
    // The same recognizer hears this tap, which shows that the zero above came from the open
    // console and not from a recognizer that was never working.
    Tap({400, 400});
    EXPECT_FALSE(blocker->BlocksRaycasts() || GuiShows("Close"));
    // Stats switched on earlier outlive the closing of the console. One frame at 60 a second takes
    // 1000 / 60 = 16.7 ms.
    EXPECT_TRUE(GuiShows("60.0 FPS (16.7ms)"));
    EXPECT_EQ(taps, 1);
}

TEST_F(DeveloperConsoleTest, RunsEveryDelegateOfACommandAndRemembersTheLines) {
    std::vector<std::string> heard;
    LogConsole::RegisterCommand("say", [&](auto words) { return heard.assign(words.begin(), words.end()), "first"; });
    LogConsole::RegisterCommand("say", [](auto) { return "second"; });
    Open();

    // Each single space separates, so the double space yields an empty word, and the command's own
    // name is not passed on. Both delegates run, but only the last reply is shown.
    Enter("say a  b");
    EXPECT_THAT(heard, testing::ElementsAre("a", "", "b"));
    EXPECT_TRUE(GuiShows("second") && !GuiShows("first"));

    Enter("unknown");
    // Only two lines were entered, so the third press has to stay on the oldest one, "say a  b",
    // to which the "!" is then added.
    for (int press = 0; press < 3; ++press) PressKey(KeyCode::UpArrow);
    TypeText("!");
    TapControl("OK");
    EXPECT_TRUE(GuiShows("Command: say a  b!"));
}

TEST_F(DeveloperConsoleTest, CapsCopiesAndClearsTheLog) {
    // The loop includes MaxLogs itself and so writes one message more than fits. That pushes out
    // "0" and leaves "1" as the oldest.
    for (std::size_t line = 0; line <= LogConsole::MaxLogs; ++line)
        Engine::Log::Info(std::to_string(line), console.Get());
    Open();
    EXPECT_FALSE(GuiShows("0"));

    TapControl("1");
    TapControl("Copy");
    // The path follows the message because the console was passed as the context of each log line.
    EXPECT_EQ(Engine::Service<Engine::Shell>().ClipboardText(), "1\n\n" + console->Path());

    TapControl("Clear Log");
    EXPECT_FALSE(GuiShows("1"));
}

TEST_F(DeveloperConsoleTest, IsDrawnOverTheScreen) {
    const Offscreen screen(640, 480);
    Engine::Log::Warning("WWWW");
    Open();

    const Engine::Picture picture = screen.Capture();
    const Engine::Rect tab = Gui::FindControls("Console").at(0);
    EXPECT_THAT(picture.At(tab.x + 8, tab.Center().y), LooksLike(Engine::GuiSkin().accentColor));
    EXPECT_THAT(picture.Pixels(),
                testing::Contains(LooksLike(LogMessage::GetLogMessageColor(Engine::LogLevel::Warning))));
}

struct Sample : Engine::Tracked {
    static void Describe(Engine::Type<Sample>& type) {
        type.Field("count", &Sample::count).Field("speed", &Sample::speed).Field("loud", &Sample::loud);
    }

    void Draw() {
        Gui::Area({0, 0, 600, 400}, "", [this] {
            GUIUtility::DrawProperties({&Engine::TypeOf<Sample>(), this});
            // The result is stored on each draw, which corrects a choice that is not in the list
            // as written: "DOG" matches "Dog" regardless of case, while "Pony" matches nothing and
            // falls back to the first item, "Cat".
            choice = GUIUtility::DrawList(std::vector<std::string>{"Cat", "Dog"}, choice).value();
        });
    }

    int count = 4;
    float speed = 1;
    bool loud = false;
    std::string choice = "DOG";
};

TEST(GUIUtilityTest, EditsDescribedFieldsAndLists) {
    TestApplication app;
    Sample sample;
    Gui::OnDraw().Add(&sample, &Sample::Draw);
    app.RunFrames(3);
    EXPECT_EQ(sample.choice, "Dog");

    TapControl("speed", 1);
    // The text passes through the unfinished "1." on its way to "1.5". If the point were dropped
    // in between, the result would be 15.
    for (const char* typed : {".", "5"}) TypeText(typed);
    TapControl("count", 1);
    TypeText("2");
    EXPECT_EQ(sample.count, 42);
    // "42x" is no number, so count ends at 0 rather than keeping 42.
    TypeText("x");
    TapControl("loud");
    sample.choice = "Pony";
    app.RunFrames();
    EXPECT_EQ(std::tuple(sample.count, sample.speed, sample.loud, sample.choice), std::tuple(0, 1.5f, true, "Cat"));
}

}  // namespace
}  // namespace Kavo::Console
