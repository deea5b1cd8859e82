#pragma once
// What the test list's tree knows of its page files (questionpage::readPageFile's verdict), so
// that a rebuild of the tree reads again only the files that changed since it last read them:
// their modification time or size differ, or they came or went.

#include "pagefilestate.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

class PageStates {
public:
    questionpage::PageFileState of(const std::string& path);

private:
    struct Stamp {
        bool present = false;
        std::filesystem::file_time_type modified{};
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Known {
        Stamp stamp;
        questionpage::PageFileState state;
    };
    static Stamp stampOf(const std::string& path);

    std::map<std::string, Known> known;
};
