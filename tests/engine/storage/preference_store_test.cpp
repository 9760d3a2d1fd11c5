/*
 * Tests how preferences are kept in an SQLite file when things go wrong: crashes, full disks,
 * locks, damage, deleted files and tables of another shape. A test changes values in a
 * PreferenceStore and saves them with Flush, which does not wait, or Sync, which waits and tells
 * whether all was saved. It then opens the path anew to see what arrived. OtherProgram works on
 * the same file through SQLite directly. What the store says is compared through the collected log
 * and, in both languages, through Notices.
 */
#include "engine/storage/preference_store.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>
#include <tuple>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/notices.hpp"
#include "tests/support/full_disk.hpp"
#include "tests/support/read_only_folder.hpp"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Adds to the file name itself, so "preferences.db" and "-wal" give "preferences.db-wal"; the
// operator / would make a path inside it.
fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

// A file that cannot be opened gives an empty string.
std::string Contents(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// A program other than the game that opens the store. A store that it makes has SQLite's default rollback journal.
class OtherProgram {
public:
    explicit OtherProgram(const fs::path& path) {
        // This creates a missing file but not a missing folder, so tests that let this program go
        // first create the folder themselves.
        sqlite3_open(path.c_str(), &connection);
        // A lock held by someone else is waited for up to two seconds before a statement fails.
        sqlite3_busy_timeout(connection, 2000);
    }
    OtherProgram(const OtherProgram&) = delete;
    ~OtherProgram() { sqlite3_close(connection); }

    void Run(const std::string& sql) {
        // sqlite3_exec allocates the message on failure, and it has to go back through
        // sqlite3_free, which also takes null.
        char* error = nullptr;
        sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &error);
        EXPECT_EQ(error, nullptr) << error << " in " << sql;
        sqlite3_free(error);
    }

    // Gives the first column of the first row, or an empty string without a row. The text is
    // copied before the statement is finalized, because SQLite's pointer ends with it.
    std::string Text(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr);
        std::string text;
        if (sqlite3_step(statement) == SQLITE_ROW)
            text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return text;
    }

private:
    sqlite3* connection = nullptr;
};

class PreferenceStoreTest : public testing::Test {
protected:
    PreferenceStoreTest() {
        Log::OnMessage().Add([log = &log](const LogMessage& message) { log->push_back(message.text); });
    }
    ~PreferenceStoreTest() override {
        // The application goes first, since its store still writes at its end and could otherwise
        // leave files behind the removal.
        application.reset();
        fs::remove_all(folder);
    }

    // '#' and '?' have a meaning in SQLite's URI file names, so a path passed on as a URI without
    // escaping would lead elsewhere. The process id keeps test runs at the same time apart.
    fs::path folder = fs::temp_directory_path() / fmt::format("store #{}?", getpid());
    fs::path path = folder / "preferences.db";
    std::vector<std::string> log;
    // Stands last because it is built from `folder`, and members are initialized in the order of
    // their declaration.
    std::optional<Application> application{std::in_place,
                                           ApplicationSettings{.dataFolder = folder, .printedLevel = std::nullopt}};
};

TEST_F(PreferenceStoreTest, KeepsWhatWasFlushedAndNothingElse) {
    // Six bytes: two digits, a zero, a quote and the two of "ä". The length is spelled out because
    // the zero would otherwise end the string.
    const std::string text("12\0'ä", 6);
    {
        PreferenceStore store(path);
        store.SetInt("wiped", 1);
        // Brings "wiped" into the file, so that its absence at the end shows that DeleteAll
        // reached the disk and not just the memory.
        store.Flush();
        store.DeleteAll();
        store.SetInt("int", -7);
        store.SetFloat("whole", 2);
        // SQLite turns a NaN that is bound as a number into NULL, so its return is not a matter of
        // course.
        store.SetFloat("nan", NAN);
        store.SetString("text", text);
        store.SetString("digits", "12");
        store.SetString("deleted", "");
        store.Flush();
        store.DeleteKey("deleted");
        store.Flush();
        // Not flushed, and the store's end does not do it either: -7 is what the file keeps.
        store.SetInt("int", 8);
    }
    const PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("whole"), 2);
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetString("text"), text);
    // A string of digits is not converted, so asking for an integer gives the default.
    EXPECT_EQ(store.GetInt("digits", 5), 5);
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_FALSE(store.HasKey("wiped"));
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(PreferenceStoreTest, AFlushSurvivesACrash) {
    const std::pair<std::string_view, std::function<void()>> meanwhile[] = {
        {"nothing", [] {}},
        {"log and its index deleted",
         [&] {
             fs::remove(WithSuffix(path, "-wal"));
             fs::remove(WithSuffix(path, "-shm"));
         }},
    };
    for (const auto& [name, interfere] : meanwhile) {
        SCOPED_TRACE(name);
        fs::remove_all(folder);
        // Runs in the death test's child process. SIGKILL cannot be handled, so neither the
        // store's destructor nor SQLite's closing runs, and what the parent finds was on disk by
        // the last Sync.
        const auto crash = [&] {
            PreferenceStore store(path);
            store.SetInt("day", 2);
            store.Sync();
            // Comes between two saves: the second one must not end up in a log file that no longer
            // has a name, where the next start would miss it.
            interfere();
            store.SetInt("day", 3);
            store.Sync();
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(crash(), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(PreferenceStore(path).GetInt("day"), 3);
    }
}

// `put` sets the obstacle up and returns its holder; letting go of that clears the way again.
// `reason` is what the message must contain.
struct Obstacle {
    std::string_view name;
    std::function<std::shared_ptr<void>(const fs::path& folder)> put;
    std::string_view reason;
};

// Each holds while what it returns lives.
const Obstacle Obstacles[] = {
    {"full disk", [](const fs::path&) { return std::make_shared<Testing::FullDisk>(); }, "the disk is full"},
    {"read-only folder", [](const fs::path& folder) { return std::make_shared<Testing::ReadOnlyFolder>(folder); },
     "is read-only"},
    {"file for a folder",
     [](const fs::path& folder) {
         const fs::path aside = WithSuffix(folder, " aside");
         fs::rename(folder, aside);
         std::ofstream(folder) << "a file";
         // A shared_ptr that holds null still runs its deleter. This one puts the real folder
         // back, and must remove the file first, as a folder cannot be renamed onto a file.
         return std::shared_ptr<void>(nullptr, [folder, aside](void*) {
             fs::remove(folder);
             fs::rename(aside, folder);
         });
     },
     "is a file, not a folder"},
    {"other program",
     [](const fs::path& folder) {
         auto other = std::make_shared<OtherProgram>(folder / "preferences.db");
         // The transaction is left open, so the lock lasts until the connection closes, which
         // rolls it back.
         other->Run("BEGIN EXCLUSIVE");
         return other;
     },
     "another program is using"},
};

TEST_F(PreferenceStoreTest, AFailedFlushSaysOnceWhyAndThenWhenSavingWorksAgain) {
    for (const Obstacle& obstacle : Obstacles) {
        SCOPED_TRACE(obstacle.name);
        {
            // A proper store has to exist before the obstacle comes: there must be a folder to
            // rename or to make read-only, and one in which the other program can open the file.
            PreferenceStore first(path);
            first.SetString("game", "");
            EXPECT_TRUE(first.Sync());
        }
        // Large enough not to fit into the pages that the small file already has, so saving it
        // needs new space on the disk.
        const std::string game(100'000, obstacle.name.front());
        {
            std::shared_ptr<void> holding = obstacle.put(folder);
            PreferenceStore store(path);
            // Two saves fail, but the log below holds one message for both.
            for (const char version : {'a', 'b'}) {
                store.SetString("game", game + version);
                EXPECT_FALSE(store.Sync());
            }
            holding.reset();
            store.SetString("game", game);
            EXPECT_TRUE(store.Sync());
            // A second save that works must not announce again that saving works.
            store.SetInt("day", 2);
            EXPECT_TRUE(store.Sync());
        }
        EXPECT_THAT(log, ElementsAre(AllOf(StartsWith("Cannot save the game: "), HasSubstr(obstacle.reason),
                                           HasSubstr(folder.string())),
                                     "The game is saved again."));
        EXPECT_EQ(PreferenceStore(path).GetString("game"), game);
        log.clear();
    }

    // Obstacles that take turns are each told of once, and again only after saving has worked.
    const Obstacle* const fullDisk = &Obstacles[0];
    const Obstacle* const otherProgram = &Obstacles[3];
    const Obstacle* const nothing = nullptr;
    PreferenceStore store(path);
    char version = 'a';
    // Of six saves the first two are told, the next two repeat known reasons in silence, the fifth
    // works and is told, and the sixth tells of the full disk anew: four messages.
    for (const Obstacle* obstacle : {fullDisk, otherProgram, fullDisk, otherProgram, nothing, fullDisk}) {
        const std::shared_ptr<void> holding = obstacle ? obstacle->put(folder) : nullptr;
        // Each round has a letter of its own, so there is something new to write.
        store.SetString("game", std::string(100'000, version++));
        EXPECT_EQ(store.Sync(), obstacle == nullptr);
    }
    EXPECT_THAT(log, ElementsAre(HasSubstr(fullDisk->reason), HasSubstr(otherProgram->reason),
                                 "The game is saved again.", HasSubstr(fullDisk->reason)));
}

TEST_F(PreferenceStoreTest, ALaterVersionsWiderTableTakesSavesAndKeepsItsOtherColumns) {
    fs::create_directories(folder);
    {
        OtherProgram laterVersion(path);
        laterVersion.Run("CREATE TABLE preferences(key TEXT PRIMARY KEY, value, changed TEXT DEFAULT 'never')");
        laterVersion.Run("INSERT INTO preferences VALUES('PlayerRecord', 'old game', 'yesterday')");
    }
    {
        PreferenceStore store(path);
        EXPECT_EQ(store.GetString("PlayerRecord"), "old game");
        store.SetString("PlayerRecord", "new game");
        store.SetInt("day", 2);
        EXPECT_TRUE(store.Sync());
    }
    EXPECT_EQ(PreferenceStore(path).GetString("PlayerRecord"), "new game");
    EXPECT_EQ(PreferenceStore(path).GetInt("day"), 2);
    OtherProgram laterVersion(path);
    // The row has to be updated in place. Replacing it whole would reset the column that the store
    // does not know to its default, "never".
    EXPECT_EQ(laterVersion.Text("SELECT changed FROM preferences WHERE key = 'PlayerRecord'"), "yesterday");
    EXPECT_EQ(laterVersion.Text("SELECT changed FROM preferences WHERE key = 'day'"), "never");
    EXPECT_THAT(log, ElementsAre());
}

// Another program's commit writes into the file before it ends. With a journal in memory, nothing beside the file
// shows that a commit is under way.
TEST_F(PreferenceStoreTest, AStartWaitsForAPassingLockButNotForOneThatIsHeld) {
    for (const std::string journal : {"DELETE", "MEMORY"}) {
        SCOPED_TRACE(journal);
        fs::create_directories(folder);
        OtherProgram other(path);
        other.Run("PRAGMA journal_mode = " + journal);
        // With room for two pages, SQLite must write changed pages into the file before the
        // commit. The 500 rows of 2000 bytes below, about a megabyte, force it to.
        other.Run("PRAGMA cache_size = 2");
        other.Run("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
        other.Run("INSERT INTO preferences VALUES('day', 3)");
        other.Run("BEGIN EXCLUSIVE");
        other.Run("UPDATE preferences SET value = 4");
        other.Run(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
            "INSERT INTO preferences SELECT 'page ' || i, randomblob(2000) FROM n");
        // Makes sure of the setup: just the DELETE round has a journal beside the file.
        ASSERT_EQ(fs::exists(WithSuffix(path, "-journal")), journal == "DELETE");
        // Ends the transaction after 600 milliseconds while the store is being opened. The start
        // has to wait and then read 4, neither the old 3 nor half a commit.
        std::jthread commit([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            other.Run("COMMIT");
        });
        EXPECT_EQ(PreferenceStore(path).GetInt("day"), 4);
        // The thread uses the same connection, so it must be done before the test goes on with it.
        commit.join();

        other.Run("BEGIN EXCLUSIVE");
        other.Run("UPDATE preferences SET value = 5");
        // Nobody lets go of this lock while the constructor runs, so the start gives up with an
        // error instead of waiting on. After the rollback the file reads 4 as before.
        EXPECT_THAT([&] { PreferenceStore held(path); },
                    testing::ThrowsMessage<PreferenceStoreError>(AllOf(
                        StartsWith("Cannot read the saved game: another program is using"), HasSubstr(path.string()))));
        other.Run("ROLLBACK");
        EXPECT_EQ(PreferenceStore(path).GetInt("day"), 4);
        EXPECT_THAT(log, ElementsAre());
        fs::remove_all(folder);
    }
}

TEST_F(PreferenceStoreTest, EveryDamagedFileIsMovedAsideUntouched) {
    fs::create_directories(folder);
    std::ofstream(path) << "not a database";
    {
        PreferenceStore store(path);
        // The game must be large enough that the file exceeds the 50,000 bytes it is cut to below.
        store.SetString("game", std::string(100'000, 'x'));
        EXPECT_TRUE(store.Sync());
    }
    fs::resize_file(path, 50'000);
    // Taken before the next start, to prove that the file moved aside has the same bytes.
    const std::string truncated = Contents(path);

    EXPECT_FALSE(PreferenceStore(path).HasKey("game"));
    EXPECT_EQ(Contents(folder / "preferences.db.damaged"), "not a database");
    // The second damaged file gets a number and does not overwrite the first.
    EXPECT_EQ(Contents(folder / "preferences.db.damaged-2"), truncated);
    EXPECT_THAT(log, ElementsAre(AllOf(HasSubstr("a new game starts"), HasSubstr("preferences.db.damaged")),
                                 HasSubstr("preferences.db.damaged-2")));
}

TEST_F(PreferenceStoreTest, TheApplicationHoldsItsStoreAloneAndFlushesItAtTheEnd) {
    // The application opens its store at the first call of Preferences(), which is why the other
    // tests can open the same path themselves.
    Preferences().SetFloat("volume", 0.3f);
    EXPECT_THAT([&] { PreferenceStore second(path); },
                testing::ThrowsMessage<PreferenceStoreError>(HasSubstr("already running")));
    // Nothing was flushed by hand, so the value gets to disk through the application's end.
    application.reset();
    EXPECT_EQ(PreferenceStore(path).GetFloat("volume"), 0.3f);
}

// Whatever is deleted from under the first copy, a second one stays out, before the first writes again and after.
TEST_F(PreferenceStoreTest, ASecondCopyStaysOutWhateverIsDeletedFromUnderTheFirst) {
    const std::pair<std::string_view, std::function<void()>> deletions[] = {
        {"log and its index deleted",
         [&] {
             fs::remove(WithSuffix(path, "-wal"));
             fs::remove(WithSuffix(path, "-shm"));
         }},
        {"store deleted", [&] { fs::remove(path); }},
        {"folder deleted", [&] { fs::remove_all(folder); }},
    };
    for (const auto& [name, remove] : deletions) {
        SCOPED_TRACE(name);
        PreferenceStore first(path);
        first.SetInt("day", 1);
        ASSERT_TRUE(first.Sync());
        remove();
        // In the first round the store has not written since the deletion, in the second it has,
        // possibly into new files. Keeping others out must not depend on the files that were
        // deleted.
        for (const int day : {2, 3}) {
            EXPECT_THAT([&] { PreferenceStore second(path); },
                        testing::ThrowsMessage<PreferenceStoreError>(StartsWith("The game is already running")));
            first.SetInt("day", day);
            EXPECT_TRUE(first.Sync());
        }
        // What the store says about its deleted files is not judged here.
        log.clear();
    }
    EXPECT_EQ(PreferenceStore(path).GetInt("day"), 3);
}

// Whoever deletes the folder or puts back an old copy of the store while the game runs gets the game of the moment.
TEST_F(PreferenceStoreTest, AStoreDeletedOrReplacedWhileInUseGetsTheWholeGameAnew) {
    // Lies beside the folder, so that it survives the folder's deletion; the fixture does not
    // remove it, hence the removal at the end.
    const fs::path older = WithSuffix(folder, " older");
    // Renaming puts another file in the place of the open one. Copying over it changes the
    // contents of the same file, so comparing the file's identity alone would not notice.
    const std::pair<std::string_view, std::function<void()>> replacements[] = {
        {"folder deleted", [&] { fs::remove_all(folder); }},
        {"older copy put back", [&] { fs::rename(older, path); }},
        {"older copy written over it", [&] { fs::copy_file(older, path, fs::copy_options::overwrite_existing); }},
    };
    const std::string game(100'000, 'n');
    for (const auto& [name, replace] : replacements) {
        SCOPED_TRACE(name);
        fs::remove_all(folder);
        {
            PreferenceStore first(path);
            first.SetString("game", "old");
            first.SetInt("gone", 1);
            ASSERT_TRUE(first.Sync());
        }
        // The copy holds the game "old" and the key "gone", both changed by the next store. Should
        // either show up at the end, the store has merely added its latest changes to the old
        // copy.
        fs::copy_file(path, older, fs::copy_options::overwrite_existing);
        {
            PreferenceStore second(path);
            second.SetString("game", game);
            second.DeleteKey("gone");
            ASSERT_TRUE(second.Sync());
        }
        {
            PreferenceStore store(path);
            store.SetInt("day", 2);
            ASSERT_TRUE(store.Sync());
            replace();
            // The change is to one key, but saving it has to write all the others too, and to take
            // away "gone".
            store.SetInt("day", 3);
            EXPECT_TRUE(store.Sync());
            store.SetInt("day", 4);
            EXPECT_TRUE(store.Sync());
        }
        const PreferenceStore reopened(path);
        EXPECT_EQ(reopened.GetString("game"), game);
        EXPECT_EQ(reopened.GetInt("day"), 4);
        EXPECT_FALSE(reopened.HasKey("gone"));
        // Two saves follow the replacement, and one message covers both.
        EXPECT_THAT(log,
                    ElementsAre(AllOf(HasSubstr("deleted or replaced while you played"), HasSubstr(path.string()))));
        log.clear();
    }
    fs::remove(older);
}

// A table as another program left it, and what the store should make of it.
struct LaterTable {
    std::string_view kind;
    std::string sql;
    // Whether it starts with a game, "old game", that the store can read.
    bool hasOurs = true;
    // The key that it cannot take, if any.
    std::string_view refused = {};
    // Another program's table, whose rows stay as they are.
    std::string_view theirs = {};
};

// Gives three values a row, so it fits tables of exactly three columns. It stands before
// LaterTables because that array is built from it, and globals of one file are initialized in
// order.
const std::string LaterRows =
    "INSERT INTO preferences VALUES('PlayerRecord', 'old game', 'yesterday'), "
    "('Later.Key', 7, 'yesterday');";
// A table without a `value` column, which the store cannot use for its own rows.
std::string OtherTable(std::string_view name) {
    return fmt::format("CREATE TABLE {0}(key TEXT, changed TEXT); INSERT INTO {0} VALUES('x', 'kept');", name);
}

// Where `changed` is NOT NULL without a default, an existing row can be updated but a new one like
// "day" cannot be added. The STRICT table with INTEGER values takes the numbers and refuses the
// text of the game.
const LaterTable LaterTables[] = {
    {"extra column with a default",
     "CREATE TABLE preferences(key TEXT PRIMARY KEY, value, changed TEXT DEFAULT 'never');" + LaterRows},
    {"extra column without one", "CREATE TABLE preferences(key TEXT PRIMARY KEY, value, changed TEXT);" + LaterRows},
    {"NOT NULL without a default",
     "CREATE TABLE preferences(key TEXT PRIMARY KEY, value, changed TEXT NOT NULL);" + LaterRows, true, "day"},
    {"STRICT", "CREATE TABLE preferences(key TEXT PRIMARY KEY, value ANY, changed TEXT) STRICT;" + LaterRows},
    {"STRICT with numbers for values",
     "CREATE TABLE preferences(key TEXT PRIMARY KEY, value INTEGER, changed TEXT) STRICT;"
     "INSERT INTO preferences VALUES('Later.Key', 7, 'yesterday');",
     false, "PlayerRecord"},
    {"WITHOUT ROWID", "CREATE TABLE preferences(key TEXT PRIMARY KEY, value, changed TEXT) WITHOUT ROWID;" + LaterRows},
    {"another table beside ours",
     "CREATE TABLE preferences(key TEXT PRIMARY KEY, value, changed TEXT);" + LaterRows + OtherTable("later"),
     true,
     {},
     "later"},
    {"ours renamed, or another program's", OtherTable("later"), false, {}, "later"},
    {"ours with other columns", OtherTable("preferences"), false, {}, "preferences"},
};

// What the log says of a key that the table refuses: its name is for the log alone.
testing::Matcher<const std::vector<std::string>&> TellsOfRefused(std::string_view key) {
    const auto refusal = HasSubstr(fmt::format("refuses the key \"{}\"", key));
    // The key in quotes belongs in the first message, for the log, and must not appear in the one
    // for the player.
    const auto playersWords = Not(HasSubstr(fmt::format("\"{}\"", key)));
    // A refused game means that saving fails, while another refused key costs merely some
    // settings, so the words differ.
    if (key == "PlayerRecord") {
        return ElementsAre(refusal, AllOf(StartsWith("Cannot save the game: a newer version of the game made"),
                                          HasSubstr("saves again as soon as it can"), playersWords));
    }
    return ElementsAre(refusal,
                       AllOf(StartsWith("A newer version of the game made"), HasSubstr("some settings"), playersWords));
}

TEST_F(PreferenceStoreTest, EveryLaterKindOfTableKeepsEveryRowAndTakesWhatItCan) {
    for (const LaterTable& later : LaterTables) {
        SCOPED_TRACE(later.kind);
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The temporary closes its connection at the end of the statement, so no lock is left when
        // the store opens.
        OtherProgram(path).Run(later.sql);
        const std::string oldGame = later.hasOurs ? "old game" : "";
        {
            PreferenceStore store(path);
            // Tells the store which key is the game itself; a refusal of that key gets the
            // stronger message.
            store.NameGameKey("PlayerRecord");
            EXPECT_EQ(store.GetString("PlayerRecord"), oldGame);
            store.SetString("PlayerRecord", "new game");
            store.SetInt("Later.Key", 8);
            // A refused key is tried twice, yet the log below allows for one telling.
            for (const int day : {2, 3}) {
                store.SetInt("day", day);
                // Sync gives false as long as any key is refused, even though the others were
                // saved.
                EXPECT_EQ(store.Sync(), later.refused.empty());
            }
        }
        const PreferenceStore reopened(path);
        EXPECT_EQ(reopened.GetString("PlayerRecord"), later.refused == "PlayerRecord" ? oldGame : "new game");
        EXPECT_EQ(reopened.GetInt("Later.Key"), 8);
        // One refused key must not hold back the rest: where "day" is refused it reads as 0, but
        // the game and Later.Key have their new values.
        EXPECT_EQ(reopened.GetInt("day"), later.refused == "day" ? 0 : 3);
        OtherProgram laterVersion(path);
        if (later.hasOurs) {
            EXPECT_EQ(laterVersion.Text("SELECT changed FROM preferences WHERE key = 'PlayerRecord'"), "yesterday");
        }
        if (!later.theirs.empty()) {
            // One unchanged row gives "xkept"; a row added by the store would show up behind a
            // comma.
            EXPECT_EQ(laterVersion.Text(fmt::format("SELECT group_concat(key || changed) FROM {}", later.theirs)),
                      "xkept");
        }
        // An unfamiliar table is not damage, so the file stays where it is.
        EXPECT_FALSE(fs::exists(WithSuffix(path, ".damaged")));
        if (later.refused.empty()) {
            EXPECT_THAT(log, IsEmpty());
        } else {
            EXPECT_THAT(log, TellsOfRefused(later.refused));
        }
        log.clear();
    }
}

// A table that refuses the game is tried again at each save, and the player hears when it takes the game.
TEST_F(PreferenceStoreTest, AGameThatTheTableRefusesIsSavedOnceItFits) {
    fs::create_directories(folder);
    // "long new game" has 13 characters and is refused; "new game" has 8 and fits, as does the
    // number 2.
    OtherProgram(path).Run("CREATE TABLE preferences(key TEXT PRIMARY KEY, value CHECK (length(value) < 10));");
    {
        PreferenceStore store(path);
        store.NameGameKey("PlayerRecord");
        store.SetString("PlayerRecord", "long new game");
        EXPECT_FALSE(store.Sync());
        store.SetInt("day", 2);
        // The day would fit, but the game is still unsaved, so the answer stays false. The log
        // shows no second message for it.
        EXPECT_FALSE(store.Sync());
        const auto notice = Notices::Next();
        ASSERT_TRUE(notice);
        EXPECT_THAT(notice->german, StartsWith("Das Spiel kann nicht speichern: Eine neuere Version des Spiels hat"));
        store.SetString("PlayerRecord", "new game");
        EXPECT_TRUE(store.Sync());
    }
    EXPECT_THAT(log, ElementsAre(HasSubstr("CHECK constraint failed"), StartsWith("Cannot save the game"),
                                 "The game is saved again."));
    const PreferenceStore reopened(path);
    EXPECT_EQ(reopened.GetString("PlayerRecord"), "new game");
    EXPECT_EQ(reopened.GetInt("day"), 2);
    log.clear();
}

// Opens the store for a moment and returns the player's words if that fails, or empty words if it
// works.
PlayerWords WordsOfStart(const fs::path& path) {
    try {
        PreferenceStore store(path);
    } catch (const PreferenceStoreError& error) {
        return error.words;
    }
    return {};
}

TEST_F(PreferenceStoreTest, WhatStandsInTheWayIsSaidInThePlayersWords) {
    // Puts a folder where the store's file belongs.
    fs::create_directories(path);
    const PlayerWords folderForFile = WordsOfStart(path);
    EXPECT_THAT(folderForFile.english, AllOf(StartsWith("Cannot read the saved game: "), HasSubstr(path.string()),
                                             HasSubstr("is a folder, not a file. Move that folder away")));
    EXPECT_THAT(folderForFile.german, AllOf(StartsWith("Der Spielstand kann nicht gelesen werden: "),
                                            HasSubstr(path.string()), HasSubstr("ist ein Ordner und keine Datei")));
    fs::remove(path);

    // `first` lives until the words have been fetched and is closed with the lambda, so it does
    // not stay in the way.
    const PlayerWords running = [&] {
        const PreferenceStore first(path);
        return WordsOfStart(path);
    }();
    EXPECT_THAT(running.german, StartsWith("Das Spiel läuft schon: "));

    // Each part is short enough for a folder's name; the path as a whole, over 600 characters, is
    // too long. Opening such a store works, and the trouble shows at the first save.
    const fs::path deep = folder / std::string(200, 'a') / std::string(200, 'b') / std::string(200, 'c') / "game.db";
    PreferenceStore store(deep);
    store.SetInt("day", 1);
    EXPECT_FALSE(store.Sync());
    const auto notice = Notices::Next();
    ASSERT_TRUE(notice);
    EXPECT_THAT(notice->english, AllOf(StartsWith("Cannot save the game: the path"), HasSubstr("is too long"),
                                       Not(HasSubstr("unable to open"))));
    EXPECT_THAT(notice->german, StartsWith("Das Spiel kann nicht speichern: Der Pfad"));
    log.clear();
}

// Where only a library can tell what went wrong, its words reach the log, and the player's are ours in each language.
TEST_F(PreferenceStoreTest, WhatOnlyALibraryCanTellIsLoggedButNotSaidToThePlayer) {
    // Each entry brings about a failure and returns what the player was told, followed by the
    // library's words that belong in the log alone.
    const std::tuple<std::string_view, std::function<PlayerWords()>, std::string_view> failures[] = {
        {"log index made a folder while playing",
         [&] {
             {
                 PreferenceStore first(path);
                 first.SetInt("day", 1);
                 EXPECT_TRUE(first.Sync());
             }
             PreferenceStore store(path);
             // Possible because the store, opened but not yet saving, has no "-shm" file there.
             // The next save then finds a folder where SQLite wants its index.
             fs::create_directory(WithSuffix(path, "-shm"));
             store.SetInt("day", 2);
             EXPECT_FALSE(store.Sync());
             return Notices::Next().value_or(PlayerWords{});
         },
         "readonly database"},
        {"damaged, with a folder where it goes aside",
         [&] {
             std::ofstream(path) << "not a database";
             std::ofstream(WithSuffix(path, "-wal")) << "a log";
             // The damaged store's log has to move aside together with it, and a file cannot be
             // renamed onto a folder.
             fs::create_directory(WithSuffix(path, ".damaged-wal"));
             return WordsOfStart(path);
         },
         "Is a directory"},
    };
    for (const auto& [name, fail, libraryWords] : failures) {
        SCOPED_TRACE(name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const PlayerWords words = fail();
        EXPECT_THAT(words.english, AllOf(HasSubstr(path.string()), Not(HasSubstr(libraryWords))));
        EXPECT_THAT(words.german, AllOf(HasSubstr(path.string()), Not(HasSubstr(libraryWords))));
        EXPECT_THAT(log, Contains(HasSubstr(libraryWords)));
        log.clear();
    }
}

TEST_F(PreferenceStoreTest, WithoutAHomeTheGameIsPlayedUnsavedAndSaysSo) {
    // Keeps the variables as copies, since getenv's pointer need not outlast unsetenv. They are
    // put back before the first check, because a failing ASSERT would leave the test early and the
    // environment changed.
    std::map<std::string, std::string> usual;
    for (const char* variable : {"XDG_DATA_HOME", "HOME"}) {
        if (const char* value = std::getenv(variable)) usual[variable] = value;
        unsetenv(variable);
    }
    const fs::path found = UserDataFolder("nestwell");
    for (const auto& [variable, value] : usual) setenv(variable.c_str(), value.c_str(), 1);
    // An empty path stands for having nowhere to save.
    EXPECT_EQ(found, fs::path());
    const auto notice = Notices::Next();
    ASSERT_TRUE(notice);
    EXPECT_THAT(notice->english, HasSubstr("You can play, but nothing is saved."));
    EXPECT_THAT(notice->german, HasSubstr("Du kannst spielen, aber es wird nichts gespeichert."));
    log.clear();
}

TEST_F(PreferenceStoreTest, TheFramesGoOnWhileTheDiskHoldsUpAWriteAndThenHearWhatHappened) {
    PreferenceStore& store = Preferences();
    store.SetInt("day", 1);
    ASSERT_TRUE(store.Sync());
    OtherProgram other(path);
    // Reads through a connection of its own, so it sees what is in the file and not what the store
    // has in memory.
    const auto dayOnDisk = [&] { return other.Text("SELECT value FROM preferences WHERE key = 'day'"); };

    application->SetPaused(true);
    // From here on nothing gets written, as on a disk that does not answer. A Sync would now wait,
    // so the test uses Flush until the writer is let go.
    store.HoldWriter(true);
    store.SetInt("day", 2);
    application->SetPaused(false);  // A game that comes back hands its changes over without waiting for them.
    for (int frame = 0; frame < 3; ++frame) application->Step(0.1f);
    store.SetInt("day", 3);
    store.Flush();
    // Both later values are handed over but not written, so the frames and the Flush came back
    // without the disk.
    ASSERT_EQ(dayOnDisk(), "1") << "The frames waited for the disk.";

    // The lock has to be taken before the writer goes on, so that its first attempt fails.
    other.Run("BEGIN EXCLUSIVE");
    store.HoldWriter(false);
    std::optional<PlayerWords> notice;
    // The failure happens apart from the frames, and it is not fixed in which of them the notice
    // arrives. The loop ends with that notice.
    while (!notice) {
        application->Step(0.1f);
        notice = Notices::Next();
    }
    EXPECT_THAT(notice->english, HasSubstr("another program is using"));
    other.Run("ROLLBACK");
    EXPECT_TRUE(store.Sync());
    // The newest value arrives, not the 2 that was handed over first.
    EXPECT_EQ(dayOnDisk(), "3");
    EXPECT_EQ(Notices::Next(), (PlayerWords{"The game is saved again.", "Das Spiel wird wieder gespeichert."}));
    log.clear();
}

}  // namespace
}  // namespace Engine
