// The exam program's bank reader on banks the bank writer made: settings, every page and every
// medium come back equal; pages are decoded once when kept; the presented order and the second
// pass pick the bank question; damaged headers and sections give the reader's messages; and no
// media name leads out of the media folder.
#include "exambankreader.h"
#include "testsession.h"
#include "testsessionprobe.h"

#include "bankformat.h"
#include "filebytes.h"
#include "tagtext.h"
#include "workfolders.h"

#include "bankfixture.h"
#include "bankjobfixture.h"
#include "banklayout.h"
#include "enginetool.h"
#include "examfixture.h"
#include "sitefileunpacker.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using banktest::Folder;

// Records what the reader shows and how it moves the progress bar.
class RecordingHost final : public BankReaderHost {
public:
    void showPlainMessage(const std::string& text) override { plain.push_back(text); }
    void updateProgress(std::int64_t position, std::int64_t maximum) override
    {
        progress.emplace_back(position, maximum);
    }
    void setProgressText(int n) override { progressTexts.push_back(n); }
    void hideProgress() override { ++hidden; }

    std::vector<std::string> plain;
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    std::vector<int> progressTexts;
    int hidden = 0;
};

class ExamBankReading : public testing::Test {
protected:
    ExamBankReading() { state.mediaFolder = mediaFolder.path() + "/"; }

    // Opens bankPath as the exam window does: header, text part, and the media; the messages of
    // the reading are shown through the host.
    std::string open(const std::string& bankPath)
    {
        state.bankPath = bankPath;
        ExamBankReader::BankText text = reader.readText();
        for (std::string& message : text.messages)
            host.showPlainMessage(std::move(message));
        if (text.fileTable.size() >= 5)
            reader.extractMedia(text.fileTable);
        return text.fileTable;
    }

    Folder files, mediaFolder;
    ExamState state;
    RecordingHost host;
    ExamBankReader reader{state, host};
};

TEST_F(ExamBankReading, AWrittenBankReadsBackWhole)
{
    const std::string settings = banktest::jobText + " <cSet>0</cSet> <TimeLimit>20</TimeLimit>";
    // Media in memory and streamed (above 500,000 bytes), of every size remainder.
    const examtest::WrittenBank bank = examtest::writeBank(files, "whole.ovb", settings, 4, {0, 1, 2, 3, 600001});
    ASSERT_GE(open(bank.path).size(), 5u);
    EXPECT_TRUE(host.plain.empty());
    EXPECT_EQ(state.settingsText.str(), settings);
    EXPECT_EQ(state.bankTextLength, std::stoi(filebytes::read(bank.path)->substr(0, 20)));

    state.lastQuestion = static_cast<int>(bank.questions.size()) - 1;
    for (int k = 0; k <= state.lastQuestion; ++k) {
        const ExamBankReader::PageText page = reader.keepQuestionString(k, ExamBankReader::questionPage);
        EXPECT_EQ(page.text, bank.questions[static_cast<std::size_t>(k)]) << k;
        EXPECT_EQ(page.bankNumber, k);
    }
    EXPECT_EQ(reader.keepQuestionString(0, ExamBankReader::preTestPage).text, bank.preTests[0]);

    ASSERT_EQ(state.media.size(), bank.media.size());
    for (std::size_t k = 0; k < bank.media.size(); ++k) {
        const std::string path = reader.resolveMediaName("rn" + std::to_string(k) + ".png");
        EXPECT_EQ(path, state.mediaFolder + "R" + std::to_string(k) + ".png");
        EXPECT_TRUE(filebytes::read(path) == bank.media[k]) << "medium " << k;
    }
}

// The bank the engine makes of a test list of three pages, the first with a picture and the
// second with a sound, run as the editor leaves the job: the exam program's reader finds every
// page as the reader of the layout alone finds it, and every medium byte for byte.
TEST_F(ExamBankReading, ABankOfTheEngineReadsBackWhole)
{
    const bankjobtest::TestFixture fixture;
    const bankjobtest::ProgramFolder program;
    const enginetool::Run engine = enginetool::run(program.path(), files.path(""), fixture.listPath());
    ASSERT_TRUE(engine.ended) << engine.output;
    const std::string bankPath = files.path("Fixture test.ovb");
    const banklayout::Bank layout = banklayout::read(bankPath);
    ASSERT_EQ(layout.fault, "");

    ASSERT_GE(open(bankPath).size(), 5u);
    EXPECT_TRUE(host.plain.empty());
    EXPECT_EQ(state.settingsText.str(), layout.settings);
    EXPECT_EQ(getTag(state.settingsText, "TestName"), "Fixture test");
    ASSERT_EQ(layout.questions.size(), 3u);
    state.lastQuestion = 2;
    for (int k = 0; k <= state.lastQuestion; ++k) {
        const std::string page = reader.getQuestionString(k, ExamBankReader::questionPage).text;
        EXPECT_EQ(page, layout.questions[static_cast<std::size_t>(k)]) << k;
        EXPECT_EQ(getTag(page, "ovString"), getTag(fixture.pages[static_cast<std::size_t>(k)], "ovString")) << k;
    }
    const std::string picture = reader.resolveMediaName(getTag(layout.questions[0], "picFilePathAbs"));
    const std::string sound = reader.resolveMediaName(getTag(layout.questions[1], "questionAudioAbs"));
    EXPECT_TRUE(filebytes::read(picture) == fixture.picture) << picture;
    EXPECT_TRUE(filebytes::read(sound) == fixture.sound) << sound;
    ASSERT_EQ(state.media.size(), layout.media.size());
    for (std::size_t k = 0; k < layout.media.size(); ++k)
        EXPECT_TRUE(filebytes::read(reader.resolveMediaName(layout.media[k].first)) == layout.media[k].second)
            << layout.media[k].first;
}

// A plain site file carries the test as a server's bank, content.ovb, made by the engine after
// the pages: the exam program's reader opens it with the server's section names, with the answer
// lists and the character set that the site adds to its settings, every page and the picture.
TEST_F(ExamBankReading, TheBankInASiteFileOpensInTheExamProgram)
{
    const bankjobtest::TestFixture fixture(9000, "<CreateChoice>4</CreateChoice>");
    const bankjobtest::ProgramFolder program;
    std::filesystem::copy(testenv::programFolder() + "Settings", program.path() + "Settings",
                          std::filesystem::copy_options::recursive);
    const enginetool::Run engine = enginetool::run(program.path(), files.path(""), fixture.listPath());
    ASSERT_TRUE(engine.ended) << engine.output;
    const sitefiletest::Unpacked site =
        sitefiletest::unpackSiteFile(files.path("Fixturetest.ovw"), sitefiletest::Pages::Scrambled);
    ASSERT_TRUE(site.ok) << site.error;
    ASSERT_NE(site.find("content.ovb"), nullptr);
    const std::string bankPath = files.write("content.ovb", site.find("content.ovb")->bytes);

    state.serverBank = true;
    ASSERT_GE(open(bankPath).size(), 5u);
    EXPECT_TRUE(host.plain.empty());
    for (const char* tag : {"qalist", "palist"})
        EXPECT_NE(state.settingsText.str().find(std::string("<") + tag + ">"), std::string::npos) << tag;
    EXPECT_EQ(getTag(state.settingsText, "cSet").find_first_not_of("0123456789"), std::string::npos);
    EXPECT_FALSE(getTag(state.settingsText, "cSet").empty());
    state.lastQuestion = 2;
    for (int k = 0; k <= state.lastQuestion; ++k)
        EXPECT_EQ(getTag(reader.getQuestionString(k, ExamBankReader::questionPage).text, "ovString"),
                  getTag(fixture.pages[static_cast<std::size_t>(k)], "ovString"))
            << k;
    const std::string picture =
        reader.resolveMediaName(getTag(reader.getQuestionString(0, ExamBankReader::questionPage).text, "picFilePathAbs"));
    EXPECT_TRUE(filebytes::read(picture) == fixture.picture) << picture;
}

// The sample test that the run script builds (Samples/ of the program folder) makes a bank with
// its welcome page, its three questions and its picture and sound.
TEST_F(ExamBankReading, TheSampleTestBuildsIntoABankThatOpens)
{
    const bankjobtest::ProgramFolder program;
    const std::string samples = testenv::programFolder() + "Samples/";
    const enginetool::Run engine = enginetool::run(program.path(), files.path(""), samples + "Sample test.ovl");
    ASSERT_TRUE(engine.ended) << engine.output;
    ASSERT_GE(open(files.path("Sample test.ovb")).size(), 5u);
    EXPECT_TRUE(host.plain.empty());
    EXPECT_EQ(getTag(state.settingsText, "TestName"), "Sample test");
    state.lastQuestion = 2;
    std::string shown;
    for (int k = 0; k <= state.lastQuestion; ++k)
        shown += getTag(reader.getQuestionString(k, ExamBankReader::questionPage).text, "ovString") + "|";
    EXPECT_NE(shown.find("Which planet is the largest"), std::string::npos) << shown;
    EXPECT_NE(reader.getQuestionString(0, ExamBankReader::preTestPage).text.find("Welcome"), std::string::npos);
    std::vector<std::string> media;
    for (const bankfile::ExtractedMedium& medium : state.media)
        media.push_back(filebytes::read(state.mediaFolder + medium.fileName).value_or(""));
    for (const char* file : {"media/planet.jpg", "media/chime.wav"})
        EXPECT_NE(std::find(media.begin(), media.end(), filebytes::read(samples + file)), media.end()) << file;
}

// Listed media stay in the bank until a page asks for one or the window is idle, and come from
// the bank as it was listed even when it is gone by then.
TEST_F(ExamBankReading, ListedMediaComeOutWhenAskedFor)
{
    const examtest::WrittenBank bank = examtest::writeBank(files, "listed.ovb", banktest::jobText, 1, {30, 40, 50});
    state.bankPath = bank.path;
    const std::string table = reader.readText().fileTable;
    filebytes::write(state.mediaFolder + "R1.png", "a medium of the bank before");
    reader.listMedia(table);
    ASSERT_EQ(state.media.size(), 3u);
    EXPECT_TRUE(mediaFolder.entries().empty());
    std::filesystem::remove(bank.path);

    const std::string second = reader.resolveMediaName("\\rn1.png");
    EXPECT_EQ(second, state.mediaFolder + "R1.png");
    EXPECT_TRUE(filebytes::read(second) == bank.media[1]);
    EXPECT_EQ(mediaFolder.entries(), std::vector<std::string>{"R1.png"}) << "only the medium asked for";

    EXPECT_TRUE(reader.extractNextMedium());
    EXPECT_TRUE(reader.extractNextMedium());
    EXPECT_FALSE(reader.extractNextMedium());
    for (std::size_t k = 0; k < bank.media.size(); ++k) {
        EXPECT_EQ(state.media[k].status, bankfile::MediumStatus::Extracted) << k;
        EXPECT_TRUE(filebytes::read(state.mediaFolder + state.media[k].fileName) == bank.media[k]) << k;
    }
}

// What emptying the folder leaves (a folder with a file in it, in the first medium's way) is
// known to the listing without a second look: the folder is moved aside and the medium comes out.
TEST_F(ExamBankReading, ListingGoesAroundWhatEmptyingLeft)
{
    const examtest::WrittenBank bank = examtest::writeBank(files, "around.ovb", banktest::jobText, 1, {30, 40});
    state.bankPath = bank.path;
    const std::string table = reader.readText().fileTable;
    std::filesystem::create_directories(state.mediaFolder + "R0.png");
    filebytes::write(state.mediaFolder + "R0.png/inside", "kept");
    reader.listMedia(table);
    ASSERT_EQ(state.media.size(), 2u);
    const std::string first = reader.resolveMediaName("\\rn0.png");
    EXPECT_EQ(first, state.mediaFolder + "R0.png");
    EXPECT_TRUE(filebytes::read(first) == bank.media[0]) << first;
    EXPECT_EQ(mediaFolder.entries().size(), 2u) << "the medium and the folder moved aside";
}

// The bar gets its maximum before its position, shows language text 82 and is hidden at the end
// of each reading step.
TEST_F(ExamBankReading, ProgressOfReadingAndExtraction)
{
    const examtest::WrittenBank bank = examtest::writeBank(files, "progress.ovb", banktest::jobText);
    const std::string table = open(bank.path);
    ASSERT_FALSE(host.progress.empty());
    EXPECT_EQ(host.progress.front(), std::make_pair(std::int64_t{0}, std::int64_t{10}));
    EXPECT_NE(std::find(host.progress.begin(), host.progress.end(), std::make_pair(std::int64_t{7}, std::int64_t{10})),
              host.progress.end());
    EXPECT_EQ(host.progress.back().second, static_cast<std::int64_t>(table.size()))
        << "extraction runs to the table's length";
    EXPECT_GT(host.progress.back().first, 0);
    EXPECT_EQ(host.progressTexts, (std::vector<int>{82, 82}));
    EXPECT_EQ(host.hidden, 2);
}

// A kept page is decoded once and then carries what was stored into it; one asked for without
// keeping is decoded afresh at each request.
TEST_F(ExamBankReading, KeptPagesAreDecodedOnce)
{
    const examtest::WrittenBank bank = examtest::writeBank(files, "kept.ovb", banktest::jobText, 2);
    open(bank.path);
    state.lastQuestion = 1;

    EXPECT_EQ(reader.getQuestionString(0, ExamBankReader::questionPage).text, bank.questions[0]);
    state.questionTexts[0] += "<userAnswer>1</userAnswer>";
    EXPECT_EQ(reader.getQuestionString(0, ExamBankReader::questionPage).text, bank.questions[0]);

    reader.keepQuestionString(1, ExamBankReader::questionPage);
    state.questionTexts[1] += "<userAnswer>1</userAnswer>";
    EXPECT_EQ(reader.keepQuestionString(1, ExamBankReader::questionPage).text,
              bank.questions[1] + "<userAnswer>1</userAnswer>");
    EXPECT_EQ(reader.getQuestionString(1, ExamBankReader::questionPage).text,
              bank.questions[1] + "<userAnswer>1</userAnswer>");
}

// Positions map to bank questions through the presented order, or through the failed questions
// in the second pass; positions and numbers outside the tables give no page and no crash.
TEST_F(ExamBankReading, PositionsAndBankNumbers)
{
    const examtest::WrittenBank bank = examtest::writeBank(files, "order.ovb", banktest::jobText, 3);
    open(bank.path);
    state.lastQuestion = 2;
    state.questionOrder[0] = 2;
    state.questionOrder[1] = 0;
    EXPECT_EQ(reader.keepQuestionString(0, ExamBankReader::questionPage).text, bank.questions[2]);
    EXPECT_EQ(reader.keepQuestionString(1, ExamBankReader::questionPage).bankNumber, 0);

    state.finishCount = 2;
    state.failedQuestions[0] = 1;
    EXPECT_EQ(reader.keepQuestionString(0, ExamBankReader::questionPage).text, bank.questions[1]);

    const struct {
        const char* what;
        int lastQuestion, index, kind, bankNumber;
    } outside[] = {
        {"negative position", 2, -1, 0, 0},
        {"position past the last question", 2, 3, 0, 0},
        {"position past the table", 5000, 1200, 0, 0},
        {"bank number past the table", 2, 0, 0, 7000},
        {"negative bank number", 2, 0, 0, -5},
        {"bank number without a page", 2, 0, 0, 40},
        {"pre-test page past the table", 2, 150, 1, 0},
        {"unknown kind", 2, 0, 7, 0},
    };
    for (const auto& row : outside) {
        state.lastQuestion = row.lastQuestion;
        state.lastPreTestPage = 500;
        state.failedQuestions[0] = row.bankNumber;
        EXPECT_EQ(reader.keepQuestionString(row.index, row.kind).text, "") << row.what;
    }
    EXPECT_EQ(host.plain.back(), "Question 40 turned out to be empty.");
}

// A damaged bank opened as the window opens one: the library's messages in order, then the
// notice, and no bank open.
TEST_F(ExamBankReading, DamagedBanksGiveTheirMessages)
{
    const struct {
        const char* what;
        std::string bytes;
        int notice;
        std::vector<std::string> messages;
    } rows[] = {
        {"empty file", "", 79, {"This Question Bank is too old or invalid.\r\nFile header: "}},
        {"length field of zeros", std::string(20, '0') + "<fh>x</fh>", 79, {}},
        {"length field no number", "abc00000000000000000<fh>x</fh>", 79, {}},
        {"text part cut short", bankfile::lengthField(5000) + "<fh>abc</fh>", 77,
         {"This Question Bank is damaged: it ends inside its text part."}},
        {"no file table", banktest::assembleBank("").replace(20, 4, "<fj>"), 77,
         {"This file may have been downloaded from a server and cached. It cannot be opened."}},
        {"file table no base64", banktest::assembleBank("").replace(24, 0, "!!!!"), 77,
         {"ovDm Error in readInStrings: 1"}},
    };
    for (const auto& row : rows) {
        TestSession session(host);
        const BankOpened opened = session.open(files.write("damaged.ovb", row.bytes), false);
        EXPECT_FALSE(opened.opened) << row.what;
        EXPECT_EQ(opened.notice, row.notice) << row.what;
        EXPECT_EQ(opened.messages, row.messages) << row.what;
    }
}

// What the session takes from an opened bank's settings: auto play on, the page character set
// when the bank names one, choice shuffles, and the password to ask for ("0" and a bank the
// results server granted ask none).
TEST_F(ExamBankReading, AnOpenedBanksSettingsApply)
{
    const struct {
        const char* what;
        std::string settings;
        bool granted;
        int charset;
        bool shuffled;
        std::string password;
    } rows[] = {
        {"the fixture's: shuffles, the stored empty password", "", false, 1, true, ""},
        {"a character set, no shuffles", "<cSet>238</cSet><shuffle>0</shuffle>", false, 238, false, ""},
        {"a password", "<BankPassword>owl</BankPassword>", false, 1, true, "owl"},
        {"a password the server granted", "<BankPassword>owl</BankPassword>", true, 1, true, ""},
    };
    for (const auto& row : rows) {
        TestSession session(host);
        TestSessionProbe::state(session).autoPlay = false;
        // The row's settings come first: the first element of a name counts.
        const examtest::WrittenBank bank = examtest::writeBank(files, "settings.ovb", row.settings + banktest::jobText, 1);
        const BankOpened opened = session.open(bank.path, row.granted);
        ASSERT_TRUE(opened.opened) << row.what;
        EXPECT_TRUE(opened.messages.empty()) << row.what;
        EXPECT_TRUE(session.state().autoPlay) << row.what;
        EXPECT_EQ(session.state().pageCharset, row.charset) << row.what;
        EXPECT_EQ(session.state().shuffleChoices, row.shuffled) << row.what;
        EXPECT_EQ(opened.password, row.password) << row.what;
    }
}

// A bank of a newer version is refused after its notice, its settings read.
TEST_F(ExamBankReading, ANewerBankIsRefused)
{
    TestSession session(host);
    const examtest::WrittenBank bank = examtest::writeBank(files, "newer.ovb", "<version>3</version>" + banktest::jobText, 1);
    const BankOpened opened = session.open(bank.path, false);
    EXPECT_FALSE(opened.opened);
    EXPECT_EQ(opened.notice, 64);
}

// A header without "000" is shown once and the bank is read all the same.
TEST_F(ExamBankReading, OldHeaderWarnsOnceAndReadsOn)
{
    const examtest::WrittenBank bank = examtest::writeBank(files, "old.ovb", banktest::jobText);
    std::string bytes = filebytes::read(bank.path).value();
    const std::string length = std::to_string(std::stoll(bytes.substr(0, 20)));
    bytes.replace(0, 20, std::string(20 - length.size(), ' ') + length);
    ASSERT_EQ(bytes.substr(0, 100).find("000"), std::string::npos) << "the fixture's header must lack 000";
    const std::string table = open(files.write("old.ovb", bytes));
    EXPECT_GE(table.size(), 5u);
    ASSERT_EQ(host.plain.size(), 1u);
    EXPECT_TRUE(host.plain[0].starts_with("This Question Bank is too old or invalid.\r\nFile header: "));
}

// Section names follow serverBank: a local bank handed over as a server bank is refused, a
// server bank read with the server's names opens.
TEST_F(ExamBankReading, ServerAndLocalSectionNames)
{
    const examtest::WrittenBank local = examtest::writeBank(files, "local.ovb", banktest::jobText);
    EXPECT_GE(open(local.path).size(), 5u);
    // An ordinary bank the server sends is a damaged test, told by one notice: nothing says it
    // came from a cache, and no second note says it holds no questions.
    state.serverBank = true;
    host.plain.clear();
    EXPECT_EQ(open(local.path), "");
    EXPECT_TRUE(host.plain.empty());
    TestSession served(host);
    served.setServerBank(true);
    const BankOpened opened = served.open(local.path, true);
    EXPECT_FALSE(opened.opened);
    EXPECT_TRUE(opened.messages.empty());
    EXPECT_EQ(opened.notice, 185);

    bankfile::BankContent content;
    content.jobText = banktest::jobText;
    content.questionList = banktest::encodedList({banktest::preparedPage("S0")});
    content.media.push_back({files.write("s.png", "server medium"), false});
    content.variant = bankfile::Variant::Server;
    ASSERT_TRUE(bankfile::writeBank(files.path("content.ovb"), content).ok);
    EXPECT_GE(open(files.path("content.ovb")).size(), 5u);
    EXPECT_EQ(reader.keepQuestionString(0, ExamBankReader::questionPage).text, banktest::preparedPage("S0"));
    EXPECT_EQ(filebytes::read(reader.resolveMediaName("rn0.png")), "server medium");
}

// Media names are only looked up: an unknown name, one leading elsewhere, or a name in another
// case is not found; "0" stays "0"; backslashes are dropped before the lookup.
TEST_F(ExamBankReading, MediaNamesAreLookedUpNeverJoined)
{
    const examtest::WrittenBank bank = examtest::writeBank(files, "names.ovb", banktest::jobText);
    open(bank.path);
    EXPECT_EQ(reader.resolveMediaName("0"), "0");
    EXPECT_EQ(reader.resolveMediaName("\\rn1.png"), state.mediaFolder + "R1.png");
    for (const char* name : {"../../etc/passwd", "/etc/passwd", "RN1.png", "rn9.png", ""})
        EXPECT_EQ(reader.resolveMediaName(name), "") << name;
}

// Extraction empties the media folder first, but keeps a standalone program's work copy.
TEST_F(ExamBankReading, ExtractionKeepsTheStandaloneWorkCopy)
{
    filebytes::write(state.mediaFolder + standaloneWorkCopy, "the carried bank");
    filebytes::write(state.mediaFolder + "R7.jpg", "a medium of the bank before");
    const examtest::WrittenBank bank = examtest::writeBank(files, "next.ovb", banktest::jobText, 1, {5});
    open(bank.path);
    EXPECT_EQ(mediaFolder.entries(), (std::vector<std::string>{"R0.png", standaloneWorkCopy}));
}

} // namespace
