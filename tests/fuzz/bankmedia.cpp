// A bank's media table, fed as the reader has decoded it (in a bank it is scrambled, so that
// mutations of the bank's bytes rarely reach it): the table text, a NUL, then the bank file,
// whose length field gives the offset of the media blocks. Every medium must land in the media
// folder under a safe name, whatever names and offsets the table holds.
#include "bankmedia.h"
#include "bankreader.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::string_view table = input.part();
    const std::string_view bytes = input.rest();
    const std::string bank = fuzzing::scratchFile("bank.ovb", bytes);
    const std::string folder = fuzzing::freshFolder("media");
    const std::vector<bankfile::ExtractedMedium> media =
        bankfile::extractMedia(bank, bankfile::readHeader(bytes).textLength, table, folder);
    fuzzing::require(media.size() <= bankfile::maxMedia, "at most maxMedia media");
    for (const bankfile::ExtractedMedium& medium : media) {
        fuzzing::require(medium.fileName.starts_with("R") && medium.fileName.find('/') == std::string::npos,
                         "media are extracted into the folder under safe names");
        bankfile::resolveMediaName(media, folder, medium.name);
    }
    return 0;
}
