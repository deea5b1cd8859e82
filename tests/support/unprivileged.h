#pragma once
// Permission checks do not apply to root, and CI runs as root: this runs a piece of a test in a
// child process that has dropped to the "nobody" user, so a read-only folder really is read-only.

#include <functional>

namespace testenv {

// Runs body (as nobody when this process is root, else in-process) and returns what it returned.
// Files body touches must be reachable by that user.
int runUnprivileged(const std::function<int()>& body);

} // namespace testenv
