#pragma once
// A set's file as this program reads and writes it: a test list (".ovl") whose settings it keeps
// whole, changing only the tags it edits. It writes "<ovTestList>" + settings + "</ovTestList>",
// with no blanks inside the root tags.

#include "testlistfile.h"

#include <string>
#include <string_view>

namespace setfile {

enum class Status {
    Ok,
    Missing,
    Unreadable,
    NotASet, // a file of another kind: another of the suite's types, or none of them
    Damaged, // a set's file that no longer reads
    NewerVersion,
    NoSettings, // no ovTestList element of at least 10 characters: empty, or cut short
};

struct Read {
    Status status = Status::Ok;
    std::string message; // why it could not be read, for the message
    testlistfile::List list; // settings with version "2"; empty unless Ok
};

// Reads the set at path: a test list of at most version 2 whose settings, as stored, hold at
// least 10 characters. Empty references are passed over and at most 1000 are taken, as stored:
// the tree brings each up to date with its page when it lists them (MainFormModel::pageLabels).
Read read(std::string_view path);

// The file text of a set with these settings.
std::string fileText(std::string_view settings);

} // namespace setfile
