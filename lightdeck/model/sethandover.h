#pragma once
// The running simple set editor's side of a hand-over: what it opens of the requests that later
// starts queued in "shellfile" (see shellrequests.h).

#include <string>
#include <string_view>
#include <vector>

namespace sethandover {

// The sets the requests of a taken queue open, in the order of their numbers (the first element
// of each number): the paths of "openShellCall" requests whose file exists. Any other call,
// "printShellCall" included, and a path that names no file are passed over without a word.
std::vector<std::string> setsToOpen(std::string_view queue);

} // namespace sethandover
