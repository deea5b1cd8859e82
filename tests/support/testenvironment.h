#pragma once
// What every test executable sets up before its tests: the program folder of the build, a
// private settings folder, and the paths of the test sources.

#include <string>

namespace testenv {

// Points the program folder at the build's program folder, and the settings store, the data
// folder and the private runtime folder at fresh temporary folders, so no test touches the
// user's own files or another test's hand-overs.
void prepare();

// The folder of the test sources ("tests/"), for fixtures.
std::string testsFolder();

// The build's program folder (programs and data/).
std::string programFolder();

} // namespace testenv
