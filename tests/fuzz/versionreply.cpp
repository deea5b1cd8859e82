// The version check's reply: whatever the server (or whoever answers in its place) sends, the
// editor takes at most a plain version text from it.
#include "fuzzinput.h"
#include "versionreply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::string_view reply = input.rest();
    if (const auto latest = versionreply::latestVersion(reply))
        fuzzing::require(versionreply::isVersionText(*latest), "only a version text is announced");
    return 0;
}
