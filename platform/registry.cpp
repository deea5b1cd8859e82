#include "registry.h"

#include "folders.h"
#include "paths.h"
#include "registrystore.h"
#include "reporter.h"

#include <sqlite3.h>

#include <map>
#include <mutex>
#include <set>
#include <unordered_map>
#include <utility>

namespace platform {
namespace {

// The Windows registry's numbers for the value types.
constexpr int stringType = 1;
constexpr int binaryType = 3;
constexpr int integerType = 4;

// A failed call: an SQLite result code with SQLite's words, or code 0 with our own message.
struct Failure {
    int code = 0;
    std::string detail;
};

// The store's connection and the statements prepared on it. Each statement is prepared once and
// kept while the connection lives: preparing costs many times what running these small
// statements does.
class Connection {
public:
    explicit Connection(sqlite3* db) : db(db) {}
    ~Connection()
    {
        for (const auto& [sql, handle] : prepared)
            sqlite3_finalize(handle);
        sqlite3_close_v2(db);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return db; }

    // The statement for sql, which is always a literal: the cache keeps a view of it.
    sqlite3_stmt* statement(const char* sql)
    {
        const auto found = prepared.find(sql);
        if (found != prepared.end())
            return found->second;
        sqlite3_stmt* handle = nullptr;
        const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &handle, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(handle);
            throw Failure{rc, sqlite3_errmsg(db)};
        }
        prepared.emplace(sql, handle);
        return handle;
    }

private:
    sqlite3* db;
    std::unordered_map<std::string_view, sqlite3_stmt*> prepared;
};

// One use of a kept statement. Leaving the scope resets it and drops its bindings, so that no
// read stays open between calls and no bound text is held.
class Statement {
public:
    Statement(Connection& connection, const char* sql)
        : db(connection.handle()), handle(connection.statement(sql))
    {
    }
    ~Statement()
    {
        sqlite3_reset(handle);
        sqlite3_clear_bindings(handle);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, long long value)
    {
        check(sqlite3_bind_int64(handle, index, value));
        return *this;
    }

    // As a BLOB, so every byte comes back as it was; an empty text stays a value, not NULL.
    Statement& bind(int index, std::string_view bytes)
    {
        check(bytes.empty() ? sqlite3_bind_zeroblob(handle, index, 0)
                            : sqlite3_bind_blob64(handle, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
        return *this;
    }

    // Steps to the next row; false when there is none.
    bool next()
    {
        const int rc = sqlite3_step(handle);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw Failure{rc, sqlite3_errmsg(db)};
    }

    void run()
    {
        while (next()) {
        }
    }

    long long integer(int column) const { return sqlite3_column_int64(handle, column); }

    std::string bytes(int column) const
    {
        const void* data = sqlite3_column_blob(handle, column);
        const int size = sqlite3_column_bytes(handle, column);
        return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)) : std::string();
    }

private:
    void check(int rc)
    {
        if (rc != SQLITE_OK)
            throw Failure{rc, sqlite3_errmsg(db)};
    }

    sqlite3* db;
    sqlite3_stmt* handle;
};

// Takes the write lock at once (waiting for other programs), so that what the transaction
// reads cannot change before it writes; rolls back unless committed.
class WriteTransaction {
public:
    explicit WriteTransaction(Connection& connection) : connection(connection)
    {
        Statement(connection, "BEGIN IMMEDIATE").run();
    }
    ~WriteTransaction()
    {
        if (!committed)
            sqlite3_exec(connection.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    void commit()
    {
        Statement(connection, "COMMIT").run();
        committed = true;
    }

private:
    Connection& connection;
    bool committed = false;
};

std::string folded(std::string_view name)
{
    std::string result(name);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

// The key names of a path; empty parts (a leading, doubled or trailing separator) are skipped.
std::vector<std::string_view> keyNamesOf(std::string_view path)
{
    std::vector<std::string_view> names;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && !paths::isSeparator(path[i]))
            continue;
        if (i > start)
            names.push_back(path.substr(start, i - start));
        start = i + 1;
    }
    return names;
}

std::string textOf(const Statement& row)
{
    return row.bytes(1);
}

// A message box per failed call would bury the user: each distinct message is shown once.
void reportOnce(const std::string& message)
{
    static std::mutex guard;
    static std::set<std::string> reported;
    const std::lock_guard lock(guard);
    if (reported.insert(message).second)
        report(message);
}

// Two looks at the store that give the same version saw the same contents.
struct StoreVersion {
    long long others = -1;
    long long own = -1;
    bool operator==(const StoreVersion&) const = default;
};

} // namespace

struct Registry::State {
    State(std::string database, registrystore::Opened opened)
        : database(std::move(database)), storeMessage(std::move(opened.message)), connection(opened.db)
    {
    }

    std::string database;
    std::string storeMessage;
    Connection connection;
    std::string lastError;
    long long rootKey = registrystore::currentUserKey;
    std::optional<long long> openKey;

    // What this connection learnt of the store, trusted while the store stays as it was then:
    // the ids of keys it opened, by root and folded path, and the values writeValues last left
    // in a key.
    StoreVersion knownVersion;
    std::map<std::pair<long long, std::string>, long long> knownKeys;
    std::optional<std::pair<long long, std::vector<std::pair<std::string, Value>>>> lastWritten;

    // Another connection, of this program or another, committed since the last look (the
    // store's data version), or this one changed a row (its count of changes).
    StoreVersion version()
    {
        Statement dataVersion(connection, "PRAGMA data_version");
        dataVersion.next();
        return {dataVersion.integer(0), sqlite3_total_changes64(connection.handle())};
    }

    // Forgets what was learnt when the store may have changed since.
    void catchUp()
    {
        const StoreVersion now = version();
        if (now == knownVersion)
            return;
        knownVersion = now;
        knownKeys.clear();
        lastWritten.reset();
    }

    // Runs one call: its result, or onFailure with lastError set and reported.
    template <typename Result, typename Body>
    Result call(Result onFailure, Body&& body)
    {
        lastError.clear();
        try {
            if (!connection.handle())
                throw Failure{0, storeMessage};
            return body();
        } catch (const Failure& failure) {
            lastError = messageFor(failure);
            reportOnce(lastError);
            return onFailure;
        }
    }

    std::string messageFor(const Failure& failure) const
    {
        if (failure.code == 0)
            return failure.detail;
        const std::string store = "The settings store " + database;
        switch (failure.code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return store + " is damaged (" + failure.detail
                + "). It is set aside and a new store started when a program next opens it.";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return store + " is busy: another program held it too long (" + failure.detail
                + "). The setting was neither read nor kept.";
        case SQLITE_READONLY:
            return store + " can only be read (" + failure.detail + "). Changed settings are not kept.";
        default:
            if (failure.code == SQLITE_CONSTRAINT_FOREIGNKEY)
                return "The registry key was deleted while it was open; the value was not written.";
            return store + " could not be used (" + failure.detail + ").";
        }
    }

    long long currentKey() const
    {
        if (!openKey)
            throw Failure{0, "No registry key is open."};
        return *openKey;
    }

    // The key at path below the root; missing keys are created when create is true.
    std::optional<long long> findKey(std::string_view path, bool create)
    {
        long long id = rootKey;
        for (const std::string_view name : keyNamesOf(path)) {
            const std::string foldedName = folded(name);
            Statement find(connection, "SELECT id FROM registry_keys WHERE parent = ?1 AND folded = ?2");
            if (find.bind(1, id).bind(2, foldedName).next()) {
                id = find.integer(0);
                continue;
            }
            if (!create)
                return std::nullopt;
            Statement insert(connection, "INSERT INTO registry_keys(parent, name, folded) VALUES (?1, ?2, ?3)");
            insert.bind(1, id).bind(2, name).bind(3, foldedName).run();
            id = sqlite3_last_insert_rowid(connection.handle());
        }
        return id;
    }

    // The value's data (taken from its row by extract) when it exists with the wanted type.
    template <typename Extract>
    auto read(std::string_view name, int wantedType, Extract extract)
        -> std::optional<decltype(extract(std::declval<Statement&>()))>
    {
        Statement row(connection, "SELECT type, data FROM registry_values WHERE key = ?1 AND folded = ?2");
        if (!row.bind(1, currentKey()).bind(2, folded(name)).next() || row.integer(0) != wantedType)
            return std::nullopt;
        return extract(row);
    }

    // One statement, so the value is replaced whole or not at all; the name keeps its first spelling.
    template <typename Data>
    void write(std::string_view name, int type, Data data)
    {
        Statement upsert(connection,
                         "INSERT INTO registry_values(key, name, folded, type, data) VALUES (?1, ?2, ?3, ?4, ?5) "
                         "ON CONFLICT(key, folded) DO UPDATE SET type = excluded.type, data = excluded.data");
        upsert.bind(1, currentKey()).bind(2, name).bind(3, folded(name)).bind(4, type).bind(5, data).run();
    }

    // The string and integer values of the open key by folded name; a binary value as nothing,
    // since no value writeValues gives equals it.
    std::map<std::string, std::optional<Value>> storedValues()
    {
        Statement rows(connection, "SELECT folded, type, data FROM registry_values WHERE key = ?1");
        rows.bind(1, currentKey());
        std::map<std::string, std::optional<Value>> values;
        while (rows.next()) {
            std::optional<Value>& value = values[rows.bytes(0)];
            if (rows.integer(1) == stringType)
                value = rows.bytes(2);
            else if (rows.integer(1) == integerType)
                value = static_cast<int>(rows.integer(2));
        }
        return values;
    }

    std::vector<std::string> names(const char* sql, long long key)
    {
        Statement list(connection, sql);
        list.bind(1, key);
        std::vector<std::string> result;
        while (list.next())
            result.push_back(list.bytes(0));
        return result;
    }
};

Registry::Registry() : Registry(configFolder() / "registry.db") {}

Registry::Registry(const std::filesystem::path& database)
    : state(std::make_unique<State>(database.string(), registrystore::open(database)))
{
    if (!state->storeMessage.empty())
        reportOnce(state->storeMessage);
}

Registry::~Registry() = default;
Registry::Registry(Registry&&) noexcept = default;
Registry& Registry::operator=(Registry&&) noexcept = default;

const std::string& Registry::storeMessage() const
{
    return state->storeMessage;
}

const std::string& Registry::lastError() const
{
    return state->lastError;
}

void Registry::setRoot(RegistryRoot root)
{
    state->rootKey = root == RegistryRoot::CurrentUser ? registrystore::currentUserKey : registrystore::classesRootKey;
    closeKey();
}

bool Registry::openKey(std::string_view path, bool create)
{
    state->openKey = state->call(std::optional<long long>(), [&] {
        state->catchUp();
        const std::pair<long long, std::string> known(state->rootKey, folded(path));
        if (const auto found = state->knownKeys.find(known); found != state->knownKeys.end())
            return std::optional<long long>(found->second);
        // Most keys exist: only a missing one takes the write lock that other programs wait for.
        auto key = state->findKey(path, false);
        if (!key && create) {
            WriteTransaction transaction(state->connection);
            key = state->findKey(path, true);
            transaction.commit();
        }
        // Kept under the version looked at before: a change since then makes the next look forget it.
        if (key)
            state->knownKeys.emplace(known, *key);
        return key;
    });
    return state->openKey.has_value();
}

void Registry::closeKey()
{
    state->openKey.reset();
}

bool Registry::keyExists(std::string_view path)
{
    return state->call(false, [&] { return state->findKey(path, false).has_value(); });
}

bool Registry::deleteKey(std::string_view path)
{
    return state->call(false, [&] {
        if (keyNamesOf(path).empty())
            throw Failure{0, "The root of the registry cannot be deleted."};
        WriteTransaction transaction(state->connection);
        const auto key = state->findKey(path, false);
        if (!key)
            return false;
        // The keys below and all values go with it (ON DELETE CASCADE).
        Statement(state->connection, "DELETE FROM registry_keys WHERE id = ?1").bind(1, *key).run();
        transaction.commit();
        return true;
    });
}

bool Registry::valueExists(std::string_view name)
{
    return state->call(false, [&] {
        Statement find(state->connection, "SELECT 1 FROM registry_values WHERE key = ?1 AND folded = ?2");
        return find.bind(1, state->currentKey()).bind(2, folded(name)).next();
    });
}

std::optional<std::string> Registry::readString(std::string_view name)
{
    return state->call(std::optional<std::string>(), [&] { return state->read(name, stringType, textOf); });
}

std::string Registry::readString(std::string_view name, std::string_view fallback)
{
    return readString(name).value_or(std::string(fallback));
}

std::optional<int> Registry::readInteger(std::string_view name)
{
    return state->call(std::optional<int>(), [&] {
        return state->read(name, integerType, [](const Statement& row) { return static_cast<int>(row.integer(1)); });
    });
}

int Registry::readInteger(std::string_view name, int fallback)
{
    return readInteger(name).value_or(fallback);
}

std::optional<std::string> Registry::readBinary(std::string_view name)
{
    return state->call(std::optional<std::string>(), [&] { return state->read(name, binaryType, textOf); });
}

bool Registry::writeString(std::string_view name, std::string_view value)
{
    return state->call(false, [&] {
        state->write(name, stringType, value);
        return true;
    });
}

bool Registry::writeInteger(std::string_view name, int value)
{
    return state->call(false, [&] {
        state->write(name, integerType, static_cast<long long>(value));
        return true;
    });
}

bool Registry::writeBinary(std::string_view name, std::string_view bytes)
{
    return state->call(false, [&] {
        state->write(name, binaryType, bytes);
        return true;
    });
}

bool Registry::deleteValue(std::string_view name)
{
    return state->call(false, [&] {
        Statement remove(state->connection, "DELETE FROM registry_values WHERE key = ?1 AND folded = ?2");
        remove.bind(1, state->currentKey()).bind(2, folded(name)).run();
        return sqlite3_changes(state->connection.handle()) > 0;
    });
}

bool Registry::changeString(std::string_view name, const StringChange& change)
{
    return state->call(false, [&] {
        WriteTransaction transaction(state->connection);
        const auto changed = change(state->read(name, stringType, textOf));
        if (changed)
            state->write(name, stringType, std::string_view(*changed));
        transaction.commit();
        return true;
    });
}

bool Registry::writeValues(const std::vector<std::pair<std::string, Value>>& values)
{
    return state->call(false, [&] {
        // Saving again what this connection saved last, with nothing changed since, needs no
        // look at the values.
        state->catchUp();
        const long long key = state->currentKey();
        if (state->lastWritten && state->lastWritten->first == key && state->lastWritten->second == values)
            return true;
        WriteTransaction transaction(state->connection);
        // Another program may have written before the lock was taken.
        state->catchUp();
        // A value that already holds what is given is left alone, so that saving what has not
        // changed commits nothing and costs no wait for the disk.
        std::map<std::string, std::optional<Value>> stored = state->storedValues();
        for (const auto& [name, value] : values) {
            const auto found = stored.find(folded(name));
            const bool absent = std::holds_alternative<std::monostate>(value);
            if (found == stored.end() ? absent : found->second == value)
                continue;
            if (absent)
                stored.erase(folded(name));
            else
                stored[folded(name)] = value;
            if (const auto* text = std::get_if<std::string>(&value)) {
                state->write(name, stringType, std::string_view(*text));
            } else if (const int* number = std::get_if<int>(&value)) {
                state->write(name, integerType, static_cast<long long>(*number));
            } else {
                Statement remove(state->connection, "DELETE FROM registry_values WHERE key = ?1 AND folded = ?2");
                remove.bind(1, state->currentKey()).bind(2, folded(name)).run();
            }
        }
        // Only these values changed since the look above: the keys known stay true.
        const StoreVersion written = state->version();
        transaction.commit();
        state->knownVersion = written;
        state->lastWritten.emplace(key, values);
        return true;
    });
}

std::vector<std::string> Registry::valueNames()
{
    return state->call(std::vector<std::string>(), [&] {
        return state->names("SELECT name FROM registry_values WHERE key = ?1 ORDER BY folded, name",
                            state->currentKey());
    });
}

std::vector<std::string> Registry::keyNames()
{
    return state->call(std::vector<std::string>(), [&] {
        return state->names("SELECT name FROM registry_keys WHERE parent = ?1 ORDER BY folded, name",
                            state->currentKey());
    });
}

} // namespace platform
