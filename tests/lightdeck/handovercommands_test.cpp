// The commands that hand work to other programs: the page being edited to the editor (queued,
// let go here, the editor woken or started), jobs for the engine (a preview, a set's output with
// its control style, a course), and a zip package unpacked by the real unzip.
#include "lightdeckfixture.h"
#include "setfiles.h"

#include "bankpages.h"
#include "bankreader.h"
#include "enginetool.h"
#include "handovertexts.h"
#include "instancelock.h"
#include "keyvalues.h"
#include "messagebroadcast.h"
#include "recordinglauncher.h"
#include "registry.h"
#include "settexts.h"
#include "shellrequests.h"
#include "tagtext.h"
#include "tdatreeview.h"

#include <QAction>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;
using namespace setfiles;

constexpr const char* editorKey = "Software\\Orvandel\\Editor";
constexpr const char* engineKey = "Software\\Orvandel\\Engine";

std::string stored(const char* key, const std::string& name)
{
    const std::map<std::string, std::string> values = keyValues(key);
    const auto found = values.find(name);
    return found == values.end() ? "(none)" : found->second;
}

void store(const char* key, const std::string& name, const std::string& value)
{
    platform::Registry registry;
    ASSERT_TRUE(registry.openKey(key, true));
    ASSERT_TRUE(registry.writeString(name, value));
}

class LightdeckHandOverCommands : public LightdeckWindowFixture {
protected:
    void SetUp() override
    {
        LightdeckWindowFixture::SetUp();
        form = makeMainForm();
        const std::pair<int, const char*> texts[] = {
            {settexts::setWord, "Set"},
            {handovertexts::editorNotFound, "No editor."},
            {handovertexts::unpacked, "Unpacked."},
            {handovertexts::notUnpacked, "Not unpacked:"},
            {handovertexts::pathHoldsTagMarker, "Tag in the path:"},
        };
        for (const auto& [n, text] : texts)
            form->model.messageText[n] = text;
    }

    // A set "Quiz" with two pages, opened; its path.
    std::string openSet(const std::string& settings = "")
    {
        fs::create_directories(inDocuments("Quiz"));
        std::string refs;
        for (int i = 0; i < 2; ++i) {
            writePage(page(i));
            refs += "<ovQuestionRef>" + reference(page(i), "p" + std::to_string(i) + ".ovq") + "</ovQuestionRef>";
        }
        const std::string path = inDocuments("Quiz/Quiz.ovl");
        writeSet(path, "<version>2</version><TestName>Quiz</TestName>" + settings + "<questionFiles>" + refs + "</questionFiles>");
        form->openList(path);
        return path;
    }

    std::string page(int i) const { return inDocuments("Quiz/p" + std::to_string(i) + ".ovq"); }

    // A control-button style folder, with its "color.txt" when colour is given.
    void styleFolder(const std::string& name, const char* colour)
    {
        fs::create_directories(programPath("cbuttons/" + name));
        if (colour)
            writeProgramFile("cbuttons/" + name + "/color.txt", colour);
    }

};

// The engine's start as the launcher saw it.
void expectEngineStarted(const testenv::RecordingLauncher& launcher, const std::string& programFolder)
{
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, programFolder + "/ovEngine");
    EXPECT_TRUE(launcher.started[0].arguments.empty());
}

// The output of the sender's kind (the set's stored one for the pop-up's create command; its zip
// package item once did nothing, and makes a zip package as the File menu's), with the control style of
// the first style folder the master style begins with, else the set's own; the colour from that
// style's "color.txt", white without one. Only the first job is written.
TEST_F(LightdeckHandOverCommands, CreateWritesTheSetsOutputJob)
{
    styleFolder("Testy", "clRed");
    styleFolder("Plain", "$00FF8000");
    styleFolder("Bare", nullptr);
    writeProgramFile("x/color.txt", "clBlue"); // outside cbuttons/
    QAction bankItem;
    bankItem.setObjectName("CreateBankMI");
    QPushButton webButton;
    webButton.setObjectName("ExportWebPagesBtn");
    QAction popUpItem;
    popUpItem.setObjectName("LstCreateMI");
    QAction zipItem;
    zipItem.setObjectName("LstCreateZipMI");

    const struct {
        const char* name;
        QObject* sender;
        std::string masterStyle, setStyle;
        const char *choice, *actual, *colour;
    } rows[] = {
        {"master style matches a folder", &bankItem, "Testy Blue", "Plain", "0", "Testy", "clRed"},
        {"no match: the set's own style", &webButton, "Comic", "Plain", "1", "0", "$00FF8000"},
        {"a style without color.txt", &webButton, "Comic", "Bare", "1", "0", "clWhite"},
        {"a style that leaves cbuttons/", &bankItem, "Comic", "../x", "0", "0", "clWhite"},
        {"the pop-up keeps the stored kind", &popUpItem, "Comic", "Plain", "3", "0", "$00FF8000"},
        {"the pop-up's zip package makes one", &zipItem, "Comic", "Plain", "7", "0", "$00FF8000"},
    };
    for (const auto& row : rows) {
        testenv::RecordingLauncher launcher;
        store(engineKey, "processfile", "");
        store(engineKey, "processfile1", "an earlier list");
        const std::string set = openSet("<controlStyle>" + row.setStyle + "</controlStyle><CreateChoice>3</CreateChoice>");
        form->model.masterStyleName = row.masterStyle;
        form->CreateCall(row.sender);

        const std::string text = storedText(set);
        EXPECT_EQ(getTag(text, "CreateChoice"), row.choice) << row.name;
        EXPECT_EQ(getTag(text, "controlStyleActual"), row.actual) << row.name;
        EXPECT_EQ(getTag(text, "ControlColour"), row.colour) << row.name;
        EXPECT_EQ(keyValues(engineKey), (std::map<std::string, std::string>{{"processfile", set}, {"processfile1", "an earlier list"}}))
            << row.name << ": only the first job is written";
        expectEngineStarted(launcher, program.path().toStdString());
        form->closeList();
    }
    EXPECT_TRUE(messages.empty());
}

// The real engine takes the job "Create bank" left and writes a bank that the exam program's
// reader opens, with the set's name and both pages.
TEST_F(LightdeckHandOverCommands, TheEngineMakesABankOfTheSet)
{
    testenv::RecordingLauncher launcher;
    openSet();
    form->findChild<QAction*>("CreateBankMI")->trigger();
    ASSERT_EQ(launcher.started.size(), 1u);

    const QTemporaryDir output;
    const std::string folder = output.path().toStdString() + "/";
    const enginetool::Run engine = enginetool::run(programPath(""), folder);
    ASSERT_TRUE(engine.ended) << engine.output;
    const bankfile::Read bank = bankfile::openBank(folder + "Quiz.ovb", bankfile::Variant::Local);
    ASSERT_EQ(bank.status, bankfile::Status::Ok) << bank.message;
    EXPECT_EQ(getTag(bank.bank.settings, "TestName"), "Quiz");
    EXPECT_EQ(bankfile::pageCount(bank.bank.questionSection, 1000), 2u);
    EXPECT_EQ(stored(engineKey, "processfile"), "") << "the engine took its job";
}

// A preview names the page being edited; the course items name no page.
TEST_F(LightdeckHandOverCommands, PreviewAndCoursesWriteShortJobs)
{
    const std::string set = openSet();
    {
        testenv::RecordingLauncher launcher;
        form->PreviewQuestion();
        EXPECT_TRUE(launcher.started.empty()) << "no page being edited, no preview";
        form->loadQuestion(1, true);
        form->PreviewQuestion();
        EXPECT_EQ(stored(engineKey, "processfile"), "<CreateChoice>500</CreateChoice><qfile3758>" + page(1) + "</qfile3758>");
        expectEngineStarted(launcher, program.path().toStdString());
    }
    for (const auto& [item, kind] : {std::pair{"BuildCourseWebMI", "101"}, std::pair{"BuildCourseExamMI", "102"}}) {
        testenv::RecordingLauncher launcher;
        form->findChild<QAction*>(item)->trigger();
        EXPECT_EQ(stored(engineKey, "processfile"), std::string("<CreateChoice>") + kind + "</CreateChoice><qfile3758></qfile3758>");
        expectEngineStarted(launcher, program.path().toStdString());
    }
}

// The editor running: listens for its message while holding its lock, in a thread of its own as
// another program would.
class RunningEditor {
public:
    RunningEditor()
        : thread(QThread::create([this] {
              platform::InstanceLock lock("ovEditorv1Running");
              platform::MessageListener listener("ovEditorAlreadyRunning", [this] {
                  ++heard;
                  return true;
              });
              QEventLoop events;
              loop = &events;
              ready = true;
              events.exec();
              loop = nullptr;
          }))
    {
        thread->start();
        if (!QTest::qWaitFor([this] { return ready.load(); }, 10000))
            ADD_FAILURE() << "the editor's stand-in did not start";
    }
    ~RunningEditor()
    {
        QMetaObject::invokeMethod(loop, "quit", Qt::QueuedConnection);
        thread->wait();
    }
    std::atomic<int> heard{0};

private:
    std::atomic<bool> ready{false};
    QEventLoop* loop = nullptr;
    std::unique_ptr<QThread> thread;
};

// The page goes to the editor's queue and is let go here; a running editor is woken, else the
// editor is started. With all 40 numbers pending the request takes 39 again.
TEST_F(LightdeckHandOverCommands, OpenInEditorHandsThePageOver)
{
    openSet();
    form->loadQuestion(0, true);
    form->OpenQuestionInEditor();
    EXPECT_EQ(messages, std::vector<std::string>{"No editor."});
    EXPECT_EQ(form->model.currentQuestion, 0) << "no editor: the page stays";

    form->model.editorPath = "/opt/orvandel/OVE";
    std::string pending;
    for (int n = 0; n < 40; ++n)
        pending = shellrequests::appended(pending, {shellrequests::openCall, "/elsewhere/p" + std::to_string(n) + ".ovq"});
    store(editorKey, "shellfile", pending);
    {
        testenv::RecordingLauncher launcher;
        RunningEditor editor;
        form->OpenQuestionInEditor();
        EXPECT_EQ(stored(editorKey, "shellfile"),
                  pending + "<file39><call>openShellCall</call><path>" + page(0) + "</path></file39>");
        EXPECT_EQ(editor.heard, 1);
        EXPECT_TRUE(launcher.started.empty()) << "the running editor is not started again";
    }
    EXPECT_EQ(form->model.currentQuestion, -1);
    EXPECT_EQ(form->model.pageFile, "");
    EXPECT_EQ(form->model.fileStatus.text().find(page(0)), std::string::npos);
    EXPECT_EQ(form->TestPages->currentWidget(), form->QuestionDisplayTab);
    EXPECT_FALSE(form->TestTree->OnMouseDown) << "presses off until the selection changes";

    store(editorKey, "shellfile", "");
    form->loadQuestion(1, true);
    testenv::RecordingLauncher launcher;
    form->OpenQuestionInEditor();
    EXPECT_EQ(stored(editorKey, "shellfile"), "<file0><call>openShellCall</call><path>" + page(1) + "</path></file0>");
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, "/opt/orvandel/OVE");
    EXPECT_TRUE(launcher.started[0].arguments.empty());
    EXPECT_EQ(messages.size(), 1u);
}

// A path holding a tag would change the structure of the queue or the job: refused with its
// message, nothing written, nothing started.
TEST_F(LightdeckHandOverCommands, APathHoldingATagIsNotHandedOver)
{
    const std::string set = openSet();
    form->model.editorPath = "/opt/orvandel/OVE";
    form->loadQuestion(0, true);
    const std::string tagged = inDocuments("Quiz/p<b>.ovq");
    writePage(tagged);
    form->model.pageFile = tagged;
    testenv::RecordingLauncher launcher;
    form->OpenQuestionInEditor();
    EXPECT_EQ(stored(editorKey, "shellfile"), "(none)");
    EXPECT_EQ(messages, std::vector<std::string>{"Tag in the path:\r\n" + tagged});
    EXPECT_EQ(form->model.currentQuestion, 0) << "the page stays";

    form->model.pageRefs[0][0] = reference(tagged, "p<b>.ovq");
    form->PreviewQuestion();
    EXPECT_EQ(stored(engineKey, "processfile"), "(none)");
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_EQ(messages.size(), 2u);
}

// The real unzip, waited for: a package whose name has blanks and begins with "-" unpacks into its
// folder without overwriting and without leaving it; a damaged package and a missing unzip say why.
TEST_F(LightdeckHandOverCommands, UnZipUnpacksIntoTheFolderAndSaysHowItWent)
{
    const fs::path folder = fs::path(inDocuments("lesson one"));
    fs::create_directories(folder);
    std::ofstream(folder / "kept.txt") << "the author's own";
    const fs::path source = fs::path(inDocuments("source"));
    fs::create_directories(source / "pages");
    std::ofstream(source / "kept.txt") << "from the package";
    std::ofstream(source / "pages" / "q1.ovq") << "a page";
    const fs::path archive = folder / "-my lesson.zip";
    QProcess zip;
    zip.setWorkingDirectory(QString::fromStdString(source.string()));
    zip.start("zip", {"-q", "-r", QString::fromStdString(archive.string()), "kept.txt", "pages"});
    ASSERT_TRUE(zip.waitForFinished(30000) && zip.exitCode() == 0) << zip.readAllStandardError().toStdString();

    chosenFile = archive.string();
    form->UnZipFile();
    EXPECT_EQ(messages, std::vector<std::string>{"Unpacked."});
    EXPECT_EQ(form->model.lastSetFolder, folder.string() + "/");
    std::ifstream kept(folder / "kept.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the author's own");
    EXPECT_TRUE(fs::exists(folder / "pages" / "q1.ovq"));

    messages.clear();
    const fs::path damaged = folder / "damaged.zip";
    std::ofstream(damaged) << "PK\x03\x04 not a zip at all";
    chosenFile = damaged.string();
    form->UnZipFile();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Not unpacked:", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find(damaged.string()), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("End-of-central-directory"), std::string::npos) << "unzip's reason follows: " << messages[0];

    messages.clear();
    const char* searchPath = std::getenv("PATH");
    const std::string kept2 = searchPath ? searchPath : "";
    setenv("PATH", inDocuments("no programs").c_str(), 1);
    chosenFile = archive.string();
    form->UnZipFile();
    setenv("PATH", kept2.c_str(), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("unzip"), std::string::npos) << "the reason names the missing program: " << messages[0];

    messages.clear();
    chosenFile.clear();
    form->UnZipFile();
    EXPECT_TRUE(messages.empty()) << "cancelled";
}

} // namespace
