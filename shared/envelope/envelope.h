#pragma once
// The file envelope: how the suite stores a tag text in a file. The extension picks the file
// type; pages, test lists, simple sets, results and settings are stored as "ov2" + base64 of the
// compacted text scrambled by type (obfuscation, not protection); banks and every other file
// are stored as the text's bytes.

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

} // namespace envelope

// The scrambled body of the older "ovv2" form: hexadecimal pairs from the fifth character on,
// each less a fixed amount modulo 256 (a pair that is no hexadecimal number counts as 0); a last
// odd character is ignored.
std::string decodeV2Body(std::string_view text);
