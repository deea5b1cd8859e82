/*
 * Counts off the bytes of an abandoned reply so that the caller can find where the next one
 * starts. A factory sets the kind, then passOver is given each read and returns how many bytes at
 * its front to drop; what lies behind them is not owed. The state carries over between reads, so a
 * body may be cut at any byte. At its end the object returns to owing nothing, while unreadable
 * chunk framing turns it to everything, which has no end.
 */
#include "owedbody.h"

#include "replyframing.h"
#include "servermessage.h"
#include "textoperations.h"

#include <algorithm>

namespace {

// A chunk's size has at most this many hexadecimal digits (a size past 2^60 bytes is no size).
constexpr int mostSizeDigits = 15;

} // namespace

OwedBody OwedBody::announcedBy(std::string_view headers)
{
    // Chunks are asked for first, so they decide when the headers give a length as well.
    if (replyframing::announcesChunks(headers))
        return chunks();
    const std::int64_t length = replyframing::contentLength(headers);
    // A length of 0 or below owes nothing, so the cast never meets a negative number.
    return length > 0 ? bytes(static_cast<std::uint64_t>(length)) : OwedBody();
}

OwedBody OwedBody::bytes(std::uint64_t count)
{
    OwedBody owed;
    owed.kind = Kind::counted;
    owed.left = count;
    return owed;
}

OwedBody OwedBody::chunks()
{
    OwedBody owed;
    owed.kind = Kind::chunked;
    return owed;
}

OwedBody OwedBody::upToEndTag(std::string_view before)
{
    OwedBody owed;
    owed.kind = Kind::upToEndTag;
    owed.endTagBefore = replyframing::lastBytesBefore(servermessage::endTag, before);
    return owed;
}

OwedBody OwedBody::everything()
{
    OwedBody owed;
    owed.kind = Kind::everything;
    return owed;
}

std::size_t OwedBody::passOver(std::string_view bytes)
{
    switch (kind) {
    case Kind::nothing:
        return 0;
    case Kind::counted: {
        // With 100 left, a read of 30 passes whole and leaves 70; a next read of 90 returns 70,
        // and its last 20 bytes belong to what follows.
        const auto passed = static_cast<std::size_t>(std::min<std::uint64_t>(left, bytes.size()));
        left -= passed;
        if (left == 0)
            kind = Kind::nothing;
        return passed;
    }
    case Kind::chunked:
        return passOverChunks(bytes);
    case Kind::upToEndTag:
        if (const std::optional<std::size_t> end = replyframing::markerEnd(servermessage::endTag, endTagBefore, bytes)) {
            *this = OwedBody();
            return *end;
        }
        endTagBefore.append(replyframing::lastBytesBefore(servermessage::endTag, bytes));
        // The old tail is kept with the new bytes and only then cut, because very short reads can
        // spread one end tag over three or more of them.
        endTagBefore.erase(0, endTagBefore.size() - replyframing::lastBytesBefore(servermessage::endTag, endTagBefore).size());
        return bytes.size();
    case Kind::everything:
        return bytes.size();
    }
    return bytes.size();
}

// Each chunk: its size in hexadecimal, perhaps extensions after ";", a line end, its data and a
// line end; a chunk of size 0 ends them, and trailer lines follow up to an empty one. A bare line
// feed ends a line as a carriage return and line feed do.
std::size_t OwedBody::passOverChunks(std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        // Data is passed over in one step, not byte by byte. left is above 0 on entry, since a
        // size of 0 leads to the trailer, so each round moves on.
        if (part == ChunkPart::data) {
            const auto passed = static_cast<std::size_t>(std::min<std::uint64_t>(left, bytes.size() - at));
            at += passed;
            left -= passed;
            if (left == 0)
                part = ChunkPart::dataEnd;
            continue;
        }
        const char c = bytes[at++];
        switch (part) {
        case ChunkPart::sizeDigits:
            // Fifteen digits fill at most 60 bits, so left cannot overflow; a sixteenth falls
            // through to the unreadable case. The previous chunk ran left down to 0, so "1a" gives
            // 1 * 16 + 10 = 26.
            if (const int digit = hexDigitValue(c); digit >= 0 && sizeDigits < mostSizeDigits) {
                left = left * 16 + static_cast<std::uint64_t>(digit);
                ++sizeDigits;
            } else if (c == '\n' && sizeDigits > 0) {
                sizeLineEnded();
            } else if ((c == ';' || c == ' ' || c == '\t' || c == '\r') && sizeDigits > 0) {
                // The rest of the line is skipped up to its line feed, so letters in an extension
                // are not taken for digits.
                part = ChunkPart::sizeLineRest;
            } else {
                kind = Kind::everything;
                return bytes.size();
            }
            break;
        case ChunkPart::sizeLineRest:
            if (c == '\n')
                sizeLineEnded();
            break;
        case ChunkPart::dataEnd:
            if (c == '\n') {
                part = ChunkPart::sizeDigits;
                sizeDigits = 0;
            } else if (c != '\r') {
                kind = Kind::everything;
                return bytes.size();
            }
            break;
        case ChunkPart::trailer:
            // After the size line "0", a line feed with nothing but a carriage return before it
            // ends the body: "0\r\n\r\n" returns 5, and later bytes are left to the caller.
            if (c == '\n' && lineEmpty) {
                *this = OwedBody();
                return at;
            }
            if (c == '\n')
                lineEmpty = true;
            else if (c != '\r')
                lineEmpty = false;
            break;
        case ChunkPart::data:
            break;
        }
    }
    return at;
}

void OwedBody::sizeLineEnded()
{
    // left holds the size just read, and 0 marks the last chunk.
    part = left == 0 ? ChunkPart::trailer : ChunkPart::data;
    lineEmpty = true;
}
