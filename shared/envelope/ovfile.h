#pragma once
// Saving and opening the suite's files through the file envelope (envelope.h).

#include "envelope.h"
#include "filebytes.h"

#include <string>
#include <string_view>

namespace envelope {

// Reads and unwraps the file; reports nothing, so the caller can tell a missing file from a
// damaged one and word its own message.
Read openFile(std::string_view fileName);

// saveOvFile with the reason of a failure, for callers that word their own message.
filebytes::WriteResult saveFile(std::string_view text, std::string_view fileName);

} // namespace envelope

// Writes the text in the envelope that the name's extension selects. The old file is replaced
// only once the new one is completely written, so a failed save (false) leaves it as it was.
bool saveOvFile(std::string_view text, std::string_view fileName);

// The text of the file, or "" when it is missing. A file that cannot be read or unwrapped reads
// as "" and is reported as "ovDm Error in ovOpen. File: " + the name.
std::string ovOpen(std::string_view fileName);
