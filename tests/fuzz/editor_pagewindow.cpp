// The page window through runs of an author's moves (tests/editor/page/editsequence.h): the first
// byte answers the close at the end (bit 0: Yes), each further byte is a move, up to 48 of them.
// After every move the page reads modified exactly when a save would write what the last save did
// not, a close asks exactly then, and every change is a step that undo takes back whole.
#include "editsequence.h"
#include "fuzzapplication.h"
#include "fuzzinput.h"

#include <cstdio>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::startApplication();
    fuzzing::Input input(data, size);
    const bool saveAtClose = (input.byte() & 1) != 0;
    const std::string_view moves = input.rest().substr(0, 48);
    pageedits::EditSequence sequence(fuzzing::freshFolder("pagewindow"));
    const std::vector<std::string> failures = sequence.run(pageedits::movesOf(moves), saveAtClose);
    for (const std::string& failure : failures)
        std::fprintf(stderr, "%s\n", failure.c_str());
    fuzzing::require(failures.empty(), "every change the author makes is kept, and the close asks exactly then");
    return 0;
}
