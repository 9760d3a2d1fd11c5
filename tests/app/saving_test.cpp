#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/storage/preference_store.hpp"
#include "engine/time/wall_clock.hpp"
#include "framework/foundation/preferences/preference_store_manager.hpp"
#include "game/world/collectibles/collectible_record.hpp"
#include "tests/app/keeper.hpp"
#include "tests/support/full_disk.hpp"
#include "tests/support/game_on_disk.hpp"
#include "tests/support/read_only_folder.hpp"

namespace Nestwell {
namespace {

namespace fs = std::filesystem;

// Counts the frames of all runs. It reaches the disk only with the game's own flushes.
constexpr char FrameKey[] = "Test.Frame";

// The sums of a stored game.
struct Ledger {
    static Ledger OfStoredGame() {
        const auto record = LocalPlayer::LoadRecord();
        std::string claims = fmt::format("{}", record->NextSpinTime().Ticks());
        for (const auto& stay : record->Missions()) claims += stay->Guid();
        for (const auto& quest : record->Quests()) claims += quest->Guid();
        for (const auto& find : record->Collectibles()) claims += find->Guid();
        return {Engine::Preferences().GetInt(FrameKey), record->Days(), record->Credits(), record->Quests().Count(),
                std::hash<std::string>()(claims)};
    }

    // Apart from the tutorial's present, credits come only in exchange for a claim.
    void ExpectFollows(const Ledger& earlier) const {
        EXPECT_GE(frame, earlier.frame) << "A save is lost.";
        EXPECT_GE(day, earlier.day);
        EXPECT_GE(quests, earlier.quests) << "A quest chain has vanished.";
        const bool isPresent = day == 1 && earlier.credits == 0;
        EXPECT_FALSE(credits > earlier.credits && claims == earlier.claims && !isPresent) << "It can be paid again.";
    }

    int frame = 0;
    int day = 0;
    int credits = 0;
    int quests = 0;
    // Changes when a stay, a quest, a find or a turn of the wheel comes or goes.
    std::size_t claims = 0;
};

// When a copy of the game is killed: a while after it starts to load the stored game, or a while after one of its
// saves.
struct Death {
    bool whileLoading = false;
    int saves = 0;
    int microseconds = 0;
};

// The test's own game stays on the title. Copies of its process play one stored game, each until it is killed.
class LongKilling : public testing::Test {
protected:
    void SetUp() override { game.WaitFor("MainMenu/Play"); }

    // Gives the ledger after each frame in which the copy saved.
    std::vector<Ledger> PlayInACopy(const Death& death) {
        int channel[2];
        EXPECT_EQ(pipe(channel), 0);
        const pid_t copy = fork();
        if (copy == 0) PlayUntilKilled(death, channel[1]);
        close(channel[1]);
        std::vector<Ledger> ledgers;
        for (Ledger next; read(channel[0], &next, sizeof next) == sizeof next;) ledgers.push_back(next);
        close(channel[0]);

        int status = 0;
        waitpid(copy, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The copy ended by itself: " << status;
        return ledgers;
    }

    static void DieIn(int microseconds) {
        sigevent death{};
        death.sigev_notify = SIGEV_SIGNAL;
        death.sigev_signo = SIGKILL;
        const itimerspec delay{
            .it_value = {.tv_sec = microseconds / 1'000'000, .tv_nsec = microseconds % 1'000'000 * 1000L}};
        timer_t timer;
        if (timer_create(CLOCK_MONOTONIC, &death, &timer) != 0) Fail("There is no timer.");
        timer_settime(timer, 0, &delay, nullptr);
    }

    // Counting from the start of a save, many deaths come in the middle of an operation or of its write.
    static void DieAfter(int saves, int microseconds) {
        Kavo::Platform::PreferenceStoreManager::OnChanged().Add(
            [left = std::make_shared<int>(saves), microseconds](const std::string&) {
                if (--*left == 0) DieIn(microseconds);
            });
    }

    void Resume() {
        Engine::Preferences() = Engine::PreferenceStore(store.Path() / "preferences.db");
        const float secondsPlayed = Engine::Preferences().GetInt(FrameKey) * Testing::Driver::FrameTime;
        Engine::SetWallClock(Engine::DateTime::Now() + Engine::TimeSpan::FromSeconds(secondsPlayed));
        game.Tap("MainMenu/Play");
        game.WaitUntilGone("MainMenu");
    }

    void ReportSavesTo(int channel) {
        const auto saved = std::make_shared<std::string>(Engine::Preferences().GetString("PlayerRecord"));
        game.On(Engine::Phase::EndOfFrame).Add([this, channel, saved] {
            for (const std::string& error : game.TakeErrors()) Fail(error);
            Engine::PreferenceStore& preferences = Engine::Preferences();
            const std::string before = std::exchange(*saved, preferences.GetString("PlayerRecord"));
            // Only what the writer has finished is sure to be on disk.
            if (*saved != before && preferences.WaitForWriter()) {
                const Ledger ledger = Ledger::OfStoredGame();
                if (write(channel, &ledger, sizeof ledger) < 0) Fail("The test no longer listens.");
            }
            preferences.SetInt(FrameKey, preferences.GetInt(FrameKey) + 1);
        });
    }

    [[noreturn]] void PlayUntilKilled(const Death& death, int channel) try {
        if (death.whileLoading) DieIn(death.microseconds);
        Resume();
        CheckGuests();
        ReportSavesTo(channel);
        if (!death.whileLoading) DieAfter(death.saves, death.microseconds);
        game.FollowTutorial();
        Keeper keeper(game);
        for (keeper.ReturnToDisplay();; keeper.EndDay()) {
            keeper.SeeToTheHouse();
            keeper.DoAllChores();
        }
    } catch (const std::exception& error) {
        Fail(error.what());
    }

    [[noreturn]] static void Fail(std::string_view reason) {
        fmt::print(stderr, "{}\n", reason);
        _exit(1);
    }

    // It reads a copy of the files, so that the next run still finds them as the killed one left them.
    Ledger LedgerOnDisk() {
        const Testing::TemporaryFolder copy;
        fs::copy(store.Path(), copy.Path());
        Engine::Preferences() = Engine::PreferenceStore(copy.Path() / "preferences.db");
        const Ledger ledger = Ledger::OfStoredGame();
        Engine::Preferences() = {};
        EXPECT_THAT(game.TakeWarnings(), testing::IsEmpty());
        return ledger;
    }

    static void CheckGuests() {
        for (const auto& guest : Keeper::Record().Animals()) {
            const Keeper::Pen pen = guest->Enclosure();
            if (!guest->Mission()) Fail("A guest has no stay.");
            if (!pen || std::ranges::count(pen->Guests(), guest) != 1) Fail("A guest has no enclosure.");
        }
        for (const auto& stay : Keeper::Record().Missions()) {
            if (!stay->GetAnimal(0)) Fail("A stay has no guest.");
        }
    }

    Testing::TemporaryFolder store;
    Testing::Driver game;
};

// A stored game takes about 15 ms to load, and the first frames of play follow.
constexpr int LongestLoad = 30'000;

TEST_F(LongKilling, TwoHundredDeathsLoseNothingAndPayNothingTwice) {
    std::mt19937 random(1);
    Ledger last;
    int deathsWhileLoading = 0;
    for (int death = 1; death <= 200 && !HasFailure(); ++death) {
        SCOPED_TRACE(fmt::format("death {} on day {}", death, last.day));
        const bool whileLoading = random() % 4 == 0;
        const int longestDelay = whileLoading ? LongestLoad : 20 << random() % 12;
        const Death plan{whileLoading, 1 + static_cast<int>(random() % 12),
                         1 + static_cast<int>(random() % longestDelay)};
        std::vector<Ledger> ledgers = PlayInACopy(plan);
        deathsWhileLoading += whileLoading && ledgers.empty();
        ledgers.push_back(LedgerOnDisk());
        for (const Ledger& ledger : ledgers) ledger.ExpectFollows(std::exchange(last, ledger));
    }
    RecordProperty("days", last.day);
    RecordProperty("deathsWhileLoading", deathsWhileLoading);
    EXPECT_GT(last.day, 3);
    EXPECT_GT(deathsWhileLoading, 10) << "Too few deaths fall inside loading.";
    EXPECT_EQ(last.quests, QuestDatabase::GetNumberOfQuestChains());
}

class UnableToSave : public testing::Test {
protected:
    void Start() {
        game.emplace(Engine::ApplicationSettings{.dataFolder = store.Path()});
        game->Tap("MainMenu/Play");
        game->WaitUntilGone("MainMenu");
    }

    void ExpectTheLogToSay(const std::string& reason) {
        using namespace testing;
        EXPECT_THAT(game->TakeErrors(), ElementsAre(AllOf(StartsWith("Cannot save the game: "), HasSubstr(reason))));
    }

    void ExpectTheNextSaveToCatchUp() {
        game->Tap("Offer/Accept");
        game->WaitUntilGone("Offer");
        game->RunSeconds(0.5f);
        EXPECT_TRUE(Testing::GameOnDisk(store.Path()) == Engine::Preferences().GetString("PlayerRecord"));
        EXPECT_TRUE(game->Logged(Engine::LogLevel::Warning, "The game is saved again."));
    }

    Testing::TemporaryFolder store;
    std::optional<Testing::Driver> game;
};

TEST_F(UnableToSave, TheGameGoesOnWithAFullDisk) {
    Start();
    {
        const Testing::FullDisk fullDisk;
        game->FollowTutorial();
        Engine::Preferences().WaitForWriter();
    }
    ExpectTheLogToSay("the disk is full");
    ExpectTheNextSaveToCatchUp();
}

TEST_F(UnableToSave, AGameInAReadOnlyFolderIsResumedAndGoesOn) {
    Start();
    while (game->WaitForLesson() && Keeper::Record().Missions().IsEmpty()) game->DoLesson();
    game.reset();
    {
        const Testing::ReadOnlyFolder readOnly(store.Path());
        Start();
        EXPECT_EQ(Keeper::Record().Missions().Count(), 1);
        game->FollowTutorial();
        Engine::Preferences().WaitForWriter();
    }
    ExpectTheLogToSay("is read-only");
    ExpectTheNextSaveToCatchUp();
}

TEST_F(UnableToSave, AGameWhoseFolderIsDeletedInPlayIsSavedThereWholeAndSaysSo) {
    Start();
    fs::remove_all(store.Path());
    game->FollowTutorial();
    EXPECT_TRUE(Testing::GameOnDisk(store.Path()) == Engine::Preferences().GetString("PlayerRecord"));
    EXPECT_THAT(game->TakeWarnings(), testing::ElementsAre(testing::HasSubstr("deleted or replaced while you played")));
}

}  // namespace
}  // namespace Nestwell
