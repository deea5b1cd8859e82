#include "copiedoutputquestion.h"

#include "textoperations.h"
#include "tmainform.h"
#include "tovdlg.h"

namespace copiedoutputquestion {
namespace {

// Names as the file system gives them, which may lie outside the code page of the texts.
QStringList shownNames(const std::vector<std::string>& names)
{
    QStringList lines;
    for (const std::string& name : names)
        lines << QString::fromUtf8(name);
    return lines;
}

} // namespace

outputfolder::MayReplaceCopy asker(TMainForm& engine)
{
    return [&engine](const std::string& place, const std::vector<std::string>& goes) {
        const std::string question =
            outputfolder::replaceCopyQuestion(engine.messageText(outputfolder::replaceCopyText), place, goes.size(),
                                              engine.messageText(outputfolder::replacedCountText));
        return engine.ovDlg->showListMessage(question, shownNames(goes), TovDlg::modeYesNo, TovDlg::defaultNo) == TovDlg::mrYes;
    };
}

void showNotPlaced(TMainForm& engine, const outputfolder::Result& result)
{
    if (result.declined) {
        engine.showJobEnd(engine.messageText(outputfolder::declinedText) + crLf + crLf + result.folder, JobEnd::cancelled);
        return;
    }
    const std::string message = outputfolder::message(engine.messageText(outputfolder::refusedText), result);
    if (result.blocking.empty()) {
        engine.showJobEnd(message, JobEnd::failed);
        return;
    }
    engine.ovDlg->showListMessage(message + crLf + crLf + engine.messageText(outputfolder::blockingText),
                                  shownNames(result.blocking), TovDlg::modeOk, TovDlg::defaultYes);
    engine.noteJobEnd(JobEnd::failed);
}

} // namespace copiedoutputquestion
