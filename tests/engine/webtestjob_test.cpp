// The web test, SCORM package and site file jobs, run by the engine's main form on real test
// lists with every dialog answered through its seam: where the output goes in a run of several
// lists, what the test's own files beside its list change, when a SCORM package's folders may be
// emptied, how the archive is made and reported, what a site file carries, and that an output
// that was not written is said and never offered.
#include "bankjobfixture.h"
#include "engineprogram.h"
#include "webtestjobfixture.h"

#include "dialogcomponent.h"
#include "filebytes.h"
#include "outputfolder.h"
#include "paths.h"
#include "sitefileunpacker.h"
#include "steppedclock.h"
#include "textoperations.h"
#include "tzcolorbtn.h"
#include "workfolder.h"

#include <QFile>
#include <QTimer>

#include <filesystem>

namespace {

using bankjobtest::folderOf;
namespace fs = std::filesystem;

constexpr const char* webTest = "<CreateChoice>1</CreateChoice>";
constexpr const char* scorm = "<CreateChoice>3</CreateChoice>";

class WebTestJob : public WebTestJobFixture {
protected:
    void SetUp() override
    {
        WebTestJobFixture::SetUp();
        // The save dialog is answered with saveAs, or with its proposed name in the output folder.
        DialogComponent::setExecuteHook([this](DialogComponent& dialog) {
            proposed.push_back(dialog.objectName().toStdString() + ": " + dialog.fileName.toStdString());
            confirmsOverwrite = dialog.confirmOverwrite;
            dialog.fileName = QString::fromStdString(saveAs.empty() ? out() + dialog.fileName.toStdString() : saveAs);
            return true;
        });
    }

    std::string out() const { return folderOf(output); }
    std::string previewFolder() const { return runtime.path().toStdString() + "/orvandel/scormpreview/"; }

    QTemporaryDir output;
};

// The start page and its resources folder go where the author chose; the browser is offered
// the start page, and the folder is remembered for web tests.
TEST_F(WebTestJob, AWebTestGoesWhereChosenAndIsOfferedInTheBrowser)
{
    const bankjobtest::TestFixture fixture(9000, webTest);
    saveAs = out() + "My quiz.htm";
    runLists({fixture.listNamed("It's, a test.ovl")});

    EXPECT_EQ(proposed, std::vector<std::string>{"SaveWebDialog: Itsatest.htm"});
    EXPECT_FALSE(confirmsOverwrite);
    EXPECT_EQ(namesIn(out()), (std::vector<std::string>{"Myquiz.htm", "Myquizres"}));
    EXPECT_TRUE(paths::isExistingFile(out() + "Myquizres/index.html"));
    EXPECT_EQ(notes, std::vector<std::string>{text(1167)});
    EXPECT_EQ(launcher.opened, std::vector<std::string>{out() + "Myquiz.htm"});
    EXPECT_EQ(readValue(enginekeys::engine, "lastWebOutputDir"), out());
    EXPECT_EQ(getTag(form->jobText, "creationdate").size(), 14u);
}

// An expert review run lifts the list's exam settings before the pages are written from them.
TEST_F(WebTestJob, AnExpertReviewRunWritesThePagesWithoutTheExamSettings)
{
    const bankjobtest::TestFixture fixture(
        9000, std::string(webTest) + " <isExam>1</isExam> <TimeLimit>30</TimeLimit> <PresentInRandomOrder>1</PresentInRandomOrder> ");
    {
        platform::Registry registry;
        ASSERT_TRUE(registry.openKey(enginekeys::engine, true));
        registry.writeInteger("expertreview", 1);
    }
    runLists({fixture.listPath()});
    for (const auto& [tag, value] :
         {std::pair{"isExam", "0"}, {"TimeLimit", "0"}, {"PresentInRandomOrder", "0"}, {"ShowAnswer", "1"}})
        EXPECT_EQ(getTag(form->jobText, tag), value) << tag;
    EXPECT_TRUE(paths::isExistingFile(out() + "Fixturetest.htm"));
}

// Each kind starts from its own remembered folder with its own dialog and proposed name; a
// remembered folder that is gone gives way to the list's folder, never the folder the engine runs
// in (which nobody may write to). A cancelled dialog ends the run with nothing written.
TEST_F(WebTestJob, EachKindStartsFromItsRememberedFolder)
{
    const QTemporaryDir remembered;
    const std::string base = remembered.path().toStdString();
    for (const char* kind : {"web", "server", "scorm"})
        std::filesystem::create_directories(base + "/" + kind);
    struct Row {
        int createChoice;
        bool folderGone;
        std::string dialog; // "{list}" stands for the list's folder
    } rows[] = {
        {1, false, "SaveWebDialog " + base + "/web/: Fixturetest.htm"},
        {2, false, "SaveWebDialog " + base + "/server/: Fixturetest.htm"},
        {3, false, "SaveWebDialog " + base + "/scorm/: Fixturetest"},
        {4, false, "SaveNetDialog " + base + "/scorm/: Fixturetest.ovw"},
        {5, false, "SaveNetDialog " + base + "/scorm/: Fixturetest.ovw"},
        {1, true, "SaveWebDialog {list}: Fixturetest.htm"},
        {3, true, "SaveWebDialog {list}: Fixturetest"},
    };
    for (const Row& row : rows) {
        const bankjobtest::TestFixture fixture(9000, "<CreateChoice>" + std::to_string(row.createChoice) + "</CreateChoice>");
        const std::string gone = row.folderGone ? "/gone" : "";
        writeValue("lastWebOutputDir", base + gone + "/web/");
        writeValue("lastActiveWebOutputDir", base + gone + "/server/");
        writeValue("lastScormOutputDir", base + gone + "/scorm/");
        std::vector<std::string> asked;
        DialogComponent::setExecuteHook([&asked](DialogComponent& dialog) {
            asked.push_back(dialog.objectName().toStdString() + " " + dialog.initialDir.toStdString() + ": "
                            + dialog.fileName.toStdString());
            return false;
        });
        runLists({fixture.listPath()});
        std::string expected = row.dialog;
        if (const auto at = expected.find("{list}"); at != std::string::npos)
            expected.replace(at, 6, fixture.folder());
        EXPECT_EQ(asked, std::vector<std::string>{expected}) << row.createChoice;
        EXPECT_EQ(scormAsked, 0);
        EXPECT_TRUE(notes.empty()) << notes.front();
    }
}

// Later lists go beside the first without a dialog; "a b" and "ab" both give the name "ab", and
// the second never overwrites the first. Only the last job of the run offers its output.
TEST_F(WebTestJob, QueuedListsGoBesideTheFirstAndACollidingNameGetsANumber)
{
    const bankjobtest::TestFixture fixture(9000, webTest);
    runLists({fixture.listNamed("a b.ovl"), fixture.listNamed("ab.ovl"), fixture.listNamed("a,b.ovl")});

    EXPECT_EQ(proposed, std::vector<std::string>{"SaveWebDialog: ab.htm"});
    EXPECT_EQ(namesIn(out()), (std::vector<std::string>{"ab.htm", "ab_2.htm", "ab_2res", "ab_3.htm", "ab_3res", "abres"}));
    EXPECT_EQ(notes, std::vector<std::string>{text(1167)});
    EXPECT_EQ(launcher.opened, std::vector<std::string>{out() + "ab_3.htm"});
}

// The group passwords beside the list go into the job; its wording file replaces the engine's
// texts for the rest of the run (here the closing question), comment dropped.
TEST_F(WebTestJob, TheTestsOwnFilesBesideItsListAreRead)
{
    const bankjobtest::TestFixture fixture(9000, webTest);
    filebytes::write(fixture.folder() + "Fixture test.gpw", "teachers\tapple\r\n");
    filebytes::write(fixture.folder() + "Fixture test.lang", "1167\t\tOpen it now?ovReturnIn the browser. // asked last\r\n"
                                                             "999\t\tNot an engine text\r\n");
    answers = {false};
    runLists({fixture.listPath()});

    EXPECT_TRUE(form->jobText.ends_with("<grppswrds>teachers\tapple\r\n</grppswrds>")) << form->jobText.substr(form->jobText.size() - 80);
    EXPECT_EQ(notes, std::vector<std::string>{"Open it now?\r\nIn the browser."});
    EXPECT_TRUE(launcher.opened.empty()) << "the author said No";
}

// Without its files the author may stop this job; the next list of the run is still made.
TEST_F(WebTestJob, NoToMissingFilesEndsOnlyThatJob)
{
    const bankjobtest::TestFixture broken(9000, webTest), whole(9000, webTest);
    fs::remove(broken.folder() + "media/sound.wav");
    answers = {false};
    runLists({broken.listPath(), whole.listNamed("Whole.ovl")});

    ASSERT_EQ(notes.size(), 2u);
    EXPECT_TRUE(notes[0].starts_with(text(1149))) << notes[0];
    EXPECT_EQ(notes[1], text(1167));
    EXPECT_EQ(namesIn(out()), (std::vector<std::string>{"Whole.htm", "Wholeres"}));
}

// A page that cannot take its place is named, nothing of the output is left, and nothing is
// offered to open.
TEST_F(WebTestJob, AnOutputThatWasNotWrittenIsReportedAndNotOffered)
{
    const bankjobtest::TestFixture fixture(9000, webTest);
    fs::create_directory(out() + "Fixturetest.htm"); // the start page's place is taken by a folder
    runLists({fixture.listPath()});

    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes[0].starts_with(text(outputfolder::refusedText))) << notes[0];
    EXPECT_TRUE(notes[0].ends_with(text(outputfolder::blockingText) + "\nFixturetest.htm/")) << notes[0];
    EXPECT_EQ(namesIn(out()), std::vector<std::string>{"Fixturetest.htm"});
    EXPECT_TRUE(launcher.opened.empty());
}

// Yes to "open it in the web browser now?" with the system's launcher, whose xdg-open is a
// stand-in: it notes that it started, then waits for the test's word (or the end of the test) and
// exits as xdg-open does when the browser it ran failed. Before, the engine gave up waiting after five seconds and ended,
// and a browser that took longer to fail (one that cannot start as root takes about that long)
// was never said. The engine's clock is stepped by the test, so no test waits that long.
class BrowserOpener : public WebTestJob {
protected:
    void SetUp() override
    {
        WebTestJob::SetUp();
        platform::setLauncher(nullptr);
        const std::string opener = bin.path().toStdString() + "/xdg-open";
        filebytes::write(opener, "#!/bin/sh\n: > \"$0.started\"\n"
                                 "while [ ! -e \"$0.go\" ] && [ -e \"$0\" ]; do sleep 0.02; done\nexit 4\n");
        fs::permissions(opener, fs::perms::owner_all);
        pathBefore = std::getenv("PATH");
        setenv("PATH", (bin.path().toStdString() + ":" + pathBefore).c_str(), 1);
    }

    void TearDown() override
    {
        answerOpener(); // a stand-in still waiting ends
        setenv("PATH", pathBefore.c_str(), 1);
        WebTestJob::TearDown();
    }

    // Once the stand-in has started: the clock moves on by milliseconds, then the stand-in fails.
    void failOpenerAfter(std::int64_t milliseconds)
    {
        QObject::connect(&ticker, &QTimer::timeout, [this, milliseconds] {
            if (!QFile::exists(bin.path() + "/xdg-open.started"))
                return;
            ticker.stop();
            clock.elapsed += milliseconds;
            answerOpener();
        });
        ticker.start(5);
    }

    void answerOpener() { filebytes::write(bin.path().toStdString() + "/xdg-open.go", ""); }

    QTemporaryDir bin;
    std::string pathBefore;
    SteppedClock clock;
    QTimer ticker;
};

TEST_F(BrowserOpener, ABrowserThatFailsSecondsLaterIsSaidBeforeTheEngineEnds)
{
    const bankjobtest::TestFixture fixture(9000, webTest);
    saveAs = out() + "My quiz.htm";
    failOpenerAfter(6000);
    runLists({fixture.listPath()});

    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0], text(1167));
    EXPECT_EQ(notes[1], text(1199) + "\r\n" + out() + "Myquiz.htm");
}

// An opener still running when a failure would have been said has started the browser: the engine
// ends without a message, and the opener is left to run on.
TEST_F(BrowserOpener, TheEngineEndsWhenTheOpenerOutlastsAFailure)
{
    const bankjobtest::TestFixture fixture(9000, webTest);
    saveAs = out() + "My quiz.htm";
    QObject::connect(&ticker, &QTimer::timeout, [this] {
        if (QFile::exists(bin.path() + "/xdg-open.started"))
            clock.elapsed += 1000;
    });
    ticker.start(5);
    runLists({fixture.listPath()});

    EXPECT_EQ(notes, std::vector<std::string>{text(1167)});
    EXPECT_FALSE(QFile::exists(bin.path() + "/xdg-open.go")) << "the opener was still running";
}

class SiteJob : public WebTestJob {
protected:
    std::string workFolder() const { return runtime.path().toStdString() + "/orvandel/res271203ov/"; }
    std::string siteFile() const { return out() + "Fixturetest.ovw"; }
};

// A plain site file: the pages scrambled (the unpacker refuses a page that does not unscramble),
// the media byte for byte, the test as a server bank with the answer lists and the character
// set, and no control page of its own; the work folder is gone afterwards.
TEST_F(SiteJob, APlainSiteFileCarriesTheTestAndItsBank)
{
    const bankjobtest::TestFixture fixture(9000, "<CreateChoice>4</CreateChoice>");
    runLists({fixture.listPath()});
    EXPECT_EQ(notes, std::vector<std::string>{text(1166)});

    const sitefiletest::Unpacked site = sitefiletest::unpackSiteFile(siteFile(), sitefiletest::Pages::Scrambled);
    ASSERT_TRUE(site.ok) << site.error;
    for (const char* name : {"content.ovb", "settings.htm", "resultsspec.ovdata", "q0.htm", "buttons\\owl.gif"})
        EXPECT_NE(site.find(name), nullptr) << name;
    EXPECT_EQ(site.find("control.htm"), nullptr);
    EXPECT_EQ(site.find(".orvandel-output"), nullptr) << "the engine's marker is no file of the site";
    EXPECT_TRUE(site.find("settings.htm")->bytes.find("<ovcontrol><html>") != std::string::npos);
    const auto carried = [&site](const std::string& bytes) {
        return std::any_of(site.records.begin(), site.records.end(), [&](const auto& r) { return r.bytes == bytes; });
    };
    EXPECT_TRUE(carried(fixture.picture));
    EXPECT_TRUE(carried(fixture.sound));

    const std::string bankPath = out() + "content.ovb";
    ASSERT_TRUE(filebytes::write(bankPath, site.find("content.ovb")->bytes).ok);
    const bankfile::Read bank = bankfile::openBank(bankPath, bankfile::Variant::Server);
    ASSERT_EQ(bank.status, bankfile::Status::Ok) << bank.message;
    for (const char* tag : {"qalist", "palist"})
        EXPECT_NE(bank.bank.settings.find(std::string("<") + tag + ">"), std::string::npos) << tag;
    EXPECT_EQ(getTag(bank.bank.settings, "cSet"), std::to_string(form->charSet));
    EXPECT_EQ(getTag(form->jobText, "cSet"), std::to_string(form->charSet)) << "the job keeps what the bank step added";
    EXPECT_FALSE(fs::exists(workFolder()));
}

// A site file with its own suffix carries the pages as they are, the control page among them,
// and no bank.
TEST_F(SiteJob, ASiteFileWithItsOwnSuffixCarriesThePagesInTheClear)
{
    const bankjobtest::TestFixture fixture(9000, "<CreateChoice>5</CreateChoice>");
    runLists({fixture.listPath()});
    EXPECT_EQ(notes, std::vector<std::string>{text(1166)});

    const sitefiletest::Unpacked site = sitefiletest::unpackSiteFile(siteFile(), sitefiletest::Pages::Plain);
    ASSERT_TRUE(site.ok) << site.error;
    for (const char* name : {"control.htm", "q0.htm"}) {
        ASSERT_NE(site.find(name), nullptr) << name;
        EXPECT_TRUE(site.find(name)->bytes.starts_with("<html>")) << name;
    }
    ASSERT_NE(site.find("settings.htm"), nullptr);
    EXPECT_NE(site.find("settings.htm")->bytes.find("<ovcontrol><html>"), std::string::npos);
    ASSERT_NE(site.find("resultsspec.ovdata"), nullptr);
    EXPECT_TRUE(site.find("resultsspec.ovdata")->bytes.starts_with("<qqst0>")) << site.find("resultsspec.ovdata")->bytes;
    EXPECT_EQ(site.find("content.ovb"), nullptr);
    EXPECT_FALSE(fs::exists(workFolder()));
}

// A site file goes through the site file dialog under ".ovw" (the configuration's custom suffix
// is empty) into the remembered SCORM folder. One whose place a folder takes is said before
// anything is made, never announced; nothing is left, in the place or the work folder.
TEST_F(SiteJob, ASiteFileThatCannotTakeItsPlaceIsReportedBeforeItIsMade)
{
    const bankjobtest::TestFixture fixture(9000, "<CreateChoice>4</CreateChoice>");
    fs::create_directory(siteFile());
    runLists({fixture.listPath()});

    EXPECT_EQ(proposed, std::vector<std::string>{"SaveNetDialog: Fixturetest.ovw"});
    ASSERT_EQ(notes.size(), 1u);
    const std::string note = replaceAll(notes[0], "\r", "");
    EXPECT_TRUE(note.starts_with(text(1191) + "\n\n" + siteFile() + ": ")) << note;
    EXPECT_EQ(namesIn(out()), std::vector<std::string>{"Fixturetest.ovw"});
    EXPECT_TRUE(fs::is_empty(siteFile()));
    EXPECT_FALSE(fs::exists(workFolder()));
    EXPECT_EQ(readValue(enginekeys::engine, "lastScormOutputDir"), out());
}

class ScormJob : public WebTestJob {
protected:
    std::string package() const { return out() + "Fixturetest/"; }
};

// With ScZip 0 no archive is made; the package's start page is offered through the preview page
// in the private runtime folder, whose target.js names it.
TEST_F(ScormJob, APackageWithoutArchiveIsOfferedThroughThePreviewPage)
{
    const bankjobtest::TestFixture fixture(9000, std::string(scorm) + "<ScZip>0</ScZip>");
    runLists({fixture.listPath()});

    EXPECT_EQ(proposed, std::vector<std::string>{"SaveWebDialog: Fixturetest"}) << "a package is a folder";
    EXPECT_EQ(scormAsked, 1);
    EXPECT_TRUE(launcher.runs.empty());
    EXPECT_TRUE(paths::isExistingFile(package() + "Content/index.html"));
    EXPECT_EQ(getTag(form->jobText, "srtAuto") + getTag(form->jobText, "popUpWindow") + getTag(form->jobText, "isExam"), "000");
    EXPECT_EQ(notes, std::vector<std::string>{text(1167)});
    EXPECT_EQ(launcher.opened, std::vector<std::string>{previewFolder() + "Preview.html"});
    EXPECT_NE(filebytes::read(previewFolder() + "target.js").value_or("").find("file://" + package() + "Content/index.html"),
              std::string::npos);
    EXPECT_EQ(readValue(enginekeys::engine, "lastScormOutputDir"), out());
}

// ScZip missing means an archive: zip runs in the package folder, as the package is made in the
// output's work folder, with an argument list and writes in a work folder beside the package;
// the archive then takes the package's name, and both take their place.
TEST_F(ScormJob, ZipRunsInThePackageFolderAndItsArchiveTakesThePackagesName)
{
    const bankjobtest::TestFixture fixture(9000, scorm);
    launcher.onRun = [](const testenv::RecordingLauncher::Start& run) {
        filebytes::write(run.arguments.at(1), "archive");
        return platform::RunResult{true, 0, {}};
    };
    answers = {false};
    runLists({fixture.listPath()});

    ASSERT_EQ(launcher.runs.size(), 1u);
    const testenv::RecordingLauncher::Start& zip = launcher.runs[0];
    EXPECT_EQ(zip.program, "zip");
    const fs::path package = zip.workingFolder;
    EXPECT_EQ(package.filename(), "Fixturetest");
    EXPECT_TRUE(workfolder::isWorkFolderOf(package.parent_path().parent_path().filename().string(), "Fixturetest"));
    ASSERT_EQ(zip.arguments.size(), 3u);
    EXPECT_EQ(zip.arguments[0], "-r");
    const fs::path temporary = zip.arguments[1];
    EXPECT_EQ(temporary.parent_path().parent_path(), package.parent_path()) << "beside the package, outside what is packed";
    EXPECT_TRUE(workfolder::isWorkFolderName(temporary.parent_path().filename().string())) << zip.arguments[1];
    EXPECT_EQ(zip.arguments[2], ".");
    EXPECT_EQ(filebytes::read(out() + "Fixturetest.zip"), "archive");
    EXPECT_EQ(namesIn(out()), (std::vector<std::string>{"Fixturetest", "Fixturetest.zip"}));
    EXPECT_EQ(notes, std::vector<std::string>{text(1167)});
}

TEST_F(ScormJob, AFailingZipIsReportedAndTheOlderArchiveStays)
{
    const bankjobtest::TestFixture fixture(9000, scorm);
    filebytes::write(out() + "Fixturetest.zip", "an older archive");
    launcher.onRun = [](const testenv::RecordingLauncher::Start&) {
        return platform::RunResult{true, 15, "zip error: Could not create output file"};
    };
    answers = {true, false};
    runLists({fixture.listPath()});

    ASSERT_EQ(notes.size(), 2u);
    EXPECT_TRUE(notes[0].starts_with(text(1190))) << notes[0];
    EXPECT_NE(notes[0].find("Could not create output file"), std::string::npos) << notes[0];
    EXPECT_EQ(filebytes::read(out() + "Fixturetest.zip"), "an older archive");
    EXPECT_EQ(notes[1], text(1167));
}

// Exporting again over the engine's own package replaces it whole; a folder of the same name
// that holds someone else's files stops the job with every file kept.
TEST_F(ScormJob, OnlyTheEnginesOwnPackageIsReplaced)
{
    const bankjobtest::TestFixture fixture(9000, std::string(scorm) + "<ScZip>0</ScZip>");
    answers = {false};
    runLists({fixture.listPath()});
    filebytes::write(package() + "Content/stale.htm", "from before");
    notes.clear();
    answers = {false};
    runLists({fixture.listPath()});
    EXPECT_FALSE(fs::exists(package() + "Content/stale.htm"));
    EXPECT_TRUE(paths::isExistingFile(package() + "Content/index.html"));
    EXPECT_EQ(notes, std::vector<std::string>{text(1167)});

    const std::string theirs = out() + "Theirs/";
    fs::create_directories(theirs + "Content");
    filebytes::write(theirs + "notes.txt", "mine");
    filebytes::write(theirs + "Content/index.html", "my page");
    notes.clear();
    runLists({fixture.listNamed("Theirs.ovl")});
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes[0].starts_with(text(1188))) << notes[0];
    EXPECT_EQ(namesIn(theirs), (std::vector<std::string>{"Content", "notes.txt"}));
    EXPECT_EQ(filebytes::read(theirs + "Content/index.html"), "my page");
}

// A list whose name is too short to give a base name (here a queued one, which goes without a
// dialog) would make the chosen folder the package: the job stops and the folder keeps its files.
TEST_F(ScormJob, AnEmptyNameLeavesTheChosenFolderUntouched)
{
    const bankjobtest::TestFixture fixture(9000, std::string(scorm) + "<ScZip>0</ScZip>");
    filebytes::write(out() + "keep.txt", "kept");
    runLists({fixture.listPath(), fixture.listNamed("abc")});

    EXPECT_EQ(scormAsked, 2);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes[0].starts_with(text(1192))) << notes[0];
    EXPECT_EQ(namesIn(out()), (std::vector<std::string>{"Fixturetest", "keep.txt"}));
    EXPECT_EQ(filebytes::read(out() + "keep.txt"), "kept");
}

TEST_F(ScormJob, CancellingTheDetailsEndsTheRun)
{
    const bankjobtest::TestFixture fixture(9000, scorm);
    cancelScorm = true;
    runLists({fixture.listPath(), fixture.listNamed("Second.ovl")});
    EXPECT_EQ(scormAsked, 1) << "the queued list is not run";
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(namesIn(out()).empty());
}

} // namespace
