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
// unpackCallData appended to text, which a large reply's data then needs no copy of its own for;
// false, with text as it was, when the text is not whole, padded base64.
bool unpackCallDataOnto(std::string_view base64Text, servercallconstants::Selectors selectors, std::string& text);
