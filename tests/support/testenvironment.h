#pragma once
// What every test executable sets up before its tests: the program folder of the build, a
// private settings folder, and the paths of the test sources.

#include <functional>
#include <set>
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

// Copies the tree of a folder (a test's own program folder, say) into another, making the folders
// and keeping what is there already. Programs (executable files) are linked, not copied: no test
// changes a program, and copying the build's programs took most of a window test's time. Files
// and folders named in leaveOut are passed over at any depth.
void copyFolder(const std::string& from, const std::string& to, const std::set<std::string>& leaveOut = {});

// Runs cleanup once the tests of the executable have run, while the application object still
// lives (to end a browser that several tests share); the last registered runs first.
void whenTestsEnd(std::function<void()> cleanup);

// Called by the test mains after the tests: runs what whenTestsEnd registered.
void endTests();

} // namespace testenv
