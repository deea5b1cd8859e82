#pragma once
// The edits the colour window makes to the text of a colour file (usercolours.h): a record
// appended, the whole table written anew, the records of one name dropped. They work on the
// text alone, so whatever a damaged file holds, the records that can be read are kept.

#include "usercolours.h"

#include <string>
#include <string_view>
#include <vector>

namespace usercolours {

// One record: "<col><cn>" + name + "</cn><c>" + colour text + "</c></col>".
std::string record(std::string_view name, std::string_view colourText);

// The records of the file's text that the reader takes, in file order, and a new white colour of
// that name after them; what cannot be read (a record cut short) goes, so the new one reads.
std::string withNewColour(std::string_view text, std::string_view name);

// The table as a file's text: every entry in table order, each colour written as its colour text.
std::string tableText(const std::vector<Entry>& table);

// The records among the first maxColours of the text whose name is not name (letter case
// counts), in file order; every record of that name goes.
std::string withoutName(std::string text, std::string_view name);

} // namespace usercolours
