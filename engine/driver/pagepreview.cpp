#include "pagepreview.h"

#include "codepage.h"
#include "dialogcomponent.h"
#include "exportertemplates.h"
#include "filebytes.h"
#include "filecopy.h"
#include "jobpages.h"
#include "launcher.h"
#include "ovfile.h"
#include "paths.h"
#include "programfolder.h"
#include "questionpagewriter.h"
#include "tagtext.h"
#include "testlistfile.h"
#include "textoperations.h"
#include "tmainform.h"
#include "tovdlg.h"

#include <filesystem>

namespace {

enum PagePreviewText {
    previewPageNotWritten = 1191,
    browserNotStarted = 1195,
};

constexpr const char* mediaFolder = "ovresources";

class PagePreview {
public:
    explicit PagePreview(TMainForm& engine) : engine(engine) {}

    void run();

private:
    void show(const std::string& message) const
    {
        engine.ovDlg->showMessageBox(message, TovDlg::modeOk, TovDlg::defaultYes);
    }
    bool choosePage();
    bool copyMedia();
    void addLayerFiles();
    QuestionPages writePage();
    void saveFiles(const QuestionPages& pages);

    TMainForm& engine;
    std::string chosen; // the web page the author named
    std::vector<std::string> unwritten;
};

bool PagePreview::choosePage()
{
    DialogComponent& dialog = *engine.SaveWebDialog;
    dialog.initialDir = codepage::toQString(engine.lastWebOutputDir);
    dialog.fileName = codepage::toQString(paths::changeExtension(paths::fileName(engine.jobFile), ".html"));
    // A web test is made again over its own pages; a preview may fall on any file, so it asks.
    // The run ends with the preview, so no later job meets the changed dialog.
    dialog.confirmOverwrite = true;
    if (!dialog.execute(&engine))
        return false;
    chosen = codepage::fromQString(dialog.fileName);
    engine.lastWebOutputDir = paths::folderOf(chosen);
    return true;
}

// The page's media beside it, in a folder of the engine's own that an earlier preview's copies
// leave first, so a medium changed since shows as it is now.
bool PagePreview::copyMedia()
{
    const std::string folder = paths::join(engine.lastWebOutputDir, mediaFolder);
    outputfolder::Result result = outputfolder::makeReady(folder);
    if (result.ok)
        result = engine.exporter.copyMediaFiles(paths::withTrailingSeparator(folder));
    if (!result.ok)
        show(outputfolder::message(engine.messageText(outputfolder::refusedText), result));
    return result.ok;
}

// The blank picture and page that the page's layers and sound frame load beside it, as a web
// test's folder has them; an existing file of either name is left as it is.
void PagePreview::addLayerFiles()
{
    const std::string blankPicture = paths::join(engine.lastWebOutputDir, "buttons/blank.gif");
    std::error_code error;
    std::filesystem::create_directories(paths::nativePath(paths::folderOf(blankPicture)), error);
    const filebytes::CopyResult copied =
        filebytes::copyNew(paths::join(platform::programFolder(), "buttons/blank.gif"), blankPicture);
    if (error || copied.status == filebytes::CopyStatus::Failed)
        unwritten.push_back(blankPicture + ": " + (error ? error.message() : copied.error));
    const std::string blankPage = paths::join(engine.lastWebOutputDir, "blank.htm");
    if (!paths::isExistingFile(blankPage)) {
        const filebytes::WriteResult written = filebytes::write(blankPage, "<html><body></body></html>");
        if (!written.ok)
            unwritten.push_back(blankPage + ": " + written.error);
    }
}

QuestionPages PagePreview::writePage()
{
    ExporterTemplates templates(engine.exporter);
    return QuestionPageWriter(engine.exporter, jobpages::webJob(engine, templates)).writeQuestionPages("");
}

void PagePreview::saveFiles(const QuestionPages& pages)
{
    for (const SideFile& file : pages.sideFiles) {
        const std::string path = paths::join(engine.lastWebOutputDir, file.path);
        const filebytes::WriteResult written = filebytes::write(path, file.bytes);
        if (!written.ok)
            unwritten.push_back(path + ": " + written.error);
    }
    const filebytes::WriteResult saved = envelope::saveFile(pages.html, chosen);
    if (!saved.ok)
        unwritten.push_back(chosen + ": " + saved.error);
}

void PagePreview::run()
{
    engine.jobFile = getTag(engine.jobText, "qfile3758");
    engine.questionCount = 1;
    engine.questionFiles[0] = engine.jobFile;
    engine.questionRefs[0] = testlistfile::newReference(engine.jobFile);
    if (!choosePage())
        return;
    engine.jobText = ovOpen(engine.jobFile);
    engine.exporter.prepareTest(paths::folderOf(engine.jobFile), false, true, ovExport::singlePage, engine.jobText,
                                jobpages::sources(engine));
    engine.exporter.htmlCharset = engine.htmlLanguageTag;
    if (!copyMedia())
        return;
    addLayerFiles();
    saveFiles(writePage());
    if (!unwritten.empty()) {
        std::string names;
        for (const std::string& file : unwritten)
            names += crLf + file;
        show(engine.messageText(previewPageNotWritten) + crLf + names);
        return;
    }
    if (!platform::launcher().openDocument(chosen))
        show(engine.messageText(browserNotStarted) + crLf + chosen);
}

} // namespace

bool PagePreviewJob::run(TMainForm& engine, int)
{
    PagePreview(engine).run();
    return false;
}
