// Saving the results of a finished test as a results file, and printing them.
#include "tmainform.h"

#include "codepage.h"
#include "dialogcomponent.h"
#include "ovfile.h"
#include "paths.h"
#include "pretestanswers.h"
#include "resultsname.h"
#include "resultsprinter.h"
#include "resultsview.h"
#include "rtfwriter.h"

#include <QAction>
#include <QDir>
#include <QPrinter>
#include <QTextEdit>

namespace {

// Number of the notice shown when saving is asked for before the test is over.
constexpr int testStillRunning = 22;
constexpr const char* printedTitle = "Results";

// The rich text of a results view; "" when there is none.
std::string resultsWritingRtf(QWidget* view)
{
    // The cast gives null for a missing view as well as for one that is not a text edit, so both
    // end as "".
    const auto* edit = qobject_cast<QTextEdit*>(view);
    return edit ? rtf::write(richTextOf(*edit->document()), codepage::current()) : std::string();
}

// The results view shown, if any: the summary before the detailed view.
QTextEdit* resultsWritingShownView(QWidget* summary, QWidget* detailed)
{
    for (QWidget* view : {summary, detailed})
        if (view && view->isVisible())
            if (auto* edit = qobject_cast<QTextEdit*>(view))
                return edit;
    return nullptr;
}

} // namespace

void TMainForm::connectResultsCommands()
{
    // SaveResults1Click writes through this member instead of calling writeResultsFile itself, so
    // whatever function the member holds is the one that saves.
    writeResults = [this](const std::string& path) { return writeResultsFile(path); };
    connect(item("SaveResults1"), &QAction::triggered, this, &TMainForm::SaveResults1Click);
    connect(item("PrintSetup1"), &QAction::triggered, this, &TMainForm::PrintSetup1Click);
    connect(item("Print1"), &QAction::triggered, this, &TMainForm::Print1Click);
}

filebytes::WriteResult TMainForm::writeResultsFile(const std::string& path)
{
    const resultsfile::Content content =
        session.resultsFileContent(path, resultsWritingRtf(detailedResultsView), resultsWritingRtf(resultsSummaryView));
    filebytes::WriteResult written = envelope::saveFile(resultsfile::write(content), path);
    // Only a successful write moves the session on to results shown; after a failure it stays
    // where it was and saving can be tried again.
    if (written.ok)
        session.enterResultsShown();
    return written;
}

void TMainForm::SaveResults1Click()
{
    if (!state.resultsSavingAvailable)
        return;
    // Phases are compared by their order: exam and whatever precedes it in RunPhase count as still
    // running. A new phase must be placed in the enum with this in mind.
    if (state.phase <= RunPhase::exam) {
        showNotice(testStillRunning);
        return;
    }
    SaveDialog->title = QStringLiteral("Save results as...");
    SaveDialog->filter = QStringLiteral("Orvandel Results|*.ovr");
    SaveDialog->defaultExt = QStringLiteral("ovr");
    SaveDialog->confirmOverwrite = true;
    SaveDialog->initialDir = lastResultsFolder();
    SaveDialog->fileName = codepage::toQString(proposedResultsFile());
    if (!SaveDialog->execute(this))
        return;
    // The extension is set whatever was typed. addRecentFile sorts by it and would put a file with
    // another one in neither list.
    const std::string path = paths::changeExtension(codepage::fromQString(SaveDialog->fileName), ".ovr");
    const filebytes::WriteResult written = writeResults(path);
    if (written.ok)
        addRecentFile(path);
    else
        reportResultsNotSaved(path, written.error);
}

std::string TMainForm::proposedResultsFile()
{
    const std::string testName = getTag(state.settingsText, "TestName");
    // An empty test name or "0" counts as none, and the bank's file name without its extension
    // stands in: a bank "Rivers.ovb" proposes "Rivers".
    return proposedResultsName(
        candidateName(preTestPageTexts()),
        testName.empty() || testName == "0" ? paths::changeExtension(paths::fileName(state.bankPath), "") : testName,
        getTag(state.settingsText, "testEndDate"));
}

QString TMainForm::lastResultsFolder() const
{
    for (const std::string& recent : state.recentResults) {
        if (recent.empty())
            continue;
        const QString folder = codepage::toQString(paths::folderOf(recent));
        if (QDir(folder).exists())
            return folder;
        // Only the first filled entry counts. When its folder is gone, the older entries are not
        // tried and the dialog's own folder is next.
        break;
    }
    // The check for an empty text is needed because QDir takes an empty path as the current
    // folder, which exists. The home folder is the last resort.
    return QDir(SaveDialog->initialDir).exists() && !SaveDialog->initialDir.isEmpty() ? SaveDialog->initialDir : QDir::homePath();
}

void TMainForm::PrintSetup1Click()
{
    // The printer is made on first use, here or in Print1Click, and then kept, so the page setup
    // chosen here holds for later prints.
    if (!printer)
        printer = std::make_shared<QPrinter>();
    resultsprinter::askPageSetup(*printer, this);
}

void TMainForm::Print1Click()
{
    if (!printer)
        printer = std::make_shared<QPrinter>();
    if (!resultsprinter::askPrinter(*printer, this))
        return;
    // With no results view visible, the window itself is printed as it stands.
    if (QTextEdit* shown = resultsWritingShownView(resultsSummaryView, detailedResultsView))
        resultsprinter::printDocument(*printer, *shown->document(), printedTitle);
    else
        resultsprinter::printWidget(*printer, *this);
}
