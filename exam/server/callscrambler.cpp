#include "callscrambler.h"

#include "base64.h"
#include "textscrambler.h"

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
    std::string bytes;
    if (!unpackCallDataOnto(base64Text, selectors, bytes))
        return std::nullopt;
    return bytes;
}

bool unpackCallDataOnto(std::string_view base64Text, servercallconstants::Selectors selectors, std::string& text)
{
    const std::size_t from = text.size();
    if (!base64::decodeOnto(base64Text, text))
        return false;
    decryptTextInPlace(text, from, callKey(selectors));
    return true;
}
