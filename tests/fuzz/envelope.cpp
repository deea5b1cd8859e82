// The file envelope, by file type: the first byte picks the type (-1 to 5), the rest are the
// file's bytes. What opens must save and open again as the same text, or re-saving would change
// a page.
#include "envelope.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const int type = input.byte() % 7 - 1;
    const std::string_view bytes = input.rest();
    const envelope::Read read = envelope::unwrap(std::string(bytes), type);
    decodeV2Body(bytes);
    if (read.status == envelope::Status::Ok && envelope::isEnveloped(type))
        fuzzing::require(envelope::unwrap(envelope::wrap(read.text, type), type).text == read.text,
                         "an opened text saves and opens again unchanged");
    return 0;
}
