#include "webtestjob.h"

#include "codepage.h"
#include "copiedoutputquestion.h"
#include "datestamp.h"
#include "dialogcomponent.h"
#include "exportertemplates.h"
#include "filebytes.h"
#include "folders.h"
#include "foldertree.h"
#include "jobpages.h"
#include "languageoverride.h"
#include "launcher.h"
#include "outputfolder.h"
#include "ovfile.h"
#include "pageelements.h"
#include "paths.h"
#include "placedoutput.h"
#include "programfolder.h"
#include "questionpagewriter.h"
#include "reviewsettings.h"
#include "scormpreview.h"
#include "sitefile.h"
#include "tagtext.h"
#include "textoperations.h"
#include "tmainform.h"
#include "tovdlg.h"
#include "tovprog.h"
#include "tscorm.h"
#include "webtestnames.h"
#include "ziparchive.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace {

// Language texts of the engine that these jobs show.
enum WebText {
    nothingForWeb = 1148,
    webGettingReady = 1159,
    webCaption = 1162,
    preparingPages = 1163,
    writingPages = 1164,
    serverTestMade = 1165,
    siteFileMade = 1166,
    openTest = 1167,
    outputNotWritten = 1191,
    noOutputName = 1192,
    workFolderKept = 1197,
};

// A file of the output as the message names it: its path, and the system's reason when it gave one.
std::string withReason(const std::string& path, const std::string& error)
{
    return error.empty() ? path : path + ": " + error;
}

class WebTestRun {
public:
    WebTestRun(TMainForm& engine, int kind, std::set<std::string>& written) : engine(engine), kind(kind), written(written) {}

    bool makeWebTest();

private:
    bool isSiteFile() const { return kind == ovExport::siteFile || kind == ovExport::customSiteFile; }
    bool isScorm() const { return kind == ovExport::scormPackage; }
    std::string text(int n) const { return engine.messageText(n); }
    void show(const jobpages::ListedMessage& message) const
    {
        jobpages::show(engine, message, TovDlg::modeOk, TovDlg::defaultYes);
    }
    bool ask(const jobpages::ListedMessage& message) const
    {
        return jobpages::show(engine, message, TovDlg::modeYesNo, TovDlg::defaultYes) != TovDlg::mrNo;
    }

    std::string& rememberedFolder() const;
    bool chooseOutput();
    std::string writingPath(const std::string& path) const { return placing.writingPath(path); }
    bool beginOutput(const std::string& path);
    bool makePackageFolders();
    void readTestFiles();
    bool writePages();
    void finishSiteFile(const TestLists& lists);
    void writeSiteBank(const TestLists& lists);
    void packScorm();
    void close();

    TMainForm& engine;
    const int kind;
    std::set<std::string>& written;
    std::string base;    // the output's name, made from the test list's
    std::string output;  // the start page, or the site file
    std::string package; // a SCORM package's folder
    std::string userList;
    std::vector<std::string> unwritten; // files of the output that could not be written
    std::string keptFolder;             // a site file's work folder, kept when the site file was not made
    PlacedOutput placing;
};

std::string& WebTestRun::rememberedFolder() const
{
    switch (webtestnames::rememberedFolder(engine.createChoice, kind)) {
    case webtestnames::RememberedFolder::scorm: return engine.lastScormOutputDir;
    case webtestnames::RememberedFolder::activeWeb: return engine.lastActiveWebOutputDir;
    case webtestnames::RememberedFolder::web: break;
    }
    return engine.lastWebOutputDir;
}

bool WebTestRun::chooseOutput()
{
    const std::string suffix = isSiteFile() ? webtestnames::siteFileSuffix(engine.configText(), kind) : ".htm";
    std::string& folder = rememberedFolder();
    if (engine.outputChosen) {
        output = paths::join(folder, base + suffix);
    } else {
        DialogComponent& dialog = isSiteFile() ? *engine.SaveNetDialog : *engine.SaveWebDialog;
        dialog.initialDir = engine.saveDialogFolder(folder);
        dialog.fileName = codepage::toQString(base + (engine.createChoice == 3 && !isSiteFile() ? "" : suffix));
        if (!engine.chooseOutputFile(dialog))
            return false;
        const std::string chosen = codepage::fromQString(dialog.fileName);
        folder = paths::folderOf(chosen);
        output = paths::join(folder, webtestnames::chosenName(chosen, suffix));
        engine.outputChosen = true;
    }
    output = webtestnames::freeOutputPath(output, written);
    written.insert(output);
    return true;
}

// Starts the output, whose main entry is path (a site file, else a folder), in a work folder
// beside it (PlacedOutput); false, with the author told why, when that place cannot take it.
bool WebTestRun::beginOutput(const std::string& path)
{
    const outputfolder::Result begun =
        placing.begin(path, isSiteFile() ? PlacedOutput::Entry::file : PlacedOutput::Entry::folder);
    if (begun.ok)
        return true;
    if (isSiteFile())
        engine.showJobEnd(text(outputNotWritten) + crLf + crLf + withReason(output, begun.reason), JobEnd::failed);
    else
        copiedoutputquestion::showNotPlaced(engine, begun);
    return false;
}

// The package folder and its Content folder, both emptied only when an earlier export made
// them; the output becomes Content/index.html. False when the job cannot go on.
bool WebTestRun::makePackageFolders()
{
    package = paths::changeExtension(output, "");
    if (paths::fileName(package).empty()) {
        // The chosen folder itself would become the package.
        engine.showJobEnd(text(noOutputName) + crLf + crLf + paths::folderOf(output), JobEnd::failed);
        return false;
    }
    if (!beginOutput(package))
        return false;
    for (const std::string& folder : {package, paths::join(package, "Content")}) {
        const outputfolder::Result ready = outputfolder::makeReady(writingPath(folder));
        if (!ready.ok) {
            copiedoutputquestion::showNotPlaced(engine, ready);
            return false;
        }
    }
    output = paths::join(package, "Content/index.html");
    return true;
}

// The test's own files beside its list: settings, the wording of the engine's texts (kept for
// the rest of the run) and group passwords.
void WebTestRun::readTestFiles()
{
    jobpages::appendSettingsFile(engine);
    for (const std::string& file : {paths::changeExtension(engine.jobFile, ".lang"),
                                    paths::join(paths::folderOf(engine.jobFile), "settingsFile.lang")})
        if (paths::isExistingFile(file)) {
            applyLanguageOverride(filebytes::read(file).value_or(""), engine.messageTexts);
            break;
        }
    const std::string passwords = paths::changeExtension(engine.jobFile, ".gpw");
    if (paths::isExistingFile(passwords))
        engine.jobText += "<grppswrds>" + ovOpen(passwords) + "</grppswrds>";
}

// Writes the test-level and question pages; false when the output folder was refused.
bool WebTestRun::writePages()
{
    if (isSiteFile())
        engine.exporter.siteFilePath = output;
    if (!isScorm() && !beginOutput(isSiteFile() ? output : ovExport::webTestFolder(output))) {
        engine.ovProg->hide();
        return false;
    }
    const outputfolder::Result ready = engine.exporter.makeOutputFolders(writingPath(output), engine.htmlLanguageTag,
                                                                         kind, engine.jobText, jobpages::sources(engine));
    if (!ready.ok) {
        engine.ovProg->hide();
        copiedoutputquestion::showNotPlaced(engine, ready);
        return false;
    }
    std::string testName = getTag(engine.jobText, "TestName");
    if (testName == "0")
        testName = paths::fileName(engine.jobFile);
    const TestPageJob pageJob{engine.jobText, engine.configText(), [this](int n) { return text(n); }};
    unwritten = engine.exporter.writeTestPages(engine.exporter.toHtmlEntities(testName), writingPath(output), userList, pageJob);
    engine.ovProg->showProgress(0, "", text(writingPages));

    ExporterTemplates templates(engine.exporter);
    WebJob job = jobpages::webJob(engine, templates);
    job.setProgressCount = [this](int position) { engine.ovProg->setProgressCount(position); };
    QuestionPageWriter writer(engine.exporter, job);
    for (const UnwrittenFile& file : writer.writeQuestionPages(testName).unwritten)
        unwritten.push_back(withReason(file.path, file.error));
    if (isSiteFile())
        finishSiteFile(writer.lists());
    return true;
}

// Packs the work folder into the site file and removes the folder. When any part of the site is
// missing, the folder, the only copy of the generated test, is kept for the message to name.
void WebTestRun::finishSiteFile(const TestLists& lists)
{
    const std::string folder = engine.exporter.resourceFolder;
    if (kind == ovExport::siteFile)
        writeSiteBank(lists);
    if (unwritten.empty()) {
        const SiteFileResult written = writeSiteFile(folder, writingPath(output), kind == ovExport::siteFile);
        if (written.ok) {
            if (const std::optional<std::filesystem::path> runtime = platform::runtimeFolder().path)
                deleteFolderTree(folder, true, true, paths::storedPath(*runtime));
            return;
        }
        unwritten.push_back(withReason(output, written.error));
        if (written.failedPath != writingPath(output))
            unwritten.push_back(written.failedPath);
    }
    keptFolder = folder;
}

// A plain site file carries the test as a server's question bank too, content.ovb, with the
// answer lists the pages were written with and the settings the test has beside its list.
void WebTestRun::writeSiteBank(const TestLists& lists)
{
    ovExport& exporter = engine.exporter;
    const std::string folder = exporter.resourceFolder;
    exporter.prepareTest("", true, true, ovExport::wholeTest, engine.jobText, jobpages::sources(engine));
    exporter.resourceFolder = folder;
    jobpages::appendSettingsFile(engine);
    engine.jobText += "<qalist>" + trimTrailingComma(lists.userQAnswersG) + "</qalist>";
    engine.jobText += "<palist>" + trimTrailingComma(lists.pUserAnswersG) + "</palist>";
    engine.jobText = setTag(engine.jobText, "cSet", std::to_string(engine.charSet));
    const std::string bank = paths::join(folder, "content.ovb");
    const bankfile::WriteResult written = exporter.writeBank(bank, false, engine.jobText);
    if (!written.ok)
        unwritten.push_back(withReason(bank, written.error));
}

// The archive beside the package, made with it: beside a copy, it takes the place of the copy's
// archive together with the package.
void WebTestRun::packScorm()
{
    if (!isScorm() || getTagInt(engine.jobText, "ScZip", 1) != 1)
        return;
    const std::string archive = package + ".zip";
    const ziparchive::Result packed = ziparchive::pack(writingPath(package), ".", writingPath(archive));
    if (!packed.ok)
        engine.showJobEnd(ziparchive::message(text(ziparchive::failedText), archive, packed), JobEnd::failed);
}

void WebTestRun::close()
{
    if (engine.createChoice == 2) {
        show(jobpages::webClosing(engine, text(serverTestMade)));
    } else if (kind == ovExport::siteFile) {
        show(jobpages::webClosing(engine, text(siteFileMade)));
    } else if (kind == ovExport::customSiteFile) {
        const std::string custom = getTag(engine.configText(), "CustomMessage");
        show(jobpages::webClosing(engine, custom.empty() ? text(siteFileMade) : custom));
    } else if (ask(jobpages::webClosing(engine, text(openTest)))) {
        std::string opened = output;
        if (isScorm()) {
            const scormpreview::Result preview = scormpreview::write(output, platform::programFolder());
            if (!preview.ok) {
                engine.showJobEnd(preview.error, JobEnd::failed);
                return;
            }
            opened = preview.page;
        }
        platform::launcher().openDocument(opened);
    }
}

bool WebTestRun::makeWebTest()
{
    base = webtestnames::baseName(engine.jobFile);
    if (!chooseOutput())
        return false;
    if (isScorm()) {
        if (!engine.Scorm->askScormDetails(engine.jobText)) {
            engine.noteJobEnd(JobEnd::cancelled);
            return false;
        }
        if (!makePackageFolders())
            return true;
    }
    userList = webtestnames::userListReference(kind, engine.createChoice, engine.jobText);
    engine.jobText = setTag(engine.jobText, "creationdate", dateStamp());
    engine.jobText = setTag(engine.jobText, "creationDisplayDate", displayDate());
    if (engine.expertReview)
        setReviewSettings(engine.jobText);

    jobpages::collect(engine);
    engine.ovProg->initProgress(0, engine.questionCount);
    engine.ovProg->showProgress(0, text(webCaption), text(webGettingReady));
    if (engine.questionCount == 0) {
        engine.ovProg->hide();
        engine.showJobEnd(text(nothingForWeb), JobEnd::refused);
        return true;
    }
    engine.ovProg->initProgress(0, engine.questionCount);
    engine.ovProg->showProgress(0, "", text(preparingPages));
    if (!jobpages::prepare(engine, false)) {
        engine.ovProg->hide();
        return true;
    }
    if (getTagInt(engine.jobText, "numQinBank", 0) < 1) {
        engine.ovProg->hide();
        engine.showJobEnd(text(nothingForWeb), JobEnd::refused);
        return true;
    }
    if (isScorm())
        for (const char* tag : {"srtAuto", "popUpWindow", "isExam"})
            engine.jobText = setTag(engine.jobText, tag, "0");
    readTestFiles();
    if (!writePages())
        return true;
    engine.ovProg->hide();
    engine.ovProg->lower();
    if (!unwritten.empty()) {
        std::string names;
        for (const std::string& file : unwritten)
            names += crLf + placing.placedPath(file);
        if (!keptFolder.empty())
            names += std::string(crLf) + crLf + text(workFolderKept) + crLf + keptFolder;
        engine.showJobEnd(text(outputNotWritten) + crLf + names, JobEnd::failed);
        return true;
    }
    packScorm();
    if (!placing.putInPlace(engine))
        return true;
    if (engine.jobQueue.empty())
        close();
    else if (const jobpages::ListedMessage sounds = jobpages::webClosing(engine, ""); !sounds.empty())
        show(sounds);
    return true;
}

} // namespace

bool WebTestJob::run(TMainForm& engine, int outputKind)
{
    return WebTestRun(engine, outputKind, written).makeWebTest();
}
