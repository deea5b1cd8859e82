// The hand-over queue "shellfile" as the running simple set editor reads it: any process of the
// user can write it. Every "@" of the input stands for a scratch folder holding the sets "a.ovl"
// and "b.ovl" (and the folder "dir"), so inputs can name sets that exist. Only existing files
// named by an "openShellCall" request are opened, at most one per number.
#include "fuzzinput.h"
#include "paths.h"
#include "sethandover.h"
#include "shellrequests.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

const std::string& setFolder()
{
    static const std::string folder = [] {
        const std::string made = fuzzing::freshFolder("sets");
        fuzzing::scratchFile("sets/a.ovl", "<ovTestList></ovTestList>");
        fuzzing::scratchFile("sets/b.ovl", "<ovTestList></ovTestList>");
        std::filesystem::create_directory(std::filesystem::path(made) / "dir");
        return made;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::string_view raw = input.rest();
    std::string queue;
    for (const char c : raw)
        queue += c == '@' ? setFolder() : std::string(1, c);

    const std::vector<std::string> opened = sethandover::setsToOpen(queue);
    const std::vector<shellrequests::Request> requests = shellrequests::inNumberOrder(queue);
    fuzzing::require(opened.size() <= requests.size() && requests.size() <= shellrequests::capacity,
                     "at most one set per number, forty in all");
    auto next = requests.begin();
    for (const std::string& path : opened) {
        fuzzing::require(paths::isExistingFile(path), "only an existing file is opened");
        next = std::find_if(next, requests.end(), [&path](const shellrequests::Request& request) {
            return request.call == shellrequests::openCall && request.path == path;
        });
        fuzzing::require(next != requests.end(), "only a set named by openShellCall, in number order");
        ++next;
    }
    return 0;
}
