// The question bank and standalone test program jobs, run by the engine's main form on real test
// lists: what the bank holds when it is read back, what is offered at the end of a run, and
// what happens when the write fails, the author stops, files are missing or there is no exam
// program to carry a test.
#include "bankjobfixture.h"
#include "enginefixture.h"
#include "engineprogram.h"

#include "examlaunchfile.h"
#include "filebytes.h"
#include "pagepasswords.h"
#include "recordinglauncher.h"
#include "standaloneprogram.h"
#include "tzcolorbtn.h"

#include <filesystem>

namespace {

using bankjobtest::folderOf;

std::optional<std::string> environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void restoreEnvironment(const char* name, const std::optional<std::string>& value)
{
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
}

class BankJob : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        platform::setProgramFolder(program.path());
        answerFromAnswers();
        answerDialogsWithSaveAs();
    }

    TMainForm& runJobs()
    {
        form = std::make_unique<TMainForm>(standardDrivers());
        form->startCall();
        return *form;
    }

    std::string text(int n) const { return form->messageText(n); }
    std::string out() const { return folderOf(output); }
    std::vector<std::string> outputFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(out()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    bankjobtest::ProgramFolder program;
    QTemporaryDir output;
    testenv::RecordingLauncher launcher;
};

// The bank holds every page of the list and every medium byte for byte, laid out by the rule, and
// the exam program beside the engine is started with the launch file naming the bank.
TEST_F(BankJob, TheBankHoldsEveryPageAndMediumAndOpensInTheExamProgram)
{
    const bankjobtest::TestFixture fixture;
    const std::string examProgram = program.addExamProgram();
    writeValue("processfile", fixture.listPath());
    saveAs = out() + "Chosen.ovb";
    runJobs();

    EXPECT_EQ(proposed, std::vector<std::string>{"Fixture test.ovb"});
    EXPECT_EQ(outputFiles(), std::vector<std::string>{"Chosen.ovb"}) << "nothing but the bank is left";
    const bankjobtest::ReadBank bank = bankjobtest::readBank(saveAs);
    ASSERT_EQ(bank.status, bankfile::Status::Ok);
    ASSERT_EQ(bank.questions.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(getTag(bank.questions[k], "ovString"), getTag(fixture.pages[k], "ovString"));
    EXPECT_EQ(bankjobtest::mediumOf(bank, bank.questions[0], "picFilePathAbs"), fixture.picture);
    EXPECT_EQ(bankjobtest::mediumOf(bank, bank.questions[1], "questionAudioAbs"), fixture.sound);
    for (const std::string_view image : {"Finish0.gif", "slideline.gif"})
        EXPECT_EQ(bank.media.at(std::string(image)), filebytes::read(program.path() + "cbuttons/" + std::string(image)));
    EXPECT_EQ(getTag(bank.settings, "TestName"), "Fixture test");
    EXPECT_EQ(getTag(bank.settings, "numQinBank"), "3");
    EXPECT_EQ(getTag(bank.settings, "cSet"), "0");
    EXPECT_EQ(getTag(bank.settings, "creationdate").size(), 14u);
    bankjobtest::expectBankLayout(saveAs);

    EXPECT_EQ(notes, std::vector<std::string>{text(1156)});
    EXPECT_EQ(examlaunchfile::take(), saveAs);
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, examProgram);
    EXPECT_TRUE(launcher.started[0].arguments.empty());
    EXPECT_EQ(readValue(enginekeys::engine, "lastBankOutputDir"), out());
}

// A failed write is said, with the reason, and nothing is offered to open.
TEST_F(BankJob, AFailedWriteIsReportedAndNothingIsOffered)
{
    const bankjobtest::TestFixture fixture;
    program.addExamProgram();
    writeValue("processfile", fixture.listPath());
    saveAs = out() + "no such folder/Bank.ovb";
    runJobs();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes[0].starts_with(text(1185))) << notes[0];
    EXPECT_NE(notes[0].find(out() + "no such folder/Bank.ovb"), std::string::npos);
    EXPECT_EQ(examlaunchfile::take(), std::nullopt);
    EXPECT_TRUE(launcher.started.empty());
}

TEST_F(BankJob, ACancelledSaveDialogEndsTheRun)
{
    const bankjobtest::TestFixture fixture;
    writeValue("processfile", fixture.listPath());
    writeValue("processfile1", fixture.listPath());
    runJobs();
    EXPECT_EQ(proposed.size(), 1u) << "the queued list is not run";
    EXPECT_TRUE(outputFiles().empty());
    EXPECT_TRUE(notes.empty());
}

// An output name chosen in a folder whose name holds letters the language cannot hold is refused,
// naming it as chosen. Before, the letters became "?" and the bank went into a new folder "???? ?".
TEST_F(BankJob, AnOutputNameOfLettersTheLanguageCannotHoldIsRefused)
{
    const bankjobtest::TestFixture fixture;
    writeValue("processfile", fixture.listPath());
    saveAs = out() + "\xD0\xA2\xD0\xB5\xD1\x81\xD1\x82 \xCE\xA9/Bank.ovb"; // Тест Ω
    std::filesystem::create_directories(std::filesystem::path(saveAs).parent_path());
    runJobs();
    EXPECT_EQ(notes, std::vector<std::string>{text(1205) + "\n" + saveAs});
    EXPECT_EQ(outputFiles(), std::vector<std::string>{"\xD0\xA2\xD0\xB5\xD1\x81\xD1\x82 \xCE\xA9"});
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(saveAs).parent_path()));
    EXPECT_EQ(form->runEnd(), JobEnd::refused);
}

// Later lists of a run are written beside the first without a dialog; only the last is offered.
TEST_F(BankJob, QueuedListsGoBesideTheFirstAndOnlyTheLastIsOffered)
{
    const bankjobtest::TestFixture first, second;
    std::filesystem::copy_file(second.listPath(), second.folder() + "Second list.ovl");
    program.addExamProgram();
    writeValue("processfile", first.listPath());
    writeValue("processfile1", second.folder() + "Second list.ovl");
    saveAs = out() + "First.ovb";
    answers = {false};
    runJobs();
    EXPECT_EQ(proposed.size(), 1u);
    EXPECT_EQ(outputFiles(), (std::vector<std::string>{"First.ovb", "Second list.ovb"}));
    EXPECT_EQ(notes, std::vector<std::string>{text(1156)});
    EXPECT_TRUE(launcher.started.empty()) << "the author said No";
}

TEST_F(BankJob, MissingFilesAreNamedAndTheAuthorChooses)
{
    const bankjobtest::TestFixture fixture;
    std::filesystem::remove(fixture.folder() + "media/sound.wav");
    writeValue("processfile", fixture.listPath());
    saveAs = out() + "Bank.ovb";
    answers = {false};
    runJobs();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes[0].starts_with(text(1149) + "\n" + fixture.folder() + "media/sound.wav")) << notes[0];
    EXPECT_TRUE(outputFiles().empty());

    notes.clear();
    answers = {true};
    writeValue("processfile", fixture.listPath());
    runJobs();
    const bankjobtest::ReadBank bank = bankjobtest::readBank(saveAs);
    ASSERT_EQ(bank.questions.size(), 3u);
    EXPECT_EQ(getTag(bank.questions[1], "questionAudioAbs"), "");
    EXPECT_EQ(bankjobtest::mediumOf(bank, bank.questions[0], "picFilePathAbs"), fixture.picture);
}

TEST_F(BankJob, WithoutAUsablePageNothingIsMade)
{
    const bankjobtest::TestFixture fixture;
    for (int k = 1; k <= 3; ++k)
        saveOvFile(bankjobtest::pageText("Locked", "", "<ovpsswrd>unknown</ovpsswrd>"),
                   fixture.folder() + "page" + std::to_string(k) + ".ovq");
    writeValue("processfile", fixture.listPath());
    saveAs = out() + "Bank.ovb";
    runJobs();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_TRUE(notes[0].starts_with(text(1152))) << notes[0];
    EXPECT_EQ(notes[1], text(1148));
    EXPECT_TRUE(outputFiles().empty());
}

// A page protected in the editor keeps a digest of its author's salt: the engine, reading the
// author's remembered digests, takes it; a page protected by anyone else is named as protected.
TEST_F(BankJob, APageWhosePasswordWasRememberedGoesInAndAnotherIsListedAsProtected)
{
    const bankjobtest::TestFixture fixture;
    pagepasswords::Remembered author(pagepasswords::fewestRounds);
    author.remember("Secret");
    {
        platform::Registry registry;
        ASSERT_TRUE(author.writeMerged(registry));
    }
    const std::string colleagues = pagepasswords::Remembered(pagepasswords::fewestRounds).pageValue("Secret");
    saveOvFile(bankjobtest::pageText("Mine", "", "<ovpsswrd>" + author.pageValue("Secret") + "</ovpsswrd>"),
               fixture.folder() + "page1.ovq");
    saveOvFile(bankjobtest::pageText("Theirs", "", "<ovpsswrd>" + colleagues + "</ovpsswrd>"),
               fixture.folder() + "page2.ovq");
    writeValue("processfile", fixture.listPath());
    saveAs = out() + "Bank.ovb";
    runJobs();
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes[0], text(1152) + "\n" + fixture.folder() + "page2.ovq");
    const bankjobtest::ReadBank bank = bankjobtest::readBank(saveAs);
    ASSERT_EQ(bank.questions.size(), 2u);
    EXPECT_EQ(getTag(bank.questions[0], "ovString"), "Mine");
}

// Media of 500,000 and 500,001 bytes take the two ways of encoding and come back the same;
// neither the output folder, where the bank is built, nor the temporary folders hold anything
// else afterwards.
TEST_F(BankJob, MediaAroundTheInMemoryLimitComeBackWhole)
{
    const bankjobtest::TestFixture fixture(500001);
    const std::string other = bankjobtest::wavBytes(500000);
    filebytes::write(fixture.folder() + "media/other.wav", other);
    saveOvFile(bankjobtest::pageText("Listen again.", "", "<questionAudioRel>media/other.wav</questionAudioRel>"),
               fixture.folder() + "page3.ovq");
    writeValue("processfile", fixture.listPath());
    saveAs = out() + "Large.ovb";
    const QTemporaryDir temporary, runtime;
    const std::optional<std::string> savedTemporary = environmentValue("TMPDIR");
    const std::optional<std::string> savedRuntime = environmentValue("XDG_RUNTIME_DIR");
    setenv("TMPDIR", temporary.path().toLocal8Bit().constData(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
    runJobs();

    const bankjobtest::ReadBank bank = bankjobtest::readBank(saveAs);
    ASSERT_EQ(bank.questions.size(), 3u);
    EXPECT_EQ(bankjobtest::mediumOf(bank, bank.questions[1], "questionAudioAbs"), fixture.sound);
    EXPECT_EQ(bankjobtest::mediumOf(bank, bank.questions[2], "questionAudioAbs"), other);
    bankjobtest::expectBankLayout(saveAs);
    const ovExport& exporter = form->exporter;
    EXPECT_EQ(exporter.mediaEnd[3] - exporter.mediaStart[3], bankfile::blockLength(500001));
    EXPECT_EQ(exporter.mediaEnd[4] - exporter.mediaStart[4], bankfile::blockLength(500000));
    EXPECT_EQ(outputFiles(), std::vector<std::string>{"Large.ovb"}) << "the bank is built beside itself";
    form.reset();
    restoreEnvironment("TMPDIR", savedTemporary);
    restoreEnvironment("XDG_RUNTIME_DIR", savedRuntime);
    for (const QTemporaryDir* folder : {&temporary, &runtime})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folderOf(*folder)))
            EXPECT_FALSE(entry.is_regular_file()) << entry.path();
}

// The standalone program is the exam program beside the engine with the bank and the language
// section after it; it is executable, and the intermediate bank is gone.
TEST_F(BankJob, TheStandaloneProgramCarriesTheBankAndRunsWhenAsked)
{
    const bankjobtest::TestFixture fixture(9000, "<CreateChoice>6</CreateChoice>");
    const std::string examProgram = program.addExamProgram();
    {
        platform::Registry registry;
        ASSERT_TRUE(registry.openKey(enginekeys::examVersion, true));
        registry.writeString("", "1.0.0.0");
    }
    writeValue("processfile", fixture.listPath());
    saveAs = out() + "Fixture test.exe";
    runJobs();

    EXPECT_EQ(proposed, std::vector<std::string>{"Fixture test.exe"});
    EXPECT_EQ(outputFiles(), std::vector<std::string>{"Fixture test.exe"});
    const std::string target = out() + "Fixture test.exe";
    EXPECT_NE(std::filesystem::status(target).permissions() & std::filesystem::perms::owner_exec,
              std::filesystem::perms::none);
    const std::optional<filebytes::InputFile> file = filebytes::InputFile::open(target);
    ASSERT_TRUE(file);
    const std::optional<standaloneprogram::Payload> payload = standaloneprogram::findPayload(*file);
    ASSERT_TRUE(payload);
    EXPECT_EQ(file->readAt(0, static_cast<std::size_t>(payload->programLength)), filebytes::read(examProgram));
    EXPECT_EQ(standaloneprogram::readLanguageSection(*file, *payload),
              getTag(ovOpen(program.path() + "Languages/English (UK).txt"), "exam"));
    const std::string carried = out() + "carried.ovb";
    ASSERT_TRUE(standaloneprogram::copyBank(*file, *payload, carried).ok);
    const bankjobtest::ReadBank bank = bankjobtest::readBank(carried);
    ASSERT_EQ(bank.questions.size(), 3u);
    EXPECT_EQ(bankjobtest::mediumOf(bank, bank.questions[0], "picFilePathAbs"), fixture.picture);

    EXPECT_EQ(notes, std::vector<std::string>{text(1154)});
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, target);
}

// Without the exam program there is nothing to carry a test: the job says so and writes nothing,
// where a program holding only data would otherwise be made and offered to run.
TEST_F(BankJob, WithoutAnExamProgramNoStandaloneProgramIsMade)
{
    const bankjobtest::TestFixture fixture(9000, "<CreateChoice>6</CreateChoice>");
    writeValue("processfile", fixture.listPath());
    saveAs = out() + "Fixture test.exe";
    runJobs();
    EXPECT_EQ(notes, std::vector<std::string>{text(1142)});
    EXPECT_TRUE(proposed.empty());
    EXPECT_TRUE(outputFiles().empty());
    EXPECT_TRUE(launcher.started.empty());
}

} // namespace
