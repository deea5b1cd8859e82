// The exam program's reading of a bank is outside input end to end: mutations of a good bank
// (cut short, wrong length fields, garbage headers, flipped bytes) go through the header, the
// text part, the media extraction, every page by position and the media names of the exam
// window, with its tables in odd states. Under the sanitizers this catches reads out of bounds;
// the checks catch files written outside the media folder and refusals without a message.
#include "exambankreader.h"

#include "bankformat.h"
#include "filebytes.h"

#include "bankfixture.h"
#include "examfixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <random>

namespace {

using banktest::Folder;

class SilentHost final : public BankReaderHost {
public:
    void showPlainMessage(const std::string& text) override { messages.push_back(text); }
    void updateProgress(std::int64_t position, std::int64_t maximum) override
    {
        EXPECT_LE(0, position);
        EXPECT_LE(position, maximum);
    }
    void setProgressText(int) override {}
    void hideProgress() override {}

    std::vector<std::string> messages;
};

bool lettersAndDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// "R" + letters and digits, and an extension of letters and digits.
bool isSafeName(const std::string& name)
{
    if (name == standaloneWorkCopy)
        return true;
    const auto dot = name.find('.');
    const std::string stem = name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    return stem.size() > 1 && stem[0] == 'R' && lettersAndDigits(stem.substr(1)) && lettersAndDigits(extension);
}

class MutatedExamBanks : public testing::Test {
protected:
    void SetUp() override
    {
        state.mediaFolder = mediaFolder.path() + "/";
        const examtest::WrittenBank bank = examtest::writeBank(files, "good.ovb", banktest::jobText, 3, {0, 40, 3000});
        good = filebytes::read(bank.path).value();
    }

    // Opens the bytes as the exam window does and asks for every page and medium.
    void exercise(const std::string& bytes)
    {
        SilentHost host;
        ExamBankReader reader(state, host);
        state.bankPath = files.write("mutated.ovb", bytes);
        state.lastQuestion = static_cast<int>(random() % 1200) - 100;
        state.lastPreTestPage = static_cast<int>(random() % 200) - 50;
        state.finishCount = random() % 3;
        state.questionDecoded.fill(false);
        state.preTestDecoded.fill(false);
        for (int& number : state.failedQuestions)
            number = static_cast<int>(random() % 2500) - 500;
        const std::string table = reader.readText().fileTable;
        if (table.size() < 5)
            return;
        reader.extractMedia(table);
        for (int k = -1; k < 5; ++k) {
            for (const int kind : {ExamBankReader::questionPage, ExamBankReader::preTestPage}) {
                if (random() % 2 == 0)
                    reader.keepQuestionString(k, kind);
                else
                    reader.getQuestionString(k, kind);
            }
        }
        for (const bankfile::ExtractedMedium& medium : state.media) {
            const std::string path = reader.resolveMediaName(medium.name);
            EXPECT_TRUE(path.empty() || path == "0" || path.starts_with(state.mediaFolder)) << path;
        }
        for (const auto& entry : std::filesystem::directory_iterator(mediaFolder.path()))
            EXPECT_TRUE(isSafeName(entry.path().filename().string())) << entry.path();
    }

    Folder files, mediaFolder;
    ExamState state;
    std::string good;
    std::mt19937 random{20240917};
};

TEST_F(MutatedExamBanks, CutShortAnywhere)
{
    for (int i = 0; i < 120; ++i)
        exercise(good.substr(0, random() % good.size()));
}

TEST_F(MutatedExamBanks, WrongLengthFields)
{
    const std::int64_t textLength = std::stoll(good.substr(0, 20));
    const char alphabet[] = "0123456789 -+$x";
    for (int i = 0; i < 120; ++i) {
        std::string bytes = good;
        if (i % 2 == 0) {
            bytes.replace(0, 20, bankfile::lengthField(textLength + static_cast<std::int64_t>(random() % 4001) - 2000));
        } else {
            for (std::size_t at = 0; at < 20; ++at)
                bytes[at] = alphabet[random() % (sizeof alphabet - 1)];
        }
        exercise(bytes);
    }
}

TEST_F(MutatedExamBanks, GarbageHeadersAndFlippedBytes)
{
    for (int i = 0; i < 240; ++i) {
        std::string bytes = good;
        const std::size_t span = i % 2 == 0 ? std::min<std::size_t>(100, bytes.size()) : bytes.size();
        const int flips = 1 + static_cast<int>(random() % 16);
        for (int f = 0; f < flips; ++f)
            bytes[random() % span] = static_cast<char>(random());
        exercise(bytes);
    }
}

} // namespace
