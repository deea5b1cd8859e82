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

std::string decipherText(std::string_view text, servercallconstants::Selectors selectors)
{
    std::string out(text);
    decryptTextInPlace(out, 0, callKey(selectors));
    return out;
}

std::string packCallData(std::string_view data, servercallconstants::Selectors selectors)
{
    return base64::encode(encipherText(data, selectors));
}

std::optional<std::string> unpackCallData(std::string_view base64Text, servercallconstants::Selectors selectors)
{
    std::string bytes(base64Text);
    if (!base64::decodeInPlace(bytes, 0))
        return std::nullopt;
    decryptTextInPlace(bytes, 0, callKey(selectors));
    return bytes;
}
