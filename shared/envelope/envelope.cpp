#include "envelope.h"

#include "base64.h"
#include "codepage.h"
#include "compacttags.h"
#include "paths.h"
#include "piecehandover.h"
#include "scramblerconstants.h"
#include "textoperations.h"
#include "typescrambler.h"

#include <array>
#include <span>

namespace {

constexpr std::string_view currentPrefix = "ov2";
constexpr std::string_view olderPrefix = "ovv2";

// What a pass over a large text takes at a time: small enough to stay in the cache between
// the steps that follow each other on it.
constexpr std::size_t pieceSize = 256 * 1024;

// From this size on, a text's two halves of the work run side by side.
constexpr std::size_t sideBySideFrom = 2 * pieceSize;

// What the bytes of a wrapped text are handed on in.
constexpr std::size_t sinkBatch = 1024 * 1024;

envelope::Read damaged(std::string message)
{
    return {envelope::Status::Damaged, std::move(message), {}};
}

envelope::Read notOpened(const Unscrambled& unscrambled, int type)
{
    if (unscrambled.status == Unscrambled::Status::SaltCutShort)
        return damaged("it ends inside the salt, after " + std::to_string(unscrambled.saltLength) + " characters");
    return damaged("no key of file type " + std::to_string(type) + " opens it");
}

// The older forms, "ovv2" and a bare body, unwrapped whole; the bytes of an unknown type as they are.
envelope::Read unwrapWhole(std::string bytes, int type)
{
    if (type < 0 || type > 5)
        return {envelope::Status::Ok, {}, std::move(bytes)};
    std::string body = bytes.starts_with(olderPrefix) ? decodeV2Body(bytes) : std::move(bytes);
    const Unscrambled unscrambled = unscrambleByType(std::move(body), type);
    if (unscrambled.status != Unscrambled::Status::Opened)
        return notOpened(unscrambled, type);
    return {envelope::Status::Ok, {}, expandTags(unscrambled.text)};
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
    std::string stored;
    stored.reserve(currentPrefix.size() + (scrambledHeadLength + text.size() + 2) / 3 * 4);
    wrapInPieces(text, type, [&](std::string_view bytes) { stored.append(bytes); });
    return stored;
}

void wrapInPieces(std::string_view text, int type, const base64::Sink& sink)
{
    sink(currentPrefix);
    BodyScrambler scrambler(type);
    // The bytes go on in batches: a file written in a few large writes is stored faster.
    std::string batch;
    base64::Encoder encoder([&](std::string_view bytes) {
        batch.append(bytes);
        if (batch.size() >= sinkBatch) {
            sink(batch);
            batch.clear();
        }
    });
    encoder.add(scrambler.head());
    // Compacting here, scrambling and encoding each beside it.
    const bool sideBySide = text.size() >= sideBySideFrom;
    PieceHandOver encoding([&](std::string& piece) { encoder.add(piece); }, sideBySide);
    PieceHandOver scrambling([&](std::string& piece) { scrambler.scramble(piece); }, sideBySide, &encoding);
    for (std::size_t at = 0; at < text.size();) {
        // A piece ends before a "<", so that no marker is cut.
        const std::size_t end = std::min(text.find('<', at + pieceSize), text.size());
        std::string piece = scrambling.buffer();
        compactTagsOnto(text.substr(at, end - at), piece);
        scrambling.give(std::move(piece));
        at = end;
    }
    scrambling.finish();
    encoder.finish();
    sink(batch);
}

Read unwrap(std::string bytes, int type)
{
    if (type < 0 || type > 5 || !bytes.starts_with(currentPrefix))
        return unwrapWhole(std::move(bytes), type);
    Unwrapper unwrapper(type, bytes.size());
    unwrapper.add(bytes);
    return unwrapper.finish();
}

Unwrapper::Unwrapper(int type, std::size_t expectedSize)
    : type(type),
      expectedSize(expectedSize),
      decoder([this](std::string_view bytes) { addBody(bytes); }),
      unscrambler(type),
      expansion([this](std::string& piece) { expandPiece(piece); }, expectedSize >= sideBySideFrom),
      unscrambling([this](std::string& piece) { unscrambler.add(piece); }, expectedSize >= sideBySideFrom, &expansion)
{
}

void Unwrapper::add(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size(); at += pieceSize)
        addPiece(bytes.substr(at, pieceSize));
}

void Unwrapper::addPiece(std::string_view bytes)
{
    if (form == Form::Current) {
        addBase64(bytes);
        return;
    }
    start.append(bytes);
    if (form == Form::Unknown && start.size() >= olderPrefix.size())
        chooseForm();
}

// From the first bytes, or all there are: "ov2" goes on piece by piece, anything else is kept whole.
void Unwrapper::chooseForm()
{
    if (type < 0 || type > 5 || !start.starts_with(currentPrefix)) {
        form = Form::Whole;
        return;
    }
    form = Form::Current;
    text.reserve(expectedSize * 2);
    addBase64(std::string_view(start).substr(currentPrefix.size()));
    start.clear();
}

void Unwrapper::addBase64(std::string_view base64Text)
{
    if (!broken && !base64Text.empty())
        broken = !decoder.add(withoutCrLfPairs(base64Text));
}

// The base64 text may have been split into lines by CR LF pairs.
std::string_view Unwrapper::withoutCrLfPairs(std::string_view base64Text)
{
    if (!pendingCr && base64Text.find('\r') == std::string_view::npos)
        return base64Text;
    lines.clear();
    std::size_t at = 0;
    if (pendingCr) {
        pendingCr = false;
        if (base64Text.front() == '\n')
            at = 1;
        else
            lines += '\r';
    }
    while (at < base64Text.size()) {
        const std::size_t cr = base64Text.find('\r', at);
        lines.append(base64Text.substr(at, cr - at));
        if (cr == std::string_view::npos)
            break;
        if (cr + 1 == base64Text.size()) {
            pendingCr = true;
            break;
        }
        if (base64Text[cr + 1] != '\n')
            lines += '\r';
        at = cr + (base64Text[cr + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

// Reading and decoding here, unscrambling and expanding each beside it.
void Unwrapper::addBody(std::string_view bytes)
{
    std::string piece = unscrambling.buffer();
    piece.assign(bytes);
    unscrambling.give(std::move(piece));
}

// What stands before a piece's last "<" expands; from there on the text waits, as the "<" may
// start a compact tag that the next piece ends. A piece without any "<" ends nothing that waits.
void Unwrapper::expandPiece(std::string_view piece)
{
    const std::size_t firstOpen = piece.find('<');
    if (firstOpen == std::string_view::npos) {
        if (waiting.empty())
            expandTagsOnto(piece, text);
        else
            waiting.append(piece);
        return;
    }
    waiting.append(piece.substr(0, firstOpen));
    expandTagsOnto(waiting, text);
    const std::size_t lastOpen = piece.rfind('<');
    expandTagsOnto(piece.substr(firstOpen, lastOpen - firstOpen), text);
    waiting.assign(piece.substr(lastOpen));
}

Read Unwrapper::finish()
{
    if (form == Form::Unknown)
        chooseForm();
    if (form == Form::Whole)
        return unwrapWhole(std::move(start), type);
    if (pendingCr && !broken)
        broken = !decoder.add("\r");
    if (!broken && !decoder.finish())
        broken = true;
    unscrambling.finish();
    if (broken)
        return damaged("the base64 text is broken");
    const Unscrambled unscrambled = unscrambler.finish();
    if (unscrambled.status != Unscrambled::Status::Opened)
        return notOpened(unscrambled, type);
    expandTagsOnto(waiting, text);
    return {Status::Ok, {}, std::move(text)};
}

} // namespace envelope

std::string decodeV2Body(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t at = olderPrefix.size(); at + 1 < text.size(); at += 2) {
        const int high = hexDigitValue(text[at]);
        const int low = hexDigitValue(text[at + 1]);
        const int value = high < 0 || low < 0 ? 0 : high * 16 + low;
        bytes += static_cast<char>((value - scramblerconstants::olderFormSubtrahend) & 0xFF);
    }
    return bytes;
}
