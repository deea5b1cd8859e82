#pragma once
// Where the programs keep their own files on this machine.

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The private runtime folder ($XDG_RUNTIME_DIR/orvandel, else /tmp/orvandel-<uid>): created
// with mode 0700 and checked to belong to this user with no access for others. The fixed
// temporary names of the programs live here, as do instance locks and hand-over sockets.
struct RuntimeFolder {
    std::optional<std::filesystem::path> path;
    std::string error;
};
RuntimeFolder runtimeFolder();

// The application data folder ($XDG_DATA_HOME/orvandel, else ~/.local/share/orvandel), created
// when missing.
std::filesystem::path appDataFolder();

// The folder of the settings store ($ORVANDEL_CONFIG_DIR, else ~/.config/orvandel), created
// when missing.
std::filesystem::path configFolder();

} // namespace platform
