// Banks are outside input. Thousands of mutations of a good bank (cut short, wrong length
// fields, garbage headers, flipped bytes, file tables with wild offsets) go through the whole
// reader: header, sections, every page, every medium. Under the sanitizers this catches any
// read out of bounds or overflow; the checks catch files written outside the media folder or
// left half-written, and output larger than the bank could hold.
#include "bankmedia.h"
#include "bankpages.h"
#include "bankreader.h"

#include "bankwriter.h"
#include "filebytes.h"

#include "bankfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <random>

namespace {

using banktest::Folder;

// "R" + digits, optionally "ov" + digits, optionally "." + 1 to 10 letters or digits.
bool isSafeMediaName(std::string_view name)
{
    const auto digits = [&name](std::size_t at) {
        std::size_t end = at;
        while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end])))
            ++end;
        return end;
    };
    if (!name.starts_with("R") || digits(1) == 1)
        return false;
    std::size_t at = digits(1);
    if (name.substr(at, 2) == "ov") {
        if (digits(at + 2) == at + 2)
            return false;
        at = digits(at + 2);
    }
    if (at == name.size())
        return true;
    const std::string_view extension = name.substr(at + 1);
    return name[at] == '.' && !extension.empty() && extension.size() <= 10
        && std::all_of(extension.begin(), extension.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

class MutatedBanks : public testing::Test {
protected:
    void SetUp() override
    {
        bankfile::BankContent content;
        content.jobText = banktest::jobText;
        content.questionList = banktest::encodedList({banktest::preparedPage("Q0"), banktest::preparedPage("Q1")});
        content.preTestList = banktest::encodedList({banktest::preparedPage("P0")});
        const std::size_t sizes[] = {0, 5, 200, 3000};
        for (std::size_t i = 0; i < std::size(sizes); ++i) {
            media.push_back(banktest::mediumBytes(sizes[i], static_cast<unsigned>(i)));
            content.media.push_back({files.write("m" + std::to_string(i) + ".png", media.back()), false});
        }
        ASSERT_TRUE(bankfile::writeBank(files.path("good.ovb"), content).ok);
        good = filebytes::read(files.path("good.ovb")).value();
        textLength = std::stoll(good.substr(0, 20));
    }

    // Reads the bank through every call the exam program makes and checks what it left.
    // Returns the status, and the extracted media when there were any.
    std::pair<bankfile::Status, std::vector<bankfile::ExtractedMedium>> exercise(const std::string& bytes)
    {
        const std::string path = files.write("mutated.ovb", bytes);
        const bankfile::Read read = bankfile::openBank(path, bankfile::Variant::Local);
        std::vector<bankfile::ExtractedMedium> extracted;
        if (read.status == bankfile::Status::Ok) {
            for (std::size_t k = 0; k < 3; ++k) {
                bankfile::readPage(read.bank.questionSection, k, bankfile::PageKind::Question);
                bankfile::readPage(read.bank.preTestSection, k, bankfile::PageKind::PreTest);
            }
            extracted = bankfile::extractMedia(path, read.bank.textLength, read.bank.fileTable, mediaFolder.path());
            for (const auto& medium : extracted) {
                // A mutated name may be unreachable (a backslash is dropped from the asked name,
                // "0" means no file); whatever resolves must stay inside the media folder.
                const auto resolved = bankfile::resolveMediaName(extracted, mediaFolder.path(), medium.name);
                if (resolved && *resolved != "0") {
                    EXPECT_TRUE(resolved->starts_with(mediaFolder.path() + "/")) << medium.name;
                }
            }
        }
        checkMediaFolder(bytes.size());
        return {read.status, extracted};
    }

    // Only safe names, no half-written files, and no more bytes than the bank could decode to.
    void checkMediaFolder(std::size_t bankSize)
    {
        std::uintmax_t total = 0;
        for (const auto& entry : std::filesystem::directory_iterator(mediaFolder.path())) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(isSafeMediaName(name)) << name;
            total += entry.file_size();
            std::filesystem::remove(entry.path());
        }
        EXPECT_LE(total, bankSize);
    }

    Folder files, mediaFolder;
    std::vector<std::string> media;
    std::string good;
    std::int64_t textLength = 0;
    std::mt19937 random{20240601};
};

TEST_F(MutatedBanks, GoodBankReadsWhole)
{
    const auto [status, extracted] = exercise(good);
    ASSERT_EQ(status, bankfile::Status::Ok);
    ASSERT_EQ(extracted.size(), media.size());
    for (std::size_t k = 0; k < media.size(); ++k)
        EXPECT_EQ(extracted[k].status, bankfile::MediumStatus::Extracted);
}

// Cut anywhere: inside the text part the bank is refused; inside the data part no medium is
// extracted cut short. (A medium whose own block is cut off may still be taken from the whole
// block of a neighbour found in its window, which is the window rule's tolerance at work.)
TEST_F(MutatedBanks, TruncatedBanks)
{
    for (int i = 0; i < 300; ++i) {
        const std::size_t length = random() % good.size();
        const std::string path = files.write("cut.ovb", good.substr(0, length));
        const bankfile::Read read = bankfile::openBank(path, bankfile::Variant::Local);
        if (static_cast<std::int64_t>(length) < textLength) {
            EXPECT_NE(read.status, bankfile::Status::Ok) << length;
            continue;
        }
        ASSERT_EQ(read.status, bankfile::Status::Ok) << length;
        const auto extracted = bankfile::extractMedia(path, read.bank.textLength, read.bank.fileTable, mediaFolder.path());
        for (std::size_t k = 0; k < extracted.size(); ++k) {
            if (extracted[k].status == bankfile::MediumStatus::Extracted) {
                const std::string bytes = filebytes::read(mediaFolder.path(extracted[k].fileName)).value();
                EXPECT_NE(std::find(media.begin(), media.end(), bytes), media.end()) << "cut at " << length;
            }
        }
        checkMediaFolder(length);
    }
}

TEST_F(MutatedBanks, WrongLengthFields)
{
    const char alphabet[] = "0123456789 -+$x";
    for (int i = 0; i < 300; ++i) {
        std::string bytes = good;
        if (i % 2 == 0) {
            const std::int64_t delta = static_cast<std::int64_t>(random() % 4001) - 2000;
            bytes.replace(0, 20, bankfile::lengthField(textLength + delta));
        } else {
            for (std::size_t at = 0; at < 20; ++at)
                bytes[at] = alphabet[random() % (sizeof alphabet - 1)];
        }
        exercise(bytes);
    }
}

TEST_F(MutatedBanks, GarbageHeaders)
{
    for (int i = 0; i < 200; ++i) {
        std::string bytes = good;
        for (std::size_t at = 0; at < 100; ++at)
            if (random() % 3 == 0)
                bytes[at] = static_cast<char>(random());
        exercise(bytes);
    }
}

TEST_F(MutatedBanks, FlippedBytes)
{
    for (int i = 0; i < 600; ++i) {
        std::string bytes = good;
        const int flips = 1 + static_cast<int>(random() % 16);
        for (int f = 0; f < flips; ++f)
            bytes[random() % bytes.size()] = static_cast<char>(random());
        exercise(bytes);
    }
}

// File tables whose offsets run wild: huge, negative, past the file, reversed, or no numbers.
TEST_F(MutatedBanks, FileTablesWithWildOffsets)
{
    const std::string data = banktest::block(media[2]) + banktest::block(media[3]);
    const auto wildNumber = [this]() -> std::string {
        switch (random() % 6) {
        case 0: return std::to_string(static_cast<std::int64_t>(random() % 5000) - 200);
        case 1: return std::to_string(static_cast<std::int64_t>((std::uint64_t(random()) << 32) | random()));
        case 2: return "-" + std::to_string((std::uint64_t(random()) << 32) | random());
        case 3: return "99999999999999999999999";
        case 4: return "";
        default: return std::string(1 + random() % 5, static_cast<char>(32 + random() % 95));
        }
    };
    for (int i = 0; i < 300; ++i) {
        std::string table;
        const int elements = 1 + static_cast<int>(random() % 6);
        for (int e = 0; e < elements; ++e) {
            const std::string name = "rn" + std::to_string(e) + ".png";
            table += "<" + name + ">" + wildNumber() + "," + wildNumber() + "</" + name + ">";
        }
        exercise(banktest::assembleBank(table, data));
    }
}

} // namespace
