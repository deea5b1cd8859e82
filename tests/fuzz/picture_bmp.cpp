// The BMP decoder on any bytes (checks in picturetarget.h).
#include "picturetarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzzing::decodePicture(picture::decodeBmp, data, size);
}
