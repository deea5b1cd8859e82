#include "questionpreview.h"

#include "controlstyle.h"
#include "datestamp.h"
#include "examstart.h"
#include "folders.h"
#include "jobpages.h"
#include "paths.h"
#include "programfolder.h"
#include "tagtext.h"
#include "testlistfile.h"
#include "textoperations.h"
#include "tmainform.h"
#include "tovdlg.h"

#include <filesystem>

namespace {

enum QuestionPreviewText {
    previewWithoutMedia = 1153,
    examTooOldForPreview = 1177,
    previewNotWritten = 1185,
};

constexpr const char* previewFolder = "ovLightdeck";
constexpr const char* previewBank = "singleq.ovb";

void showPreviewMessage(TMainForm& engine, const std::string& message)
{
    engine.ovDlg->showMessageBox(message, TovDlg::modeOk, TovDlg::defaultYes);
}

// The one-page test: the configured or built-in default settings, every way of leaving the page
// switched off, stamped and marked as a preview.
std::string previewSettings(const TMainForm& engine)
{
    std::string settings = getTag(engine.configText(), "defaultQuestionListSettings");
    if (settings.empty())
        settings = engine.defaultTestSettings;
    for (const char* button : {"finishButton", "forwardButton", "backButton", "helpButton"})
        settings = setTag(settings, button, "0");
    settings = setTag(settings, "sliderStatus", "1");
    settings = setTag(settings, "creationdate", dateStamp());
    settings = setTag(settings, "creationDisplayDate", displayDate());
    settings = setTag(settings, "cSetG", std::to_string(engine.charSet));
    return setTag(settings, "questionPreview", "1");
}

// The preview bank, its folder made and an earlier bank gone; "" (after the message) when the
// runtime folder cannot be used.
std::string previewBankPath(TMainForm& engine)
{
    const platform::RuntimeFolder runtime = platform::runtimeFolder();
    std::error_code error;
    if (runtime.path) {
        const std::filesystem::path folder = *runtime.path / previewFolder;
        std::filesystem::create_directories(folder, error);
        if (!error) {
            const std::filesystem::path bank = folder / previewBank;
            std::filesystem::remove(bank, error);
            if (!error)
                return paths::storedPath(bank);
        }
    }
    const std::string reason = runtime.path ? error.message() : runtime.error;
    const std::string bank = std::string(previewFolder) + "/" + previewBank;
    engine.showJobEnd(engine.messageText(previewNotWritten) + crLf + crLf + bank + crLf + reason, JobEnd::failed);
    return {};
}

} // namespace

bool QuestionPreviewJob::run(TMainForm& engine, int)
{
    const std::string page = getTag(engine.jobText, "qfile3758");
    engine.jobFile = page;
    engine.questionCount = 1;
    engine.questionFiles[0] = page;
    engine.questionRefs[0] = testlistfile::newReference(page);

    const std::string bank = previewBankPath(engine);
    if (bank.empty())
        return false;
    if (!examstart::isUsable(engine))
        showPreviewMessage(engine, engine.messageText(examTooOldForPreview));
    engine.jobText = previewSettings(engine);
    controlstyle::applyPreviewChoice(engine.jobText, engine.masterStyleName, platform::programFolder());

    if (!jobpages::prepare(engine, true))
        return false;
    const bankfile::WriteResult written = engine.exporter.writeBank(bank, true, engine.jobText);
    if (!written.ok)
        engine.showJobEnd(engine.messageText(previewNotWritten) + crLf + crLf + bank + crLf + written.error, JobEnd::failed);
    else if (!written.mediaWritten)
        engine.showJobEnd(engine.messageText(previewWithoutMedia), JobEnd::failed);
    else
        examstart::openBank(engine, bank);
    return false;
}
