#pragma once
// How the bytes of a results server's replies are framed, as the server client reads them: where
// a marker (a header block's end, an end tag) ends when it may be cut over reads, and what a
// header block announces of the body that follows it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace replyframing {

// Where the first marker that ends within bytes ends, counted from the start of bytes; before
// holds the bytes that came just before them (its last marker.size() - 1 are looked at), so that a
// marker cut over any number of reads is found in the read that brings its last byte.
std::optional<std::size_t> markerEnd(std::string_view marker, std::string_view before, std::string_view bytes);

// The last bytes of text that a marker of that size cut after them may begin in.
std::string_view lastBytesBefore(std::string_view marker, std::string_view text);

// The decimal value of the "Content-Length: " header up to its line end; 0 when it is no number.
std::int64_t contentLength(std::string_view text);

// The header block sends its body in chunks, each announcing its own length ("Transfer-Encoding:
// chunked", the name in any case).
bool announcesChunks(std::string_view headers);

} // namespace replyframing
