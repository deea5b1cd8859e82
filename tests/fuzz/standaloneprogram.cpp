// The standalone test program reading its own file: the input is the program file. The payload
// found through its trailer must lie inside the file; its language section is read and its bank
// copied out.
#include "fuzzinput.h"
#include "standaloneprogram.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::optional<filebytes::InputFile> program =
        filebytes::InputFile::open(fuzzing::scratchFile("program", input.rest()));
    const std::optional<standaloneprogram::Payload> payload = standaloneprogram::findPayload(*program);
    if (!payload)
        return 0;
    for (const standaloneprogram::Place& place : {payload->languageSection, payload->bank})
        fuzzing::require(place.offset >= 0 && place.length >= 0 && place.offset + place.length <= std::int64_t(size),
                         "the payload lies inside the file");
    standaloneprogram::readLanguageSection(*program, *payload);
    standaloneprogram::copyBank(*program, *payload, fuzzing::freshFolder("bank") + "/bank.ovb");
    return 0;
}
