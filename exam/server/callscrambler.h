#pragma once
// The call data of the results server protocol: scrambled character by character with the file
// envelope's substitution under a call key, and carried as base64. A wire format shared with the
// server, not protection: anyone holding the program can undo it.

#include "servercallconstants.h"

#include <optional>
#include <string>
#include <string_view>

// The text scrambled with the key of the selectors; characters outside the scrambler's alphabet
// stay, and the length does not change.
std::string encipherText(std::string_view text, servercallconstants::Selectors selectors);

// What stands between "<ovcalldata>" and "</ovcalldata>": the data scrambled with the key of the
// selectors, then base64 without line breaks.
std::string packCallData(std::string_view data, servercallconstants::Selectors selectors);
// The reverse of packCallData; nothing when the text is not whole, padded base64.
std::optional<std::string> unpackCallData(std::string_view base64Text, servercallconstants::Selectors selectors);
// unpackCallData in the text's own place, so that a large reply's data needs no room of its own:
// the base64 text from position from on becomes the data it packs. False when that is not whole,
// padded base64; the text is then cut at from.
bool unpackCallDataInPlace(std::string& text, std::size_t from, servercallconstants::Selectors selectors);
