// The file envelope, by file type: the first byte picks the type (-1 to 5) and the size of the
// pieces a file is read in, the rest are the file's bytes. Read in pieces, the bytes must
// open as read whole; what opens must save and open again as the same text, or re-saving would
// change a page.
#include "envelope.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::uint8_t first = input.byte();
    const int type = first % 7 - 1;
    const std::size_t pieceSize = 1 + first / 7;
    const std::string_view bytes = input.rest();
    const envelope::Read read = envelope::unwrap(std::string(bytes), type);
    envelope::Unwrapper inPieces(type, bytes.size());
    for (std::size_t at = 0; at < bytes.size(); at += pieceSize)
        inPieces.add(bytes.substr(at, pieceSize));
    const envelope::Read readInPieces = inPieces.finish();
    fuzzing::require(readInPieces.status == read.status && readInPieces.message == read.message &&
                         readInPieces.text == read.text,
                     "bytes read in pieces open as read whole");
    decodeV2Body(bytes);
    if (read.status == envelope::Status::Ok && envelope::isEnveloped(type))
        fuzzing::require(envelope::unwrap(envelope::wrap(read.text, type), type).text == read.text,
                         "an opened text saves and opens again unchanged");
    return 0;
}
