#pragma once
// A password the author types for a test (the bank's, the results pages', a user's) must be text
// of the test's code page: candidates type it to the exam program and to the web pages, which
// compare it without regard to case only as that code page has it. A letter the code page lacks
// would be stored as "?", and no one could type the password again.

#include <QString>

// Whether every character of the typed password is one the current code page holds.
bool passwordLettersHeld(const QString& typed);
