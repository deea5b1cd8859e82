#pragma once
// Ending a program as the class library's Terminate does: the request is noted and takes
// effect when control returns to the event loop, so the steps in progress still run. Tests
// look at the note instead of ending.

namespace applicationend {

void request();
bool requested();

// Forgets an earlier request (tests).
void reset();

} // namespace applicationend
