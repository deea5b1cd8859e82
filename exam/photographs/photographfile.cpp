/*
 * Names, encodes and saves a photograph and wraps its bytes for sending. Encoding comes before the
 * write, so a picture that cannot be encoded never touches the path.
 */
#include "photographfile.h"

#include "filebytes.h"
#include "picture.h"
#include "qimageconversion.h"

std::string photographFileName(std::string_view base, int number)
{
    std::string digits = std::to_string(number);
    // Only pads: 42 becomes "0042", 12345 keeps its five digits.
    if (digits.size() < 4)
        digits.insert(0, 4 - digits.size(), '0');
    return std::string(base) + "_" + digits + ".jpg";
}

SavedPhotograph savePhotograph(const QImage& photograph, const std::string& path)
{
    constexpr int quality = 50;
    picture::Encoded encoded = picture::encodeJpeg(picture::fromQImage(photograph), quality);
    if (!encoded.ok)
        return {false, encoded.error, {}};
    const filebytes::WriteResult written = filebytes::write(path, encoded.bytes, filebytes::Access::OwnerOnly);
    if (!written.ok)
        return {false, written.error, {}};
    // The caller gets the very bytes written and need not read the file back.
    return {true, {}, std::move(encoded.bytes)};
}

std::string photographRecord(std::string_view jpeg)
{
    return "<fdata>" + std::string(jpeg) + "</fdata><ext>.jpg</ext>";
}
