// The first bytes of a media file must fit its extension before it is shown or played; every
// real JPEG and MP3 must pass, whatever marker or frame kind follows the start.

#include "mediasignature.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The extension picks the check: the same GIF89a passes in a.gif and fails in gif-named.jpg, while
// .txt and .png pass whatever they hold, even nothing.
TEST(MediaSignature, FirstBytesAgainstExtension)
{
    // A literal given without a length ends at its first NUL, so "BM\x36\x00" puts three bytes in
    // the file; jfif.jpg keeps its NUL by giving the length 10. "Exif" stands apart because its E
    // would otherwise be read as another hex digit of \x16.
    const struct {
        const char* name;
        std::string bytes;
        bool accepted;
    } cases[] = {
        {"jfif.jpg", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10), true},
        {"exif.jpg", std::string("\xFF\xD8\xFF\xE1\x00\x16" "Exif", 10), true},
        {"plain.jpeg", "\xFF\xD8\xFF\xDB", true},
        {"upper.JPG", "\xFF\xD8\xFF\xEE", true},
        {"gif-named.jpg", "GIF89a", false},
        {"short.jpg", "\xFF\xD8", false},
        {"empty.jpg", "", false},
        {"a.gif", "GIF89a..", true},
        {"a87.gif", "GIF87a", true},
        {"zero-stops-reading.gif", std::string("GI\0F8", 5), false},
        {"png-named.gif", "\x89PNG\r\n", false},
        {"a.bmp", "BM\x36\x00", true},
        {"one-byte.bmp", "B", false},
        {"a.avi", "RIFF\x10\x00\x00\x00" "AVI ", true},
        {"a.wav", "RIFF\x10\x00\x00\x00" "WAVE", true},
        {"rifx.wav", "RIFX", false},
        {"tagged.mp3", "ID3\x03", true},
        {"mpeg2.mp3", "\xFF\xF3\x40\xC4", true},
        {"mpeg2b.mp3", "\xFF\xF2\x40\xC4", true},
        {"mpeg1.mp3", "\xFF\xFB\x90\x64", true},
        {"text.mp3", "abcd", false},
        {"empty.mp3", "", false},
        {"a.aif", "FORM\x00\x00", true},
        {"riff.aif", "RIFF", false},
        {"empty.wav", "", false},
        {"notes.txt", "anything", true},
        {"empty.png", "", true},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const std::string path = dir.path().toStdString() + "/" + c.name;
        // The unnamed stream closes at the end of this statement, so the bytes are on disk before
        // the check opens the file.
        std::ofstream(path, std::ios::binary) << c.bytes;
        EXPECT_EQ(checkMediaSignature(path), c.accepted) << c.name;
    }
}

TEST(MediaSignature, UnreadableFilePasses)
{
    // An empty .jpg is refused above, so passing here comes from the file that cannot be opened,
    // not from the extension.
    EXPECT_TRUE(checkMediaSignature("/nonexistent/folder/a.jpg"));
    EXPECT_TRUE(checkMediaSignature("C:\\pics\\a.jpg"));
}

} // namespace
