#pragma once
// What the tests of the bank job share: a program folder of their own (language file, answer
// marks and control-bar pictures copied from the build), a test list of three pages whose first
// page shows a picture and whose second plays a sound, and the reading back of a bank with the
// bank file library.

#include "bankformat.h"
#include "bankmedia.h"
#include "bankpages.h"
#include "bankreader.h"
#include "filebytes.h"
#include "ovfile.h"
#include "picture.h"
#include "tagtext.h"
#include "testenvironment.h"
#include "testlistfile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bankjobtest {

inline std::string folderOf(const QTemporaryDir& dir)
{
    return dir.path().toStdString() + "/";
}

// A program folder with what a bank job reads from it; no exam program unless one is added.
class ProgramFolder {
public:
    ProgramFolder()
    {
        namespace fs = std::filesystem;
        const fs::path build = testenv::programFolder();
        for (const char* folder : {"Languages", "buttons", "cbuttons", "Styles"})
            fs::copy(build / folder, fs::path(path()) / folder, fs::copy_options::recursive);
    }

    std::string path() const { return folderOf(dir); }

    // A stand-in for the exam program beside the engine: any bytes carry a test.
    std::string addExamProgram() const
    {
        const std::string program = path() + "OVX";
        filebytes::write(program, "\x7F" "ELF stand-in for the exam program");
        return program;
    }

private:
    QTemporaryDir dir;
};

// A 48 by 32 JPEG picture.
inline std::string jpegBytes()
{
    picture::Image image{48, 32, std::vector<std::uint8_t>(48 * 32 * 4)};
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = static_cast<std::uint8_t>(i % 251);
        image.rgba[i + 1] = 120;
        image.rgba[i + 2] = static_cast<std::uint8_t>(255 - i % 199);
        image.rgba[i + 3] = 255;
    }
    return picture::encodeJpeg(image, 80).bytes;
}

// A WAV file of n bytes in all (a header and noise), at least 44.
inline std::string wavBytes(std::size_t n)
{
    std::string bytes = "RIFF";
    bytes.resize(n, '\0');
    std::uint32_t state = 7;
    for (std::size_t i = 8; i < n; ++i) {
        state = state * 1664525u + 1013904223u;
        bytes[i] = static_cast<char>(state >> 24);
    }
    bytes.replace(8, 4, "WAVE");
    return bytes;
}

inline std::string element(const std::string& name, const std::string& value)
{
    return "<" + name + ">" + value + "</" + name + ">";
}

inline std::string pageText(const std::string& question, const std::string& objects, const std::string& settings = "")
{
    return element("ovQuestion", element("qSettings", settings + "<version>2</version>")
                                     + element("ovText", "<id>T0a</id><textName>Question</textName><ovString>" + question
                                                             + "</ovString>")
                                     + objects);
}

// A test list of three pages in a folder of its own: the first shows a picture, the second plays
// a sound (of soundSize bytes), the third has a text only. Paths are relative to the list, so the
// folder can be moved.
class TestFixture {
public:
    explicit TestFixture(std::size_t soundSize = 9000, const std::string& settings = "")
        : picture(jpegBytes()), sound(wavBytes(soundSize))
    {
        std::filesystem::create_directories(folder() + "media");
        filebytes::write(folder() + "media/picture.jpg", picture);
        filebytes::write(folder() + "media/sound.wav", sound);
        pages = {
            pageText("Which river is the longest?",
                     element("ovPicture", "<feedback>0</feedback><picFilePathAbs>/nowhere/picture.jpg</picFilePathAbs>"
                                          "<picFilePathRel>media/picture.jpg</picFilePathRel>")),
            pageText("Which bird sings here?", "",
                     "<questionAudioAbs>/nowhere/sound.wav</questionAudioAbs>"
                     "<questionAudioRel>media/sound.wav</questionAudioRel>"),
            pageText("Name a mountain.", ""),
        };
        testlistfile::List list;
        // The settings given come first, so they win over the defaults after them.
        list.settingsText = settings
            + " <version>2</version> <TestName>Fixture test</TestName> <ShowFeedback>1</ShowFeedback> "
              "<CreateChoice>0</CreateChoice> <TestStyle>1</TestStyle>";
        for (std::size_t k = 0; k < pages.size(); ++k) {
            const std::string page = folder() + "page" + std::to_string(k + 1) + ".ovq";
            EXPECT_TRUE(saveOvFile(pages[k], page));
            list.references.push_back(testlistfile::newReference(page));
        }
        EXPECT_TRUE(testlistfile::save(list, listPath(), ""));
    }

    std::string folder() const { return folderOf(dir); }
    std::string listPath() const { return folder() + "Fixture test.ovl"; }

    // A copy of the list under another name, beside it.
    std::string listNamed(const std::string& name) const
    {
        std::filesystem::copy_file(listPath(), folder() + name, std::filesystem::copy_options::overwrite_existing);
        return folder() + name;
    }

    std::string picture, sound;
    std::vector<std::string> pages; // the page files' texts, in test order

private:
    QTemporaryDir dir;
};

// A bank read back with the bank file library: its settings, its pages decoded and its media
// extracted, by the names the file table gives them.
struct ReadBank {
    bankfile::Status status = bankfile::Status::Ok;
    std::string settings;
    std::vector<std::string> questions, preTests;
    std::map<std::string, std::string> media; // NAME -> bytes
    std::vector<bankfile::ExtractedMedium> extracted;
};

inline ReadBank readBank(const std::string& bankPath)
{
    ReadBank read;
    const bankfile::Read bank = bankfile::openBank(bankPath, bankfile::Variant::Local);
    read.status = bank.status;
    if (bank.status != bankfile::Status::Ok)
        return read;
    read.settings = bank.bank.settings;
    const auto pagesOf = [](std::string_view section, bankfile::PageKind kind) {
        std::vector<std::string> pages;
        for (std::size_t k = 0; getTag(section, bankfile::pageElementName(k)).size() > 0; ++k)
            pages.push_back(bankfile::readPage(section, k, kind).text);
        return pages;
    };
    read.questions = pagesOf(bank.bank.questionSection, bankfile::PageKind::Question);
    read.preTests = pagesOf(bank.bank.preTestSection, bankfile::PageKind::PreTest);
    QTemporaryDir media;
    read.extracted = bankfile::extractMedia(bankPath, bank.bank.textLength, bank.bank.fileTable, folderOf(media));
    for (const bankfile::ExtractedMedium& medium : read.extracted)
        if (medium.status == bankfile::MediumStatus::Extracted)
            read.media[medium.name] = filebytes::read(folderOf(media) + medium.fileName).value_or("");
    return read;
}

// The layout rule of a bank, byte for byte: the 20 digits of L; from byte 20 the sections fh,
// xl, qfl and pfl back to back up to L, without a CR LF pair; from L the media blocks in table
// order without gaps, each "<ovf>" + base64 + "</ovf>" of 11 + 4 * ceil(n / 3) bytes for a medium
// of n bytes; the file ends with the last block.
inline void expectBankLayout(const std::string& bankPath)
{
    const std::string bytes = filebytes::read(bankPath).value_or("");
    ASSERT_GE(bytes.size(), 20u);
    const std::string digits = bytes.substr(0, 20);
    ASSERT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << digits;
    ASSERT_TRUE(digits.starts_with("000"));
    const auto textLength = static_cast<std::size_t>(std::stoll(digits));
    ASSERT_LE(textLength, bytes.size());
    const std::string text = bytes.substr(20, textLength - 20);
    EXPECT_EQ(text.find("\r\n"), std::string::npos);
    std::size_t at = 0;
    for (const char* name : {"fh", "xl", "qfl", "pfl"}) {
        const std::string open = std::string("<") + name + ">", close = std::string("</") + name + ">";
        ASSERT_EQ(text.compare(at, open.size(), open), 0) << "section " << name << " at " << at;
        at = text.find(close, at);
        ASSERT_NE(at, std::string::npos) << name;
        at += close.size();
    }
    EXPECT_EQ(at, text.size()) << "the sections fill the text part";

    const ReadBank read = readBank(bankPath);
    std::string table = bankfile::openBank(bankPath, bankfile::Variant::Local).bank.fileTable;
    std::int64_t expectedStart = 0;
    for (const bankfile::ExtractedMedium& medium : read.extracted) {
        const std::string offsets = cutTag(table, medium.name);
        const std::int64_t start = std::stoll(offsets.substr(0, offsets.find(',')));
        const std::int64_t end = std::stoll(offsets.substr(offsets.find(',') + 1));
        EXPECT_EQ(start, expectedStart) << medium.name;
        const auto size = static_cast<std::int64_t>(read.media.at(medium.name).size());
        EXPECT_EQ(end - start, bankfile::blockLength(size)) << medium.name;
        EXPECT_EQ(bytes.compare(textLength + static_cast<std::size_t>(start), 5, "<ovf>"), 0) << medium.name;
        EXPECT_EQ(bytes.compare(textLength + static_cast<std::size_t>(end) - 6, 6, "</ovf>"), 0) << medium.name;
        expectedStart = end;
    }
    EXPECT_EQ(bytes.size(), textLength + static_cast<std::size_t>(expectedStart));
}

// The bytes of the medium that a page names in the element tag ("rn3.jpg" -> its bytes).
inline std::string mediumOf(const ReadBank& bank, const std::string& page, const std::string& tag)
{
    const auto found = bank.media.find(getTag(page, tag));
    return found == bank.media.end() ? std::string("(no medium named " + getTag(page, tag) + ")") : found->second;
}

} // namespace bankjobtest
