#include "envelope.h"

#include "base64.h"
#include "codepage.h"
#include "compacttags.h"
#include "paths.h"
#include "scramblerconstants.h"
#include "typescrambler.h"

#include <array>
#include <span>

namespace {

constexpr std::string_view currentPrefix = "ov2";
constexpr std::string_view olderPrefix = "ovv2";

// An "ov2" body's base64 text may have been split into lines by CR LF pairs: drops the pairs
// from position from on, in place.
void removeCrLfPairs(std::string& text, std::size_t from)
{
    std::size_t kept = text.find("\r\n", from);
    if (kept == std::string::npos)
        return;
    for (std::size_t at = kept; at < text.size(); ++at) {
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        else
            text[kept++] = text[at];
    }
    text.resize(kept);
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
    // Large pages pass through here: every step works in one buffer, reserved for the base64
    // text of a body that compacting left no longer than the text.
    std::string stored;
    stored.reserve(currentPrefix.size() + (scrambledHeadLength + text.size() + 2) / 3 * 4);
    stored.append(currentPrefix).append(scrambledHeadLength, '\0');
    compactTagsOnto(text, stored);
    encryptInPlaceByType(std::span<char>(stored).subspan(currentPrefix.size()), type);
    base64::encodeInPlace(stored, currentPrefix.size());
    return stored;
}

Read unwrap(std::string bytes, int type)
{
    if (type < 0 || type > 5)
        return {Status::Ok, {}, std::move(bytes)};
    std::string body;
    if (bytes.starts_with(currentPrefix)) {
        removeCrLfPairs(bytes, currentPrefix.size());
        if (!base64::decodeInPlace(bytes, currentPrefix.size()))
            return damaged("the base64 text is broken");
        body = std::move(bytes);
    } else if (bytes.starts_with(olderPrefix)) {
        body = decodeV2Body(bytes);
    } else {
        body = std::move(bytes);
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
