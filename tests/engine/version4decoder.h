#pragma once
// Reads a version 4 package back for the tests, as the outside system would: base64, the byte
// shift taken away from every byte but the last, the text split at the screen separators.

#include "base64.h"
#include "filebytes.h"
#include "version4screen.h"

#include <string>
#include <vector>

namespace version4test {

struct Decoded {
    bool base64 = false;          // the file is whole, padded base64 without line breaks
    std::string text;             // the package text with the shift taken away
    std::vector<std::string> screens; // the screen records, without their separators
    bool separated = false;       // the text ends in a separator (or is empty)
};

inline Decoded decode(const std::string& fileBytes)
{
    Decoded decoded;
    const std::optional<std::string> bytes = base64::decode(fileBytes);
    decoded.base64 = bytes.has_value() && fileBytes.find_first_of("\r\n") == std::string::npos;
    decoded.text = bytes.value_or("");
    for (std::size_t i = 0; i + 1 < decoded.text.size(); ++i)
        decoded.text[i] = static_cast<char>(static_cast<unsigned char>(decoded.text[i]) - version4::byteShift);
    const std::string_view separator = version4::screenSeparator;
    decoded.separated = decoded.text.empty() || decoded.text.ends_with(separator);
    std::size_t at = 0;
    for (std::size_t end; (end = decoded.text.find(separator, at)) != std::string::npos; at = end + separator.size())
        decoded.screens.push_back(decoded.text.substr(at, end - at));
    return decoded;
}

inline Decoded decodeFile(const std::string& path)
{
    return decode(filebytes::read(path).value_or("(unreadable)"));
}

} // namespace version4test
