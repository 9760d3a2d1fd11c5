#include "engine/storage/preference_file.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cmath>
#include <fstream>

#include "engine/core/log.hpp"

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

// What stands in the way of saving to the path, and what the player can do about it.
std::string Obstacle(const fs::path& path, const SqliteError& error) {
    const fs::path folder = NearestExisting(path.parent_path());
    if (error.Is(SQLITE_FULL) || (error.Is(SQLITE_IOERR) && !HasRoom(folder)))
        return fmt::format("the disk is full. Make room on the disk that holds {}", folder.string());
    if (error.MeansLocked()) return fmt::format("another program is using {}. Close that program", path.string());
    if (!IsFolder(folder)) return fmt::format("{} is a file, not a folder. Move that file away", folder.string());
    if (!IsWritable(folder)) return fmt::format("the folder {} is read-only. Allow writing to it", folder.string());
    if (!IsMissing(path) && !IsWritable(path))
        return fmt::format("{} is read-only. Allow writing to it", path.string());
    return fmt::format("{} cannot be written ({})", path.string(), error.what());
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

    PreferenceStore::Values Read() {
        // Closing must leave a damaged file exactly as it was found.
        SetCheckpointOnClose(false);
        if (Query("PRAGMA quick_check") != "ok") throw SqliteError(SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT));
        PreferenceStore::Values values;
        if (Query("SELECT count(*) FROM sqlite_schema") != "0") {
            Statement rows(connection.get(), "SELECT key, value FROM preferences");
            while (rows.Step()) values[rows.Text(0)] = rows.Value(1);
        }
        SetCheckpointOnClose(true);
        return values;
    }

    // With a write-ahead log, a commit waits for the disk once instead of three times.
    void PrepareForWriting() {
        Query("PRAGMA page_size = 16384");  // Each page costs two system calls, and a saved game is tens of kilobytes.
        Query("PRAGMA journal_mode = WAL");
        Query("PRAGMA synchronous = FULL");
        Query("PRAGMA wal_autocheckpoint = 100");
        Query("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    }

    void Write(const PreferenceStore::Keys& changed, const PreferenceStore::Values& values) {
        Query("BEGIN IMMEDIATE");
        for (const std::string& key : changed) {
            if (const auto entry = values.find(key); entry != values.end()) {
                Put(key, entry->second);
            } else {
                Delete(key);
            }
        }
        Query("COMMIT");
    }

private:
    // The first column of the first row, if any.
    std::string Query(const char* sql) {
        Statement statement(connection.get(), sql);
        return statement.Step() ? statement.Text(0) : std::string();
    }

    void Put(const std::string& key, const PreferenceStore::Value& value) {
        Statement put(connection.get(),
                      "INSERT INTO preferences(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
        put.Bind(1, key);
        std::visit([&put](const auto& typed) { put.Bind(2, typed); }, value);
        put.Step();
    }

    void Delete(const std::string& key) {
        Statement remove(connection.get(), "DELETE FROM preferences WHERE key = ?1");
        remove.Bind(1, key);
        remove.Step();
    }

    void SetCheckpointOnClose(bool wanted) {
        sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int{!wanted}, nullptr);
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection{nullptr, sqlite3_close};
};

// The system lets go of it when the process ends, however it ends.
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

private:
    int descriptor;
};

PreferenceFile::PreferenceFile(fs::path path) : path(std::move(path)) { Claim(); }

PreferenceFile::~PreferenceFile() = default;

// Where the lock file cannot be made nothing can be saved either, and the next write tries again.
void PreferenceFile::Claim() {
    if (lock) return;
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    auto candidate = std::make_unique<Lock>(WithSuffix(path, ".lock"));
    if (!candidate->Exists()) return;
    if (!candidate->Take()) {
        throw PreferenceStoreError(fmt::format(
            "The game is already running: another copy of it is using {}. Close that copy first.", path.string()));
    }
    lock = std::move(candidate);
}

PreferenceStore::Values PreferenceFile::Read() {
    if (IsMissing(path)) return {};
    try {
        // Writable, so that a commit that another program left half done is rolled back or finished.
        return CanReadWithoutLock(path)
                   ? Database(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, StartPatience).Read()
                   : Database(path, SQLITE_OPEN_READWRITE, StartPatience).Read();
    } catch (const SqliteError& error) {
        if (error.MeansLocked()) {
            throw PreferenceStoreError(fmt::format(
                "Cannot read the saved game: another program is using {}. Close that program and start the game again.",
                path.string()));
        }
        if (!error.MeansDamage())
            throw PreferenceStoreError(fmt::format("Cannot read {}: {}", path.string(), error.what()));
        Log::Error(
            fmt::format("{} is damaged ({}). It was moved to {}", path.string(), error.what(), MoveAside().string()));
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
            throw PreferenceStoreError(
                fmt::format("{} is damaged and cannot be moved aside: {}", path.string(), error.message()));
        }
    }
    return refuge;
}

void PreferenceFile::Write(const PreferenceStore::Keys& changed, const PreferenceStore::Values& values) {
    Claim();
    try {
        if (!database) {
            database = std::make_unique<Database>(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, SavePatience);
            database->PrepareForWriting();
        }
        database->Write(changed, values);
    } catch (const SqliteError& error) {
        // Closing rolls back, and a fresh connection will notice when the file has become writable.
        database.reset();
        throw PreferenceStoreError(fmt::format(
            "Cannot save the game: {}. The game goes on, and saves again as soon as it can.", Obstacle(path, error)));
    }
}

}  // namespace Engine
