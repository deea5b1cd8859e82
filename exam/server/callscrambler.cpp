/*
 * Scrambles call data under a selected key and then encodes it as base64, and undoes the two steps
 * in the opposite order.
 */
#include "callscrambler.h"

#include "base64.h"
#include "textscrambler.h"

#include <span>

namespace {

std::string_view callKey(servercallconstants::Selectors selectors)
{
    return servercallconstants::callKeys.at(selectors.first).at(selectors.second);
}

} // namespace

std::string encipherText(std::string_view text, servercallconstants::Selectors selectors)
{
    std::string out(text);
    encryptTextInPlace(out, 0, callKey(selectors));
    return out;
}

std::string packCallData(std::string_view data, servercallconstants::Selectors selectors)
{
    return base64::encode(encipherText(data, selectors));
}

std::optional<std::string> unpackCallData(std::string_view base64Text, servercallconstants::Selectors selectors)
{
    std::string bytes(base64Text);
    if (!unpackCallDataInPlace(bytes, 0, selectors))
        return std::nullopt;
    return bytes;
}

bool unpackCallDataInPlace(std::string& text, std::size_t from, servercallconstants::Selectors selectors)
{
    // The caller must keep from within the text's length, as subspan requires.
    const std::optional<std::size_t> count = base64::decodeInPlace(std::span<char>(text).subspan(from));
    // This trims the leftover base64 on success and cuts at from on failure: with from 10, eight
    // characters that decode to six bytes leave 16, a failed decode leaves 10.
    text.resize(from + count.value_or(0));
    if (!count)
        return false;
    decryptTextInPlace(text, from, callKey(selectors));
    return true;
}
