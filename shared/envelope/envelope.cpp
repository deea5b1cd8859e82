#include "envelope.h"

#include "base64.h"
#include "codepage.h"
#include "compacttags.h"
#include "paths.h"
#include "scramblerconstants.h"
#include "typescrambler.h"

#include <array>

namespace {

constexpr std::string_view currentPrefix = "ov2";
constexpr std::string_view olderPrefix = "ovv2";

// The base64 text of an "ov2" body, which may have been split into lines by CR LF pairs.
std::string withoutCrLfPairs(std::string_view text)
{
    std::string joined;
    joined.reserve(text.size());
    std::size_t at = 0;
    for (std::size_t pair; (pair = text.find("\r\n", at)) != std::string_view::npos; at = pair + 2)
        joined.append(text.substr(at, pair - at));
    joined.append(text.substr(at));
    return joined;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

envelope::Read damaged(std::string message)
{
    return {envelope::Status::Damaged, std::move(message), {}};
}

} // namespace

namespace envelope {

int fileTypeOf(std::string_view fileName)
{
    static constexpr std::array<std::string_view, 6> extensions = {".ovq", ".ovl", ".ovs", ".ovb", ".ovr", ".ovc"};
    const std::string extension = codepage::lowerCase(paths::extension(fileName));
    for (std::size_t type = 0; type < extensions.size(); ++type)
        if (extension == extensions[type])
            return static_cast<int>(type);
    return -1;
}

bool isEnveloped(int type)
{
    return type >= 0 && type <= 5 && type != 3;
}

std::string wrap(std::string_view text, int type)
{
    if (!isEnveloped(type))
        return std::string(text);
    return std::string(currentPrefix) + base64::encode(encryptByType(compactTags(text), type));
}

Read unwrap(std::string_view bytes, int type)
{
    if (type < 0 || type > 5)
        return {Status::Ok, {}, std::string(bytes)};
    std::string body;
    if (bytes.starts_with(currentPrefix)) {
        const std::string_view encoded = bytes.substr(currentPrefix.size());
        auto decoded = encoded.find("\r\n") == std::string_view::npos ? base64::decode(encoded)
                                                                      : base64::decode(withoutCrLfPairs(encoded));
        if (!decoded)
            return damaged("the base64 text is broken");
        body = std::move(*decoded);
    } else if (bytes.starts_with(olderPrefix)) {
        body = decodeV2Body(bytes);
    } else {
        body = bytes;
    }
    Unscrambled unscrambled = unscrambleByType(std::move(body), type);
    switch (unscrambled.status) {
    case Unscrambled::Status::NoKeyOpens:
        return damaged("no key of file type " + std::to_string(type) + " opens it");
    case Unscrambled::Status::SaltCutShort:
        return damaged("it ends inside the salt, after " + std::to_string(unscrambled.saltLength) + " characters");
    case Unscrambled::Status::Opened:
        break;
    }
    return {Status::Ok, {}, expandTags(unscrambled.text)};
}

} // namespace envelope

std::string decodeV2Body(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t at = olderPrefix.size(); at + 1 < text.size(); at += 2) {
        const int high = hexDigit(text[at]);
        const int low = hexDigit(text[at + 1]);
        const int value = high < 0 || low < 0 ? 0 : high * 16 + low;
        bytes += static_cast<char>((value - scramblerconstants::olderFormSubtrahend) & 0xFF);
    }
    return bytes;
}
