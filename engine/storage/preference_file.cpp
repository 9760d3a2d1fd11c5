#include "engine/storage/preference_file.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <utility>

#include "engine/core/notices.hpp"
#include "engine/text/name_hash.hpp"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// A commit of another program passes within moments, and a game that starts may wait that long.
constexpr milliseconds StartPatience{2000};
// A save waits no longer than a few frames.
constexpr milliseconds SavePatience{250};

// The room that a saved game needs, and some more.
constexpr off_t SavedGameBytes = 256 << 10;

// SQLite opens no database whose journal's path is longer than 512 bytes, and "-journal" takes 8.
constexpr std::size_t LongestPath = 504;

struct SqliteError : std::runtime_error {
    SqliteError(int code, const char* message) : std::runtime_error(message), code(code) {}

    // The statements are fixed, so a plain error means that the table is not ours.
    bool MeansDamage() const { return Is(SQLITE_CORRUPT) || Is(SQLITE_NOTADB) || Is(SQLITE_ERROR); }
    bool MeansLocked() const { return Is(SQLITE_BUSY) || Is(SQLITE_LOCKED); }
    bool Is(int primaryCode) const { return (code & 0xff) == primaryCode; }

    // An extended result code, which tells a failure to write from others of the disk.
    int code;
};

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection(connection) {
        Check(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    void Bind(int place, int value) { Check(sqlite3_bind_int(statement, place, value)); }
    void Bind(int place, float value) { Check(sqlite3_bind_double(statement, place, value)); }
    // The text must outlive the statement.
    void Bind(int place, const std::string& text) {
        Check(sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    void Bind(const std::string& key, const PreferenceStore::Value& value) {
        Bind(1, key);
        std::visit([this](const auto& typed) { Bind(2, typed); }, value);
    }

    // Whether there is a row to read.
    bool Step() { return Check(sqlite3_step(statement)) == SQLITE_ROW; }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }

    PreferenceStore::Value Value(int column) {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(statement, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
            case SQLITE_NULL: return NAN;  // which is how SQLite stores it
            default: return Text(column);
        }
    }

private:
    int Check(int code) const {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
        throw SqliteError(sqlite3_extended_errcode(connection), sqlite3_errmsg(connection));
    }

    sqlite3* connection;
    sqlite3_stmt* statement = nullptr;
};

fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

bool IsMissing(const fs::path& path) {
    std::error_code error;
    return fs::status(path, error).type() == fs::file_type::not_found;
}

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// Such as the one that the lock leaves, which SQLite would read as an empty database too.
bool IsEmptyFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && fs::file_size(path, error) == 0;
}

bool IsReadable(const fs::path& path) { return faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) == 0; }

// As the process's effective user, so that a superuser who has given up the right to write everywhere is told no.
bool IsWritable(const fs::path& path) { return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

// The folder itself, or the nearest one above it that exists.
fs::path NearestExisting(fs::path folder) {
    while (IsMissing(folder) && folder.has_relative_path()) folder = folder.parent_path();
    return folder;
}

// SQLite reports a file that may grow no further as a plain failure to write, so the folder is tried. The trial file
// has no name, so that nothing of it is left behind.
bool HasRoom(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (descriptor < 0) return errno != ENOSPC && errno != EDQUOT;
    const int error = posix_fallocate(descriptor, 0, SavedGameBytes);
    close(descriptor);
    return error != ENOSPC && error != EDQUOT && error != EFBIG;
}

// The player's words for each thing that can stand in the way of the saved game, and what to do about it.
PlayerWords FullDisk(const fs::path& folder) {
    return {fmt::format("the disk is full. Make room on the disk that holds {}", folder.string()),
            fmt::format("Die Festplatte ist voll. Mach Platz auf der Festplatte, auf der {} liegt", folder.string())};
}

PlayerWords OtherProgram(const fs::path& path) {
    return {fmt::format("another program is using {}. Close that program", path.string()),
            fmt::format("Ein anderes Programm benutzt {}. Schließe dieses Programm", path.string())};
}

PlayerWords FileForFolder(const fs::path& folder) {
    return {fmt::format("{} is a file, not a folder. Move that file away", folder.string()),
            fmt::format("{} ist eine Datei und kein Ordner. Leg diese Datei woanders hin", folder.string())};
}

PlayerWords FolderForFile(const fs::path& path) {
    return {fmt::format("{} is a folder, not a file. Move that folder away", path.string()),
            fmt::format("{} ist ein Ordner und keine Datei. Leg diesen Ordner woanders hin", path.string())};
}

PlayerWords ReadOnlyFolder(const fs::path& folder) {
    return {
        fmt::format("the folder {} is read-only. Allow writing to it", folder.string()),
        fmt::format("In den Ordner {} darf nichts geschrieben werden. Erlaube das Schreiben darin", folder.string())};
}

PlayerWords ReadOnlyFile(const fs::path& path) {
    return {fmt::format("{} is read-only. Allow writing to it", path.string()),
            fmt::format("In {} darf nichts geschrieben werden. Erlaube das Schreiben darin", path.string())};
}

PlayerWords TooLongPath(const fs::path& path) {
    return {
        fmt::format("the path {} is too long for the game. Set XDG_DATA_HOME to a folder with a shorter path",
                    path.string()),
        fmt::format("Der Pfad {} ist zu lang für das Spiel. Setze XDG_DATA_HOME auf einen Ordner mit einem kürzeren "
                    "Pfad",
                    path.string())};
}

PlayerWords Unreadable(const fs::path& path) {
    return {fmt::format("{} may not be read. Allow reading it", path.string()),
            fmt::format("{} darf nicht gelesen werden. Erlaube das Lesen", path.string())};
}

// Only for what the game cannot tell apart, so that the library's words, in the log, are all that is left to go by.
PlayerWords DiskFailure(const fs::path& path) {
    return {fmt::format("the disk does not let the game use {}. Check that disk", path.string()),
            fmt::format("Die Festplatte lässt das Spiel {} nicht benutzen. Prüfe diese Festplatte", path.string())};
}

std::string SqliteDetail(const fs::path& path, const SqliteError& error) {
    return fmt::format("SQLite, of {}: {}", path.string(), error.what());
}

// What stands in the way of the path itself, whatever is done with it.
std::optional<PlayerWords> PathObstacle(const fs::path& path) {
    if (path.native().size() > LongestPath) return TooLongPath(path);
    if (IsFolder(path)) return FolderForFile(path);
    return std::nullopt;
}

// What stands in the way of saving to the path, and what the player can do about it.
std::optional<PlayerWords> Obstacle(const fs::path& path, const SqliteError& error) {
    const fs::path folder = NearestExisting(path.parent_path());
    if (error.Is(SQLITE_FULL) || (error.Is(SQLITE_IOERR) && !HasRoom(folder))) return FullDisk(folder);
    if (error.MeansLocked()) return OtherProgram(path);
    if (!IsFolder(folder)) return FileForFolder(folder);
    if (auto obstacle = PathObstacle(path)) return obstacle;
    if (!IsWritable(folder)) return ReadOnlyFolder(folder);
    if (!IsMissing(path) && !IsWritable(path)) return ReadOnlyFile(path);
    return std::nullopt;
}

// The same for reading it.
std::optional<PlayerWords> ObstacleToReading(const fs::path& path, const SqliteError& error) {
    if (error.MeansLocked()) return OtherProgram(path);
    if (auto obstacle = PathObstacle(path)) return obstacle;
    if (!IsReadable(path)) return Unreadable(path);
    return std::nullopt;
}

PlayerWords CannotSave(const PlayerWords& obstacle) {
    return {
        fmt::format("Cannot save the game: {}. The game goes on, and saves again as soon as it can.", obstacle.english),
        fmt::format("Das Spiel kann nicht speichern: {}. Du kannst weiterspielen, und es speichert wieder, sobald "
                    "es kann.",
                    obstacle.german)};
}

PlayerWords CannotRead(const PlayerWords& obstacle) {
    return {fmt::format("Cannot read the saved game: {}, and start the game again.", obstacle.english),
            fmt::format("Der Spielstand kann nicht gelesen werden: {}, und starte das Spiel noch einmal.",
                        obstacle.german)};
}

PlayerWords AlreadyRunning(const fs::path& path) {
    return {fmt::format("The game is already running: another copy of it is using {}. Close that copy first.",
                        path.string()),
            fmt::format("Das Spiel läuft schon: Eine andere Kopie davon benutzt {}. Schließe zuerst diese Kopie.",
                        path.string())};
}

PlayerWords MovedAside(const fs::path& refuge) {
    return {
        fmt::format("The saved game was damaged, so a new game starts. The damaged file was moved to {}.",
                    refuge.string()),
        fmt::format("Der Spielstand war kaputt, darum beginnt ein neues Spiel. Die kaputte Datei liegt jetzt in {}.",
                    refuge.string())};
}

PreferenceStoreError CannotMoveAside(const fs::path& path, const fs::path& part, const std::error_code& error) {
    return PreferenceStoreError(
        {fmt::format("The saved game {} is damaged, and the game cannot move it aside. Move it away, and start the "
                     "game again.",
                     path.string()),
         fmt::format("Der Spielstand {} ist kaputt, und das Spiel kann ihn nicht beiseitelegen. Leg ihn woanders hin "
                     "und starte das Spiel noch einmal.",
                     path.string())},
        fmt::format("Moving {} aside: {}", part.string(), error.message()));
}

// The player hears what stands in the way, and the log what the library said when the game cannot tell.
PreferenceStoreError SaveFailure(const fs::path& path, const SqliteError& error) {
    if (auto obstacle = Obstacle(path, error)) return PreferenceStoreError(CannotSave(*obstacle));
    return PreferenceStoreError(CannotSave(DiskFailure(path)), SqliteDetail(path, error));
}

PreferenceStoreError ReadFailure(const fs::path& path, const SqliteError& error) {
    if (auto obstacle = ObstacleToReading(path, error)) return PreferenceStoreError(CannotRead(*obstacle));
    return PreferenceStoreError(CannotRead(DiskFailure(path)), SqliteDetail(path, error));
}

PlayerWords SavedAnew(const fs::path& path) {
    return {fmt::format("The saved game {} was deleted or replaced while you played, so the whole game was saved "
                        "there again.",
                        path.string()),
            fmt::format("Der Spielstand {} wurde gelöscht oder ersetzt, während du gespielt hast. Darum wurde das "
                        "ganze Spiel dort neu gespeichert.",
                        path.string())};
}

PlayerWords GameRefused(const fs::path& path) {
    return {fmt::format("a newer version of the game made {}, and this one cannot save the game there. Start the "
                        "newer version instead",
                        path.string()),
            fmt::format("Eine neuere Version des Spiels hat {} angelegt, und diese kann das Spiel dort nicht "
                        "speichern. Starte stattdessen die neuere Version",
                        path.string())};
}

PlayerWords SettingsRefused(const fs::path& path) {
    return {fmt::format("A newer version of the game made {}, and this one cannot save some settings there. The game "
                        "goes on without them.",
                        path.string()),
            fmt::format("Eine neuere Version des Spiels hat {} angelegt, darum kann dieses Spiel einige Einstellungen "
                        "dort nicht speichern. Das Spiel läuft ohne sie weiter.",
                        path.string())};
}

std::string RefusedDetail(const fs::path& path, const std::string& key, const std::string& reason) {
    return fmt::format("The table of {} refuses the key \"{}\": {}", path.string(), key, reason);
}

// SQLite's header tells which kind of journal a database keeps. Anything else is taken for one with a rollback journal.
bool KeepsWriteAheadLog(const fs::path& path) {
    constexpr std::streamsize FormatVersions = 18;
    std::array<char, FormatVersions + 2> header{};
    std::ifstream file(path, std::ios::binary);
    return file.read(header.data(), header.size()) && header[FormatVersions] == 2 && header[FormatVersions + 1] == 2;
}

// Without a lock, a read can meet another program's commit halfway, and a healthy file looks damaged. A database with
// a write-ahead log has no commit under way while its log is missing, and no program can make one in a folder that
// cannot be written. There only a read without a lock works, since a lock would need a file beside the database.
bool CanReadWithoutLock(const fs::path& path) {
    return KeepsWriteAheadLog(path) && IsMissing(WithSuffix(path, "-wal")) && !IsWritable(path.parent_path());
}

// Opened like this, a database needs no log beside it, so it can be read in a folder that cannot be written.
std::string ImmutableUri(const fs::path& path) {
    std::string uri = "file:";
    for (const unsigned char byte : path.string()) uri += fmt::format("%{:02x}", byte);
    return uri + "?immutable=1";
}

}  // namespace

class PreferenceFile::Database {
public:
    Database(const std::string& name, int flags, milliseconds patience) {
        sqlite3* opened = nullptr;
        const int code = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
        connection.reset(opened);
        if (code != SQLITE_OK) throw SqliteError(code, sqlite3_errstr(code));
        sqlite3_extended_result_codes(opened, 1);
        sqlite3_busy_timeout(opened, static_cast<int>(patience.count()));
    }

    // A file without our table, such as one that another program keeps, holds no values yet.
    PreferenceStore::Values Read() {
        // Closing must leave a damaged file exactly as it was found.
        SetCheckpointOnClose(false);
        if (Query("PRAGMA quick_check") != "ok") throw SqliteError(SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT));
        PreferenceStore::Values values;
        ChooseTable();
        if (IsTaken(table)) {
            Statement rows(connection.get(), Sql("SELECT key, value FROM {}").c_str());
            while (rows.Step()) values[rows.Text(0)] = rows.Value(1);
        }
        SetCheckpointOnClose(true);
        return values;
    }

    // With a write-ahead log, a commit waits for the disk once instead of three times. A file that the game did not
    // make keeps its own journal, and all else in it stays as it is.
    void PrepareForWriting() {
        if (Query("SELECT count(*) FROM sqlite_schema") == "0") {
            Query("PRAGMA page_size = 16384");  // Each page costs two system calls, and a saved game is tens of kB.
            Query("PRAGMA journal_mode = WAL");
        }
        keepsLog = Query("PRAGMA journal_mode") == "wal";
        Query("PRAGMA synchronous = FULL");
        Query("PRAGMA wal_autocheckpoint = 100");
        ChooseTable();
        Query(Sql("CREATE TABLE IF NOT EXISTS {}(key TEXT PRIMARY KEY, value)").c_str());
    }

    // Gives the keys that the table refused.
    Refusals Write(const PreferenceStore::Keys& changed, const PreferenceStore::Values& values) {
        Refusals refused;
        Query("BEGIN IMMEDIATE");
        for (const std::string& key : changed) {
            if (const auto entry = values.find(key); entry == values.end()) {
                Delete(key);
            } else if (auto refusal = Put(key, entry->second)) {
                refused.emplace(key, std::move(*refusal));
            }
        }
        Query("COMMIT");
        return refused;
    }

    // Makes the file hold the values and no other keys.
    Refusals Rewrite(const PreferenceStore::Values& values) {
        PreferenceStore::Keys keys = StoredKeys();
        for (const auto& [key, value] : values) keys.insert(key);
        return Write(keys, values);
    }

    bool HasMoved() {
        int hasMoved = 0;
        sqlite3_file_control(connection.get(), "main", SQLITE_FCNTL_HAS_MOVED, &hasMoved);
        return hasMoved != 0;
    }

    // The log beside a file that has moved is still this connection's, and would be read into whatever file takes
    // the place. Emptied, it is not.
    void EmptyLog() { sqlite3_exec(connection.get(), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr); }

    bool KeepsLog() const { return keepsLog; }

    void SetCheckpointOnClose(bool wanted) {
        sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int{!wanted}, nullptr);
    }

private:
    // The first column of the first row, if any.
    std::string Query(const char* sql) {
        Statement statement(connection.get(), sql);
        return statement.Step() ? statement.Text(0) : std::string();
    }

    // Ours is the first of these names that is free, or taken by a table that has our columns, whatever else it has:
    // a table of another program, or of a later version that has other columns, keeps its rows untouched beside ours.
    void ChooseTable() {
        for (const char* name : {"preferences", "preference_values"}) {
            table = name;
            if (!IsTaken(name) || HasOurColumns(name)) return;
        }
        throw SqliteError(SQLITE_ERROR, "no name is left for the table of preferences");
    }

    bool IsTaken(const std::string& name) { return Count("SELECT count(*) FROM sqlite_schema WHERE name = ?1", name); }

    bool HasOurColumns(const std::string& name) {
        return Count("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?1", name) &&
               Count("SELECT count(*) = 2 FROM pragma_table_info(?1) WHERE name IN ('key', 'value')", name);
    }

    int Count(const char* sql, const std::string& name) {
        Statement statement(connection.get(), sql);
        statement.Bind(1, name);
        return statement.Step() ? std::stoi(statement.Text(0)) : 0;
    }

    // The statement for our table.
    std::string Sql(fmt::format_string<const std::string&> sql) const { return fmt::format(sql, table); }

    PreferenceStore::Keys StoredKeys() {
        PreferenceStore::Keys keys;
        Statement rows(connection.get(), Sql("SELECT key FROM {}").c_str());
        while (rows.Step()) keys.insert(rows.Text(0));
        return keys;
    }

    // Row by row, so that a later version's columns keep their values, and a table that refuses one row takes the
    // others. SQLite's words when the table refused it.
    std::optional<std::string> Put(const std::string& key, const PreferenceStore::Value& value) {
        try {
            Statement update(connection.get(), Sql("UPDATE {} SET value = ?2 WHERE key = ?1").c_str());
            update.Bind(key, value);
            update.Step();
            if (sqlite3_changes(connection.get()) > 0) return std::nullopt;
            Statement insert(connection.get(), Sql("INSERT INTO {}(key, value) VALUES(?1, ?2)").c_str());
            insert.Bind(key, value);
            insert.Step();
            return std::nullopt;
        } catch (const SqliteError& error) {
            if (!error.Is(SQLITE_CONSTRAINT)) throw;
            return error.what();
        }
    }

    void Delete(const std::string& key) {
        Statement remove(connection.get(), Sql("DELETE FROM {} WHERE key = ?1").c_str());
        remove.Bind(1, key);
        remove.Step();
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection{nullptr, sqlite3_close};
    std::string table;
    bool keepsLog = false;
};

// A lock on the store itself, which another copy meets under whatever path names the file: a file that takes the
// store's place is seen at the next write, and locked in its turn. The system lets go of it when the process ends,
// however it ends. SQLite's record locks on the file do not meet this one; but closing any descriptor of the file drops
// the process's record locks on it, so this one stays open while a connection may hold them.
class PreferenceFile::Lock {
public:
    explicit Lock(const fs::path& path) : descriptor(open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600)) {}
    Lock(const Lock&) = delete;
    ~Lock() {
        if (Exists()) close(descriptor);
    }

    bool Exists() const { return descriptor >= 0; }
    // False only when someone else holds it: a file system without locks must not stop the game.
    bool Take() { return flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

    // Whether the path names the locked file.
    bool IsAt(const fs::path& path) const {
        struct stat named {};
        struct stat held {};
        return stat(path.c_str(), &named) == 0 && fstat(descriptor, &held) == 0 && named.st_dev == held.st_dev &&
               named.st_ino == held.st_ino;
    }

    // Called whenever the game has done with the file, so that a copy put back over it in place can be told apart.
    void Remember() { left = Stamp(); }
    bool IsAsLeft() const { return Stamp() == left; }

private:
    // What every write to the file changes, and nothing else does: a change of the file's permissions changes no
    // game. The clock of the times ticks coarsely, but a copy put back that holds another game differs in size too,
    // most likely.
    struct FileStamp {
        off_t size = -1;
        timespec modified{};

        bool operator==(const FileStamp& other) const {
            return size == other.size && modified.tv_sec == other.modified.tv_sec &&
                   modified.tv_nsec == other.modified.tv_nsec;
        }
    };

    FileStamp Stamp() const {
        struct stat held {};
        if (fstat(descriptor, &held) != 0) return {};
        return {held.st_size, held.st_mtim};
    }

    FileStamp left;

    int descriptor;
};

// A name that the system keeps for the process while it lives, where nobody can delete it: the store's file and
// folder can be deleted, and made anew by a second copy of the game, which must still find this copy there. Unlike
// the lock, it does not follow the store's file under another path, so it keeps the lock's company.
class PreferenceFile::Presence {
public:
    Presence() : descriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    Presence(const Presence&) = delete;
    ~Presence() {
        if (descriptor >= 0) close(descriptor);
    }

    // False only when another holds the name: a system without such names must not stop the game.
    bool Take(const fs::path& path) {
        const std::string name =
            fmt::format("preference store {:08x}", static_cast<std::uint32_t>(NameHash(Absolute(path))));
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        // An abstract name, which begins with a zero byte.
        std::ranges::copy(name, address.sun_path + 1);
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        return bind(descriptor, reinterpret_cast<const sockaddr*>(&address), length) == 0 || errno != EADDRINUSE;
    }

private:
    static std::string Absolute(const fs::path& path) {
        std::error_code error;
        fs::path absolute = fs::weakly_canonical(path, error);
        return error ? fs::absolute(path, error).lexically_normal().string() : absolute.string();
    }

    int descriptor;
};

PreferenceFile::PreferenceFile(fs::path path) : path(std::move(path)), presence(std::make_unique<Presence>()) {
    if (!presence->Take(this->path)) throw PreferenceStoreError(AlreadyRunning(this->path));
    Claim();
}

PreferenceFile::~PreferenceFile() = default;

// Where the lock cannot be made nothing can be saved either, and the next write tries again.
void PreferenceFile::Claim() {
    if (lock) return;
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    auto candidate = std::make_unique<Lock>(path);
    if (!candidate->Exists()) return;
    if (!candidate->Take()) throw PreferenceStoreError(AlreadyRunning(path));
    lock = std::move(candidate);
}

// The locked file is the one that was read, and the connection's is the locked one.
bool PreferenceFile::NamesOpenFile() const {
    return !lock || (lock->IsAt(path) && !(database && database->HasMoved()));
}

// The connection keeps the log open from its first read to its end, so a log that is missing has been deleted. What
// it held is the connection's alone, and a kill would take it along.
bool PreferenceFile::HasLostLog() const {
    return database && database->KeepsLog() && IsMissing(WithSuffix(path, "-wal"));
}

void PreferenceFile::Connect() {
    database = std::make_unique<Database>(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, SavePatience);
    database->PrepareForWriting();
}

PreferenceStore::Values PreferenceFile::Read() {
    PreferenceStore::Values values = ReadValues();
    if (lock) lock->Remember();
    return values;
}

PreferenceStore::Values PreferenceFile::ReadValues() {
    if (IsMissing(path) || IsEmptyFile(path)) return {};
    try {
        // Writable, so that a commit that another program left half done is rolled back or finished.
        return CanReadWithoutLock(path)
                   ? Database(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, StartPatience).Read()
                   : Database(path, SQLITE_OPEN_READWRITE, StartPatience).Read();
    } catch (const SqliteError& error) {
        if (!error.MeansDamage()) throw ReadFailure(path, error);
        const fs::path refuge = MoveAside();
        lock.reset();
        Claim();
        Notices::Tell(LogLevel::Error, MovedAside(refuge));
        return {};
    }
}

fs::path PreferenceFile::MoveAside() {
    fs::path refuge = WithSuffix(path, ".damaged");
    for (int number = 2; !IsMissing(refuge); ++number) refuge = WithSuffix(path, fmt::format(".damaged-{}", number));

    for (const std::string_view suffix : {"-wal", "-shm", "-journal", ""}) {
        std::error_code error;
        fs::rename(WithSuffix(path, suffix), WithSuffix(refuge, suffix), error);
        if (error && !IsMissing(WithSuffix(path, suffix))) {
            throw CannotMoveAside(path, WithSuffix(path, suffix), error);
        }
    }
    return refuge;
}

PreferenceFile::Written PreferenceFile::Write(const PreferenceStore::Keys& changed,
                                              const PreferenceStore::Values& values, std::string_view gameKey) {
    if (!NamesOpenFile()) {
        if (database) database->EmptyLog();
        database.reset();
        lock.reset();
        isRewriteDue = true;
    } else if (lock && !lock->IsAsLeft()) {
        ForgetLog();
        isRewriteDue = true;
    } else if (HasLostLog()) {
        // Into the store, and the next connection starts a log of its own.
        database->EmptyLog();
        database.reset();
    }
    Claim();
    try {
        if (!database) Connect();
        const Refusals refused = isRewriteDue ? database->Rewrite(values) : database->Write(changed, values);
        if (lock) lock->Remember();
        return Report(std::exchange(isRewriteDue, false), refused, gameKey);
    } catch (const SqliteError& error) {
        // Closing rolls back, and a fresh connection will notice when the file has become writable.
        database.reset();
        if (lock) lock->Remember();
        throw SaveFailure(path, error);
    }
}

// The log and the connection's pages belong to the file as the game left it, and read over a copy put back in its
// place they would mix two games. The copy alone is whole.
void PreferenceFile::ForgetLog() {
    if (database) database->SetCheckpointOnClose(false);
    database.reset();
    for (const std::string_view suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        fs::remove(WithSuffix(path, suffix), ignored);
    }
}

PreferenceFile::Written PreferenceFile::Report(bool wasRewritten, const Refusals& refused, std::string_view gameKey) {
    Written written;
    if (wasRewritten) written.notices.push_back({LogLevel::Warning, SavedAnew(path)});
    for (const auto& [key, reason] : refused) {
        written.refused.insert(key);
        if (key == gameKey) {
            written.failure = {LogLevel::Error, CannotSave(GameRefused(path)), RefusedDetail(path, key, reason)};
        } else if (refusedKeys.insert(key).second) {
            // The player hears of the first alone: the name of a key means nothing to them.
            PlayerWords words = std::exchange(hasToldOfSettings, true) ? PlayerWords{} : SettingsRefused(path);
            written.notices.push_back({LogLevel::Error, std::move(words), RefusedDetail(path, key, reason)});
        }
    }
    return written;
}

}  // namespace Engine
