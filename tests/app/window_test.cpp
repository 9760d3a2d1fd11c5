/*
 * Runs the built program as a process of its own on a virtual X display and judges it from
 * outside: by its saved game, its processor time, its windows and its exit status. The fixture
 * starts the display server and waits for its number, which the later commands need. For the
 * chores, a game inside the test follows the tutorial first and its mouse gestures are noted;
 * xdotool then repeats them on the real window until the saved game on disk shows the result.
 */
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/input/input.hpp"
#include "engine/storage/preference_store.hpp"
#include "tests/app/keeper.hpp"
#include "tests/support/game_on_disk.hpp"

namespace Nestwell {
namespace {

// A shell command that runs beside the test, and no longer than it.
class Program {
public:
    explicit Program(const std::string& command) {
        // With `exec` the shell turns into the command instead of starting a child, so `id` is the
        // command's own process: signals reach it and /proc reports its time, not a waiting
        // shell's.
        const std::string line = "exec " + command;
        const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
        if (posix_spawnp(&id, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) id = 0;
    }
    Program(const Program&) = delete;
    ~Program() { Close(); }

    // Whether it ended in good order.
    bool Wait() {
        int status = -1;
        // The id is cleared before the wait, so a child is reaped once. A later Wait() finds 0,
        // leaves the status at -1 and returns false, and the destructor then has nothing to do.
        if (id != 0) waitpid(std::exchange(id, 0), &status, 0);
        return status == 0;
    }

    // True only if the program answers SIGTERM by exiting with status 0; being killed by the
    // signal counts as failure. The check for 0 matters, because kill(0, ...) would signal the
    // test's own process group.
    bool Close() { return id != 0 && kill(id, SIGTERM) == 0 && Wait(); }

    // What the processor has spent on it so far.
    std::chrono::duration<double> ProcessorTime() const {
        std::ifstream stat(fmt::format("/proc/{}/stat", id));
        std::string field;
        // User and system time are fields 14 and 15 of the line, counted in clock ticks. At 100
        // ticks a second, 120 + 30 ticks give 1.5 seconds.
        for (int skipped = 0; skipped < 13; ++skipped) stat >> field;
        long user = 0, system = 0;
        stat >> user >> system;
        return std::chrono::duration<double>(static_cast<double>(user + system) / sysconf(_SC_CLK_TCK));
    }

private:
    pid_t id = 0;
};

// The built program on a display of its own, which its window fills.
class LongRealWindow : public testing::Test {
protected:
    static constexpr int Width = 1280;
    static constexpr int Height = 720;

    // In pixels of the window, with y counted from the top as xdotool does. A tap has equal ends.
    struct Gesture {
        glm::ivec2 from;
        glm::ivec2 to;
    };
    using Gestures = std::vector<Gesture>;

    void SetUp() override {
        // The shell creates the file before the server has written to it, so reading fails until
        // the number is there. 300 looks of 100 ms allow about 30 seconds.
        for (int look = 0; !(std::ifstream(scratch.Path() / "display") >> display); ++look) {
            ASSERT_LT(look, 300) << "Xvfb does not start.";
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    // Follows the tutorial in the test's own game until the bowl is full, and notes what the mouse did.
    Gestures Rehearse(BowlState (EnclosureRecord::*bowl)() const) {
        Gestures gestures;
        const Engine::Tracked listener;
        rehearsal.On(Engine::Phase::Update).Add(Engine::Bind(&listener, [&gestures] {
            // The game's y runs the other way: 700 becomes 720 - 700 = 20.
            const glm::ivec2 point(Engine::Input::MousePosition().x, Height - Engine::Input::MousePosition().y);
            if (Engine::Input::GetKeyDown(Engine::KeyCode::Mouse0)) gestures.push_back({point, point});
            if (Engine::Input::GetKeyUp(Engine::KeyCode::Mouse0)) gestures.back().to = point;
        }));
        // The menu shows only on the first call. A second call goes on where the first stopped,
        // and returns only the gestures made since.
        if (rehearsal.Shows("MainMenu")) {
            rehearsal.Tap("MainMenu/Play");
            rehearsal.WaitUntilGone("MainMenu");
        }
        while (rehearsal.WaitForLesson() && !IsFull(Keeper::Record(), bowl)) rehearsal.DoLesson();
        return gestures;
    }

    // One pen is enough, and any state but Empty counts.
    static bool IsFull(PlayerRecord& record, BowlState (EnclosureRecord::*bowl)() const) {
        return record.Buildings().FindFirstEnclosure(
                   [bowl](const auto& pen) { return ((*pen).*bowl)() != BowlState::Empty; }) != nullptr;
    }

    bool IsFullOnDisk(BowlState (EnclosureRecord::*bowl)() const) const {
        if (!std::filesystem::exists(DataFolder())) return false;
        // The saved text goes into the test's own preferences, from where the game's own loading
        // code turns it into a record.
        Engine::Preferences().SetString("PlayerRecord", Testing::GameOnDisk(DataFolder()));
        return IsFull(*LocalPlayer::LoadRecord(), bowl);
    }

    // The test cannot see how far the program has come, so it repeats the gestures. The tutorial ignores stray ones.
    void PlayUntilFull(BowlState (EnclosureRecord::*bowl)() const, const Gestures& gestures) const {
        Program game(GameCommand());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
        for (std::size_t next = 0; !IsFullOnDisk(bowl); ++next) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            // After the last gesture the list starts again from the first, so it must not be
            // empty. The disk is looked at before each one, and playing stops once the bowl is
            // saved as full.
            Perform(gestures[next % gestures.size()]);
        }
        EXPECT_TRUE(game.Close());
    }

    std::string GameCommand() const {
        // Two folders up from the test: /build/tests/some_test leads to /build/nestwell.
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "nestwell";
        // XDG_DATA_HOME keeps the saved game inside the scratch folder, where DataFolder() looks
        // for it.
        return fmt::format("env DISPLAY=:{} SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null XDG_DATA_HOME='{}' '{}'", display,
                           scratch.Path().string(), program.string());
    }

    bool RunOnDisplay(const std::string& command) const {
        return Program(fmt::format("env DISPLAY=:{} {}", display, command)).Wait();
    }

    void Perform(const Gesture& gesture) const {
        constexpr int Steps = 4;
        std::string script = fmt::format("mousemove {} {} sleep 0.1 mousedown 1", gesture.from.x, gesture.from.y);
        for (int step = 1; step <= Steps && gesture.to != gesture.from; ++step) {
            // Multiplying before dividing keeps the integer steps exact enough to end on the
            // target: from 100 to 200 the points are 125, 150, 175 and 200. A tap skips the loop.
            const glm::ivec2 point = gesture.from + (gesture.to - gesture.from) * step / Steps;
            script += fmt::format(" sleep 0.1 mousemove {} {}", point.x, point.y);
        }
        EXPECT_TRUE(RunOnDisplay(fmt::format("xdotool {} sleep 0.2 mouseup 1 sleep 0.6", script)));
    }

    std::filesystem::path DataFolder() const { return scratch.Path() / "nestwell"; }

    // Declared before the server, whose command writes into this folder, and so removed only after
    // the server has stopped.
    Testing::TemporaryFolder scratch;
    // `-displayfd 1` lets the server pick a free display and print its number, here into the file.
    // `-noreset` keeps it from resetting whenever the last client leaves, as each xdotool run may
    // be.
    Program server{fmt::format("Xvfb -displayfd 1 -noreset -screen 0 {}x{}x24 >'{}/display'", Width, Height,
                               scratch.Path().string())};
    int display = 0;
    // The same size as the display, so that noted positions fit the real window unchanged.
    Testing::Driver rehearsal{{}, Width, Height};
};

TEST_F(LongRealWindow, AChoreDoneWithTheMouseIsStillDoneAtTheNextStart) {
    constexpr auto Food = &EnclosureRecord::FoodBowlState;
    constexpr auto Water = &EnclosureRecord::WaterBowlState;
    const Gestures feeding = Rehearse(Food);
    Gestures watering = feeding;
    // The second rehearsal lacks the way from the title, so the feeding list supplies it and only
    // its last gesture is exchanged.
    watering.back() = Rehearse(Water).back();

    ASSERT_NO_FATAL_FAILURE(PlayUntilFull(Food, feeding));
    // Were the water full already, the next call would return without a single gesture.
    ASSERT_FALSE(IsFullOnDisk(Water));
    PlayUntilFull(Water, watering);
    EXPECT_TRUE(IsFullOnDisk(Food));
}

// A window manager makes minimising real: the window is iconified, and the game hears of it from the display.
TEST_F(LongRealWindow, AMinimisedGameLeavesTheProcessorAlone) {
    using namespace std::chrono_literals;
    const Program manager(fmt::format("env DISPLAY=:{} openbox --sm-disable", display));
    Program game(GameCommand());
    ASSERT_TRUE(RunOnDisplay("xdotool search --sync --onlyvisible --name Nestwell"));
    std::this_thread::sleep_for(3s);
    const auto spentOn = [&game](auto seconds) {
        const auto before = game.ProcessorTime();
        std::this_thread::sleep_for(seconds);
        // The share of one processor: 0.5 seconds spent in 2 give 0.25.
        return (game.ProcessorTime() - before) / seconds;
    };
    const double shown = spentOn(2s);

    ASSERT_TRUE(RunOnDisplay("xdotool search --sync --name Nestwell windowminimize --sync"));
    std::this_thread::sleep_for(500ms);
    const double minimised = spentOn(3s);
    EXPECT_LT(minimised, 0.02) << "shown: " << shown;
    // Guards the measurement itself: a reading stuck at zero would pass the limit above but not
    // this.
    EXPECT_GT(shown, 10 * minimised);

    ASSERT_TRUE(RunOnDisplay("xdotool search --name Nestwell windowactivate --sync"));
    std::this_thread::sleep_for(1s);
    EXPECT_GT(spentOn(2s), 10 * minimised);
    EXPECT_TRUE(game.Close());
}

// A program that holds the saved game makes the game wait a moment and then stop. No game window shows meanwhile, but a
// box says why, and the game ends when it is closed.
TEST_F(LongRealWindow, AGameThatCannotReadItsSavedGameSaysWhyInABoxOfItsOwn) {
    using namespace std::chrono_literals;
    const Program manager(fmt::format("env DISPLAY=:{} openbox --sm-disable", display));
    std::filesystem::create_directories(DataFolder());
    sqlite3* connection = nullptr;
    sqlite3_open((DataFolder() / "preferences.db").c_str(), &connection);
    // Declared before the game, so the lock is held until the game is gone.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> holder(connection, sqlite3_close);
    ASSERT_EQ(
        sqlite3_exec(connection, "CREATE TABLE preferences(key, value); BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
        SQLITE_OK);

    Program game(GameCommand());
    // The inner shell makes the whole pipe one command, with the display set for all of it and
    // grep's status as the result. Either language's title will do.
    const std::string isBoxActive =
        "sh -c \"xdotool getactivewindow getwindowname | grep -Eq "
        "'^Nestwell (cannot start|kann nicht starten)$'\"";
    bool isBoxShown = false;
    for (const auto end = std::chrono::steady_clock::now() + 20s;
         !isBoxShown && std::chrono::steady_clock::now() < end;) {
        // The anchors keep the box, whose title is longer, from counting as the game window.
        EXPECT_FALSE(RunOnDisplay("xdotool search --onlyvisible --name '^Nestwell$'"));
        isBoxShown = RunOnDisplay(isBoxActive);
    }
    ASSERT_TRUE(isBoxShown);
    EXPECT_TRUE(RunOnDisplay("xdotool key Return"));
    // The game ends by itself here, with a status other than 0.
    EXPECT_FALSE(game.Wait());
}

}  // namespace
}  // namespace Nestwell
