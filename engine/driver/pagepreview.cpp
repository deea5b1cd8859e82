#include "pagepreview.h"

#include "cdfolder.h"
#include "codepage.h"
#include "copiedoutputquestion.h"
#include "dialogcomponent.h"
#include "filebytes.h"
#include "jobpages.h"
#include "launcher.h"
#include "ovfile.h"
#include "paths.h"
#include "singlewebpage.h"
#include "tagtext.h"
#include "testlistfile.h"
#include "textoperations.h"
#include "tmainform.h"
#include "tovdlg.h"

namespace {

enum PagePreviewText {
    previewPageNotWritten = 1191,
};

class PagePreview {
public:
    explicit PagePreview(TMainForm& engine) : engine(engine) {}

    void run();

private:
    bool choosePage();

    TMainForm& engine;
    std::string chosen; // the web page the author named
    std::vector<std::string> unwritten;
};

bool PagePreview::choosePage()
{
    DialogComponent& dialog = *engine.SaveWebDialog;
    dialog.initialDir = engine.saveDialogFolder(engine.lastWebOutputDir);
    dialog.fileName = codepage::toQString(paths::changeExtension(paths::fileName(engine.jobFile), ".html"));
    // A web test is made again over its own pages; a preview may fall on any file, so it asks.
    // The run ends with the preview, so no later job meets the changed dialog.
    dialog.confirmOverwrite = true;
    if (!engine.chooseOutputFile(dialog))
        return false;
    chosen = codepage::fromQString(dialog.fileName);
    engine.lastWebOutputDir = paths::folderOf(chosen);
    return true;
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
    PlacedOutput placing;
    const std::string media = paths::join(engine.lastWebOutputDir, cdfolder::mediaFolder);
    if (const outputfolder::Result begun = placing.begin(media, PlacedOutput::Entry::folder); !begun.ok) {
        copiedoutputquestion::showNotPlaced(engine, begun);
        return;
    }
    const std::optional<std::string> html = singlewebpage::write(engine, engine.lastWebOutputDir, placing, unwritten);
    if (!html)
        return;
    const filebytes::WriteResult saved = envelope::saveFile(*html, placing.writingPath(chosen));
    if (!saved.ok)
        unwritten.push_back(chosen + ": " + saved.error);
    if (!unwritten.empty()) {
        std::string names;
        for (const std::string& file : unwritten)
            names += crLf + file;
        engine.showJobEnd(engine.messageText(previewPageNotWritten) + crLf + names, JobEnd::failed);
        return;
    }
    if (!placing.putInPlace(engine))
        return;
    if (const jobpages::ListedMessage sounds = jobpages::webClosing(engine, ""); !sounds.empty())
        jobpages::show(engine, sounds, TovDlg::modeOk, TovDlg::defaultYes);
    platform::launcher().openDocument(chosen);
}

} // namespace

bool PagePreviewJob::run(TMainForm& engine, int)
{
    PagePreview(engine).run();
    return false;
}
