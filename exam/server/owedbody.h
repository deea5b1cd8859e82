#pragma once
// What the connection to the results server still owes of a reply taken or dropped before it all
// came: the body a redirect's header block announced, by its length or in chunks that each
// announce their own, or the rest of a reply dropped as too large, up to its end tag. Its bytes are
// passed over as they come, never read as a reply of their own. Chunks whose framing cannot be
// read, and what a peer that is not the results server sends, have no end that can be found:
// everything is passed over until the connection goes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class OwedBody {
public:
    // Nothing owed.
    OwedBody() = default;
    // The body a header block announces: its chunks, else its length (none for 0).
    static OwedBody announcedBy(std::string_view headers);
    static OwedBody bytes(std::uint64_t count);
    static OwedBody chunks();
    // The rest of a reply up to its next end tag; before holds the bytes that came just before.
    static OwedBody upToEndTag(std::string_view before);
    static OwedBody everything();

    bool owing() const { return kind != Kind::nothing; }
    // How many bytes from the front of bytes are owed; once they are all in, nothing is owed.
    std::size_t passOver(std::string_view bytes);

private:
    enum class Kind { nothing, counted, chunked, upToEndTag, everything };
    // Where the chunks' framing stands: a chunk's size line (its digits, then the rest of the
    // line), its data, the line end after the data, or the trailer lines after the last chunk.
    enum class ChunkPart { sizeDigits, sizeLineRest, data, dataEnd, trailer };

    std::size_t passOverChunks(std::string_view bytes);
    // The size line is in: the chunk's data follows, or the trailer after the last chunk.
    void sizeLineEnded();

    Kind kind = Kind::nothing;
    std::uint64_t left = 0; // counted bytes, or the current chunk's data bytes, still to come
    ChunkPart part = ChunkPart::sizeDigits;
    int sizeDigits = 0;
    bool lineEmpty = true;  // the trailer line under way holds nothing yet
    std::string endTagBefore; // the last bytes passed over, for an end tag cut over reads
};
