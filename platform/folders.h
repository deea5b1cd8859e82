#pragma once
// Where the programs keep their own files on this machine.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The private runtime folder ($XDG_RUNTIME_DIR/orvandel, else /tmp/orvandel-<uid>): created
// with mode 0700 and checked to belong to this user with no access for others. The fixed
// temporary names of the programs live here, as do instance locks and hand-over sockets.
struct RuntimeFolder {
    std::optional<std::filesystem::path> path;
    std::string error;
};
RuntimeFolder runtimeFolder();

// The runtime folder's file for a named object shared between programs (an instance lock, a
// message socket): name + suffix. The name must be letters, digits, "_" and "-", so it cannot
// lead out of the folder. Nothing, with the reason in error, when it is not or the folder
// cannot be used.
std::optional<std::filesystem::path> runtimeObjectPath(std::string_view name, std::string_view suffix,
                                                       std::string& error);

// The application data folder ($XDG_DATA_HOME/orvandel, else ~/.local/share/orvandel), created
// when missing.
std::filesystem::path appDataFolder();

// A folder that only this user can enter, for what must not be read or planted by others:
// created with mode 0700 when missing (its parent must exist); an existing one must be a real
// folder of this user, not a link, and is closed to others. Empty, or why it cannot be had.
std::string makePrivateFolder(const std::filesystem::path& folder);

// The folder of the settings store ($ORVANDEL_CONFIG_DIR, else ~/.config/orvandel), created
// when missing.
std::filesystem::path configFolder();

} // namespace platform
