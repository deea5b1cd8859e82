// The engine's main form in the test process: what its construction takes and creates, the
// language it reads, and how the first showing runs the jobs and ends the program.
#include "enginefixture.h"

#include "dialogcomponent.h"
#include "keptpictures.h"
#include "masterstyle.h"
#include "ovfile.h"
#include "tzcolorbtn.h"
#include "versionresource.h"

#include <QApplication>
#include <QDir>

namespace {

using Engine = EngineFixture;

// Builds a job given as text in the registry value itself, where other tests put the path of a
// list file. For example, jobText(600, "/p.ovq") gives
// "<CreateChoice>600</CreateChoice><qfile3758>/p.ovq</qfile3758>"; without a file the second
// element stays there, empty.
std::string jobText(int kind, const std::string& file = "")
{
    return "<CreateChoice>" + std::to_string(kind) + "</CreateChoice><qfile3758>" + file + "</qfile3758>";
}

// A fresh store gives the default master style, as the editors show it, and stores none.
TEST_F(Engine, ConstructionCreatesTheMissingKeysWithTheirDefaults)
{
    const TMainForm& engine = start();
    // An empty value name reads the key's own default text, which is where construction puts the
    // names of the three keys.
    EXPECT_EQ(readValue(enginekeys::suite, ""), "Orvandel Suite");
    EXPECT_EQ(readValue(enginekeys::common, ""), "Orvandel Common Settings");
    EXPECT_EQ(readValue(enginekeys::engine, ""), "Orvandel Engine");
    EXPECT_EQ(engine.masterStyleName, masterstyle::defaultName);
    // False here means that the value is absent, which is not the same as stored and empty: the
    // form holds the default name without writing it to the store.
    EXPECT_FALSE(readValue(enginekeys::common, masterstyle::valueName));
}

// Covers the store that already has content: a text that is there is kept, and a job is moved out
// of the registry into the form.
TEST_F(Engine, ConstructionTakesTheJobsAndLeavesExistingKeysAsTheyAre)
{
    writeValue("", "Mine", enginekeys::suite);
    writeValue("MasterStyleName", "Clear", enginekeys::common);
    writeValue("processfile", jobText(600, "/p.ovq"));
    TMainForm& engine = start();
    EXPECT_EQ(readValue(enginekeys::suite, ""), "Mine");
    // Writing MasterStyleName above already created this key, so construction does not count it as
    // missing and gives it no default text.
    EXPECT_FALSE(readValue(enginekeys::common, ""));
    // The job is taken by emptying the value, not by deleting it, so the check is for "" and not
    // for an absent value.
    EXPECT_EQ(readValue(enginekeys::engine, "processfile"), "");
    EXPECT_EQ(engine.jobFile, jobText(600, "/p.ovq"));
    EXPECT_EQ(engine.masterStyleName, "Clear");
    EXPECT_NE(engine.configText().find("<CustomSuffix>"), std::string::npos);
    // A search backwards from position 0 can match only at the very start, so this checks that the
    // settings begin with this text.
    EXPECT_EQ(engine.defaultTestSettings.rfind("<creator>ed3</creator> ", 0), 0u);
    EXPECT_EQ(engine.windowTitle(), "Main");
    // Construction alone must not ask the program to end; that request comes with the first
    // showing.
    EXPECT_FALSE(applicationend::requested());
}

// The exporter does not know the engine: the form hands it the version that web pages name.
TEST_F(Engine, TheWebPagesGeneratorTagNamesTheEnginesVersion)
{
    TMainForm& engine = start();
    engine.exporter.scriptBlock('h', "ovMStyleSheet");
    // Both parts come from versionresource, so the expected tag follows a change of version
    // without an edit here.
    EXPECT_EQ(engine.exporter.genTag, std::string("<meta name=\"generator\" content=\"Orvandel ")
                                          + versionresource::fileDescription + " " + versionresource::fileVersion + "\">");
    EXPECT_EQ(engine.exporter.versionTexts.legalCopyright, versionresource::legalCopyright);
}

TEST_F(Engine, TheFirstShowingReadsItsSettingsAndWritesTheEngineVersion)
{
    writeValue("processfile", jobText(9));
    writeValue("lastBankOutputDir", "/banks/");
    writeValue("lastScormOutputDir", "/scorm/");
    // A position written this way is not taken: scormPosition still tests as false after the
    // showing, while the two folders beside it are read.
    writeValue("ScormPosition", "0x300");
    TMainForm& engine = run();
    EXPECT_EQ(readValue(enginekeys::engineVersion, ""), versionresource::fileVersion);
    EXPECT_EQ(engine.lastBankOutputDir, "/banks/");
    EXPECT_EQ(engine.lastScormOutputDir, "/scorm/");
    EXPECT_FALSE(engine.scormPosition);
    EXPECT_EQ(engine.createChoice, 9);
    EXPECT_TRUE(notes.empty()); // kind 9 runs nothing and says nothing
    EXPECT_TRUE(applicationend::requested());
}

// The folders a run's jobs chose are proposed again by the next run.
TEST_F(Engine, TheOutputFoldersOfARunAreKeptForTheNext)
{
    // A driver whose job changes one output folder on the form, as a choice in a save dialog
    // would, and leaves the others alone.
    class ChoosingDriver final : public JobDriver {
    public:
        bool run(TMainForm& engine, int) override
        {
            engine.lastBankOutputDir = "/chosen/banks/";
            return true;
        }
    };
    writeValue("processfile", jobText(0));
    writeValue("lastWebOutputDir", "/web/");
    JobDrivers drivers;
    // Kind 0 is the kind that the engine hands to makeBank, so the job text above reaches this
    // driver.
    drivers.install(DriverName::makeBank, std::make_unique<ChoosingDriver>());
    // The form is built here by hand because it has to take this test's own drivers; it owns them
    // from here on.
    form = std::make_unique<TMainForm>(std::move(drivers));
    form->startCall();
    EXPECT_EQ(readValue(enginekeys::engine, "lastBankOutputDir"), "/chosen/banks/");
    // The job never touched this folder, so keeping the folders at the end of a run must not lose
    // one that was only read.
    EXPECT_EQ(readValue(enginekeys::engine, "lastWebOutputDir"), "/web/");
}

TEST_F(Engine, AMissingLanguageFileEndsTheEngineBeforeAnyJob)
{
    QTemporaryDir emptyProgramFolder;
    platform::setProgramFolder(emptyProgramFolder.path().toStdString());
    writeValue("processfile", jobText(500, "/p.ovq"));
    run();
    // Driver runs are noted in the same list as messages, so this one entry also proves that no
    // job ran.
    EXPECT_EQ(notes, std::vector<std::string>{"message Cannot find language file."});
    EXPECT_TRUE(applicationend::requested());
    // The job is used up although it did not run: the next start will not find it again.
    EXPECT_EQ(readValue(enginekeys::engine, "processfile"), "");
    // The version is written only once a language file has been found, so a start that fails here
    // leaves no trace of it.
    EXPECT_FALSE(readValue(enginekeys::engineVersion, ""));
}

// A stored language name is not replaced by a default one when its file is missing: the engine
// ends with the same message.
TEST_F(Engine, AStoredLanguageWithoutAFileIsMissingToo)
{
    writeValue("Language", "Klingon", enginekeys::common);
    writeValue("processfile", jobText(500, "/p.ovq"));
    run();
    EXPECT_EQ(notes, std::vector<std::string>{"message Cannot find language file."});
}

TEST_F(Engine, WithoutAJobItSaysSoAndEnds)
{
    run();
    EXPECT_EQ(notes, std::vector<std::string>{"message No file to process. File called: "});
    EXPECT_TRUE(applicationend::requested());

    notes.clear();
    // The end request outlives the form that made it, so it is cleared before a second run in the
    // same test.
    applicationend::reset();
    writeValue("processfile", "/no/such/list.ovl");
    run();
    EXPECT_EQ(notes, std::vector<std::string>{"message No file to process. File called: /no/such/list.ovl"});
}

// Adds a folder of real list files, so that the queue can hold paths that open.
class EngineWithLists : public EngineFixture {
protected:
    // Writes a list that holds nothing but its kind and returns its full path; the file lasts as
    // long as the fixture. The check is an EXPECT because an ASSERT cannot be used in a function
    // that returns a value.
    std::string list(const char* name, int kind)
    {
        const std::string path = lists.path().toStdString() + "/" + name;
        EXPECT_TRUE(saveOvFile("<ovTestList> <CreateChoice>" + std::to_string(kind) + "</CreateChoice> </ovTestList>", path));
        return path;
    }
    QTemporaryDir lists;
};

TEST_F(EngineWithLists, EveryQueuedListRunsAsTheFirstListsKind)
{
    const std::string a = list("a.ovl", 7), b = list("b.ovl", 1), c = list("c.ovl", 0);
    writeValue("processfile", a);
    writeValue("processfile1", b);
    writeValue("processfile2", c);
    TMainForm& engine = run();
    EXPECT_EQ(notes, (std::vector<std::string>{"run makeZipPackage 0 kind 7 " + a, "run makeZipPackage 0 kind 7 " + b,
                                               "run makeZipPackage 0 kind 7 " + c}));
    // Only the kind is carried over: the text is each list's own, so the form ends up with c.ovl's
    // 0 while the run used 7.
    EXPECT_NE(engine.jobText.find("<CreateChoice>0</CreateChoice>"), std::string::npos); // the last list's text
    EXPECT_TRUE(applicationend::requested());
}

// A missing list costs only itself: the message takes its place in the order and the list after it
// still runs.
TEST_F(EngineWithLists, AQueuedListThatHasGoneIsSkippedWithAMessage)
{
    const std::string a = list("a.ovl", 3), c = list("c.ovl", 3);
    writeValue("processfile", a);
    writeValue("processfile1", "/gone.ovl");
    writeValue("processfile2", c);
    run();
    EXPECT_EQ(notes, (std::vector<std::string>{"run makeWebTest 2 kind 3 " + a,
                                               "message No file to process. File called: /gone.ovl",
                                               "run makeWebTest 2 kind 3 " + c}));
}

// A driver that stops (a cancelled save dialog) ends the run: the lists after it are not made,
// and their registry values stay empty.
TEST_F(EngineWithLists, ADriverThatStopsEndsTheRun)
{
    const std::string a = list("cancel.ovl", 0), b = list("b.ovl", 0);
    writeValue("processfile", a);
    writeValue("processfile1", b);
    run();
    EXPECT_EQ(notes, std::vector<std::string>{"run makeBank 5 kind 0 " + a});
    // The second list had already been taken from the registry when the first one stopped, and it
    // is not put back for the next start.
    EXPECT_EQ(readValue(enginekeys::engine, "processfile1"), "");
    EXPECT_TRUE(applicationend::requested());
}

TEST_F(EngineWithLists, PreviewsAndContentsEndTheRunAfterOneJob)
{
    for (const int kind : {500, 600, 102}) {
        notes.clear();
        applicationend::reset();
        // Each pass has to write the job again, because a start empties the value.
        writeValue("processfile", jobText(kind, "/p.ovq"));
        writeValue("processfile1", list("b.ovl", kind));
        run();
        ASSERT_EQ(notes.size(), 1u) << kind;
        EXPECT_EQ(notes[0].find("run "), 0u) << kind;
        EXPECT_TRUE(form->jobQueue.size() == 1) << kind; // left behind, as the registry value is empty
    }
}

// Without a CreateChoice the kind is -1 and stays so for the queue: b.ovl has kind 0 of its own
// but is not run as that. The queue is still emptied, unlike after a preview, which leaves its
// second job behind.
TEST_F(EngineWithLists, AFirstJobWithoutAKindRunsNothing)
{
    const std::string plain = lists.path().toStdString() + "/plain.ovl";
    ASSERT_TRUE(saveOvFile("<ovTestList> </ovTestList>", plain));
    writeValue("processfile", plain);
    writeValue("processfile1", list("b.ovl", 0));
    TMainForm& engine = run();
    EXPECT_EQ(engine.createChoice, -1);
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(engine.jobQueue.empty());
}

// A kind of output without a driver says so plainly, and the run ends.
TEST_F(EngineWithLists, AKindWithoutADriverSaysSo)
{
    writeValue("processfile", list("a.ovl", 0));
    // The second list shows that the run ends at the first missing driver: with two lists queued
    // there is still one message.
    writeValue("processfile1", list("b.ovl", 0));
    // An empty set of drivers: nothing is installed for any kind.
    form = std::make_unique<TMainForm>(JobDrivers());
    form->startCall();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("cannot make this kind of output yet (job kind 0)"), std::string::npos);
    EXPECT_TRUE(applicationend::requested());
}

TEST_F(Engine, TheLanguageFileGivesTextsCaptionsAndDialogTitles)
{
    writeValue("processfile", jobText(9));
    TMainForm& engine = run();
    EXPECT_EQ(engine.languageName, "English (UK)");
    EXPECT_EQ(engine.messageText(1171), "List of tests here");
    EXPECT_EQ(engine.messageText(999), "");
    // The first number past the engine's texts: a number outside the range gives an empty text.
    EXPECT_EQ(engine.messageText(firstEngineText + engineTextCount), "");
    EXPECT_EQ(engine.htmlLanguageTag, "windows-1252");
    EXPECT_EQ(engine.SaveBankDialog->title, "Save the question bank as");
    EXPECT_EQ(engine.SaveWebDialog->filter, "Web pages|*.htm;*.html");
    EXPECT_EQ(engine.ovDlg->windowTitle(), "Orvandel Engine");
    EXPECT_EQ(engine.ovDlg->DlgYes->text(), "Yes");

    // A question of a bank job as the author sees it, saved for the eye.
    TovDlg::setModalHook([](TovDlg& dialog) { keepPicture(dialog.grab(), "orvandel-engine-question.png"); });
    engine.ovDlg->showMessageBox(engine.messageText(1149) + "\r\n\r\n/tests/unit 1/q3.ovq, \r\n/tests/pictures/map.png",
                                 TovDlg::modeYesNo, TovDlg::defaultYes);
}

TEST_F(Engine, TheLanguageHeaderSetsFontsAndDirection)
{
    QTemporaryDir programFolder;
    const std::string folder = programFolder.path().toStdString();
    ASSERT_TRUE(QDir().mkpath(programFolder.path() + "/Languages"));
    // The fields are separated by tabs: a header line is a name and a value, a numbered text has
    // an empty field in the middle, and a component line has the component, its property and the
    // text. In "htmllanguagetag\the" the escape is a tab, so the value is "he" and not "the".
    ASSERT_TRUE(saveOvFile("<editor></editor><output>\r\ncharacterset\t0\r\ndirection\t1\r\nfontname\tDejaVu Sans\r\n"
                           "fontsize\t10\r\nhtmllanguagetag\the\r\n1148\t\tNothing to do.\r\n"
                           "SaveBankDialog\tTitle\tBank\r\nDlgOK\tHint7\tClose the message\r\n</output>",
                           folder + "/Languages/Test.txt"));
    platform::setProgramFolder(folder);
    writeValue("Language", "Test", enginekeys::common);
    writeValue("processfile", jobText(9));
    TMainForm& engine = run();
    EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
    // The direction belongs to the whole application, so it is put back at once, or later tests in
    // this process would be laid out from right to left.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // The form keeps the font name in lower case, whatever the file's spelling.
    EXPECT_EQ(engine.fontName, "dejavu sans");
    EXPECT_EQ(engine.font().pointSize(), 10);
    // The dialog's message is larger than the form's font: 12 points where the header gives 10.
    EXPECT_EQ(engine.ovDlg->ovMessage->font().pointSize(), 12);
    EXPECT_EQ(engine.htmlLanguageTag, "he");
    EXPECT_EQ(engine.messageText(1148), "Nothing to do.");
    EXPECT_EQ(engine.SaveBankDialog->title, "Bank");
    EXPECT_EQ(engine.ovDlg->DlgOK->toolTip(), "Close the message"); // a key holding "Hint" is a hint
}

} // namespace
