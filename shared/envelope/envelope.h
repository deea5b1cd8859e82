#pragma once
// The file envelope: how the suite stores a tag text in a file. The extension picks the file
// type; pages, test lists, simple sets, results and settings are stored as "ov2" + base64 of the
// compacted text scrambled by type (obfuscation, not protection); banks and every other file
// are stored as the text's bytes.

#include "base64.h"
#include "piecehandover.h"
#include "typescrambler.h"

#include <string>
#include <string_view>

namespace envelope {

// By the lower-cased extension: ".ovq" 0, ".ovl" 1, ".ovs" 2, ".ovb" 3, ".ovr" 4, ".ovc" 5;
// -1 for any other extension or none.
int fileTypeOf(std::string_view fileName);

// Whether files of the type are stored in the envelope rather than as plain bytes.
bool isEnveloped(int type);

// The bytes stored for a text of the type (each call scrambles with a new salt and key).
std::string wrap(std::string_view text, int type);

// wrap for an enveloped type, the bytes handed to sink in batches as they are made: a large
// text is compacted, scrambled and encoded a piece at a time, in the cache, and never held whole.
void wrapInPieces(std::string_view text, int type, const base64::Sink& sink);

enum class Status {
    Ok,
    Missing,    // no such file (the text is "")
    Unreadable, // the file exists but cannot be read
    Damaged,    // a file of a known type that is no envelope of that type
};

struct Read {
    Status status = Status::Ok;
    std::string message; // what went wrong, for the caller's message
    std::string text;    // "" unless Ok
};

// The text stored as bytes in a file of the type. Every known type (0 to 5) is unscrambled:
// bytes that begin with neither "ov2" nor "ovv2" are tried as a bare scrambled body, and
// anything no key of the type opens is Damaged. Type -1 gives the bytes back unchanged.
Read unwrap(std::string bytes, int type);

// unwrap with the bytes given piece by piece, as a file is read: the text of the current form
// ("ov2") is decoded, unscrambled and expanded a piece at a time; the older forms are kept whole
// and unwrapped at the end.
class Unwrapper {
public:
    // expectedSize, the size of the bytes when known, reserves the text's room once.
    Unwrapper(int type, std::size_t expectedSize);
    Unwrapper(const Unwrapper&) = delete;
    Unwrapper& operator=(const Unwrapper&) = delete;

    void add(std::string_view bytes);
    // What unwrap gives for all the bytes added.
    Read finish();

private:
    enum class Form { Unknown, Current, Whole };

    void addPiece(std::string_view bytes);
    void chooseForm();
    void addBase64(std::string_view text);
    std::string_view withoutCrLfPairs(std::string_view text);
    void addBody(std::string_view bytes);
    void expandPiece(std::string_view piece);

    int type;
    std::size_t expectedSize;
    Form form = Form::Unknown;
    std::string start;  // the first bytes, until they tell the form; then all of a whole form
    bool pendingCr = false; // a CR ended the last piece; a LF next drops both
    std::string lines;      // a piece of base64 without its CR LF pairs
    bool broken = false;    // the base64 text is broken
    base64::Decoder decoder;
    BodyUnscrambler unscrambler;
    std::string waiting; // unscrambled text from a "<" on, waiting for the piece that ends it
    std::string text;
    // Last: their threads use the members above.
    PieceHandOver expansion;
    PieceHandOver unscrambling; // hands on to expansion
};

} // namespace envelope

// The scrambled body of the older "ovv2" form: hexadecimal pairs from the fifth character on,
// each less a fixed amount modulo 256 (a pair that is no hexadecimal number counts as 0); a last
// odd character is ignored.
std::string decodeV2Body(std::string_view text);
