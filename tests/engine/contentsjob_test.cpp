// The contents jobs (kinds 101 to 104), run by the engine's main form with every dialog answered:
// the CD files beside the contents, the contents program and its bank, the author's page and its
// marker, and that nothing of the job's own is left behind whichever way it ends.
#include "bankjobfixture.h"
#include "contentsjob.h"
#include "enginefixture.h"
#include "engineprogram.h"

#include "dialogcomponent.h"
#include "filebytes.h"
#include "filestream.h"
#include "foldersnapshot.h"
#include "ovfile.h"
#include "paths.h"
#include "recordinglauncher.h"
#include "standaloneprogram.h"

#include <filesystem>
#include <fstream>

namespace {

using bankjobtest::folderOf;
namespace fs = std::filesystem;

std::string contentsJob(int kind, const std::string& page = "")
{
    return "<CreateChoice>" + std::to_string(kind) + "</CreateChoice><qfile3758>" + page + "</qfile3758>";
}

// An author's contents page: a title, an introduction, the marker (unless left out), two more texts.
std::string authorsPage(bool withMarker = true)
{
    std::string objects;
    const char* shown[] = {"My course", "Pick one", withMarker ? "List of tests here" : "Tests below", "Good luck",
                           "Footer"};
    for (int k = 0; k < 5; ++k)
        objects += bankjobtest::element("ovText", "<id>T" + std::to_string(k) + "</id><textLeft>30</textLeft><textTop>"
                                                      + std::to_string(40 + 50 * k) + "</textTop><textHeight>20</textHeight>"
                                                      "<ovString>" + shown[k] + "</ovString>");
    return bankjobtest::element("ovQuestion", bankjobtest::element("qSettings", "<version>2</version>") + objects);
}

class ContentsJobTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        fs::copy(fs::path(testenv::programFolder()) / "Settings", fs::path(program.path()) / "Settings",
                 fs::copy_options::recursive);
        platform::setProgramFolder(program.path());
        answerFromAnswers();
        DialogComponent::setExecuteHook([this](DialogComponent& dialog) {
            proposed.push_back(dialog.objectName().toStdString() + ": " + dialog.fileName.toStdString());
            if (cancel)
                return false;
            dialog.fileName = QString::fromStdString(saveAs.empty() ? out() + dialog.fileName.toStdString() : saveAs);
            return true;
        });
    }

    TMainForm& run(const std::string& job)
    {
        writeValue("processfile", job);
        JobDrivers drivers = standardDrivers();
        drivers.install(DriverName::makeContentsCD, std::make_unique<ContentsJob>());
        form = std::make_unique<TMainForm>(std::move(drivers));
        form->startCall();
        return *form;
    }

    std::string authorsPageFile(bool withMarker = true) const
    {
        const std::string page = folderOf(pageFolder) + "My contents.ovq";
        EXPECT_TRUE(saveOvFile(authorsPage(withMarker), page));
        return page;
    }

    // The exam program beside the engine, of a version that carries tests.
    std::string addExamProgram()
    {
        writeValue("", "1.0.0.0", enginekeys::examVersion);
        return program.addExamProgram();
    }

    void emptyOutput() const
    {
        for (const auto& entry : fs::directory_iterator(out()))
            fs::remove_all(entry.path());
    }

    std::vector<std::string> outputFiles() const { return namesIn(out()); }

    std::string read(const std::string& name) const { return filebytes::read(out() + name).value_or("(missing)"); }
    std::string settingsFile(const std::string& name) const
    {
        return filebytes::read(program.path() + "Settings/" + name).value_or("(missing)");
    }
    std::string text(int n) const { return form->messageText(n); }
    std::string out() const { return folderOf(output); }

    bankjobtest::ProgramFolder program;
    QTemporaryDir output, pageFolder;
    testenv::RecordingLauncher launcher;
    bool cancel = false;
};

// The bank a contents program carries, read back.
bankjobtest::ReadBank carriedBank(const std::string& program)
{
    bankjobtest::ReadBank none;
    none.status = bankfile::Status::Truncated;
    const std::optional<filebytes::InputFile> file = filebytes::InputFile::open(program);
    if (!file)
        return none;
    const std::optional<standaloneprogram::Payload> payload = standaloneprogram::findPayload(*file);
    if (!payload)
        return none;
    QTemporaryDir dir;
    const std::string bank = folderOf(dir) + "carried.ovb";
    EXPECT_TRUE(standaloneprogram::copyBank(*file, *payload, bank).ok);
    return bankjobtest::readBank(bank);
}

// The start program and the icon that the folder holds already are the author's: both stay
// byte for byte; AUTORUN.INF opens the page through the start program.
TEST_F(ContentsJobTest, WebContentsKeepTheFoldersOwnStartProgramAndIcon)
{
    filebytes::write(out() + "start.exe", "the author's own start program");
    filebytes::write(out() + "ovCD.ico", "the author's own icon");
    run(contentsJob(ContentsJob::webContents));

    EXPECT_EQ(proposed, std::vector<std::string>{"SaveWebDialog: Contents.html"});
    EXPECT_EQ(read("start.exe"), "the author's own start program");
    EXPECT_EQ(read("ovCD.ico"), "the author's own icon");
    EXPECT_EQ(read("AUTORUN.INF"), "[autorun]\r\nopen=start.exe Contents.html\r\nicon=ovCD.ico\r\n");
    EXPECT_EQ(notes, std::vector<std::string>{text(1174)});
    EXPECT_EQ(launcher.opened, std::vector<std::string>{out() + "Contents.html"});
    EXPECT_EQ(readValue(enginekeys::engine, "lastWebOutputDir"), out());
}

// The contents page lists the web tests in the folders below it where the page showed its marker.
TEST_F(ContentsJobTest, TheWebContentsPageListsTheWebTestsBelowIt)
{
    for (const char* unit : {"Unit 1", "Unit 2"}) {
        fs::create_directories(out() + unit);
        filebytes::write(out() + unit + "/index.html", std::string("<html><head><meta name=\"generator\" content=\"Orvandel\">"
                                                                   "<title>Test of ") + unit + "</title></head></html>");
    }
    run(contentsJob(ContentsJob::webContents));

    const std::string page = read("Contents.html");
    const std::size_t first = page.find("<a href=\"Unit%201/index.html\">Test of Unit 1</a>");
    const std::size_t second = page.find("<a href=\"Unit%202/index.html\">Test of Unit 2</a>");
    EXPECT_NE(first, std::string::npos) << page;
    EXPECT_NE(second, std::string::npos) << page;
    EXPECT_EQ(page.find(text(1171)), std::string::npos) << "the list stands in the marker's place";
    EXPECT_NE(page.find("Choose a test from the list below."), std::string::npos);
}

// Into a bare folder the start program and the icon are copied from the program folder, the
// start program runnable.
TEST_F(ContentsJobTest, WebContentsBringTheStartProgramAndIconIntoABareFolder)
{
    ASSERT_NE(settingsFile("Helper/start.exe"), "(missing)");
    run(contentsJob(ContentsJob::webContents));

    EXPECT_EQ(read("start.exe"), settingsFile("Helper/start.exe"));
    EXPECT_EQ(read("ovCD.ico"), settingsFile("ovCD.ico"));
    EXPECT_NE(fs::status(out() + "start.exe").permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_TRUE(fs::is_directory(out() + "ovresources"));
}

// A contents program opens directly, with no start program beside it; it is the exam program
// carrying a bank of the contents page marked as a contents list and named after the program;
// the job's own bank and prepared page are gone.
TEST_F(ContentsJobTest, AContentsProgramIsTheExamProgramCarryingTheContentsBank)
{
    const std::string examProgram = addExamProgram();
    run(contentsJob(ContentsJob::contentsProgram));

    EXPECT_EQ(proposed, std::vector<std::string>{"SaveBankDialog: Contents.exe"});
    EXPECT_EQ(outputFiles(), (std::vector<std::string>{"AUTORUN.INF", "Contents.exe", "ovCD.ico"}));
    EXPECT_EQ(read("AUTORUN.INF"), "[autorun]\r\nopen=Contents.exe\r\nicon=ovCD.ico\r\n");
    const std::string contents = read("Contents.exe");
    EXPECT_TRUE(contents.starts_with(filebytes::read(examProgram).value_or("?")));
    const bankjobtest::ReadBank bank = carriedBank(out() + "Contents.exe");
    ASSERT_EQ(bank.status, bankfile::Status::Ok);
    EXPECT_EQ(getTag(bank.settings, "isContentList"), "1");
    EXPECT_EQ(getTag(bank.settings, "TestName"), "Contents");
    EXPECT_EQ(getTag(bank.settings, "creationdate").size(), 14u);
    ASSERT_EQ(bank.questions.size(), 1u);
    EXPECT_NE(bank.questions[0].find("Contents"), std::string::npos);
    EXPECT_EQ(bank.questions[0].find(text(1171)), std::string::npos) << "the marker gives way to the list";
    EXPECT_EQ(notes, std::vector<std::string>{text(1174)});
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, out() + "Contents.exe");
    EXPECT_EQ(readValue(enginekeys::engine, "lastBankOutputDir"), out());
}

// The list of banks starts where the marker stood, the texts in front of the marker move behind
// the rest of the page, and the contents menu names the banks.
TEST_F(ContentsJobTest, TheContentsProgramsListTakesTheMarkersPlace)
{
    addExamProgram();
    const bankjobtest::TestFixture course;
    fs::create_directories(out() + "Part A");
    // Two banks of the course, made by the bank job, in the folder of the contents.
    for (const char* bank : {"Part A/Rivers.ovb", "Mountains.ovb"}) {
        saveAs = out() + bank;
        answers = {false};
        runLists({course.listPath()});
    }
    saveAs.clear();
    notes.clear();
    run(contentsJob(ContentsJob::authorsContentsProgram, authorsPageFile()));

    const bankjobtest::ReadBank bank = carriedBank(out() + "Contents.exe");
    ASSERT_EQ(bank.status, bankfile::Status::Ok);
    ASSERT_EQ(bank.questions.size(), 1u);
    std::string page = bank.questions[0], object;
    std::vector<std::string> texts;
    while (cutNextTag(page, "ovText", object))
        texts.push_back(getTag(object, "textTop") + " " + getTag(object, "ovString"));
    // The marker of the author's page stood at 140, and each line is its 20 pixels and 6 apart.
    EXPECT_EQ(texts, (std::vector<std::string>{"190 Good luck", "240 Footer", "40 My course", "90 Pick one",
                                               "140 > Mountains", "166 Part A", "192 > Rivers"}));
    EXPECT_EQ(getTag(bank.settings, "contentMenu"),
              "<mItem><nme>ovslashMountainsovdotovb</nme><dsplynme>Mountains</dsplynme></mItem>"
              "<mItem><nme>ovslashPartovspaceAovslash</nme><dsplynme>Part A</dsplynme><folder>1</folder></mItem>"
              "<mItem><nme>ovslashPartovspaceAovslashRiversovdotovb</nme><dsplynme>Rivers</dsplynme></mItem>"
              "<mItem>end</mItem>");
}

// A name without ".exe" still gets its bank beside it as NAME.ovz while the job runs, and loses it.
TEST_F(ContentsJobTest, AProgramNamedWithoutExtensionLeavesNoBankBehind)
{
    addExamProgram();
    saveAs = out() + "Course";
    answers = {false};
    run(contentsJob(ContentsJob::contentsProgram));
    EXPECT_EQ(outputFiles(), (std::vector<std::string>{"AUTORUN.INF", "Course", "ovCD.ico"}));
    EXPECT_EQ(read("AUTORUN.INF"), "[autorun]\r\nopen=Course\r\nicon=ovCD.ico\r\n");
    EXPECT_TRUE(launcher.started.empty()) << "the author said No";
}

// Without the exam program there is nothing to carry the contents: the job says so and stops.
TEST_F(ContentsJobTest, WithoutTheExamProgramNoContentsProgramIsWritten)
{
    run(contentsJob(ContentsJob::authorsContentsProgram, authorsPageFile()));
    EXPECT_EQ(notes, std::vector<std::string>{text(1142)});
    EXPECT_TRUE(proposed.empty());
    EXPECT_TRUE(outputFiles().empty());
}

// A program that cannot be put in place is said, with its reason; nothing is offered, no
// AUTORUN.INF names it, and the job's own files are gone.
TEST_F(ContentsJobTest, AContentsProgramThatCannotBeWrittenIsReported)
{
    addExamProgram();
    fs::create_directory(out() + "Contents.exe");
    run(contentsJob(ContentsJob::contentsProgram));
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes[0].starts_with(text(1186))) << notes[0];
    EXPECT_EQ(outputFiles(), std::vector<std::string>{"Contents.exe"});
    EXPECT_TRUE(launcher.started.empty());
}

// No to going on without missing files ends the job; the job's own bank and prepared page go too.
TEST_F(ContentsJobTest, NoToMissingFilesLeavesNothingBehind)
{
    addExamProgram();
    std::string page = authorsPage();
    page.insert(page.find("</qSettings>"), "<questionAudioAbs>/nowhere/gone.wav</questionAudioAbs><questionAudioRel>gone.wav</questionAudioRel>");
    const std::string file = folderOf(pageFolder) + "Contents page.ovq";
    ASSERT_TRUE(saveOvFile(page, file));
    answers = {false};
    run(contentsJob(ContentsJob::authorsContentsProgram, file));
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes[0].starts_with(text(1149))) << notes[0];
    EXPECT_TRUE(outputFiles().empty());
}

// A copy of a CD whose AUTORUN.INF the author changed is refused, naming that file as what keeps the
// engine from knowing the copy as its own, and keeps every byte. Before, the refusal named only
// the media folder, as if the author's own files were in it.
TEST_F(ContentsJobTest, ACopyWhoseAutorunWasChangedIsRefusedNamingIt)
{
    answers = {false};
    run(contentsJob(ContentsJob::webContents));
    ASSERT_TRUE(fs::exists(out() + "ovresources"));
    const std::string copy = folderOf(pageFolder) + "CD copy";
    fs::copy(out(), copy, fs::copy_options::recursive);
    std::ofstream(copy + "/AUTORUN.INF", std::ios::app) << "label=Geography\r\n";
    const testenv::FolderSnapshot before = testenv::snapshotOf(copy);
    saveAs = copy + "/Contents.html";
    notes.clear();
    run(contentsJob(ContentsJob::webContents));
    ASSERT_EQ(notes.size(), 1u) << testing::PrintToString(notes);
    EXPECT_TRUE(notes[0].starts_with(text(1188))) << notes[0];
    EXPECT_TRUE(notes[0].ends_with(text(1204) + "\n" + copy + "/AUTORUN.INF")) << notes[0];
    EXPECT_EQ(testenv::differing(before, testenv::snapshotOf(copy)), std::vector<std::string>{});
}

// An author's page without the marker is questioned: Yes makes the contents all the same, No
// writes nothing.
TEST_F(ContentsJobTest, AnAuthorsPageWithoutTheMarkerIsQuestioned)
{
    for (const bool goOn : {true, false}) {
        notes.clear();
        emptyOutput();
        answers = {goOn, false};
        run(contentsJob(ContentsJob::authorsWebContents, authorsPageFile(false)));
        ASSERT_FALSE(notes.empty());
        EXPECT_EQ(notes[0], text(1172));
        EXPECT_EQ(fs::exists(out() + "AUTORUN.INF"), goOn);
        EXPECT_EQ(proposed.empty(), !goOn);
        proposed.clear();
    }
}

TEST_F(ContentsJobTest, ACancelledSaveDialogWritesNothing)
{
    addExamProgram();
    cancel = true;
    for (const int kind : {ContentsJob::webContents, ContentsJob::contentsProgram}) {
        run(contentsJob(kind));
        EXPECT_TRUE(outputFiles().empty()) << kind;
    }
    EXPECT_EQ(proposed.size(), 2u);
}

// An author's page that is cut short or damaged gives a message or contents, never a crash
// (the sanitizers watch the run).
TEST_F(ContentsJobTest, ADamagedAuthorsPageNeverBreaksTheJob)
{
    addExamProgram();
    const std::string page = authorsPage();
    std::vector<std::string> damaged;
    for (const std::size_t length : {std::size_t(0), std::size_t(12), page.size() / 3, page.size() / 2, page.size() - 7})
        damaged.push_back(page.substr(0, length));
    for (const std::size_t at : {std::size_t(1), page.find("<ovText>") + 3, page.find("List of"), page.size() - 3}) {
        std::string mutated = page;
        mutated[at] = '<';
        damaged.push_back(mutated);
    }
    damaged.push_back(page + "<ovText><ovString>List of tests here");
    for (const std::string& bytes : damaged)
        for (const int kind : {ContentsJob::authorsWebContents, ContentsJob::authorsContentsProgram}) {
            const std::string file = folderOf(pageFolder) + "Damaged.ovq";
            ASSERT_TRUE(saveOvFile(bytes, file));
            notes.clear();
            run(contentsJob(kind, file));
            EXPECT_TRUE(!notes.empty() || fs::exists(out() + "AUTORUN.INF")) << kind << ": " << bytes;
            for (const auto& entry : fs::directory_iterator(out()))
                EXPECT_EQ(entry.path().filename().string().find("temp4453"), std::string::npos);
        }
}

} // namespace
