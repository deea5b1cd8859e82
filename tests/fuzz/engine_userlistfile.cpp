// The user list of a web test with server scripts, read from the author's file or the test list's
// users: whatever they hold, the list comes out without quotes and without a fault.
#include "fuzzinput.h"
#include "userlistfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::string_view bytes = input.rest();
    for (const std::string& listed :
         {userlistfile::text(fuzzing::scratchFile("users.txt", bytes), ""), userlistfile::text("internal", bytes)})
        fuzzing::require(listed.find('"') == std::string::npos, "quotes are removed");
    return 0;
}
