#include "registrystore.h"

#include "clock.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::registrystore {
namespace {

// Long enough for any other program's write to finish; settings writes are tiny.
constexpr int busyTimeoutMs = 10000;
constexpr int schemaVersion = 1;

// Keys form a tree below the two top keys; names are kept as first written, "folded" holds
// them in ASCII lower case for lookup, uniqueness and order. A value's type is the Windows
// registry's number for it; data is a BLOB for strings and binary data, an INTEGER otherwise.
const char* const schema = R"(
CREATE TABLE IF NOT EXISTS registry_keys(
  id INTEGER PRIMARY KEY,
  parent INTEGER REFERENCES registry_keys(id) ON DELETE CASCADE,
  name BLOB NOT NULL,
  folded BLOB NOT NULL,
  UNIQUE(parent, folded));
CREATE TABLE IF NOT EXISTS registry_values(
  key INTEGER NOT NULL REFERENCES registry_keys(id) ON DELETE CASCADE,
  name BLOB NOT NULL,
  folded BLOB NOT NULL,
  type INTEGER NOT NULL,
  data,
  PRIMARY KEY(key, folded)) WITHOUT ROWID;
INSERT OR IGNORE INTO registry_keys(id, parent, name, folded) VALUES
  (1, NULL, CAST('HKEY_CURRENT_USER' AS BLOB), CAST('hkey_current_user' AS BLOB)),
  (2, NULL, CAST('HKEY_CLASSES_ROOT' AS BLOB), CAST('hkey_classes_root' AS BLOB));
PRAGMA user_version = 1;
)";

enum class Health { Good, Damaged, Busy, Unusable };

struct Attempt {
    sqlite3* db = nullptr;
    Health health = Health::Unusable;
    std::string reason;
};

Health healthOf(int code)
{
    switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Health::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Health::Busy;
    default:
        return Health::Unusable;
    }
}

std::string errorOf(sqlite3* db, int code)
{
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    const int systemError = db ? sqlite3_system_errno(db) : 0;
    if (systemError != 0)
        reason += std::string(": ") + std::strerror(systemError);
    return reason;
}

Attempt failed(sqlite3* db, int code)
{
    Attempt result{nullptr, healthOf(code), errorOf(db, code)};
    sqlite3_close(db);
    return result;
}

// A new store is readable by this user only, as a user's registry is on Windows: it holds
// remembered page passwords. SQLite gives its log files the same permissions.
void createPrivately(const std::filesystem::path& database)
{
    const int fd = ::open(database.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
}

int userVersion(sqlite3* db, int& version)
{
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            version = sqlite3_column_int(statement, 0);
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

int ensureSchema(sqlite3* db)
{
    int version = 0;
    int rc = userVersion(db, version);
    if (rc != SQLITE_OK || version >= schemaVersion)
        return rc;
    rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    rc = sqlite3_exec(db, schema, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

// "ok", or the first fault that SQLite finds in the file's structure.
int quickCheck(sqlite3* db, std::string& verdict)
{
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement, 0);
            verdict = text ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

Attempt attempt(const std::filesystem::path& database)
{
    createPrivately(database);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK)
        return failed(db, rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    rc = sqlite3_exec(db, "PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return failed(db, rc);
    std::string verdict;
    rc = quickCheck(db, verdict);
    if (rc != SQLITE_OK)
        return failed(db, rc);
    if (verdict != "ok") {
        sqlite3_close(db);
        return {nullptr, Health::Damaged, verdict};
    }
    rc = ensureSchema(db);
    if (rc != SQLITE_OK)
        return failed(db, rc);
    return {db, Health::Good, {}};
}

// Opening (creating the file, switching it to the write-ahead log, checking it, writing the
// schema, setting a damaged store aside) runs in one program at a time. Left to SQLite, two
// programs switching a fresh store's journal at once would have one of them refused at once
// rather than kept waiting. The lock goes with the process, so a program that dies while
// opening holds no one up; one that hangs is waited for no longer than a write would be.
class OpeningLock {
public:
    explicit OpeningLock(const std::filesystem::path& database)
        : fd(::open((database.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(busyTimeoutMs);
        while (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && (errno == EWOULDBLOCK || errno == EINTR)
               && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~OpeningLock()
    {
        if (fd >= 0)
            ::close(fd);
    }
    OpeningLock(const OpeningLock&) = delete;
    OpeningLock& operator=(const OpeningLock&) = delete;

private:
    int fd;
};

std::filesystem::path asideName(const std::filesystem::path& database)
{
    const LocalTime now = clock().localNow();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    const std::string base = database.string() + ".damaged-" + stamp;
    std::string name = base;
    std::error_code ignored;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name, ignored)); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// Moves the file with its log files, so that the new store cannot pick up the old log.
std::string moveAside(const std::filesystem::path& database, const std::filesystem::path& aside)
{
    if (::rename(database.c_str(), aside.c_str()) != 0)
        return std::strerror(errno);
    for (const char* companion : {"-wal", "-shm"}) {
        const std::string from = database.string() + companion;
        const std::string to = aside.string() + companion;
        if (::rename(from.c_str(), to.c_str()) != 0 && errno != ENOENT)
            return std::strerror(errno);
    }
    return {};
}

std::string unusable(const std::filesystem::path& database, const std::string& reason)
{
    return "The settings store " + database.string() + " cannot be used (" + reason
        + "). Settings are neither read nor kept until this is put right.";
}

Opened finish(const std::filesystem::path& database, Attempt attempt)
{
    if (attempt.health == Health::Busy)
        return {nullptr, "The settings store " + database.string() + " is busy: another program held it too long ("
                             + attempt.reason + "). Settings are neither read nor kept in this run."};
    if (attempt.health != Health::Good)
        return {nullptr, unusable(database, attempt.reason)};
    if (sqlite3_db_readonly(attempt.db, "main") == 1)
        return {attempt.db, "The settings store " + database.string()
                                + " can only be read. Changed settings are not kept."};
    return {attempt.db, {}};
}

} // namespace

Opened open(const std::filesystem::path& database)
{
    const OpeningLock lock(database);
    Attempt first = attempt(database);
    if (first.health != Health::Damaged)
        return finish(database, std::move(first));

    const std::filesystem::path aside = asideName(database);
    if (const std::string error = moveAside(database, aside); !error.empty())
        return {nullptr, "The settings store " + database.string() + " is damaged (" + first.reason
                             + ") and cannot be set aside (" + error
                             + "). Settings are neither read nor kept until it is repaired or removed."};
    Attempt fresh = attempt(database);
    if (fresh.health != Health::Good)
        return finish(database, std::move(fresh));
    return {fresh.db, "The settings store " + database.string() + " was damaged (" + first.reason
                          + "). It was kept as " + aside.string()
                          + " and a new, empty store was started: settings are back to their defaults."};
}

} // namespace platform::registrystore
