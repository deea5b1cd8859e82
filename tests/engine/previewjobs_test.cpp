// The preview jobs, run by the engine's main form on real page files with every dialog answered
// through its seam: job 500 builds a one-page bank in the private runtime folder and opens it in
// the exam program (through the bank file type, or through the launch file and the exam program
// beside the engine); job 600 writes the page as one web page with its media beside it and opens
// it in the browser. Damaged pages give a message or a page without them, never a crash.
#include "bankjobfixture.h"
#include "enginefixture.h"
#include "engineprogram.h"

#include "enginejobs.h"
#include "examlaunchfile.h"
#include "filebytes.h"
#include "filetypes.h"
#include "ovfile.h"
#include "paths.h"
#include "recordinglauncher.h"
#include "scopedenvironment.h"

#include <filesystem>

namespace {

using bankjobtest::folderOf;
namespace fs = std::filesystem;

class PreviewJob : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The style sheet a web page takes from the program folder, as it ships.
        fs::create_directories(program.path() + "Settings");
        fs::copy_file(testenv::programFolder() + "Settings/style.css", program.path() + "Settings/style.css");
        platform::setProgramFolder(program.path());
        environment.set("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().toStdString());
        answerFromAnswers();
        answerDialogsWithSaveAs();
    }

    // A page file of the pages' folder: a question text and a picture beside the page.
    std::string writePage(const std::string& name, const std::string& question)
    {
        fs::create_directories(pages() + "media");
        filebytes::write(pages() + "media/picture.jpg", picture);
        const std::string text = bankjobtest::element(
            "ovText", "<id>T0a</id><textName>Question</textName><feedback>0</feedback><textLeft>30</textLeft>"
                      "<textTop>40</textTop><textWidth>500</textWidth><ovString>" + question + "</ovString>");
        const std::string image = bankjobtest::element(
            "ovPicture", "<id>P0a</id><feedback>0</feedback><picFilePathAbs>/nowhere/picture.jpg</picFilePathAbs>"
                         "<picFilePathRel>media/picture.jpg</picFilePathRel>");
        const std::string page = pages() + name;
        EXPECT_TRUE(saveOvFile(bankjobtest::element("ovQuestion", "<qSettings><version>2</version><xSize>640</xSize>"
                                                                  "<ySize>400</ySize></qSettings>" + text + image),
                               page));
        return page;
    }

    // The name under which the exporter of the last run registered a file ("" when it did not).
    std::string outputNameOf(const std::string& file) const
    {
        for (std::size_t n = 0; n < static_cast<std::size_t>(form->exporter.mediaCount); ++n)
            if (form->exporter.mediaFiles[n] == file)
                return form->exporter.outputName(n);
        return {};
    }

    TMainForm& preview(int kind, const std::string& page)
    {
        writeValue("processfile", enginejobs::shortJob(kind, page));
        form = std::make_unique<TMainForm>(standardDrivers());
        form->startCall();
        return *form;
    }

    void setExamVersion(const std::string& version)
    {
        writeValue("", version, enginekeys::examVersion);
    }

    // The bank file type's open command names an exam program outside the program folder.
    std::string registerBankType()
    {
        const std::string exam = folderOf(elsewhere) + "OVX";
        filebytes::write(exam, "\x7F" "ELF registered exam program");
        platform::Registry registry;
        registry.setRoot(platform::RegistryRoot::ClassesRoot);
        EXPECT_TRUE(registry.openKey(filetypes::openCommandKey(filetypes::bank), true));
        registry.writeString("", "\"" + exam + "\" openShellCall \"%1\"");
        return exam;
    }

    std::string text(int n) const { return form->messageText(n); }
    std::string pages() const { return folderOf(pageFolder); }
    std::string bank() const { return runtime.path().toStdString() + "/orvandel/ovLightdeck/singleq.ovb"; }

    bankjobtest::ProgramFolder program;
    QTemporaryDir runtime, pageFolder, output, elsewhere;
    testenv::ScopedEnvironment environment;
    const std::string picture = bankjobtest::jpegBytes();
    testenv::RecordingLauncher launcher;
};

// --- Job 500 ---

// The bank holds the one page and its picture, with the default settings and every way off the
// page switched off; the exam program beside the engine gets it through the launch file.
TEST_F(PreviewJob, AQuestionOpensThroughTheLaunchFileInTheExamProgramBesideTheEngine)
{
    const std::string exam = program.addExamProgram();
    setExamVersion("1.0.0.0");
    const std::string page = writePage("rivers.ovq", "Which river is the longest?");
    preview(500, page);

    EXPECT_EQ(notes, std::vector<std::string>{});
    EXPECT_TRUE(proposed.empty()) << "a question preview asks for no file";
    const bankjobtest::ReadBank read = bankjobtest::readBank(bank());
    ASSERT_EQ(read.status, bankfile::Status::Ok);
    ASSERT_EQ(read.questions.size(), 1u);
    EXPECT_EQ(getTag(getTag(read.questions[0], "ovText"), "ovString"), "Which river is the longest?");
    EXPECT_EQ(bankjobtest::mediumOf(read, getTag(read.questions[0], "ovPicture"), "picFilePathAbs"), picture);
    for (const auto& [tag, value] : {std::pair{"finishButton", "0"}, {"forwardButton", "0"}, {"backButton", "0"},
                                     {"helpButton", "0"}, {"sliderStatus", "1"}, {"questionPreview", "1"},
                                     {"cSetG", "0"}, {"numQinBank", "1"}, {"TestName", "0"},
                                     {"ControlColour", "clWhite"}})
        EXPECT_EQ(getTag(read.settings, tag), value) << tag;
    EXPECT_EQ(getTag(read.settings, "creationdate").size(), 14u);

    EXPECT_EQ(examlaunchfile::take(), bank());
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, exam);
    EXPECT_TRUE(launcher.started[0].arguments.empty());
}

TEST_F(PreviewJob, AQuestionOpensThroughTheBankFileTypeWithoutALaunchFile)
{
    program.addExamProgram();
    const std::string registered = registerBankType();
    setExamVersion("2.1");
    preview(500, writePage("rivers.ovq", "Which river is the longest?"));
    EXPECT_EQ(notes, std::vector<std::string>{});
    EXPECT_EQ(examlaunchfile::take(), std::nullopt);
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, registered);
    EXPECT_EQ(launcher.started[0].arguments, (std::vector<std::string>{"openShellCall", bank()}));
}

// The second preview replaces the first one's bank: one bank in the folder, holding the second page.
TEST_F(PreviewJob, TwoPreviewsInARowReplaceTheSameBank)
{
    program.addExamProgram();
    setExamVersion("1.0");
    preview(500, writePage("first.ovq", "First question"));
    preview(500, writePage("second.ovq", "Second question"));
    const bankjobtest::ReadBank read = bankjobtest::readBank(bank());
    ASSERT_EQ(read.questions.size(), 1u);
    EXPECT_EQ(getTag(getTag(read.questions[0], "ovText"), "ovString"), "Second question");
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(fs::path(bank()).parent_path()))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"singleq.ovb"});
    EXPECT_EQ(launcher.started.size(), 2u);
}

// A test list beside the page (an exam with a time limit and its own name) changes nothing: the
// settings are the configured defaults, or the built-in ones, with the navigation switched off.
TEST_F(PreviewJob, AQuestionPreviewIgnoresThePagesOwnTestList)
{
    program.addExamProgram();
    setExamVersion("1.0");
    const std::string page = writePage("rivers.ovq", "Which river is the longest?");
    testlistfile::List list;
    list.settingsText =
        "<version>2</version> <TestName>Own list</TestName> <isExam>1</isExam> <TimeLimit>30</TimeLimit>";
    list.references.push_back(testlistfile::newReference(page));
    ASSERT_TRUE(testlistfile::save(list, pages() + "rivers.ovl", ""));
    ASSERT_TRUE(filebytes::write(pages() + "rivers.txt", "<TestName>Settings file</TestName>").ok);

    preview(500, page);
    std::string settings = bankjobtest::readBank(bank()).settings;
    EXPECT_EQ(getTag(settings, "TestName"), "0");
    EXPECT_EQ(getTag(settings, "isExam"), "0");
    EXPECT_EQ(getTag(settings, "TimeLimit"), "0");

    fs::create_directories(program.path() + "Settings");
    ASSERT_TRUE(saveOvFile("<defaultQuestionListSettings><TestName>Configured</TestName><backButton>1</backButton>"
                           "<isExam>0</isExam></defaultQuestionListSettings>",
                           program.path() + "Settings/Config.ovc"));
    preview(500, page);
    settings = bankjobtest::readBank(bank()).settings;
    EXPECT_EQ(getTag(settings, "TestName"), "Configured");
    EXPECT_EQ(getTag(settings, "backButton"), "0");
    EXPECT_EQ(getTag(settings, "ShowAnswer"), "") << "no built-in default joins the configured ones";
}

// The master style's name finds the control style among the style folders; its colour comes along.
TEST_F(PreviewJob, TheMasterStyleNameChoosesTheControlStyle)
{
    program.addExamProgram();
    setExamVersion("1.0");
    fs::create_directories(program.path() + "cbuttons/Harbour");
    for (const auto& image : fs::directory_iterator(program.path() + "cbuttons"))
        if (image.is_regular_file())
            fs::copy_file(image.path(), program.path() + "cbuttons/Harbour/" + image.path().filename().string());
    ASSERT_TRUE(filebytes::write(program.path() + "cbuttons/Harbour/color.txt", "clNavy").ok);
    writeValue("MasterStyleName", "Harbour lights", enginekeys::common);
    preview(500, writePage("rivers.ovq", "Which river is the longest?"));
    const bankjobtest::ReadBank read = bankjobtest::readBank(bank());
    EXPECT_EQ(getTag(read.settings, "controlStyleActual"), "Harbour");
    EXPECT_EQ(getTag(read.settings, "ControlColour"), "clNavy");
}

// A missing or old exam program is said and the bank is still made; an exam program that cannot
// be started is said too, and its launch file does not stay behind for the next start. The exam
// program beside the engine came with it: it is never taken for an old one, also before it has
// run once and recorded its version (on a fresh machine the preview once warned, then opened).
TEST_F(PreviewJob, AnExamProgramThatIsOldOrCannotStartIsSaid)
{
    const std::string exam = program.addExamProgram();
    const std::string page = writePage("rivers.ovq", "Which river is the longest?");
    launcher.canStart = false;
    preview(500, page);
    EXPECT_EQ(notes, std::vector<std::string>{text(1187) + "\r\n" + exam}) << "no version recorded, none needed";
    EXPECT_EQ(bankjobtest::readBank(bank()).questions.size(), 1u);
    EXPECT_EQ(examlaunchfile::take(), std::nullopt);

    launcher.canStart = true;
    const std::string registered = registerBankType();
    for (const char* version : {"", "0.9"}) {
        SCOPED_TRACE(version);
        setExamVersion(version);
        notes.clear();
        preview(500, page);
        EXPECT_EQ(notes, std::vector<std::string>{text(1177)}) << "an exam program elsewhere is judged by its version";
        EXPECT_EQ(launcher.started.back().program, registered);
    }

    notes.clear();
    fs::remove(exam);
    fs::remove(registered);
    const std::size_t started = launcher.started.size();
    preview(500, page);
    EXPECT_EQ(notes, std::vector<std::string>{text(1177)});
    EXPECT_EQ(bankjobtest::readBank(bank()).questions.size(), 1u) << "the job goes on without an exam program";
    EXPECT_EQ(launcher.started.size(), started) << "nothing more is started";
}

// Expert review reaches the bank job's settings right after the stamps; a normal run keeps the
// list's own.
TEST_F(PreviewJob, AnExpertReviewRunLiftsTheExamSettingsOfABank)
{
    const bankjobtest::TestFixture fixture(
        9000, "<isExam>1</isExam> <TimeLimit>30</TimeLimit> <PresentInRandomOrder>1</PresentInRandomOrder> "
              "<ShowAnswer>0</ShowAnswer> ");
    saveAs = folderOf(output) + "Reviewed.ovb";
    answers = {false}; // not opened
    for (const bool review : {true, false}) {
        writeValue("processfile", fixture.listPath());
        {
            platform::Registry registry;
            ASSERT_TRUE(registry.openKey(enginekeys::engine, true));
            registry.writeInteger("expertreview", review ? 1 : 0);
        }
        form = std::make_unique<TMainForm>(standardDrivers());
        form->startCall();
        const std::string settings = bankjobtest::readBank(saveAs).settings;
        const std::vector<std::string> values{getTag(settings, "isExam"), getTag(settings, "TimeLimit"),
                                              getTag(settings, "PresentInRandomOrder"), getTag(settings, "ShowAnswer")};
        const std::vector<std::string> expected =
            review ? std::vector<std::string>{"0", "0", "0", "1"} : std::vector<std::string>{"1", "30", "1", "0"};
        EXPECT_EQ(values, expected) << (review ? "review" : "normal");
    }
}

// --- Job 600 ---

// The page goes where the author chose (asked before replacing a file), its picture into
// ovresources/ beside it under the name the page gives it, and the page is opened.
TEST_F(PreviewJob, APageIsWrittenWithItsMediaBesideItAndOpened)
{
    writeValue("lastWebOutputDir", folderOf(output));
    const std::string page = writePage("rivers.ovq", "Which river is the longest?");
    saveAs = folderOf(output) + "Rivers preview.html";
    preview(600, page);

    EXPECT_EQ(proposed, std::vector<std::string>{"rivers.html"});
    EXPECT_EQ(askedFolders, std::vector<std::string>{folderOf(output)});
    EXPECT_TRUE(confirmsOverwrite);
    EXPECT_EQ(notes, std::vector<std::string>{});
    const std::string html = filebytes::read(saveAs).value_or("");
    EXPECT_NE(html.find("Which river is the longest?"), std::string::npos) << html;
    const std::string medium = "ovresources/" + outputNameOf(pages() + "media/picture.jpg");
    EXPECT_EQ(filebytes::read(folderOf(output) + medium), picture) << medium;
    EXPECT_EQ(launcher.opened, std::vector<std::string>{saveAs});
    EXPECT_EQ(readValue(enginekeys::engine, "lastWebOutputDir"), folderOf(output));

    // A changed picture shows as it is now at the next preview.
    const std::string other = bankjobtest::jpegBytes() + std::string(16, '\0');
    filebytes::write(pages() + "media/picture.jpg", other);
    preview(600, page);
    EXPECT_EQ(filebytes::read(folderOf(output) + medium), other);
}

TEST_F(PreviewJob, ACancelledPagePreviewWritesNothing)
{
    preview(600, writePage("rivers.ovq", "Which river?"));
    EXPECT_EQ(proposed.size(), 1u);
    EXPECT_TRUE(fs::is_empty(folderOf(output)));
    EXPECT_TRUE(launcher.opened.empty());
    EXPECT_TRUE(notes.empty());
}

// An ovresources folder of the author's own is never emptied; a browser that cannot start is said.
TEST_F(PreviewJob, APagePreviewKeepsAnAuthorsFolderAndSaysWhenTheBrowserCannotStart)
{
    const std::string page = writePage("rivers.ovq", "Which river?");
    saveAs = folderOf(output) + "rivers.html";
    fs::create_directories(folderOf(output) + "ovresources");
    filebytes::write(folderOf(output) + "ovresources/notes.txt", "mine");
    preview(600, page);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes[0].starts_with(text(1188))) << notes[0];
    EXPECT_EQ(filebytes::read(folderOf(output) + "ovresources/notes.txt"), "mine");
    EXPECT_TRUE(launcher.opened.empty());

    notes.clear();
    fs::remove_all(folderOf(output) + "ovresources");
    launcher.canStart = false;
    preview(600, page);
    EXPECT_EQ(notes, std::vector<std::string>{text(1195) + "\r\n" + saveAs});
    EXPECT_TRUE(paths::isExistingFile(saveAs));
}

// --- Damaged pages ---

// A page damaged inside its objects is named and left out of the one web page, as every output
// names a page it leaves out; the author may go on without it or stop. Before, the page was
// written as if whole, or left out without a word.
TEST_F(PreviewJob, APageLeftOutOfTheWebPageIsNamed)
{
    const std::string page = writePage("rivers.ovq", "Which river is the longest?");
    std::string stored = ovOpen(page);
    stored.erase(stored.find("</ovText>") + 7, 1); // "</ovTex>": the text runs into the picture
    ASSERT_TRUE(saveOvFile(stored, page));
    saveAs = folderOf(output) + "rivers.html";
    answers = {false};
    preview(600, page);
    EXPECT_EQ(notes, std::vector<std::string>{text(1149) + "\n" + page});
    EXPECT_TRUE(launcher.opened.empty()) << "the author stopped";

    notes.clear();
    preview(600, page);
    EXPECT_EQ(notes, std::vector<std::string>{text(1149) + "\n" + page});
    const std::string html = filebytes::read(saveAs).value_or("");
    EXPECT_EQ(html.find("Which river is the longest?"), std::string::npos) << html;
    EXPECT_EQ(launcher.opened, std::vector<std::string>{saveAs});
}

// A page cut short or with bytes changed, previewed by either job under the sanitizers, gives
// the report's message or a page without it; nothing crashes.
TEST_F(PreviewJob, DamagedPagesNeverCrashEitherJob)
{
    program.addExamProgram();
    setExamVersion("1.0");
    const std::string page = writePage("rivers.ovq", "Which river is the longest?");
    const std::string good = filebytes::read(page).value();
    std::vector<std::string> damaged;
    for (const std::size_t length : {std::size_t(0), std::size_t(5), good.size() / 3, good.size() / 2, good.size() - 1})
        damaged.push_back(good.substr(0, length));
    for (const std::size_t at : {std::size_t(0), std::size_t(7), good.size() / 4, good.size() / 2, good.size() - 3}) {
        std::string flipped = good;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x5A);
        damaged.push_back(flipped);
    }
    damaged.push_back("<ovQuestion><qSettings><version>2</version></qSettings><ovPicture><picFilePathAbs>");
    saveAs = folderOf(output) + "damaged.html";
    for (std::size_t k = 0; k < damaged.size(); ++k) {
        ASSERT_TRUE(filebytes::write(page, damaged[k]).ok);
        for (const int kind : {500, 600}) {
            notes.clear();
            launcher.opened.clear();
            launcher.started.clear();
            preview(kind, page);
            const bool opened = kind == 500 ? !launcher.started.empty() : !launcher.opened.empty();
            EXPECT_TRUE(opened || !notes.empty()) << "job " << kind << ", damage " << k;
        }
    }
}

} // namespace
