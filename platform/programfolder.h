#pragma once
// The program folder: the programs with Settings/, Styles/, Languages/ and the other data
// folders beside them.

#include <string>

namespace platform {

// The folder of the running program ("/" at the end), unless a test set another.
std::string programFolder();

// Points programFolder() at folder; "" restores the running program's folder.
void setProgramFolder(const std::string& folder);

} // namespace platform
