#pragma once
// Reading the suite's files as the main window does (ovOpen): the text of the file, "" when it
// does not exist. Stand-in until the file envelope joins the build: files are read as plain
// text, which the envelope's reader also accepts.

#include <string>

std::string readSuiteFile(const std::string& path);
