/*
 * Keeps the values in one SQLite table and recovers when the file turns out to be damaged. The
 * constructor locks the directory, then opens, checks and prepares the file; on damage it moves
 * the file away and opens a fresh one. Read and Write each prepare a Statement, bind its
 * parameters in order and run it once. Check turns SQLite's result codes into StoreErrors, whose
 * `damaged` flag decides between recovery and giving up.
 */
#include "platform/storage/detail/StoreFile.h"

#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/core/Log.h"

namespace ll {

namespace {

namespace fs = std::filesystem;

constexpr int kLockWaitMs = 5000;

// Codes such as a busy lock or a full disk throw with `damaged` false, so the file is left in
// place.
void Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the file is not laid out as we left it.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw StoreError(sqlite3_errmsg(database), damaged);
}

// Owns one prepared statement. Bind fills the placeholders from left to right, and Run steps once.
class Statement {
public:
    Statement(sqlite3* owner, const char* sql) : database(owner) {
        // If this throws, the destructor does not run, but a failed prepare leaves `statement`
        // null and nothing leaks.
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Takes no placeholder, which suits the DELETE in StoreFile::Write with its single key.
    void Bind(std::monostate) {}
    void Bind(int value) { Check(database, sqlite3_bind_int(statement, ++bound, value)); }
    void Bind(float value) { Check(database, sqlite3_bind_double(statement, ++bound, value)); }
    void Bind(std::string_view text) {
        // SQLITE_STATIC makes no copy, so the text must outlive Run. A null pointer would bind
        // NULL, hence the "" for empty text.
        Check(database, sqlite3_bind_text64(statement, ++bound, text.empty() ? "" : text.data(), text.size(),
                                            SQLITE_STATIC, SQLITE_UTF8));
    }

    /// The first column of the first row; empty when there is no row.
    StoredValue Run() {
        const int result = sqlite3_step(statement);
        Check(database, result);
        return result == SQLITE_ROW ? FirstColumn() : StoredValue{};
    }

private:
    StoredValue FirstColumn() {
        switch (sqlite3_column_type(statement, 0)) {
            case SQLITE_INTEGER:
                // An integer too large for int reads as absent instead of being cut short.
                if (!std::in_range<int>(sqlite3_column_int64(statement, 0))) return {};
                return sqlite3_column_int(statement, 0);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, 0));
            case SQLITE_TEXT: {
                const unsigned char* text = sqlite3_column_text(statement, 0);
                // The byte count is asked for after the text, so that it fits the UTF-8 form, and
                // it keeps embedded zero bytes.
                return std::string(text, text + sqlite3_column_bytes(statement, 0));
            }
            default: return {};
        }
    }

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
    int bound = 0;
};

/// Lets one copy of the game at a time create, convert or set aside the file.
class DirectoryLock {
public:
    // The lock is on the directory, since the database file itself may be renamed while it is
    // held.
    explicit DirectoryLock(const std::string& directory) : descriptor(open(directory.c_str(), O_RDONLY | O_CLOEXEC)) {
        // Waits until another holder is done. If the directory cannot be opened, work goes on
        // without a lock.
        if (descriptor >= 0) flock(descriptor, LOCK_EX);
    }
    ~DirectoryLock() {
        // Closing the descriptor releases the lock.
        if (descriptor >= 0) close(descriptor);
    }
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int descriptor;
};

}  // namespace

StoreFile::StoreFile(const std::string& directory)
    : path(fs::path(directory) / "store.db"), database(nullptr, &sqlite3_close) {
    std::error_code ignored;
    fs::create_directories(directory, ignored);
    const DirectoryLock lock(directory);
    try {
        Open();
    } catch (const StoreError& error) {
        // Only damage justifies a new file; after a lock or disk error the saved values may be
        // intact.
        if (!error.damaged) throw;
        SetAside(error.what());
        Open();
    }
}

void StoreFile::Open() {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // SQLite can return a handle even when opening fails, so it is owned before the check can
    // throw.
    database.reset(opened);
    Check(opened, result);
    sqlite3_busy_timeout(opened, kLockWaitMs);

    // Closing must not fold the journal into a file that turns out to be damaged.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The checks come before PrepareForWriting, so a damaged file is not altered before it is set
    // aside.
    CheckContent();
    PrepareForWriting();
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void StoreFile::CheckContent() {
    // A sound file gives the single row "ok"; otherwise the first row describes a problem.
    if (Statement(database.get(), "PRAGMA integrity_check(1)").Run() != StoredValue("ok")) {
        throw StoreError("it failed its integrity check", true);
    }
    const bool isNew = Statement(database.get(), "SELECT count(*) FROM sqlite_schema").Run() == StoredValue(0);
    // A trial read: a missing table or column makes the statement fail with SQLITE_ERROR, which
    // counts as damage.
    if (!isNew) Read("");
}

void StoreFile::PrepareForWriting() {
    try {
        for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL",
                                "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID"}) {
            // With FULL the journal is synced at each commit, which makes a finished write
            // durable.
            Statement(database.get(), sql).Run();
        }
    } catch (const StoreError& error) {
        // A file that can only be read still gives its values; the first write will say what is wrong.
        if (error.damaged) throw;
    }
}

void StoreFile::SetAside(const std::string& reason) {
    // The connection must be closed before its files are moved.
    database.reset();
    std::error_code error;
    std::string aside = path + ".damaged";
    // The first damaged file becomes store.db.damaged, the next store.db.damaged-2, then -3, so
    // earlier ones are not overwritten.
    for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.damaged-{}", path, number);

    fs::rename(path, aside, error);
    if (error) throw StoreError(fmt::format("{} is damaged and cannot be moved: {}", path, error.message()), false);
    // The journal may hold committed values and must not lie beside the new store.db. It is often
    // absent, so an error here is ignored.
    fs::rename(path + "-wal", aside + "-wal", error);
    // This is only an index of the journal, which SQLite can rebuild.
    fs::remove(path + "-shm", error);
    Log::Warning("The saved values are damaged ({}). The file was kept as {} and the game starts with defaults.",
                 reason, aside);
}

StoredValue StoreFile::Read(std::string_view key) {
    Statement select(database.get(), "SELECT value FROM store WHERE key = ?");
    select.Bind(key);
    return select.Run();
}

void StoreFile::Write(std::string_view key, const StoredValue& value) {
    const bool remove = std::holds_alternative<std::monostate>(value);
    Statement change(database.get(),
                     remove ? "DELETE FROM store WHERE key = ?" : "REPLACE INTO store (key, value) VALUES (?, ?)");
    change.Bind(key);
    // The value goes second, after the key, matching the order of the placeholders.
    std::visit([&change](const auto& held) { change.Bind(held); }, value);
    change.Run();
}

}  // namespace ll
