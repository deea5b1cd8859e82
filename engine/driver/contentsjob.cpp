#include "contentsjob.h"

#include "cdfolder.h"
#include "codepage.h"
#include "contentspage.h"
#include "controlstyle.h"
#include "copiedoutputquestion.h"
#include "datestamp.h"
#include "dialogcomponent.h"
#include "examstart.h"
#include "filebytes.h"
#include "jobpages.h"
#include "launcher.h"
#include "ovfile.h"
#include "paths.h"
#include "placedoutput.h"
#include "programfolder.h"
#include "reviewsettings.h"
#include "singlewebpage.h"
#include "tagtext.h"
#include "testlistfile.h"
#include "textoperations.h"
#include "tmainform.h"
#include "tovdlg.h"
#include "tovprog.h"


namespace {

enum ContentsText {
    contentsProgramTitle = 1145,
    contentsProgramFilter = 1146,
    contentsBankNotWritten = 1185,
    contentsProgramNotWritten = 1186,
    contentsWithoutMedia = 1153,
    listMarker = 1171,
    noListMarker = 1172,
    openContents = 1174,
    contentsCaption = 1175,
    makingContents = 1176,
    contentsNotWritten = 1191,
};

constexpr const char* builtInContentsPage = "Settings/Contents.ovq";
constexpr const char* preparedPageSuffix = "temp4453.ovq";

class ContentsRun {
public:
    ContentsRun(TMainForm& engine, int kind) : engine(engine), kind(kind) {}

    void makeContents();

private:
    bool isWeb() const { return kind == ContentsJob::webContents || kind == ContentsJob::authorsWebContents; }
    bool isAuthorsPage() const { return kind == ContentsJob::authorsWebContents || kind == ContentsJob::authorsContentsProgram; }
    std::string text(int n) const { return engine.messageText(n); }
    bool ask(const std::string& message) const
    {
        return engine.ovDlg->showMessageBox(message, TovDlg::modeYesNo, TovDlg::defaultYes) != TovDlg::mrNo;
    }
    void showUnwritten() const;

    bool readPage();
    bool chooseOutput(DialogComponent& dialog, std::string& rememberedFolder, const char* proposed);
    bool makeWebContents();
    bool makeContentsProgram();
    bool preparePage();
    bool usePreparedPage(const std::string& page);
    void setProgramSettings();
    bool finishFolder();
    void offer() const;

    TMainForm& engine;
    const int kind;
    std::string output; // the contents page or program
    std::string folder; // the folder it is in, with a trailing "/"
    std::string menu;   // the contents menu of a contents program
    std::vector<std::string> unwritten;
    // Everything the job writes, the files for its own use (the prepared page, the contents
    // program's bank) too, goes to a work folder beside the contents first. A copied contents
    // folder's media folder gives way to the new one, with the page, AUTORUN.INF and the tests'
    // control pages that are written over, once the author agrees; the files copied only where
    // missing (the start program, the icon, the layers' blank page) add and replace nothing.
    PlacedOutput placing;
};

void ContentsRun::showUnwritten() const
{
    std::string names;
    for (const std::string& file : unwritten)
        names += crLf + file;
    engine.showJobEnd(text(contentsNotWritten) + crLf + names, JobEnd::failed);
}

// The page the contents are made from; false when the author's page lacks the marker and the
// author does not want to go on.
bool ContentsRun::readPage()
{
    engine.jobFile = getTag(engine.jobText, "qfile3758");
    if (engine.jobFile.empty())
        engine.jobFile = paths::join(platform::programFolder(), builtInContentsPage);
    engine.jobText = ovOpen(engine.jobFile);
    if (isAuthorsPage() && engine.jobText.find(text(listMarker)) == std::string::npos && !ask(text(noListMarker))) {
        engine.noteJobEnd(JobEnd::cancelled);
        return false;
    }
    engine.questionCount = 1;
    engine.questionFiles[0] = engine.jobFile;
    engine.questionRefs[0] = testlistfile::newReference(engine.jobFile);
    return true;
}

bool ContentsRun::chooseOutput(DialogComponent& dialog, std::string& rememberedFolder, const char* proposed)
{
    dialog.initialDir = engine.saveDialogFolder(rememberedFolder);
    dialog.fileName = codepage::toQString(proposed);
    if (!engine.chooseOutputFile(dialog))
        return false;
    output = codepage::fromQString(dialog.fileName);
    folder = paths::folderOf(output);
    rememberedFolder = folder;
    // A contents page comes with its media folder, a contents program is one file.
    const outputfolder::Result begun =
        isWeb() ? placing.begin(paths::join(folder, cdfolder::mediaFolder), PlacedOutput::Entry::folderInPlace)
                : placing.begin(output, PlacedOutput::Entry::file);
    if (begun.ok)
        return true;
    if (isWeb())
        copiedoutputquestion::showNotPlaced(engine, begun);
    else
        engine.showJobEnd(text(contentsProgramNotWritten) + crLf + crLf + output + crLf + begun.reason, JobEnd::failed);
    return false;
}

bool ContentsRun::makeWebContents()
{
    if (!chooseOutput(*engine.SaveWebDialog, engine.lastWebOutputDir, "Contents.html"))
        return false;
    engine.ovProg->initProgress(0, 100);
    engine.ovProg->showProgress(0, text(contentsCaption), text(makingContents));
    // The list goes where the page shows its marker, in a block of its own that grows with the
    // list (the page scrolls); the course page writer knows that place by its own words.
    const contentspage::Split split = contentspage::takeListTemplate(getTag(engine.jobText, "ovQuestion"), text(listMarker));
    if (!split.listTemplate.empty() && !usePreparedPage(split.page))
        return false;
    std::optional<std::string> page = singlewebpage::write(engine, folder, placing, unwritten);
    if (!page)
        return false;
    if (const std::size_t end = page->rfind("</form>"); !split.listTemplate.empty() && end != std::string::npos)
        page->insert(end, ovExport::courseListBlock(split.listTemplate));
    engine.exporter.course = {[this](int n) { return text(n); }, [this] { engine.ovProg->stepProgress(); },
                              [this](const std::string& path) { return placing.writingPath(path); }};
    if (const filebytes::WriteResult written = engine.exporter.writeCoursePage(output, *page); !written.ok)
        unwritten.push_back(output + ": " + written.error);
    engine.ovProg->stepProgress();
    const std::string startProgram = paths::join(folder, cdfolder::startProgram);
    if (const std::string failed =
            cdfolder::copyWhenMissing("Helper/start.exe", startProgram, placing.writingPath(startProgram));
        !failed.empty())
        unwritten.push_back(failed);
    return true;
}

// The contents page with its list of the banks below its folder in place of the marker, saved as
// the prepared page that the bank is made from; false when it could not be saved.
bool ContentsRun::preparePage()
{
    const contentspage::Split split =
        contentspage::takeListTemplate(getTag(engine.jobText, "ovQuestion"), text(listMarker));
    std::string listTexts;
    int top = getTagInt(split.listTemplate, "textTop", 0);
    engine.exporter.writeMenuItems(paths::folderOf(output), "\\", listTexts, menu, top, split.listTemplate, 0);
    return usePreparedPage(split.page + listTexts);
}

// The page (the value of its ovQuestion element) saved in the job's work folder as the page that
// the job goes on with; false when it could not be saved.
bool ContentsRun::usePreparedPage(const std::string& page)
{
    const std::string prepared =
        placing.temporaryPath(paths::changeExtension(paths::fileName(output), "") + preparedPageSuffix);
    const filebytes::WriteResult saved = envelope::saveFile("<ovQuestion>" + page + "</ovQuestion>", prepared);
    if (!saved.ok) {
        unwritten.push_back(prepared + ": " + saved.error);
        return false;
    }
    engine.questionFiles[0] = prepared;
    engine.questionRefs[0] = testlistfile::newReference(prepared);
    engine.preparedFrom = {{prepared, engine.jobFile}};
    return true;
}

// The settings of the contents program: the default test settings with the contents menu.
void ContentsRun::setProgramSettings()
{
    std::string& settings = engine.jobText;
    settings = getTag(engine.configText(), "defaultQuestionListSettings");
    if (settings.empty())
        settings = engine.defaultTestSettings;
    settings = setTag(settings, "creationdate", dateStamp());
    settings = setTag(settings, "creationDisplayDate", displayDate());
    if (engine.expertReview)
        setReviewSettings(settings);
    settings = setTag(settings, "cSetG", std::to_string(engine.charSet));
    settings = setTag(settings, "contentMenu", menu);
    settings = setTag(settings, "isContentList", "1");
    settings = setTag(settings, "TestName", paths::changeExtension(paths::fileName(output), ""));
    controlstyle::applyPreviewChoice(settings, engine.masterStyleName, platform::programFolder());
}

bool ContentsRun::makeContentsProgram()
{
    const std::string examProgram = examstart::programBeside(engine);
    // Without the exam program's file there is no program to carry the contents.
    if (examProgram.empty())
        return false;
    DialogComponent& dialog = *engine.SaveBankDialog;
    dialog.filter = codepage::toQString(text(contentsProgramFilter));
    dialog.title = codepage::toQString(text(contentsProgramTitle));
    if (!chooseOutput(dialog, engine.lastBankOutputDir, "Contents.exe"))
        return false;
    if (!preparePage())
        return false;
    setProgramSettings();
    if (!jobpages::prepare(engine, true))
        return false;
    const std::string bank = placing.temporaryPath(paths::changeExtension(paths::fileName(output), ".ovz"));
    const bankfile::WriteResult written = engine.exporter.writeBank(bank, true, engine.jobText);
    if (!written.ok) {
        engine.showJobEnd(text(contentsBankNotWritten) + crLf + crLf + bank + crLf + written.error, JobEnd::failed);
        return false;
    }
    if (!written.mediaWritten) {
        engine.showJobEnd(text(contentsWithoutMedia), JobEnd::failed);
        return false;
    }
    const filebytes::WriteResult program = examstart::writeProgram(engine, examProgram, bank, placing.writingPath(output));
    if (!program.ok) {
        engine.showJobEnd(text(contentsProgramNotWritten) + crLf + crLf + output + crLf + program.error, JobEnd::failed);
        return false;
    }
    return true;
}

// The icon and AUTORUN.INF; false when something of the contents could not be written.
bool ContentsRun::finishFolder()
{
    const std::string icon = paths::join(folder, cdfolder::icon);
    if (const std::string failed = cdfolder::copyWhenMissing(cdfolder::icon, icon, placing.writingPath(icon)); !failed.empty())
        unwritten.push_back(failed);
    engine.ovProg->stepProgress();
    const std::string autorun = paths::join(folder, cdfolder::autorunFile);
    const filebytes::WriteResult written =
        filebytes::write(placing.writingPath(autorun), cdfolder::autorunText(paths::fileName(output), isWeb()));
    if (!written.ok)
        unwritten.push_back(autorun + ": " + written.error);
    engine.ovProg->hide();
    if (unwritten.empty())
        return placing.putInPlace(engine);
    showUnwritten();
    return false;
}

void ContentsRun::offer() const
{
    const jobpages::ListedMessage question =
        isWeb() ? jobpages::webClosing(engine, text(openContents)) : jobpages::ListedMessage{text(openContents), {}};
    if (jobpages::show(engine, question, TovDlg::modeYesNo, TovDlg::defaultYes) == TovDlg::mrNo)
        return;
    if (isWeb())
        platform::launcher().openDocument(output);
    else
        platform::launcher().startProgram(output, {}, folder);
}

void ContentsRun::makeContents()
{
    if (!readPage())
        return;
    const bool made = isWeb() ? makeWebContents() : makeContentsProgram();
    if (made && finishFolder())
        offer();
    else if (!made && !unwritten.empty())
        showUnwritten(); // the prepared page could not be saved: no contents were made
    engine.ovProg->hide();
}

} // namespace

bool ContentsJob::run(TMainForm& engine, int kind)
{
    ContentsRun(engine, kind).makeContents();
    return false;
}
