#pragma once
// The settings store that stands in for the Windows registry (HKEY_CURRENT_USER and
// HKEY_CLASSES_ROOT). One SQLite database per user, $ORVANDEL_CONFIG_DIR/registry.db, shared by
// all programs of the suite at once: every call is one transaction and is on disk when it returns.
//
// Used like the class library's registry object: choose a root, open a key (its path from the
// root, parts separated by "\" or "/", e.g. "Software\Orvandel\Editor"), then read and write the
// values of the open key. Key and value names compare without regard to ASCII case and keep the
// spelling they were first written with. Values are typed (string, integer, binary); strings are
// bytes (code page text) and come back exactly as written. The value with the empty name is the
// key's default value.
//
// Reading: readString / readInteger / readBinary give nothing when the value is missing or holds
// another type; the forms with a fallback give the fallback then. A call that fails (no key open,
// the store busy, unreadable or read-only) returns false or nothing and leaves the reason in
// lastError(); finding nothing is no failure. Failures are also reported (platform/reporter.h),
// each distinct message once per process.
//
// A store file that cannot be opened leaves every call failing, the file untouched. A store
// file that is damaged is kept under the name registry.db.damaged-<date>-<time> beside it and a
// new, empty store is started; storeMessage() says so and the message is reported.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

enum class RegistryRoot { CurrentUser, ClassesRoot };

class Registry {
public:
    // The user's store in platform::configFolder(), root CurrentUser, no key open.
    Registry();
    // The store in the given database file.
    explicit Registry(const std::filesystem::path& database);
    ~Registry();
    Registry(Registry&&) noexcept;
    Registry& operator=(Registry&&) noexcept;

    // What opening the store had to say: why it cannot be used, that it can only be read, or
    // that a damaged one was set aside; empty when it opened normally.
    const std::string& storeMessage() const;
    // Why the last call failed; empty when it succeeded.
    const std::string& lastError() const;

    // Changes the root and closes the open key.
    void setRoot(RegistryRoot root);

    // Opens the key at path ("" is the root itself), creating it and the keys above it when
    // create is true. False when the key is missing (create false) or the call failed; no key is
    // open then.
    bool openKey(std::string_view path, bool create);
    void closeKey();

    // Paths from the root, whatever key is open. deleteKey removes the key with its sub-keys and
    // all their values; it is false when the key did not exist or the call failed. The root
    // itself cannot be deleted.
    bool keyExists(std::string_view path);
    bool deleteKey(std::string_view path);

    // Values of the open key.
    bool valueExists(std::string_view name);
    std::optional<std::string> readString(std::string_view name);
    std::string readString(std::string_view name, std::string_view fallback);
    std::optional<int> readInteger(std::string_view name);
    int readInteger(std::string_view name, int fallback);
    std::optional<std::string> readBinary(std::string_view name);
    // Each replaces the value of that name, whatever its type was.
    bool writeString(std::string_view name, std::string_view value);
    bool writeInteger(std::string_view name, int value);
    bool writeBinary(std::string_view name, std::string_view bytes);
    // False when the value did not exist or the call failed.
    bool deleteValue(std::string_view name);

    // Reads the string value and writes what change makes of it in one step that no other
    // program can come between: a queue that several programs append to and one empties
    // loses nothing. change receives the value (nothing when missing or of another type) and
    // returns the new value, or nothing to leave it as it is. False when the call failed; the
    // value is then unchanged.
    using StringChange = std::function<std::optional<std::string>(const std::optional<std::string>&)>;
    bool changeString(std::string_view name, const StringChange& change);

    // Writes several values of the open key in one step that no other program can come between:
    // a reader sees all of them or none. Each entry writes a string, an integer, or (nothing)
    // deletes the value. Values that already hold what is given are not written again. False
    // when the call failed; then nothing is changed.
    using Value = std::variant<std::monostate, std::string, int>;
    bool writeValues(const std::vector<std::pair<std::string, Value>>& values);

    // Names of the open key's values (the default value as "") and of its sub-keys, sorted
    // without regard to case.
    std::vector<std::string> valueNames();
    std::vector<std::string> keyNames();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace platform
