#include "mediasignature.h"

#include "codepage.h"
#include "paths.h"
#include "textoperations.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace {

// Every JPEG starts with a start-of-image marker followed by another marker, whatever kind
// (JFIF, Exif, quantisation table, ...).
bool isJpegStart(std::string_view head)
{
    return head.starts_with("\xFF\xD8\xFF");
}

// An MPEG audio frame starts with eleven set bits: 0xFF, then a byte whose top three bits are set.
bool isMpegFrameStart(std::string_view head)
{
    return head.size() >= 2 && head[0] == '\xFF' && (static_cast<unsigned char>(head[1]) & 0xE0) == 0xE0;
}

} // namespace

bool checkMediaSignature(std::string_view fileName)
{
    std::ifstream file(paths::nativePath(fileName), std::ios::binary);
    if (!file)
        return true;
    char bytes[4] = {};
    file.read(bytes, sizeof bytes);
    if (file.bad())
        return true;
    // The first bytes up to the first zero byte, at most four.
    std::string head;
    for (std::streamsize i = 0; i < file.gcount() && bytes[i] != '\0'; ++i)
        head += bytes[i];
    const std::int32_t sum4 = charCodeSum(head);
    const std::int32_t sum2 = charCodeSum(std::string_view(head).substr(0, 2));

    const std::string extension = codepage::lowerCase(paths::extension(fileName));
    if (extension == ".jpg" || extension == ".jpeg")
        return isJpegStart(head);
    if (extension == ".gif")
        return sum4 == 270; // "GIF8"
    if (extension == ".bmp")
        return sum2 == 143; // "BM"
    if (extension == ".avi")
        return sum4 == 294 || sum4 == 295; // "RIFF"
    if (extension == ".mp3")
        // "ID" of an ID3 tag, the MPEG-2 layer III frames 0xFF 0xF3 and 0xFF 0xF2, or any frame
        return sum2 == 141 || sum2 == -14 || sum2 == -15 || isMpegFrameStart(head);
    if (extension == ".wav")
        return sum4 == 295; // "RIFF"
    if (extension == ".aif")
        return sum4 == 308; // "FORM"
    return true;
}
