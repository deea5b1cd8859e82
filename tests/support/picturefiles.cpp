/*
 * Makes test pictures and movies as byte strings and puts them in a temporary folder that lives as
 * long as the object. The GIF and JPEG writers encode first and then hand the bytes to writeBytes,
 * which makes the folders and returns the full path. The movie is built in memory from nested RIFF
 * chunks and touches no file, so a caller passes its bytes to writeBytes itself. A failed encoding
 * or write in the writers throws, which ends the test's setup at once.
 */
#include "picturefiles.h"

#include "filebytes.h"
#include "paths.h"

#include <QDir>

#include <stdexcept>
#include <vector>

namespace {

// Low byte first, as RIFF wants whatever the machine's own order: 300 with size 2 gives 0x2C,
// 0x01.
void appendWord(std::string& bytes, std::uint32_t value, int size = 4)
{
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string chunk(const std::string& id, const std::string& data)
{
    std::string bytes = id;
    appendWord(bytes, static_cast<std::uint32_t>(data.size()));
    bytes += data;
    // Chunks start at even offsets, but the size field leaves the padding out: 5 bytes of data say
    // 5 and take 14 with the 8 of id and size.
    if (data.size() % 2 == 1)
        bytes += '\0';
    return bytes;
}

std::string list(const std::string& type, const std::string& data)
{
    return chunk("LIST", type + data);
}

} // namespace

std::string PictureFiles::mjpegMovie(int width, int height, int frames)
{
    std::vector<std::string> jpegs;
    for (int i = 0; i < frames; ++i) {
        picture::Image image{width, height, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 4, 255)};
        // Only red differs between frames, so they can be told apart: 0, 40, 80; it wraps at the
        // eighth, where 280 becomes 24.
        for (std::size_t p = 0; p < image.rgba.size(); p += 4)
            image.rgba[p] = static_cast<std::uint8_t>(40 * i);
        jpegs.push_back(picture::encodeJpeg(image, 80).bytes);
    }
    std::string avih;
    for (std::uint32_t value : {100000u, 0u, 0u, 0x10u, std::uint32_t(frames), 0u, 1u, 0u, std::uint32_t(width),
                                std::uint32_t(height), 0u, 0u, 0u, 0u})
        appendWord(avih, value);
    std::string strh = "vidsMJPG";
    for (std::uint32_t value : {0u, 0u, 0u, 1u, 10u, 0u, std::uint32_t(frames), 0u, 0xFFFFFFFFu, 0u})
        appendWord(strh, value);
    for (int value : {0, 0, width, height})
        appendWord(strh, static_cast<std::uint32_t>(value), 2);
    std::string strf;
    // The header's own length: the fields from here to the last zero must add up to 40 bytes.
    appendWord(strf, 40);
    appendWord(strf, static_cast<std::uint32_t>(width));
    appendWord(strf, static_cast<std::uint32_t>(height));
    appendWord(strf, 1, 2);
    appendWord(strf, 24, 2);
    strf += "MJPG";
    for (std::uint32_t value : {std::uint32_t(width * height * 3), 0u, 0u, 0u, 0u})
        appendWord(strf, value);

    std::string movi;
    std::string index;
    for (const std::string& jpeg : jpegs) {
        index += "00dc";
        appendWord(index, 0x10);
        // Taken before the frame is appended, and counted from the "movi" type word, hence the 4.
        // After a first JPEG of 101 bytes, the second frame's offset is 4 + 110 = 114.
        appendWord(index, static_cast<std::uint32_t>(4 + movi.size()));
        appendWord(index, static_cast<std::uint32_t>(jpeg.size()));
        movi += chunk("00dc", jpeg);
    }
    const std::string header = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));
    return chunk("RIFF", "AVI " + header + list("movi", movi) + chunk("idx1", index));
}

// root_ reads folder's path, so folder must stay declared before it.
PictureFiles::PictureFiles()
    : root_(folder.path().toStdString())
{
    if (!folder.isValid())
        throw std::runtime_error("no temporary folder for the test's files");
}

std::string PictureFiles::path(const std::string& relative) const
{
    return root_ + "/" + relative;
}

picture::Image PictureFiles::filled(int width, int height, const QColor& colour, bool leftHalfClear)
{
    picture::Image image{width, height, {}};
    image.rgba.reserve(std::size_t(width) * std::size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Whole-number division: of 5 columns, 0 and 1 are clear. Clear pixels keep their
            // colour and lose only their alpha.
            const bool clear = leftHalfClear && x < width / 2;
            image.rgba.insert(image.rgba.end(), {std::uint8_t(colour.red()), std::uint8_t(colour.green()),
                                                 std::uint8_t(colour.blue()), std::uint8_t(clear ? 0 : 255)});
        }
    }
    return image;
}

std::string PictureFiles::writeBytes(const std::string& relative, const std::string& bytes) const
{
    const std::string full = path(relative);
    QDir().mkpath(QString::fromStdString(paths::folderOf(full)));
    if (!filebytes::write(full, bytes).ok)
        throw std::runtime_error("cannot write " + full);
    return full;
}

std::string PictureFiles::writeGif(const std::string& relative, const picture::Image& image) const
{
    const picture::Encoded encoded = picture::encodeGif(image);
    if (!encoded.ok)
        throw std::runtime_error(encoded.error);
    return writeBytes(relative, encoded.bytes);
}

std::string PictureFiles::writeJpeg(const std::string& relative, const picture::Image& image) const
{
    const picture::Encoded encoded = picture::encodeJpeg(image, 95);
    if (!encoded.ok)
        throw std::runtime_error(encoded.error);
    return writeBytes(relative, encoded.bytes);
}
