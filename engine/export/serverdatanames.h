#pragma once
// The names of a server test's data on the server: its user list and group passwords
// ("r<number>ls.ovt.php", "r<number>ls.gpw.php") and its results folder ("rf<number>v"). These
// names are all that keeps the files from a stranger, so each output draws its numbers anew from
// the cryptographic source; two outputs of one test differ in them alone.

#include <string>
#include <string_view>

namespace serverdatanames {

// The name the user list's and group passwords' files begin with, for a new output.
std::string userListName();
// The name of the results folder, for a new output.
std::string resultsFolderName();

// A path in a web test's folder (relative to it, with "/") with those numbers replaced by "#":
// the files of two outputs of one test have the same shapes.
std::string shape(std::string_view relativePath);

} // namespace serverdatanames
