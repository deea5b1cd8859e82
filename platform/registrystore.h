#pragma once
// Opening the settings store's database file (private to the registry). Every connection waits
// for the others instead of failing at once, writes through a write-ahead log and syncs each
// commit, so a value written is on disk when the call returns. A file that is no database or is
// damaged is set aside under a new name and a fresh store is started in its place: it is never
// deleted or written over, and the message says where it went.

#include <filesystem>
#include <string>

struct sqlite3;

namespace platform::registrystore {

struct Opened {
    sqlite3* db = nullptr;  // owned by the caller (sqlite3_close); null when the store cannot be used
    std::string message;    // for the user: why the store cannot be used, or that a damaged one was set aside
};

Opened open(const std::filesystem::path& database);

// The id of the top key of each root in the keys table.
inline constexpr long long currentUserKey = 1;
inline constexpr long long classesRootKey = 2;

} // namespace platform::registrystore
